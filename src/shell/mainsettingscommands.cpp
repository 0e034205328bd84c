// The main window's commands and their binding to the menu items; the settings
// commands are here.

#include "mainform.h"

#include "eventguard.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "toolkitlanguage.h"

#include <QAction>

// Each command item is connected by object name to its handler, and every call goes through
// mv::guarded. menuitem's result is passed to connect untested, so each name listed here must be
// in the menu table.
void TMainform::bindcommands()
{
    using Handler = void (TMainform::*)();
    // Maps an item name to its handler. An item left out of this table does nothing when
    // triggered, and an item listed twice would run its handler twice.
    const std::pair<const char *, Handler> commands[] = {
        {"mnuquit", &TMainform::mnuquitClick},
        {"mnuengland", &TMainform::mnuenglandClick},
        {"mnudeutschland", &TMainform::mnudeutschlandClick},
        {"mnufrance", &TMainform::mnufranceClick},
        {"mnuloging", &TMainform::mnulogingClick},
        {"mnucharting", &TMainform::mnuchartingClick},
        {"mnuxywreport", &TMainform::mnuxywreportClick},
        {"mnuresetlog", &TMainform::mnuresetlogClick},
        {"mnustdtestform", &TMainform::mnustdtestformClick},
        {"mnuconnectionparams", &TMainform::mnuconnectionparamsClick},
        {"mnuowners", &TMainform::mnuownersClick},
        {"mnutesters", &TMainform::mnutestersClick},
        {"mnuprotocoles", &TMainform::mnuprotocolesClick},
        {"mnucameras", &TMainform::mnucamerasClick},
        {"mnutests", &TMainform::mnutestsClick},
        {"mnustructure", &TMainform::mnustructureClick},
        {"mnudatarebuild", &TMainform::mnudatarebuildClick},
        {"mnucleansqlite", &TMainform::mnucleansqliteClick},
        {"mnuchkprotocols1", &TMainform::mnuchkprotocols1Click},
        {"mnutestinterface", &TMainform::mnutestinterfaceClick},
        {"mnuconnection", &TMainform::mnuconnectionClick},
        {"mnudeconnection", &TMainform::mnudeconnectionClick},
        {"mnualltables", &TMainform::mnualltablesClick},
        {"mnutestertable", &TMainform::mnutestertableClick},
        {"mnuownertable", &TMainform::mnuownertableClick},
        {"mnucamerastable", &TMainform::mnucamerastableClick},
        {"mnuprotocolstable", &TMainform::mnuprotocolstableClick},
        {"mnutesttable", &TMainform::mnutesttableClick},
        {"mnupopulateprotocolstable", &TMainform::mnupopulateprotocolstableClick},
        {"mnumyisam", &TMainform::mnumyisamClick},
        {"mnuinnodb", &TMainform::mnuinnodbClick},
        {"mnutolerance", &TMainform::mnutoleranceClick},
        {"mnuMysqldatabase", &TMainform::mnuMysqldatabaseClick},
        {"mnuMysqlengine", &TMainform::mnuMysqlengineClick},
        {"mnudirectxy", &TMainform::mnudirectxyClick},
        {"mnuchecklog", &TMainform::mnuchecklogClick},
        {"mnucolinrange", &TMainform::mnucolinrangeClick},
        {"mnucolalert", &TMainform::mnucolalertClick},
        {"mnucolproblem", &TMainform::mnucolproblemClick},
        {"mnuabout", &TMainform::mnuaboutClick},
        {"mnudiagnostic", &TMainform::mnudiagnosticClick},
        {"mnumysqluserpriv", &TMainform::mnumysqluserprivilegesClick},
        {"mnumysqldbpriv", &TMainform::mnumysqldbprivilegesClick},
        {"mnumysqlhostpriv", &TMainform::mnuMysqlhostsprivilegesclick},
        {"mnumysqltablepriv", &TMainform::mnumysqltablesprivilegesClick},
        {"mnuqueryusers", &TMainform::mnuqueryusersClick},
        {"mnugrantusermirevolantaprivs", &TMainform::mnugrantusermirevolantaprivsClick},
        {"mnugrantadminmirevolantaprivs", &TMainform::mnugrantadminmirevolantaprivsClick},
        {"mnugrantmysqlprivs", &TMainform::mnugrantmysqlprivsClick},
        {"mnurevokemirevolantaprivs", &TMainform::mnurevokemirevolantaprivsClick},
        {"mnurenameuser", &TMainform::mnurenameuserClick},
    };
    // The init-capture copies the member pointer into the lambda, so the lambda keeps working
    // after this local table is gone.
    for (const auto &[item, handler] : commands)
        connect(menuitem(QLatin1String(item)), &QAction::triggered, this,
                [this, handler = handler] { mv::guarded([this, handler] { (this->*handler)(); }); });
    // The three type items share one handler, which receives the triggered action so that
    // mnutypClick can tell which type was chosen.
    for (const char *item : {"mnutyp1", "mnutyp2", "mnutyp3"}) {
        QAction *action = menuitem(QLatin1String(item));
        connect(action, &QAction::triggered, this,
                [this, action] { mv::guarded([this, action] { mnutypClick(action); }); });
    }
}

// close() goes through closeEvent, the same path as closing the window itself.
void TMainform::mnuquitClick() { close(); }

// The language codes passed on are "en", "de" and "fr".
void TMainform::mnuenglandClick() { changelanguage(QStringLiteral("en")); }

void TMainform::mnudeutschlandClick() { changelanguage(QStringLiteral("de")); }

void TMainform::mnufranceClick() { changelanguage(QStringLiteral("fr")); }

// Windows already open keep their captions.
void TMainform::changelanguage(const QString &language)
{
    // The steps run in order: the current language, the toolkit, the settings, then the interface.
    // The captions are built from initdata->language, so they follow whatever value the settings
    // kept.
    currentlanguage = language;
    mv::settoolkitlanguage(language);
    initdata->setlanguage(language);
    changeinterface(initdata->language);
}

// The check items have their new tick when the command runs.
void TMainform::mnulogingClick()
{
    // One tick drives two things: it enables the second protocols check and sets verbose in the
    // settings.
    const bool logging = menuitem(QStringLiteral("mnuloging"))->isChecked();
    setmenuenabled(QStringLiteral("mnuchkprotocols2"), logging);
    initdata->setverbose(logging);
}

void TMainform::mnuchartingClick()
{
    // Both the stored setting and the report template follow the same tick, so they cannot
    // disagree.
    const bool charts = menuitem(QStringLiteral("mnucharting"))->isChecked();
    initdata->setcharts(charts);
    reporttemplate = reporttemplatefor(charts);
}

// Only the global flag changes; nothing is written to the settings.
void TMainform::mnuxywreportClick() { xywithreport = menuitem(QStringLiteral("mnuxywreport"))->isChecked(); }

// The main log is emptied and stays open.
void TMainform::mnuresetlogClick() { resetmainlog(); }
