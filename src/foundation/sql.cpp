/*
 * Helpers shared by the statement catalogue: running a bound statement, quoting identifiers,
 * formatting moments and decimals for storage, and turning the table-option and table enums into
 * the names MySQL takes. Each function keeps no state and needs no connection, except
 * execstatement, which hands the statement's text and its ordered values to mv::execbound on the
 * caller's query.
 */
#include "sql.h"

#include "dbbinding.h"
#include "numbers.h"
#include "utilities.h"

#include <QLocale>
#include <QSqlQuery>

bool execstatement(QSqlQuery &query, const SqlStatement &statement)
{
    return mv::execbound(query, statement.text, statement.values);
}

QString quotedidentifier(const QString &name, QChar quote)
{
    QString doubled = name;
    // Each quote inside the name is doubled so it cannot close the identifier: with the default
    // backquote, a`b becomes `a``b`.
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

QString sqldatetime(const QDateTime &moment)
{
    // The C locale fixes the digits and separators whatever the user's locale is, so the stored
    // text is the same on every machine.
    return QLocale::c().toString(moment, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant storeddecimal(const QString &label, int precision, float value)
{
    const std::optional<double> rounded =
        mv::parsedecimal(floattostrfsafe(label, fffixed, precision, 2, value));
    // A text that does not parse gives a null QVariant of type double, so the column is bound as
    // NULL rather than 0.
    return rounded ? QVariant(*rounded) : QVariant(QMetaType::fromType<double>());
}

QString enginename(TTableEngine engine)
{
    // Every value other than innodb gives MyIsam.
    return engine == TTableEngine::innodb ? QStringLiteral("InnoDB") : QStringLiteral("MyIsam");
}

std::optional<TTableEngine> enginefromtext(const QString &text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("myisam"))
        return TTableEngine::myisam;
    if (lower == QLatin1String("innodb"))
        return TTableEngine::innodb;
    return std::nullopt;
}

std::optional<TEngineName> TEngineName::fromtext(const QString &text)
{
    const std::optional<TTableEngine> engine = enginefromtext(text);
    if (!engine)
        return std::nullopt;
    // The given spelling is kept, so "INNODB" yields engine innodb with the text "INNODB".
    return TEngineName(*engine, text);
}

QString charsetname(TTableCharset charset)
{
    return charset == TTableCharset::utf8mb4 ? QStringLiteral("utf8mb4") : QStringLiteral("latin1");
}

QString collationname(TTableCollation collation)
{
    return collation == TTableCollation::utf8mb4_general_ci ? QStringLiteral("utf8mb4_general_ci")
                                                            : QStringLiteral("latin1_swedish_ci");
}

QString tablename(TMysqlTable table)
{
    switch (table) {
    case TMysqlTable::testers: return QStringLiteral("testers");
    case TMysqlTable::owners: return QStringLiteral("owners");
    case TMysqlTable::protocols: return QStringLiteral("protocols");
    case TMysqlTable::tests: return QStringLiteral("tests");
    case TMysqlTable::cameras: return QStringLiteral("cameras");
    }
    // Reached only for a value outside the five enumerators; the caller then gets an empty name.
    return {};
}
