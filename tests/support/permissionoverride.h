#pragma once
// An account that overrides file permissions (root, with CAP_DAC_OVERRIDE) writes a
// file whose permissions forbid it. To see what an ordinary account sees, the work
// runs on a thread of its own that drops that capability: Linux keeps capabilities
// per thread, so the rest of the test program keeps them.

#include <QString>

#include <functional>

// Whether this thread may write the file although its permissions forbid it.
bool overridespermissions(const QString &readonlyfile);

// Runs the work on a thread without the override; false, with the work not run, when
// the thread could not drop it, or still writes the file.
bool runwithoutoverride(const QString &readonlyfile, const std::function<void()> &work);
