#pragma once
// The host text of a MySQL connection, shared by the data module and the connection
// window.

#include <QString>

// The text without a web-address scheme: when it holds "http://" anywhere, without
// its first 7 characters; when it holds "https://", without its first 8; otherwise
// unchanged.
QString striphttp(const QString &text);
