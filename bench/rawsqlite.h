#pragma once
// The local store straight through the sqlite3 C API, for the floors of the
// benchmarks: a connection, a statement prepared once, and a store filled with the
// benchmarks' units.

#include "benchunits.h"
#include "numbers.h"

#include <QFile>
#include <QVariantList>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>

inline void check(int code, sqlite3 *db)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// A statement of the C API, prepared once.
class RawStatement {
public:
    RawStatement(sqlite3 *db, const QString &text) : db(db)
    {
        check(sqlite3_prepare_v2(db, text.toUtf8().constData(), -1, &statement, nullptr), db);
    }
    ~RawStatement() { sqlite3_finalize(statement); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    // Binds the values (texts, integers, doubles) and steps through every row.
    int run(const QVariantList &values, const std::function<void(sqlite3_stmt *)> &eachrow = {})
    {
        sqlite3_reset(statement);
        for (int i = 0; i < values.size(); ++i)
            bind(i + 1, values[i]);
        int rows = 0, code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            ++rows;
            if (eachrow)
                eachrow(statement);
        }
        check(code, db);
        return rows;
    }

private:
    void bind(int index, const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Int: sqlite3_bind_int(statement, index, value.toInt()); break;
        case QMetaType::Double: sqlite3_bind_double(statement, index, value.toDouble()); break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }

    sqlite3 *db;
    sqlite3_stmt *statement = nullptr;
};

class RawConnection {
public:
    explicit RawConnection(const QString &path)
    {
        check(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
        sqlite3_busy_timeout(db, 2000);
    }
    ~RawConnection() { sqlite3_close(db); }
    void exec(const char *text) { check(sqlite3_exec(db, text, nullptr, nullptr, nullptr), db); }
    sqlite3 *db = nullptr;
};

inline QVariantList insertvalues(const TNewResultRow &row) { return TMySQLSyntax::insertnewresult(row).values; }

inline double measuredof(int unit, float nominal) { return mv::roundhalfup(nominal * (1 + (unit % 7) / 100.0f), 2); }

// Fills a copy of the shipped file with the units, each speed measured unless the
// unit is one that emptyunit names (its rows then keep measured 0 and no code).
inline void fillstore(const QString &path, int units, const std::function<bool(int)> &emptyunit = {})
{
    QFile::copy(QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    RawConnection raw(path);
    raw.exec("BEGIN");
    RawStatement insert(raw.db, TMySQLSyntax::insertnewresult({}).text);
    RawStatement update(raw.db, QStringLiteral("UPDATE newresults SET measured = ?, inrange = 'in'"
                                               " WHERE rowid = last_insert_rowid()"));
    for (int unit = 1; unit <= units; ++unit)
        for (const TSpeedRow &speed : protocoltable(protocolofunit(unit))->rows) {
            insert.run(insertvalues(rowofunit(unit, speed)));
            if (!emptyunit || !emptyunit(unit))
                update.run({measuredof(unit, speed.nominal)});
        }
    raw.exec("COMMIT");
}
