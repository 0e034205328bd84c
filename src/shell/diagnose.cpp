// The diagnostic window's life and its run: the order of the checks, which rows they
// set, tick, untick or leave grayed, and the report.

#include "diagnose.h"

#include "busycursor.h"
#include "colourmemo.h"
#include "dataaccess.h"
#include "diagnosereport.h"
#include "eventguard.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "sqliteaccess.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TdiagnoseForm::TdiagnoseForm(QWidget *owner) : QDialog(owner)
{
    buildcontrols();
    bindcontrols();
    formload();
}

void TdiagnoseForm::formload()
{
    // Each label takes message 300 plus its row's k. Boxes are numbered from 1 within each group;
    // with rowspergroup 4, row 5 shows "2".
    for (int row = 0; row < diagrowcount; ++row) {
        labels[row]->setText(msgtext(300 + diagrownames[row].k));
        boxes[row]->setText(QString::number(row % rowspergroup + 1));
    }
    for (const QString &line : emptyreport())
        RichMemo1->addline(line);
    // Reset stays disabled until a run has set the boxes.
    cbbraz->setEnabled(false);
}

void TdiagnoseForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for reapplies the texts; a spontaneous one from the window
    // system does not.
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

// The language from initdata when it is set, else the current one.
void TdiagnoseForm::FormShow() { changeinterface(initdata ? initdata->language : currentlanguage); }

void TdiagnoseForm::changeinterface(const QString &language)
{
    setWindowTitle(msgtext(228, language));
    gpbdiag0->setTitle(msgtext(229, language));
    gpbnotes0->setTitle(msgtext(230, language));
    gpbaide->setTitle(msgtext(48, language));
    btndodiag->setText(msgtext(232, language));
    btnclose->setText(msgtext(10, language));
    cbbraz->setText(msgtext(233, language));
}

void TdiagnoseForm::btncloseClick() { close(); }

void TdiagnoseForm::done(int result)
{
    // The attribute is set before QDialog::done, so it is already in place when the dialog ends.
    formclose();
    QDialog::done(result);
}

void TdiagnoseForm::formclose() { setAttribute(Qt::WA_DeleteOnClose); }

// A grayed box also gives 0, the same as an unticked one.
void TdiagnoseForm::checkboxchange(int row) { diagresults[row] = boxes[row]->checkState() == Qt::Checked ? 1 : 0; }

// The report is not drawn again.
void TdiagnoseForm::cbbrazClick()
{
    // The grayed state goes too, so rows left untested now read as unticked.
    for (QCheckBox *box : boxes)
        box->setCheckState(Qt::Unchecked);
}

void TdiagnoseForm::tick(int row) { boxes[row]->setCheckState(Qt::Checked); }

void TdiagnoseForm::setrow(int row, bool passed) { boxes[row]->setCheckState(passed ? Qt::Checked : Qt::Unchecked); }

// A disabled box stays grayed: its row counts as not tested.
void TdiagnoseForm::disable(std::initializer_list<int> rows)
{
    for (int row : rows)
        boxes[row]->setEnabled(false);
}

void TdiagnoseForm::setnote(int row, const QString &text) { notes[row]->setText(text); }

void TdiagnoseForm::btndodiagClick()
{
    const mv::BusyCursor busy;
    startrun();
    setrow(rowini, inifilediag());
    // Without SQLite in use, this row stays grayed from startrun.
    if (sqliteinuse)
        setrow(rowlocalstructure, newresultsstructure());
    mysqlrows();
    setrow(rowclientlibrary, mysqlfilediag());
    filerows();
    // The report is drawn only after every row is decided.
    fillmemocolor();
    cbbraz->setEnabled(true);
}

// Every box enabled and grayed, every note emptied, every row not tested. The http
// row has nothing to check here: it stays grayed and disabled.
void TdiagnoseForm::startrun()
{
    for (int row = 0; row < diagrowcount; ++row) {
        boxes[row]->setEnabled(true);
        // A box must be tristate before it can show the grayed, not-tested state.
        boxes[row]->setTristate(true);
        boxes[row]->setCheckState(Qt::PartiallyChecked);
        notes[row]->clear();
    }
    // -1 marks each row as not tested until its box is set.
    diagresults.fill(-1);
    disable({rowhttp});
}

// A port that answered once is not probed again.
void TdiagnoseForm::mysqlrows()
{
    if (!mysqlserverup)
        mysqlserverup = mysqlserverstarted();
    if (mysqlserverup) {
        tick(rowmysqlservice);
        setrow(rowconnection, mysqlconnect());
    }
    // Rows that need the server run only when serverstate is "1"; otherwise they are disabled and
    // stay grayed.
    if (serverstate == QLatin1String("1"))
        connectedrows();
    else
        disable({rowversion, rowagreement, rowmysqlstructure, rowprotocoltable});
    // When no server answered, the service, version and connection rows are unticked, even if the
    // version row was set above.
    if (!mysqlserverup) {
        for (int row : {rowmysqlservice, rowversion, rowconnection})
            setrow(row, false);
        disable({rowagreement, rowmysqlstructure, rowprotocoltable});
    }
}

void TdiagnoseForm::connectedrows()
{
    setrow(rowversion, mysqlversion());
    // Without a current database, the three database rows cannot be checked and stay grayed.
    if (currentdatabase.isEmpty()) {
        disable({rowagreement, rowmysqlstructure, rowprotocoltable});
        return;
    }
    setrow(rowmysqlstructure, mysqlstructure());
    setrow(rowagreement, sqlitesqlcoherent());
    setrow(rowprotocoltable, testtableprotocols());
}

// One template of two leaves its box grayed.
void TdiagnoseForm::filerows()
{
    setrow(rowsqlitelibrary, sqlitefilediag());
    setrow(rowsqliteversion, sqlitefilewos());
    const int templates = lrffilediag();
    // With 0 the box is unticked and with 2 it is ticked; the note always shows the count, for
    // example "1/2".
    if (templates != 1)
        setrow(rowtemplates, templates == 2);
    setnote(rowtemplates, QString::number(templates) + QStringLiteral("/2"));
    setrow(rowprotocolnames, testmvxprotocols());
    const int code = mvxfilediag();
    // The code's tens decide the protocol file row and its units are the note. For example, 12
    // ticks the protocol file, unticks the catalogues and notes "2/3"; only 13 ticks both.
    setrow(rowprotocolfile, code >= 10);
    setrow(rowcataloguefiles, code == 13);
    setnote(rowcataloguefiles, QString::number(code % 10) + QStringLiteral("/3"));
}

void TdiagnoseForm::fillmemocolor()
{
    // This clears the empty report from formload, or the last run's report.
    RichMemo1->clear();
    for (const TReportLine &line : diagnosisreport(diagresults))
        RichMemo1->addline(line.text, line.colour);
}
