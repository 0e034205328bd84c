/*
 * TInitData holds the settings of the initialisation file. Each setter stores its value through
 * storechanged; for a saved setting it then writes only that key, unless loading is set, so the
 * start-up reading can fill fields without writing them back. Changing host, user, database or
 * password to a non-empty value also adds its weight (1000, 100, 10, 1) to connectioncode.
 * savesetting maps each numeric key to its section and entry, and writesetting writes through the
 * open inifile or a temporary one, showing a message on failure.
 */
#include "mainsettings.h"

#include "credentialstore.h"
#include "dialogs.h"
#include "inifile.h"
#include "mainresultcolors.h"
#include "mainsettingsmessages.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "storechanged.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace {

const QString settingssection = QStringLiteral("settings");
const QString mysqlsection = QStringLiteral("Mysql");

QString flagtext(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

TInitData::TInitData(const QDateTime &createdat) : createdat(createdat) {}

template <typename T> void TInitData::storeandsave(T &field, const T &value, qint32 key)
{
    // Nothing is written when the value is unchanged or while loading.
    if (storechanged(field, value) && !loading)
        savesetting(key);
}

// A connection parameter adds its weight when its changed value is not empty.
void TInitData::storeparameter(QString &field, const QString &value, qint32 kind, qint32 key)
{
    if (!storechanged(field, value))
        return;
    // The weight is added on each change to a non-empty value; a change to empty adds none.
    if (!value.isEmpty())
        addconnectioncode(kind);
    if (!loading)
        savesetting(key);
}

void TInitData::settolerance(float value) { storeandsave(tolerance, value, 1); }
void TInitData::setlanguage(const QString &value) { storeandsave(language, value, 2); }
void TInitData::setdevice(const QString &value) { storeandsave(device, value, 3); }
void TInitData::setplace(const QString &value) { storeandsave(place, value, 4); }
void TInitData::sethost(const QString &value) { storeparameter(host, value, 1, 6); }
// The port is saved but adds no connection weight.
void TInitData::setport(const QString &value) { storeandsave(port, value, 13); }
void TInitData::setuser(const QString &value) { storeparameter(user, value, 2, 7); }
void TInitData::setdatabase(const QString &value) { storeparameter(database, value, 3, 8); }
void TInitData::setverbose(bool value) { storeandsave(verbose, value, 10); }
void TInitData::setxyfilewreport(bool value) { storeandsave(xyfilewreport, value, 11); }
void TInitData::setcharts(bool value) { storeandsave(charts, value, 12); }

// Setting the password writes nothing, even outside loading; only savesetting with key 9 saves it.
void TInitData::setpassword(const QString &value)
{
    if (storechanged(password, value) && !value.isEmpty())
        addconnectioncode(4);
}

// These values live only in memory; none has a key to save.
void TInitData::setinterpretation(qint32 value) { storechanged(interpretation, value); }
void TInitData::settester(const QString &value) { storechanged(tester, value); }
void TInitData::setxyfilecommand(bool value) { storechanged(xyfilecommand, value); }
void TInitData::setautotestscommand(bool value) { storechanged(autotestscommand, value); }
void TInitData::setmysqlcommand(bool value) { storechanged(mysqlcommand, value); }
void TInitData::setloading(bool value) { storechanged(loading, value); }

void TInitData::setmysqlversion(float value)
{
    if (!storechanged(mysqlversion, value))
        return;
    // Exactly one flag ends up set: 5.5 gives 55 and mysql55, 5.6 gives mysql56, and any other
    // version, such as 8.0 (80), gives mysql57.
    const double tenths = std::nearbyint(double(value) * 10);  // halves to the even neighbour
    mysql55 = tenths == 55;
    mysql56 = tenths == 56;
    mysql57 = !mysql55 && !mysql56;
}

void TInitData::addconnectioncode(qint32 kind)
{
    switch (kind) {
    // Example: setting the host and then the password gives 1000 + 1 = 1001.
    case 1: connectioncode += 1000; break;
    case 2: connectioncode += 100; break;
    case 3: connectioncode += 10; break;
    case 4: connectioncode += 1; break;
    default: break;
    }
}

// 0 and 1 pass through; any other value, such as 2, gives 9.
qint32 TInitData::interpretationcode(qint32 value) { return value == 0 || value == 1 ? value : 9; }

bool TInitData::savesetting(qint32 key)
{
    switch (key) {
    case 1: return writesetting(settingssection, "tolerance", mv::generaltext(tolerance, 15));
    case 2: return writesetting(settingssection, "language", language);
    case 3: return writesetting(settingssection, "device", device);
    case 4: return writesetting(settingssection, "place", place);
    case 6: return writesetting(mysqlsection, "host", host);
    case 7: return writesetting(mysqlsection, "user", user);
    case 8: return writesetting(mysqlsection, "database", database);
    case 9: return savepassword();
    case 10: return writesetting(settingssection, "verbose", flagtext(verbose));
    case 11: return writesetting(settingssection, "xyfile-w-report", flagtext(xyfilewreport));
    case 12: return writesetting(settingssection, "charts", flagtext(charts));
    case 13: return writesetting(mysqlsection, "port", port);
    // Keys 20 to 22 read the global colours, so those must have been created before these keys are
    // saved.
    case 20: return writesetting(settingssection, "inrange-color", QString::number(colorinrange->getcolor()));
    case 21: return writesetting(settingssection, "alert-color", QString::number(coloralert->getcolor()));
    case 22: return writesetting(settingssection, "problem-color", QString::number(colorproblem->getcolor()));
    default:
        // An unknown key, 5 included, shows catalog message 82 and saves nothing.
        mv::showmessage(msgtext(82));
        return false;
    }
}

// "*" is written as it is. Any other password goes to the keyring and the file's key
// is written empty; an empty one clears the keyring's entry. Without a keyring a
// password is not saved at all.
bool TInitData::savepassword()
{
    // The keyring entry is named after the ini file's absolute path, so different ini files keep
    // separate passwords.
    const QString file = inifile ? inifile->path() : initfilepath();
    if (password == QLatin1String("*"))
        return writesetting(mysqlsection, "password", password);
    const mv::CredentialStore store(credentialservice);
    if (password.isEmpty()) {
        store.remove(passwordkey(file));
        return writesetting(mysqlsection, "password", QString());
    }
    const mv::SecretReply reply = store.write(passwordkey(file), password);
    // When the keyring write fails, the file's password key is left as it was.
    if (reply.status != mv::SecretReply::Done) {
        mv::showmessage(passwordnotsavedmessage(file, reply.error), mv::MessageKind::Error);
        return false;
    }
    return writesetting(mysqlsection, "password", QString());
}

// Through the file open for the start-up reading, else through one opened for this write.
bool TInitData::writesetting(const QString &section, const QString &key, const QString &value)
{
    std::optional<mv::IniFile> ownfile;
    // ownfile holds a file only when no start-up file is open, and it goes out of scope when the
    // function returns.
    mv::IniFile *file = inifile ? inifile : &ownfile.emplace(initfilepath());
    if (file->writestring(section, key, value))
        return true;
    mv::showmessage(unwritablesettingsmessage(file->path(), file->errorstring()),
                    mv::MessageKind::Error);
    return false;
}

// Resolved against the current directory at the time of the call, so changing directory changes
// which file is read and written.
QString initfilepath() { return QDir::current().absoluteFilePath(QStringLiteral("mirevolanta.ini")); }

QString passwordkey(const QString &initfile)
{
    return QStringLiteral("MySQL password of ") + QFileInfo(initfile).absoluteFilePath();
}
