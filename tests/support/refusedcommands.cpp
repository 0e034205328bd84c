#include "refusedcommands.h"

#include "msgcatalog.h"
#include "otherusersession.h"
#include "programtables.h"
#include "testsformresult.h"

#include <QTableView>

using mv::DialogButton;
using mv::NavigatorButton;

namespace {

constexpr int scoretimes = 7;
constexpr float scorepassed = 6.5f;

} // namespace

TCommand commandasked(const TestsFormFixture &fixture, const QString &name)
{
    const QString score = QStringLiteral(" AND Times = %1 AND Passed = %2").arg(scoretimes).arg(scorepassed);
    if (name == "edit")
        return {name, "btnediter", 3, 2, "Rouen", "p1|7:7", 1375, "place = 'Rouen' AND testresult = 'p1|7:7'" + score, 0};
    if (name == "add")
        return {name, "btninsertion", -1, fixture.grid()->model()->rowCount(), fixtureplace, "p1|2:2", 1376,
                "testresult = 'p1|2:2'" + score, 1};
    const QStringList stored = fixture.row(2, {"place", "testresult"});
    return {name, "btnsupprimer", 2, 1, stored.value(0), stored.value(1), 1377, "Idtest = 2", -1};
}

void prepare(TestsFormFixture &fixture, const TCommand &asked)
{
    if (asked.name == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.choose("cbmodelandidbody", 0);
        fixture.choose("cbprotocol", 0);
    } else {
        fixture.clickrow(asked.gridrow);
    }
    if (asked.name == "delete") {
        fixture.dialogs.answer(DialogButton::Ok);
        fixture.press(NavigatorButton::Delete);
        return;
    }
    if (asked.name == "edit") {
        fixture.press(NavigatorButton::Edit);
        fixture.type("dbeplace", asked.place);
    }
    fixture.type("dbetestresults", asked.result);
    currenttestresult->settimes(scoretimes);
    currenttestresult->setpassed(scorepassed);
}

bool carryout(TestsFormFixture &fixture, const TCommand &asked)
{
    if (asked.name == "delete")
        fixture.dialogs.answer(DialogButton::Yes);
    return fixture.click(asked.button);
}

bool refused(TestsFormFixture &fixture, const TCommand &asked)
{
    const bool waited = waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return carryout(fixture, asked); });
    const int line = asked.name == "delete" ? 1380 : 1372;
    return waited && fixture.dialogs.messages() == QStringList{msgtext(235) + "1205\n" + msgtext(line)};
}

bool refusedonce(TestsFormFixture &fixture, const TCommand &asked)
{
    prepare(fixture, asked);
    HeldTable holder(fixture.scratch, QStringLiteral("tests"), TableLock::write);
    return holder.held() && refused(fixture, asked);
}

QMap<int, QStringList> everytest(const TestsFormFixture &fixture) { return everyrow(fixture.scratch, "tests"); }
