#pragma once
// The MySQL client's escaping of string literals, for the statements that cannot take
// bound values (account names, hosts and passwords).

#include <QString>

// The text as the client of the named open connection escapes it for a string literal,
// without the quotes: it follows the connection's character set and the server's SQL
// mode. Raises DbError when the connection is not open or the client refuses the text.
QString clientescaped(const QString &connectionname, const QString &text);
