#pragma once
// Whether something listens on a TCP port: a connection is opened and closed at once,
// nothing is sent. The caller waits until it opens or the time is up.

#include <QString>

namespace mv {

bool portanswers(const QString &host, quint16 port, int timeoutms);

} // namespace mv
