// Rebuild copies of the local store: a new file made complete under a temporary name,
// then given its own; the reconstruction writes its rows in one transaction of the
// rebuild set, which it commits at its end.

#include "sqliteaccess.h"

#include "clock.h"
#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "sqliteaccessschema.h"
#include "utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString rebuildtrace = QStringLiteral("case proto-11 : in insert_testunit_rebuild of sqliteaccess");
const QString makerconnection = QStringLiteral("SQLite3Connectionrebuildmaker");

bool runall(QSqlDatabase &db, const QStringList &statements)
{
    QSqlQuery query(db);
    for (const QString &statement : statements)
        if (!query.exec(statement))
            return false;
    return true;
}

bool makestructure(const QString &drivername, const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(drivername, makerconnection);
    db.setDatabaseName(file);
    bool made = db.open() && db.transaction();
    made = made && runall(db, newresultscreation() + newresultsindexes()) && db.commit();
    if (!made && db.isOpen())
        db.rollback();
    db.close();
    return made;
}

// Made under a temporary name, which takes no existing name, and renamed when
// complete: no half-made copy is ever left under the copy's name.
bool makecopy(const QString &drivername, const QString &path)
{
    const QString building = path + QStringLiteral(".building");
    const bool made = makestructure(drivername, building);
    QSqlDatabase::removeDatabase(makerconnection);
    if (made && QFile::rename(building, path))
        return true;
    QFile::remove(building);
    return false;
}

} // namespace

bool TDataModule2::createrebuilddb()
{
    QString path;
    try {
        path = QDir::current().filePath(QStringLiteral("dbmirevolanta-rebuild-") + mstimestamp(mv::now())
                                        + QStringLiteral(".sqlite"));
        if (QFileInfo::exists(path))
            return false;
    } catch (const std::exception &) {
        mv::showmessage(QStringLiteral("Unable to check if database file exists"), mv::MessageKind::Error);
        return false;
    }
    if (!makecopy(drivername, path)) {
        mv::showmessage(QStringLiteral("Unable to Create new Database"), mv::MessageKind::Error);
        return false;
    }
    rebuild.setdatabasefile(path);
    rebuilddbname = path;
    mv::showmessage(QStringLiteral("Succesfully created database structure : ") + path);
    return true;
}

bool TDataModule2::insert_testunit_rebuild(int testunit, const QList<TUnitSpeed> &speeds)
{
    rebuild.starttransaction();
    if (!checkprotocolcase(testinfo->getidprotocol(), rebuildtrace, msgtext(223) + ' ' + rebuildtrace))
        return false;
    insertunitrows(rebuild, testunit, speeds);
    return true;
}

bool TDataModule2::savemeasured_rebuild(const QString &inrange, int testunit, float measured,
                                        float nominal)
{
    rebuild.starttransaction();
    return rebuild.execute(TMySQLSyntax::updatemeasured(inrange, testunit, measured, nominal)) > 0;
}

bool TDataModule2::commitrebuild() { return commit(rebuild); }

int TDataModule2::countrebuildresults() { return countrows(rebuild); }
