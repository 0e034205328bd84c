// Creating and showing the main window in a real run folder: the default settings
// read, the local store opened with 0, 1 000, 10 000 and 100 000 stored units. The
// opening must not read the whole table, so the time must not grow with the store.
// Closing is not timed, nor the first opening of a store, which makes its indexes once.

#include "benchunits.h"
#include "dbbinding.h"
#include "mainform.h"
#include "mainprogram.h"
#include "mainstate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

void fillstore(const QString &path, int units)
{
    const QString name = QStringLiteral("benchfill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open() || !db.transaction())
            throw std::runtime_error("cannot fill the store");
        QSqlQuery insert(db);
        insert.prepare(TMySQLSyntax::insertnewresult(TNewResultRow{}).text);
        for (int unit = 1; unit <= units; ++unit)
            for (const TSpeedRow &speed : protocoltable(protocolofunit(unit))->rows) {
                mv::bindvalues(insert, TMySQLSyntax::insertnewresult(rowofunit(unit, speed)).values);
                if (!insert.exec())
                    throw std::runtime_error("cannot insert a row");
            }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void startprogram()
{
    createprogram();
    Mainform->show();
    QApplication::processEvents();
}

// Closed as at the end of a run; the next start reads the settings again.
void closeprogram()
{
    Mainform->close();
    freeprogram();
    iniloads = 0;
}

// One run folder per store size, made once: the default settings and the store, opened
// once so that the store's indexes, made at its first opening, are there.
const QTemporaryDir &runfolder(int units)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[units];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QFile::copy(QStringLiteral(MIREVOLANTA_SOURCE_RESOURCES "/mirevolanta.ini"),
                    folder->filePath(QStringLiteral("mirevolanta.ini")));
        const QString store = folder->filePath(QStringLiteral("dbmirevolanta.sqlite"));
        QFile::copy(QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite"), store);
        QFile(store).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        fillstore(store, units);
        QDir::setCurrent(folder->path());
        startprogram();
        closeprogram();
    }
    return *folder;
}

void BM_CreateAndShowMainform(benchmark::State &state)
{
    const int units = int(state.range(0));
    QDir::setCurrent(runfolder(units).path());
    for (auto _ : state) {
        startprogram();
        state.PauseTiming();
        closeprogram();
        state.ResumeTiming();
    }
    state.counters["units"] = units;
}
BENCHMARK(BM_CreateAndShowMainform)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
