#pragma once
// What a test needs of its machine (the sandbox, a keyring, an account without the
// override of file permissions). Where it is missing, the test fails under CI
// (CI=true), which must run it, and is skipped elsewhere.

#include <QString>
#include <QtGlobal>

inline bool runsunderci() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

// Inside a test function: ends it, failed under CI with the first text, else skipped
// with the second.
#define REQUIREMENT_MISSING(failtext, skiptext)                                            \
    do {                                                                                   \
        if (runsunderci())                                                                 \
            QFAIL(failtext);                                                               \
        QSKIP(skiptext);                                                                   \
    } while (false)
