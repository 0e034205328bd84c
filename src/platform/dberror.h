#pragma once
// The error a connection or query raises: the server's error number when the
// server (or its client library) gave one, and a text.

#include <QString>
#include <stdexcept>

class QSqlError;

namespace mv {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &text, int servercode = 0);
    // The error of a failed connection or statement. For a secret statement the
    // text stops before the first quote, where servers echo the statement.
    static DbError fromsql(const QSqlError &error, bool secret = false);
    // A statement or call that found its connection missing or closed.
    static DbError notconnected(const QString &text);

    // The name of this kind of error, as error reports show it.
    static constexpr const char *kindname = "DbError";

    int servercode() const { return code; }
    bool hasservercode() const { return code != 0; }
    QString text() const { return message; }
    bool connectionclosed() const { return closed; }
    // What the default error report tells the user: that the connection is not open,
    // or the server's or client's own text with its error number.
    QString report() const;

private:
    int code;
    QString message;
    bool closed = false;
};

// Runs the steps; a database error they raise ends them without a word (it is told,
// or there is nothing left to tell, elsewhere).
template <class Steps> void quietly(Steps steps)
{
    try {
        steps();
    } catch (const DbError &) {
    }
}

} // namespace mv
