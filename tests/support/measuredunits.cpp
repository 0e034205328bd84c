/*
 * Builds typed speed measurements from a protocol's table rows and types them into the protocol
 * window's result edits. It also reads a unit's stored rows back from the local SQLite store
 * through a connection of its own.
 */
#include "measuredunits.h"

#include "acceptableband.h"
#include "mainprotocols.h"
#include "numbers.h"
#include "protocolformfixture.h"

#include <QDir>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

QList<Measure> measures(int protocol, int alertrow, int problemrow)
{
    QList<Measure> rows;
    for (const TSpeedRow &row : protocoltable(protocol)->rows) {
        double value = row.nominal;
        QString verdict = QStringLiteral("in");
        // rows.size() is the index of the row being built, so alertrow and problemrow count from
        // zero. An index outside the table leaves every row at its nominal value.
        if (rows.size() == alertrow) {
            // One percent above the acceptable maximum, then rounded half up to two decimals. For
            // example, a maximum of 1.2 gives 1.212, which becomes 1.21.
            value = maximumacceptable(row.nominal) * 1.01;
            verdict = QStringLiteral("A+");
        } else if (rows.size() == problemrow) {
            // Half the acceptable minimum, which puts the value well below the band.
            value = minimumacceptable(row.nominal) * 0.5;
            verdict = QStringLiteral("P-");
        }
        rows << Measure{row.caption.toString(), mv::generaltext(mv::roundhalfup(value, 2), 15), verdict};
    }
    return rows;
}

int inrangecount(const QList<Measure> &rows)
{
    // Counts the rows whose verdict is "in", meaning those left at their nominal value.
    return int(std::count_if(rows.begin(), rows.end(), [](const Measure &m) { return m.verdict == "in"; }));
}

QList<QVariantMap> storedrows(int unit)
{
    QList<QVariantMap> rows;
    const QString name = QStringLiteral("readback");
    {
        // A named connection leaves the program's default connection alone. The inner block ends
        // every handle on it before removeDatabase is called.
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        store.setDatabaseName(QDir::current().filePath(QStringLiteral("dbmirevolanta.sqlite")));
        if (!store.open())
            qFatal("the store file does not open");
        QSqlQuery query(store);
        query.prepare(QStringLiteral("SELECT protocole, camera, testeur, location, usernominal, measured,"
                                     " inrange FROM newresults WHERE testunit = ? ORDER BY idtest"));
        query.addBindValue(unit);
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
        while (query.next()) {
            QVariantMap row;
            // Each row maps a column's name to its value.
            for (int i = 0; i < query.record().count(); ++i)
                row.insert(query.record().fieldName(i), query.value(i));
            rows << row;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QLineEdit *resultedit(QWidget &window, int protocol, int row)
{
    // row indexes the protocol table's rows directly, with no range check.
    return editnamed(window, protocoltable(protocol)->rows[size_t(row)].resultedit.toString());
}

void typemeasures(QWidget &window, int protocol, const QList<Measure> &rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        QLineEdit *edit = resultedit(window, protocol, row);
        // Each edit is focused before its keys are sent, as when the user moves to it.
        edit->setFocus();
        QTest::keyClicks(edit, rows[row].typed);
    }
}
