/*
 * Answers frReport1's events: report variables come from a static table of lambdas keyed by name,
 * the colour variables are set when the document begins, and the chart caption and picture are put
 * into views as they are entered. The lambdas read the shown unit (the stored unit when
 * testunitselected, else the test being entered), the current test result and the settings, at the
 * moment each value is asked for. Each accessor throws when its record pointer is null, and
 * reportgetvalue turns any such error into message 1357. The constructor binds the handlers and
 * registers frDBDataSet1 under reportdataname; setunitrows replaces its rows.
 */
#include "sqliteaccessreport.h"

#include "clock.h"
#include "colorsgetters.h"
#include "dialogs.h"
#include "formats.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "resultchart.h"
#include "testsformresult.h"
#include "utilities.h"

#include <QHash>
#include <QLocale>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// Memo views are matched on their first line lower-cased, picture views on their exact first line.
const QString chartcaptionmarker = QStringLiteral("chart of results");
const QString chartpicturemarker = QStringLiteral("mygraph");

// Turns a null record pointer into a std::logic_error carrying what, so every missing record fails
// through the one catch in reportgetvalue.
template <class Record> const Record &existing(const Record *record, const char *what)
{
    if (!record)
        throw std::logic_error(what);
    return *record;
}

const TTestInfo &enteredtest() { return existing(testinfo, "no test record"); }
const TRestorInfo &storedunit() { return existing(restorinfo, "no stored unit"); }
// Either branch throws if its pointer is null; protocole below reads the entered test even while a
// stored unit is shown.
const TTestInfo &shownunit() { return testunitselected ? storedunit() : enteredtest(); }
const TTestResult &testresult() { return existing(currenttestresult.get(), "no test result"); }
const TInitData &settings() { return existing(initdata, "no settings"); }

// The float as the double of its shortest decimal form, so that 2.3f shows "2.3".
double shortdouble(float value) { return mv::parsedecimal(mv::singletext(value)).value_or(value); }

// Rule 0 reads "old", 1 reads "new", any other value "undef".
QString interpretationtext(qint32 rule)
{
    switch (rule) {
    case 0: return QStringLiteral("old");
    case 1: return QStringLiteral("new");
    default: return QStringLiteral("undef");
    }
}

qint32 showninterpretation()
{
    return testunitselected ? storedunit().getinterpretation() : settings().interpretation;
}

float showntolerance() { return testunitselected ? storedunit().gettolerance() : settings().tolerance; }

using TReportvariable = std::function<QVariant()>;

// Built on the first call only; the lambdas run at each lookup, so a value follows the records as
// they are when the report asks for it.
const QHash<QString, TReportvariable> &reportvariables()
{
    static const QHash<QString, TReportvariable> variables{
        {"location", [] { return QVariant(shownunit().getlocation()); }},
        {"testeur", [] { return QVariant(shownunit().gettesteur()); }},
        {"owner", [] { return QVariant(shownunit().getowner()); }},
        {"camera", [] { return QVariant(shownunit().getcamera()); }},
        {"serial", [] { return QVariant(shownunit().getserial()); }},
        {"thedate", [] { return QVariant(reportdatetext(shownunit().getthedate())); }},
        {"protocole", [] { return QVariant(enteredtest().getprotocole()); }},
        {"device", [] { return QVariant(shownunit().getdevice()); }},
        {"testunit", [] { return QVariant(shownunit().gettestunit()); }},
        {"score", [] { return QVariant(shortdouble(testresult().sumvalues())); }},
        {"times", [] { return QVariant(testresult().times()); }},
        {"datainterpretation", [] { return QVariant(interpretationtext(showninterpretation())); }},
        {"datatolerance", [] { return QVariant(shortdouble(showntolerance())); }},
        {"matscore", [] {
             // matscore throws std::domain_error when times is 0; reportgetvalue catches it as a
             // std::exception.
             return QVariant(matscore(testresult().sumvalues(), testresult().times()));
         }},
    };
    return variables;
}

// The text before the first '\n', or the whole text when there is none.
QString firstline(const QString &text) { return text.section(u'\n', 0, 0); }

QString chartcaption()
{
    // Message 205, "(", a CRLF, message 206, " : " and the date-time of now, then ")".
    return msgtext(205) + QStringLiteral("(\r\n") + msgtext(206) + QStringLiteral(" : ")
           + datetimetext(mv::now()) + u')';
}

} // namespace

QString reportdatetext(const QDateTime &moment)
{
    // The month name comes from the default locale, so its language follows that locale.
    const QString month = QLocale().monthName(moment.date().month(), QLocale::ShortFormat);
    return formatdatetime(QStringLiteral("dd/"), moment) + month
           + formatdatetime(QStringLiteral("/yyyy hh:nn:ss"), moment);
}

qint64 matscore(float score, qint32 times)
{
    if (times == 0)
        throw std::domain_error("no speed to score");
    // Worked numbers: score 7.5 over 3 gives 250; score 1 over 8 gives 12.5, which stays 12
    // because 12 is even; score 3 over 8 gives 37.5, which goes to 38 because 37 is odd.
    const double percent = double(score) / times * 100;
    const double below = std::floor(percent);
    const double fraction = percent - below;
    // Above one half rounds up; exactly one half rounds up only from an odd floor.
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2) != 0);
    return qint64(up ? below + 1 : below);
}

TDataModule2Report::TDataModule2Report()
{
    // The lambdas capture this; copying and moving are disabled, so the captured pointer stays the
    // object's own for its whole life.
    frReport1.events.value = [this](const QString &name, QVariant &value) { return reportgetvalue(name, value); };
    frReport1.events.begindocument = [this](QVariantHash &variables) { beginreport(variables); };
    frReport1.events.enterview = [this](mv::ReportView &view) { frReport1EnterRect(view); };
    frReport1.events.endofpage = [this](int page) { frendofpage(page); };
    frReport1.setdata(reportdataname, &frDBDataSet1);
}

void TDataModule2Report::setunitrows(QList<QVariantMap> rows) { frDBDataSet1 = mv::ReportRowList(std::move(rows)); }

bool TDataModule2Report::reportgetvalue(const QString &name, QVariant &value)
{
    // A name missing from the table returns false and leaves value untouched.
    const auto variable = reportvariables().constFind(name);
    if (variable == reportvariables().constEnd())
        return false;
    // On an error value is left as it was and the name still counts as answered.
    try {
        value = (*variable)();
    } catch (const std::exception &) {
        mv::showmessage(msgtext(1357));
    }
    return true;
}

void TDataModule2Report::beginreport(QVariantHash &variables)
{
    variables.insert(QStringLiteral("reportred"), problemlightcolor());
    variables.insert(QStringLiteral("reportgreen"), inrangelightcolor());
    variables.insert(QStringLiteral("reportyellow"), alertlightcolor());
}

void TDataModule2Report::frReport1EnterRect(mv::ReportView &view)
{
    // A view with no text has no first line to match.
    if (view.text.isEmpty())
        return;
    const QString first = firstline(view.text);
    // Only the first line is replaced; the rest, from its newline on, is kept. Example: "Chart of
    // Results\nx" becomes the caption followed by "\nx".
    if (view.kind == mv::ReportView::Kind::Memo && first.toLower() == chartcaptionmarker)
        view.text = chartcaption() + view.text.mid(first.size());
    if (view.kind == mv::ReportView::Kind::Picture && first == chartpicturemarker) {
        // A null image leaves the view's own picture in place.
        if (const QImage picture = takechartbitmap(); !picture.isNull())
            view.image = picture;
    }
}

// Nothing to do at the end of a page.
void TDataModule2Report::frendofpage(int) {}
