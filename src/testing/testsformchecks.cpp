// The tests list's field check and the controls of the matching request.

#include "testsform.h"

#include "clock.h"
#include "dialogs.h"
#include "fieldtext.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <optional>

namespace {

// The first two colours are passed to mv::setfieldcolour for the checks box, according to
// runchecks' outcome. The last two are for the exceptions edit, according to whether the chosen
// matching mode uses it.
constexpr quint32 checksokcolour = 0x7FFF00;
constexpr quint32 checksfailedcolour = 0x0045FF;
constexpr quint32 unusedcolour = 0x0000FF;
constexpr quint32 usedcolour = 0x008000;

// A number edit: 0 when empty; nothing when it holds no number.
std::optional<double> measure(const QLineEdit &edit)
{
    // An empty edit yields 0. That value lies inside both ranges checkfields tests, so an empty
    // temperature or humidity counts as no fault.
    return edit.text().isEmpty() ? std::optional<double>(0.0) : mv::parsedecimal(edit.text());
}

// The day count of the platform's date-time type: days from 1899-12-30, the time of
// day as the fraction.
double daycount(const QDateTime &moment)
{
    // Built once, on the first call. msecsTo divided by the 86400000 milliseconds of a day gives
    // whole days plus the fraction. For example, noon two days after the origin gives 2.5, and
    // moments before the origin give negative counts.
    static const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
    return double(origin.msecsTo(moment)) / 86400000.0;
}

} // namespace

// Counts the faulty fields, shows that count in edchecks and returns it. Zero means every checked
// field passed. Passing full adds the temperature, humidity and date checks.
int Ttestform::checkfields(bool full)
{
    int count = 0;
    if (dbeplace->text().isEmpty())
        ++count;
    if (!testdate.isValid())
        ++count;
    // An empty id counts as -1, one that is no integer as 0.
    for (const QLineEdit *id : {dbeidcamera, dbeidtester, dbeidprotocol})
        if (id->text().isEmpty() || integerof(*id) < 1)
            ++count;
    if (full) {
        const std::optional<double> temperature = measure(*dbetemperature);
        const std::optional<double> humidity = measure(*dbehumidity);
        // A temperature that is not a number counts once, and the humidity is then not examined at
        // all.
        if (!temperature) {
            ++count;
        } else {
            // Both bounds are inclusive: -20 and 50 pass, 50.1 counts.
            if (*temperature < -20 || *temperature > 50)
                ++count;
            if (!humidity)
                ++count;
            else if (*humidity < 0 || *humidity > 100)
                ++count;
        }
        const double day = daycount(testdate);
        const double today = daycount(QDateTime(mv::now().date(), QTime(0, 0)));
        // The tolerance is relative to the day counts, not a fixed span. With today at 45000, the
        // check counts a test day below about 40909 (45000 / 1.1) or above 50000 (45000 / 0.9).
        if (day * 1.1 < today || day * 0.9 > today)
            ++count;
    }
    mv::showtext(*edchecks, QString::number(count));
    return count;
}

void Ttestform::runchecks()
{
    // Only the basic fields decide checksok here; the full check runs when a row is edited or
    // inserted.
    setchecksok(checkfields(false) == 0);
    enableresultsbutton();
}

void Ttestform::setchecksok(bool ok)
{
    checksok = ok;
    mv::setfieldcolour(*edchecks, ok ? checksokcolour : checksfailedcolour);
}

void Ttestform::enableresultsbutton()
{
    // Outside modes 1 and 2, or while a change is pending, the results button keeps its current
    // state.
    if ((testsform::editmode == 1 || testsform::editmode == 2) && !pending)
        offerresults(checksok);
}

void Ttestform::offerresults(bool offered)
{
    // The button needs all three conditions: the caller's wish, an existing DataModule1 and an
    // active tests query.
    btnformresult->setEnabled(offered && DataModule1 && DataModule1->ZQuerytests->active());
}

bool Ttestform::hasresultstring() const
{
    // Compiled once. The match is case-sensitive: "p3..." matches, while "p0" and "P3" do not.
    static const QRegularExpression prefix(QStringLiteral("^p[1-9]"));
    return prefix.match(dbetestresults->text()).hasMatch();
}

// The matching request

void Ttestform::ckbfavorisClick()
{
    const bool keep = ckbfavoris->isChecked();
    cbmatching->setEnabled(keep);
    edtaus->setEnabled(keep);
    if (keep) {
        // setCurrentIndex does not emit activated, so cbmatchingChange does not run; the mode is
        // set explicitly on the next lines instead.
        cbmatching->setCurrentIndex(0);
        edtaus->setText(QStringLiteral("0"));
        setmatchingmode(1);
    } else {
        setmatchingmode(3);
    }
    setnbexceptions(0);
}

void Ttestform::ckbfavorisMouseUp() { testsform::keepresult = ckbfavoris->isChecked(); }

void Ttestform::cbmatchingChange() { matchingfromcombo(); }

void Ttestform::matchingfromcombo()
{
    // Combo items 0 to 2 map to modes 1 to 3. The value -1 for no selection, and any later item,
    // leave the mode as it is.
    const int item = cbmatching->currentIndex();
    if (item >= 0 && item <= 2)
        setmatchingmode(item + 1);
}

// Values allowed to differ count in the mode "exact results except" only.
void Ttestform::edtausChange()
{
    const QString text = edtaus->text();
    if (text != QLatin1String("0") && !text.isEmpty()) {
        if (cbmatching->currentIndex() != 1) {
            mv::setfieldcolour(*edtaus, unusedcolour);
            mv::showmessage(msgtext(256));
            // Through textChanged this re-enters edtausChange with "0", and that second call sets
            // the exception count to 0.
            edtaus->setText(QStringLiteral("0"));
            return;
        }
        mv::setfieldcolour(*edtaus, usedcolour);
    }
    // A single digit such as "7" sets 7 exceptions. A longer text only shows a message and leaves
    // the count unchanged. An empty text, or one non-digit character, does nothing.
    if (text.size() == 1 && text[0].isDigit())
        setnbexceptions(text[0].digitValue());
    else if (text.size() > 1)
        mv::showmessage(msgtext(252));
}

void Ttestform::cbbcameraChange()
{
    // Only the partial state uses a part of the camera text, so only that state enables the two
    // bounds and the test button.
    const bool part = cbbcamera->checkState() == Qt::PartiallyChecked;
    for (QWidget *control : std::initializer_list<QWidget *>{edt_n1, Edt_n2, btntestcam})
        control->setEnabled(part);
}

namespace {

// Rewrites the edit as the parsed integer, or as "0" when strtointerr reports error -9.
void keepinteger(QLineEdit &edit)
{
    qint32 error = 0;
    const int value = strtointerr(edit.text(), error);
    const QString text = error == -9 ? QStringLiteral("0") : QString::number(value);
    // The text is set only when it differs, because setText re-runs this handler through
    // textChanged; without the comparison each call would start another one.
    if (edit.text() != text)
        edit.setText(text);
}

} // namespace

// The error code is ignored; the caller gets whatever value strtointerr returns.
int Ttestform::integerof(const QLineEdit &edit)
{
    qint32 error = 0;
    return strtointerr(edit.text(), error);
}

void Ttestform::edt_n1Change() { keepinteger(*edt_n1); }

void Ttestform::Edt_n2Change() { keepinteger(*Edt_n2); }

void Ttestform::btntestcamClick() { mv::showmessage(camerapart()); }

QString Ttestform::camerapart() const
{
    QString part;
    // The part is cut from the selected camera text with '_' as the delimiter and the two edits'
    // integers as bounds.
    delimitedpart(cbmodelandidbody->currentText(), integerof(*edt_n1), integerof(*Edt_n2), part, '_');
    return part;
}

QString Ttestform::camerafilter() const
{
    // Unchecked yields "%", checked yields the whole camera text, and partial, or any other state,
    // yields the cut part.
    switch (cbbcamera->checkState()) {
    case Qt::Unchecked:
        return QStringLiteral("%");
    case Qt::Checked:
        return cbmodelandidbody->currentText();
    case Qt::PartiallyChecked:
        break;
    }
    return camerapart();
}
