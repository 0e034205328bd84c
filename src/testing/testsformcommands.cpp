// The tests list's editing side: navigator and grid gestures, the command-button state
// machine, the edit, insert and delete statements, record and cancel, the engine check
// and the navigator by the account's rights. Typed values reach MySQL only bound into
// the catalogue's statements.

#include "testsform.h"

#include "colourmemo.h"
#include "dialogs.h"
#include "fieldtext.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "testsformresult.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr quint32 autocommitcolour = 12695295;

} // namespace

// Navigator and grid

bool Ttestform::DBNavigatorBeforeAction(mv::NavigatorButton button)
{
    if (button == mv::NavigatorButton::Insert) {
        recordstate->insert([this] {
            commands(2);
            dbeplace->setFocus();
            restoreinidefaults();
        });
        return false;
    }
    if (button == mv::NavigatorButton::Delete) {
        const QString question = msgtext(168) + dbeidseltest->text() + msgtext(173) + cbmodelandidbody->currentText();
        if (mv::dialogs().question(question, {mv::DialogButton::No, mv::DialogButton::Ok, mv::DialogButton::Cancel})
            == mv::DialogButton::Ok) {
            testsform::editmode = 3;
            commands(4);
            recordstate->armed();
        }
        return false;
    }
    return true;
}

void Ttestform::DBNavigatorClick(mv::NavigatorButton button)
{
    switch (button) {
    case mv::NavigatorButton::First:
    case mv::NavigatorButton::Prior:
    case mv::NavigatorButton::Next:
    case mv::NavigatorButton::Last:
        recordstate->moved();
        break;
    case mv::NavigatorButton::Delete:
        testsform::editmode = 3;
        commands(4);
        recordstate->armed();
        break;
    case mv::NavigatorButton::Edit:
        testsform::editmode = 2;
        commands(3);
        recordstate->armed();
        break;
    case mv::NavigatorButton::Refresh:
        recordstate->refresh([this] { reopentests(); });
        break;
    case mv::NavigatorButton::Insert:
        break;
    }
}

// A click on a row, Tab or a key that moves in the grid.
void Ttestform::dbgtestsCellClick() { recordstate->moved(); }

void Ttestform::dbediting()
{
    if ((testsform::editmode != 1 && testsform::editmode != 2) || hasresultstring())
        markedited();
}

void Ttestform::dbemouseup() { dbediting(); }

void Ttestform::markedited()
{
    setstate(2);
    afteredit();
}

void Ttestform::afteredit()
{
    if (state == 1)
        commands(6);
    else
        recordstate->edited();
}

// A key or a button in an editable field marks the row edited (Esc closes the window:
// it is no edit).
bool Ttestform::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        mv::guarded([this] { dbediting(); });
    if (event->type() == QEvent::MouseButtonRelease)
        mv::guarded([this] { dbemouseup(); });
    return QDialog::eventFilter(watched, event);
}

void Ttestform::offerpending() { commands(7); }

// The command-button state machine

void Ttestform::setbuttonsenabled(std::initializer_list<QPushButton *> buttons, bool enabled)
{
    for (QPushButton *button : buttons)
        button->setEnabled(enabled);
}

void Ttestform::commandsinit(int mode)
{
    setbuttonsenabled({btnsupprimer, btnediter, btninsertion, btnformresult, btnenregistrer, btnfermer, btnannuler},
                      false);
    switch (mode) {
    case 0:
        btnfermer->setEnabled(true);
        break;
    case 1:
        setbuttonsenabled({btninsertion, btnfermer}, true);
        break;
    case 2:
        setbuttonsenabled({btnediter, btnfermer}, true);
        break;
    case 3:
        setbuttonsenabled({btnsupprimer, btnfermer}, true);
        break;
    case 4:
        // Results opens the test of the cursor's row: none on a list without a test.
        btnfermer->setEnabled(true);
        offerresults(idtest > 0);
        break;
    default:
        break;
    }
}

void Ttestform::commands(int code)
{
    switch (code) {
    case 0:
        setpending(false);
        gpball->setEnabled(false);
        testsform::editmode = 0;
        commandsinit(0);
        mv::showtext(*dbedate, datetimetext(testdate));
        break;
    case 1:
    case 2:
    case 3:
        gpball->setEnabled(true);
        break;
    case 4:
        gpball->setEnabled(true);
        commandsinit(testsform::editmode);
        break;
    case 5:
        setpending(true);
        gpball->setEnabled(true);
        setbuttonsenabled({btnenregistrer, btnannuler}, true);
        btnfermer->setEnabled(false);
        break;
    case 6:
        setpending(false);
        setbuttonsenabled({btnenregistrer, btnannuler}, false);
        gpball->setEnabled(false);
        btnfermer->setEnabled(true);
        if (testsform::transactional)
            DBNavigator->setbuttonvisible(mv::NavigatorButton::Refresh, true);
        commandsafterbtn(4);
        break;
    case 7:
        setbuttonsenabled({btnenregistrer, btnannuler}, true);
        btnfermer->setEnabled(false);
        break;
    default:
        break;
    }
}

void Ttestform::commandsafterbtn(int code)
{
    switch (code) {
    case 1:
        btninsertion->setEnabled(false);
        break;
    case 2:
        btnediter->setEnabled(false);
        break;
    case 3:
        btnsupprimer->setEnabled(false);
        break;
    case 4:
        setbuttonsenabled({btnsupprimer, btnediter, btninsertion, btnformresult}, false);
        commands(0);
        break;
    default:
        break;
    }
    reopentests();
}

// Without the five tables no test is inserted, whatever the rights.
void Ttestform::majdbnavigator()
{
    DBNavigator->setbuttonvisible(mv::NavigatorButton::Edit, holdsright(rightstests, rightupdate));
    DBNavigator->setbuttonvisible(mv::NavigatorButton::Insert,
                                  testsform::onlinemode && holdsright(rightstests, rightinsert));
    DBNavigator->setbuttonvisible(mv::NavigatorButton::Delete, holdsright(rightstests, rightdelete));
}

// On a transactional table the window holds the edit transaction until its end: record
// commits what its statements wrote, cancel undoes it.
void Ttestform::checkengine()
{
    Memo1->clear();
    QString engine;
    DataModule1->specialstring(TMySQLSyntax::selectengine(QStringLiteral("tests")), engine);
    StatusBar1->setpanelwidth(0, qRound(0.25 * width()));
    StatusBar1->setpaneltext(0, engine);
    testsform::transactional = engine.toLower() != QLatin1String("myisam");
    if (testsform::transactional) {
        edits.emplace(*DataModule1);
        return;
    }
    edits.reset();
    Memo1->addline(msgtext(1159));
    Memo1->addline(msgtext(1160));
    mv::setfieldcolour(*Memo1, autocommitcolour);
}

// The statements

// The list's opening moment and the chosen device, not the row's own.
TTestRecord Ttestform::testrecord() const
{
    TTestRecord record;
    record.place = dbeplace->text();
    record.date = testinfo ? testinfo->getthedate() : testdate;
    record.country = dbecountry->text();
    record.testdevice = cbtestdevice->currentText();
    record.temperature = dbetemperature->text();
    record.humidity = dbehumidity->text();
    record.sensitivity = dbesensitivity->text();
    record.testresult = dbetestresults->text();
    record.idcamera = integerof(*dbeidcamera);
    record.idprotocol = integerof(*dbeidprotocol);
    record.idtester = integerof(*dbeidtester);
    record.times = currenttestresult ? currenttestresult->times() : 0;
    record.passed = currenttestresult ? currenttestresult->passed() : 0.0f;
    return record;
}

std::function<void()> Ttestform::keepown()
{
    const TTestResult result = currenttestresult ? *currenttestresult : TTestResult(0);
    return [result] {
        if (currenttestresult)
            *currenttestresult = result;
    };
}

// The score goes with its result string: a result string this user did not change is
// written with the score stored beside it.
void Ttestform::storedshown(const QSqlRecord &stored, const QList<QWidget *> &replaced)
{
    if (!currenttestresult || !replaced.contains(dbetestresults))
        return;
    currenttestresult->settimes(stored.value(QStringLiteral("Times")).toInt());
    currenttestresult->setpassed(stored.value(QStringLiteral("Passed")).toFloat());
}

void Ttestform::btnediterClick()
{
    if (idtest <= 0) {
        mv::showmessage(msgtext(1158));
        return;
    }
    const int count = checkfields(true);
    bool number = false;
    const int rowid = dbeidtest->text().toInt(&number);
    if (!number)
        return;
    if (count > 0) {
        mv::showmessage(QStringLiteral("certains champs sont vides : ") + QString::number(count)
                        + QStringLiteral(" ; veuillez les renseigner"));
        return;
    }
    const auto placecursor = [rowid] { DataModule1->locatetest(rowid, 0); };
    const auto update = [&] { return DataModule1->execupdatetest(TMySQLSyntax::updatetest(rowid, testrecord())); };
    if (!recordstate->runedit(update, placecursor))
        return;
    commands(5);
    commandsafterbtn(2);
    placecursor();
}

void Ttestform::btninsertionClick()
{
    const int count = checkfields(true);
    if (count > 0) {
        mv::showmessage(msgtext(72) + QString::number(count) + msgtext(73) + '\n' + msgtext(1356));
        return;
    }
    const SqlStatement sql = TMySQLSyntax::inserttest(testrecord());
    if (!recordstate->run(1, [&] { return DataModule1->execinserttest(sql); }, [] {}))
        return;
    commands(5);
    commandsafterbtn(1);
    reopentests();
    DataModule1->locatetest(0, 2);
}

// The statement is built, and the edits keep the test's texts, before the cursor moves
// to the row before, which changes idtest; a failure brings the cursor back to the test.
void Ttestform::btnsupprimerClick()
{
    if (idtest <= 0) {
        mv::showmessage(msgtext(1158));
        return;
    }
    const QString question = msgtext(168) + QString::number(idtest) + msgtext(173) + cbmodelandidbody->currentText();
    if (mv::dialogs().question(question, {mv::DialogButton::Yes, mv::DialogButton::No, mv::DialogButton::Cancel})
        != mv::DialogButton::Yes)
        return;
    const int testid = idtest;
    const SqlStatement sql = TMySQLSyntax::deletetest(testid);
    int priorid = 0;
    const auto statement = [&] {
        priorid = DataModule1->priortestid();
        return DataModule1->execdeletetest(sql);
    };
    if (!recordstate->run(3, statement, [testid] { DataModule1->locatetest(testid, 0); }))
        return;
    commands(5);
    commandsafterbtn(3);
    reopentests();
    DataModule1->locatetest(priorid, 0);
}

// Record commits what ran and reads the tests again; what a refused statement did not
// write is put back after the reading, and told in the reading's box.
void Ttestform::btnenregistrerClick()
{
    recordstate->record([] { return DataModule1->posttests(); });
}

void Ttestform::btnannulerClick()
{
    recordstate->cancel([] { return DataModule1->canceltests(); });
}
