#pragma once
// The trace of a branch over protocol numbers: whether it was reached with the value
// expected, written to the main log.

#include <QString>

#include <memory>

class tcaseloopdiag {
public:
    // Writes the text to the main log when the settings exist and ask for logging.
    tcaseloopdiag(qint32 expected, const QString &text);
    // Writes text + " : validated" (and sets validated) when value is the expected one,
    // else text + " : NOT validated"; whether or not logging is on.
    void check(qint32 value);
    void setvalidated(bool value);

    bool validated = false;
    qint32 expected;
    QString text;
};

// The trace being made.
inline std::unique_ptr<tcaseloopdiag> caseloopdiag;

// The check made before a selection over protocol numbers: outside 1..11 the message
// (message 223 followed by the place's text, composed by the caller) is shown and the
// result is false; inside, a trace with expected value 10 and the place's text is made,
// checked with 10 and freed.
bool checkprotocolcase(int protocol, const QString &tracetext, const QString &outsidemessage);
