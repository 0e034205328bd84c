#pragma once
// The MySQL client library straight, for the floors of the benchmarks: a connection to
// a database of the sandbox and text queries read whole, as the program's driver reads
// them (the client holds the result), every field of every row touched.

#include "sandbox.h"

#include <QString>

#include <mysql.h>

#include <stdexcept>

class RawMysql {
public:
    RawMysql(const SandboxAccount &server, const QString &database) : db(mysql_init(nullptr))
    {
        mysql_options(db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(db, server.host.toUtf8().constData(), server.user.toUtf8().constData(),
                                server.password.toUtf8().constData(), database.toUtf8().constData(),
                                unsigned(server.port), nullptr, 0))
            fail();
    }
    ~RawMysql() { mysql_close(db); }
    RawMysql(const RawMysql &) = delete;
    RawMysql &operator=(const RawMysql &) = delete;

    // The number of rows; every field's length is added to length.
    int read(const char *statement, qint64 &length)
    {
        if (mysql_query(db, statement) != 0)
            fail();
        MYSQL_RES *result = mysql_store_result(db);
        if (!result)
            fail();
        const unsigned columns = mysql_num_fields(result);
        int rows = 0;
        while (mysql_fetch_row(result)) {
            const unsigned long *lengths = mysql_fetch_lengths(result);
            for (unsigned column = 0; column < columns; ++column)
                length += qint64(lengths[column]);
            ++rows;
        }
        mysql_free_result(result);
        return rows;
    }

private:
    [[noreturn]] void fail() { throw std::runtime_error(mysql_error(db)); }

    MYSQL *db;
};
