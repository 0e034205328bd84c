/*
 * Reads the initialisation file once at the main window's first show into initdata, the running
 * globals and the three result colours, and sets the menu items through TStartupMenus.
 * createsettings must run first: it makes the objects the readers write into and sets loading, so
 * the setters called while reading do not write the file back. readinitfile points inifile at the
 * open file for the helpers and runs the readers in a fixed order; freesettings deletes what
 * createsettings made, and restorinfo.
 */
#include "mainstartup.h"

#include "clock.h"
#include "credentialstore.h"
#include "dialogs.h"
#include "errors.h"
#include "inifile.h"
#include "mainlog.h"
#include "mainresultcolors.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "toolkitlanguage.h"
#include "utilities.h"

#include <memory>
#include <optional>

namespace {

const QString settings = QStringLiteral("Settings");
const QString menussection = QStringLiteral("Menus");
const QString mysql = QStringLiteral("Mysql");

// Valid only inside readinitfile, while inifile points at the open file.
QString readtext(const QString &section, const QString &key, const QString &defaultvalue = {})
{
    return inifile->readstring(section, key, defaultvalue);
}

// A decimal number (0 false, any other true) or "True"/"False" in any case.
std::optional<bool> readboolean(const QString &section, const QString &key)
{
    // The default "0" makes a missing key read false, not nullopt: "TRUE" gives true, "0.0" false,
    // "yes" nullopt.
    const QString text = readtext(section, key, QStringLiteral("0"));
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> number = mv::parsedecimal(text))
        return *number != 0;
    return std::nullopt;
}

void readlanguage()
{
    const QString language = readtext(settings, QStringLiteral("language"));
    const bool known = language == QLatin1String("fr") || language == QLatin1String("en")
                       || language == QLatin1String("de");
    initdata->setlanguage(known ? language : QStringLiteral("fr"));
    // Read first so that messages 135 and 174 below come in the language just read.
    currentlanguage = initdata->language;
    mv::settoolkitlanguage(currentlanguage);
}

// "nan", "inf" and "2,5" are no numbers: the decimal reader refuses them.
void readtolerance()
{
    const std::optional<double> tolerance = inifile->readfloat(settings, QStringLiteral("tolerance"), 0);
    // A missing key reads 0, inside the range; 10.5 or -1 fail the bound test and, like unparsable
    // text, give 2.5.
    if (tolerance && *tolerance >= 0 && *tolerance <= 10) {
        initdata->settolerance(float(*tolerance));
        return;
    }
    mv::showmessage(msgtext(135));
    initdata->settolerance(2.5f);
}

void readinterpretation()
{
    qint32 err = 0;
    const qint32 rule = strtointerr(readtext(settings, QStringLiteral("interpretation"), QStringLiteral("0")), err);
    // Only err -9 is handled; any integer read, say 5, is stored as it is.
    if (err == -9) {
        mv::showmessage(msgtext(174));
        initdata->setinterpretation(1);
        return;
    }
    initdata->setinterpretation(rule);
}

// Logging stays off when the main log cannot be opened.
void startmainlog()
{
    bool opened = false;
    // An EInOutError from openmainlog counts as not opened, so verbose is stored false and no
    // start line is written.
    try {
        opened = openmainlog();
    } catch (const EInOutError &) {
    }
    if (!opened) {
        initdata->setverbose(false);
        return;
    }
    writemainlog(datetimetext(mv::now()) + QStringLiteral(" : démarrage du programme mirevolanta"), 0);
}

void readverbose(TStartupMenus &menus)
{
    const bool verbose = readboolean(settings, QStringLiteral("verbose")).value_or(false);
    initdata->setverbose(verbose);
    menus.setmenuchecked(QStringLiteral("mnuloging"), verbose);
    menus.setmenuenabled(QStringLiteral("mnuchkprotocols2"), verbose);
    if (verbose)
        startmainlog();
}

// Not a Boolean: the flag false, the menu item and the template as they were.
void readcharts(TStartupMenus &menus)
{
    const std::optional<bool> charts = readboolean(settings, QStringLiteral("charts"));
    initdata->setcharts(charts.value_or(false));
    if (!charts)
        return;
    menus.setmenuchecked(QStringLiteral("mnucharting"), *charts);
    reporttemplate = reporttemplatefor(*charts);
}

void readxyfilewreport(TStartupMenus &menus)
{
    // As with charts, a value that is no Boolean stores false in initdata but leaves xywithreport
    // and the menu item unchanged.
    const std::optional<bool> withreport = readboolean(settings, QStringLiteral("xyfile-w-report"));
    initdata->setxyfilewreport(withreport.value_or(false));
    if (!withreport)
        return;
    xywithreport = *withreport;
    menus.setmenuchecked(QStringLiteral("mnuxywreport"), *withreport);
}

void readmenuflags(TStartupMenus &menus)
{
    struct MenuFlag {
        const char *key;
        void (TInitData::*setter)(bool);
        const char *item;
    };
    // Each entry ties a key of section Menus to its setter, called through a member pointer, and
    // to the item whose visibility it sets.
    static const MenuFlag flags[] = {
        {"xyfile-command", &TInitData::setxyfilecommand, "mnudirectxy"},
        {"autotests-command", &TInitData::setautotestscommand, "mnuautotest"},
        {"mysql-command", &TInitData::setmysqlcommand, "mnumysql"},
    };
    for (const MenuFlag &flag : flags) {
        const std::optional<bool> shown = readboolean(menussection, QLatin1String(flag.key));
        (initdata->*flag.setter)(shown.value_or(false));
        if (shown)
            menus.setmenuvisible(QLatin1String(flag.item), *shown);
    }
}

// A password kept in the file (also in clear, as older files have it) is used as it
// is; an empty key takes the one the keyring holds for this file.
QString startpassword()
{
    const QString written = readtext(mysql, QStringLiteral("password"));
    if (!written.isEmpty())
        return written;
    // Reached only for an empty key; the keyring entry is keyed by this file's path. Any reply but
    // Done gives an empty password.
    const mv::SecretReply reply = mv::CredentialStore(credentialservice).read(passwordkey(inifile->path()));
    return reply.status == mv::SecretReply::Done ? reply.secret : QString();
}

void readtexts()
{
    initdata->setplace(readtext(settings, QStringLiteral("place")));
    initdata->setdevice(readtext(settings, QStringLiteral("device")));
    initdata->settester(readtext(settings, QStringLiteral("tester")));
    initdata->sethost(readtext(mysql, QStringLiteral("host")));
    initdata->setport(readtext(mysql, QStringLiteral("port")));
    initdata->setuser(readtext(mysql, QStringLiteral("user")));
    initdata->setdatabase(readtext(mysql, QStringLiteral("database")));
    initdata->setpassword(startpassword());
}

void readversion()
{
    // An unreadable version becomes 0; setmysqlversion also sets the mysql55, mysql56 and mysql57
    // flags from it.
    const double version = inifile->readfloat(mysql, QStringLiteral("version"), 0).value_or(0);
    initdata->setmysqlversion(float(version));
}

void readcolors()
{
    const std::pair<Tinterpretcolor *, const char *> colors[] = {
        {colorinrange, "inrange-color"}, {coloralert, "alert-color"}, {colorproblem, "problem-color"}};
    for (const auto &[color, key] : colors)
        color->setall(color->colorfromtext(readtext(settings, QLatin1String(key))));
}

} // namespace

void createsettings()
{
    colorinrange = new Tinterpretcolor(0);
    coloralert = new Tinterpretcolor(1);
    colorproblem = new Tinterpretcolor(2);
    initdata = new TInitData(mv::now());
    initdata->setloading(true);
}

void readinitfile(TStartupMenus &menus)
{
    const std::unique_ptr<mv::IniFile> file(new mv::IniFile(initfilepath()));
    inifile = file.get();
    // Declared after file, so it is destroyed first: inifile is cleared before the file is freed,
    // on a return or an exception.
    struct Closing {
        ~Closing() { inifile = nullptr; }
    } closing;
    readlanguage();
    readtolerance();
    readinterpretation();
    readverbose(menus);
    readcharts(menus);
    readxyfilewreport(menus);
    readmenuflags(menus);
    readtexts();
    readversion();
    readcolors();
    // By the header's weights, host, user and database counted once give 1000 + 100 + 10 = 1110,
    // enough without the password's 1.
    menus.setmenuenabled(QStringLiteral("mnuconnection"), initdata->connectioncode >= 1110);
}

void freesettings()
{
    delete initdata;
    initdata = nullptr;
    freerestorinfo();
    for (Tinterpretcolor **color : {&colorinrange, &coloralert, &colorproblem}) {
        delete *color;
        *color = nullptr;
    }
}
