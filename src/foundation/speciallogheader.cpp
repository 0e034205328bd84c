/*
 * Writes the opening lines of a stand-alone test form's special log: the program's version and the
 * form's opening with date and time, then lines stamped to the millisecond with the locales, Qt
 * version and format settings.
 */
#include "speciallogheader.h"

#include "clock.h"
#include "formats.h"
#include "speciallog.h"
#include "utilities.h"

#include <QLocale>

namespace {

QString languagename(const QLocale &locale)
{
    // Gives, for example, "French (France)" from the locale's language and territory names.
    return QLocale::languageToString(locale.language()) + " ("
           + QLocale::territoryToString(locale.territory()) + ")";
}

// A line headed by the millisecond time stamp of now.
void writestamped(const QString &text) { writespeciallog(mstimestamp(mv::now()) + text); }

} // namespace

void loglcids()
{
    writestamped(" SystemDefaultLCID : " + languagename(QLocale::system()));
    writestamped(" UserDefaultLCID : " + languagename(QLocale()));
}

void loglocaleinfo()
{
    writestamped(" LocaleInfo : " + QLocale::languageToString(QLocale().language()));
}

void writespeciallogheader(const QString &exemd5)
{
    writespeciallog(datetimetext(mv::now()) + " : version " + "MIREVOLANTA 1.636a");
    writespeciallog(datetimetext(mv::now()) + " : ouverture du formulaire tests autonomes");
    loglcids();
    loglocaleinfo();
    // exemd5 passes through letterstocodes before it is written.
    writestamped(' ' + letterstocodes(exemd5));
    writestamped(" Qt version : " + QString::fromLatin1(qVersion()));
    // The number is the QLocale::Language value of the default locale.
    writestamped(" UserDefaultID : " + QString::number(int(QLocale().language())));
    writestamped(" decimal sep. : " + QString(formatsettings.decimalseparator));
    writestamped(" short date form. : " + formatsettings.shortdateformat);
    writestamped(" date sep. : " + QString(formatsettings.dateseparator));
    writestamped(" thousand sep. : " + QString(formatsettings.thousandseparator));
    writestamped(" long time form. : " + formatsettings.longtimeformat);
}
