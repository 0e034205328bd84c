#pragma once
// An account that overrides file permissions (root, with CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH) reads and writes a file whose permissions forbid it. To see
// what an ordinary account sees, the work runs where those capabilities are dropped:
// Linux keeps capabilities per thread, so the rest of the test program keeps them.

#include "requirement.h"

#include <QString>

#include <functional>

// Whether this thread may write the file although its permissions forbid it.
bool overridespermissions(const QString &readonlyfile);

// Runs the work on a thread without the override; false, with the work not run, when
// the thread could not drop it, or still writes the file.
bool runwithoutoverride(const QString &readonlyfile, const std::function<void()> &work);

// Whether this thread reads the file (a byte of it, or its end) although its
// permissions forbid it.
bool overridesreadpermission(const QString &unreadablefile);

// For its life the calling thread has no override: the capabilities leave its
// effective set only, and those that were in it come back at the end. A window, which
// lives on the GUI thread, is tested so.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

private:
    quint32 dropped = 0;
};

// Inside a test function: fail under CI, skip elsewhere, when this thread still reads
// the file.
#define REQUIRE_READ_REFUSED(file)                                                              \
    if (overridesreadpermission(file))                                                          \
    REQUIREMENT_MISSING("this account overrides file permissions and could not drop the override", \
                        "this account overrides file permissions and cannot drop the override")
