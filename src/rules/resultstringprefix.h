#pragma once
// The protocol a stored test is rebuilt under: the number its result string's prefix
// names ("p3-...", "p10-..."), checked against the test's protocol id, which wins
// when they differ. The default protocol (id 11) writes the prefix "p1-".

#include <QString>

struct TResultprefix {
    QString prefix;         // "p3", "p10"; empty when the string has none
    qint32 protocol = 0;    // 0: no protocol
    bool mismatch = false;  // the prefix names another protocol than the id
};

TResultprefix resultprefix(const QString &resultstring, qint32 idprotocol);
