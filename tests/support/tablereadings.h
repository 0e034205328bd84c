#pragma once
// A record window's readings of its table while another user locks it or once he
// dropped it; the fixture is the window's (tests list or reference window).
//
// checkdroppedreading: what a reading leaves of a dropped table: one box more, the
// default report of error 1146 (with the window's own line after it when given); an
// empty grid; only close offered, also after an arrow key in the grid, which tells
// nothing more.

#include "dbnavigator.h"
#include "otherusersession.h"

#include <QStringList>
#include <QTableView>
#include <QtTest>

// Another user's LOCK TABLES ... WRITE, which waits three seconds at most: granted (and
// given back) only when no transaction of the program's holds the table.
bool lockgrantedatonce(const ScratchDatabase &scratch, const QString &table);

// The rows of a test whose column "gesture" tells what the user did last, for each mode.
void addgesturerows(const QStringList &gestures);

// The rows of a test that ends with another user changing a record ("read") or
// dropping the table ("dropped"), in the column "then", for each mode.
void addreadordroppedrows();

// Refresh pressed, and meanwhile the window's session seen waiting for the table in one
// statement.
template <class Fixture> bool refreshwaitedonce(Fixture &fixture)
{
    return waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] {
        fixture.press(mv::NavigatorButton::Refresh);
        return true;
    });
}

template <class Fixture>
void checkdroppedreading(const Fixture &fixture, const QStringList &toldbefore, const QString &windowline = {})
{
    const QStringList shown = fixture.dialogs.messages();
    QCOMPARE(shown.size(), toldbefore.size() + 1);
    QCOMPARE(shown.first(toldbefore.size()), toldbefore);
    const QString ending = windowline.isEmpty() ? QStringLiteral("(error 1146)") : "(error 1146)\n" + windowline;
    QVERIFY2(shown.last().startsWith("Database error : ") && shown.last().endsWith(ending), qPrintable(shown.last()));
    QCOMPARE(fixture.grid()->model()->rowCount(), 0);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QTest::keyClick(fixture.grid(), Qt::Key_Down);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.dialogs.messages(), shown);
}
