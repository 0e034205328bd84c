#pragma once
// The desktop keyring of the test run. tools/test runs the tests labelled "keyring"
// inside a private D-Bus session with an unlocked gnome-keyring-daemon; the other
// tests run where no session bus may be found.

#include "requirement.h"

#include <QString>
#include <optional>

// Why no keyring answers, or nothing when one does (probed with a throwaway entry).
std::optional<QString> keyringunavailable();

// No session bus can be found from here on: call before anything talks to D-Bus.
void withoutsessionbus();

// Inside a test function: fail under CI, skip elsewhere, when no keyring answers.
#define REQUIRE_KEYRING()                                                                  \
    if (const std::optional<QString> keyring_missing = keyringunavailable())               \
    REQUIREMENT_MISSING(qPrintable("no keyring answers: " + *keyring_missing),             \
                        qPrintable("no keyring answers (run tools/test): " + *keyring_missing))
