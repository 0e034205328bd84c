// Recording a protocol 7 unit from its window into a local store of 100 000 units:
// from the click on the record button to the message "records updated  : 23/23"
// (the goal: well under 10 ms, one commit). The commits of each click are counted.

#include "benchunits.h"
#include "dialogs.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "mainstartup.h"
#include "maintestrecords.h"
#include "protocolforms.h"
#include "sqliteaccess.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

// The fill's recursive query counts unit numbers up to this value, so the store holds units 1 to
// 100 000.
constexpr int storedunits = 100'000;

// Messages are counted and kept, never shown.
class CountedDialogs final : public mv::DialogService {
public:
    // Holds the text of the latest message only; after each timed click it is compared with the
    // expected text, and on any mismatch it becomes the skip's error.
    QString last;
    void showmessage(const QString &text, mv::MessageKind) override { last = text; }
    mv::DialogButton question(const QString &, const QList<mv::DialogButton> &, const QString &,
                              mv::MessageKind) override
    {
        // Every question is answered No and every input query is refused at once, so a recording
        // never waits on a user.
        return mv::DialogButton::No;
    }
    bool inputquery(const QString &, const QString &, QString &, bool) override { return false; }
};

// Throws with the driver's error text, so a failing statement stops the setup instead of leaving a
// partly filled store to be measured.
void run(QSqlQuery &query, const SqlStatement &statement)
{
    if (!execstatement(query, statement))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// Units 1 .. 10, one per protocol, written by the store's own statement, then copied
// to the other units in SQL: protocols cycle, a camera has 100 units.
void fillstore(const QString &path)
{
    QFile::copy(QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite"), path);
    // The copy is made owner-writable so that the fill and the recordings can write to it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // Opened on its own named connection inside a block: the QSqlDatabase and QSqlQuery
        // objects must be destroyed before removeDatabase, or Qt reports the connection as still
        // in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchfill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        // All inserts of the fill share one transaction, committed once.
        db.transaction();
        for (int unit = 1; unit <= 10; ++unit)
            for (const TSpeedRow &speed : protocoltable(protocolofunit(unit))->rows)
                run(query, TMySQLSyntax::insertnewresult(rowofunit(unit, speed)));
        // The recursive part yields u = 11 .. storedunits, and each u copies the rows of unit 1 +
        // (u - 1) % 10. For example, u = 250 copies unit 10 and gets camera Cam00002#, because 249
        // / 100 = 2. Measured is set to nominal and the verdict to 'in'; ORDER BY keeps units in
        // order and speeds in their stored order.
        run(query, {QStringLiteral(
            "INSERT INTO newresults (testunit, date, location, protocole, camera, nominal, usernominal,"
            " minus_1tiers_ev, plus_1tiers_ev, measured, inrange, testeur, temperature, humidity,"
            " sensitivity, tolerance, interpretation)"
            " WITH RECURSIVE units(u) AS (SELECT 11 UNION ALL SELECT u + 1 FROM units WHERE u < ?)"
            " SELECT u, date, location, protocole, printf('Cam%05d#', (u - 1) / 100), nominal,"
            " usernominal, minus_1tiers_ev, plus_1tiers_ev, nominal, 'in', testeur, temperature,"
            " humidity, sensitivity, tolerance, interpretation"
            " FROM units JOIN newresults ON testunit = 1 + (u - 1) % 10 ORDER BY u, idtest"),
            {storedunits}});
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchfill"));
}

// SQLite calls this hook at each commit on the connection; returning 0 lets the commit go ahead.
int countcommits(void *commits)
{
    ++*static_cast<int *>(commits);
    return 0;
}

void BM_recordprotocol7(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    fillstore(TDataModule2::databasefilepath());
    CountedDialogs dialogs;
    // Installed before anything can show a message; it is cleared again before dialogs goes out of
    // scope.
    mv::setdialogs(&dialogs);
    createsettings();
    // English, because the check after each click compares against the English message text.
    initdata->language = QStringLiteral("en");
    renewtestinfo();
    testinfo->setidprotocol(Pk7);
    testinfo->setcamera(QStringLiteral("Bench"));
    DataModule2 = new TDataModule2;
    sqliteinuse = DataModule2->opensqlitedb() == 0;
    int commits = 0;
    {
        QSqlDatabase store = QSqlDatabase::database(DataModule2->results.connectionname);
        // The Qt SQLite driver's handle is a QVariant holding the sqlite3 pointer. The hook is set
        // on the connection the data module uses, so only its commits are counted.
        auto *handle = *static_cast<sqlite3 *const *>(store.driver()->handle().data());
        sqlite3_commit_hook(handle, &countcommits, &commits);

        protocolnumber = Pk7;
        // Scoped to the block so the window is gone before DataModule2 is deleted.
        TProtoForm7 window;
        window.settestsource(1);
        window.initform(0, QStringLiteral("Lyon"), QStringLiteral("Bench"), QStringLiteral("Ann Lee"),
                        QString(), QStringLiteral("%"), 3, 0);
        window.show();
        window.ckbenable->setChecked(true);
        window.btnnewtest->click();
        // Every speed measured 2 % long.
        for (TResultgroup *group : window.resultgroups())
            for (qsizetype row = 0; row < group->results.size(); ++row)
                group->results[row]->setText(
                    QString::number(window.nominaltimes[group->offset + row] * 1.02));
        // Each speed's field gets 1.02 times its nominal; a nominal of 0.004 reads "0.00408".
        for (auto _ : state) {
            state.PauseTiming();
            // The modified count and the button are restored untimed before each click, so every
            // timed click records the unit again.
            window.setnbmodified(1);
            window.btnsqlite->setEnabled(true);
            commits = 0;
            state.ResumeTiming();
            window.btnsqlite->click();
            state.PauseTiming();
            // A run counts only with the full 23/23 message and exactly one commit; otherwise it
            // is skipped with the message shown.
            if (dialogs.last != QLatin1String("records updated  : 23/23") || commits != 1)
                state.SkipWithError(qPrintable(dialogs.last));
            state.ResumeTiming();
        }
        // Holds the count of the last click only, since it is reset before each one.
        state.counters["commits"] = commits;
        window.close();
    }
    delete DataModule2;
    DataModule2 = nullptr;
    sqliteinuse = false;
    mv::setdialogs(nullptr);
}
BENCHMARK(BM_recordprotocol7)->Unit(benchmark::kMillisecond);

} // namespace
