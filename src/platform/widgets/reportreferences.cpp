/*
 * Finds [name] and [source.field] references with one pattern, replaces them through a resolver
 * the caller supplies, and turns resolved values into colours or report text.
 */
#include "reportreferences.h"

#include "numbers.h"
#include "widgetcolours.h"

#include <QColor>
#include <QRegularExpression>

namespace mv {
namespace {

const QRegularExpression &referencepattern()
{
    // Built once; capture 1 is the name without brackets.
    static const QRegularExpression pattern(
        QStringLiteral(R"(\[([A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z_][A-Za-z0-9_]*)?)\])"));
    return pattern;
}

bool isfloatingpoint(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::Double || type == QMetaType::Float;
}

} // namespace

std::optional<QString> wholereference(const QString &text)
{
    const auto match = referencepattern().match(text);
    // The match must cover all of the text: "[a] b" gives nothing.
    if (match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size())
        return match.captured(1);
    return std::nullopt;
}

QString expandreferences(const QString &text, const ReferenceResolver &resolve)
{
    // Without "[" nothing can match, so the text is returned as it is.
    if (!text.contains(u'['))
        return text;
    QString result;
    qsizetype done = 0;
    for (auto it = referencepattern().globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += QStringView(text).mid(done, match.capturedStart() - done);
        // An unresolved reference keeps its brackets: "[x] of [y]" with only y known, as 5, gives
        // "[x] of 5".
        result += resolve(match.captured(1)).value_or(match.captured(0));
        done = match.capturedEnd();
    }
    result += QStringView(text).mid(done);
    return result;
}

QColor valuecolor(const QVariant &value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    const QString text = value.toString();
    if (text.startsWith(u'#'))
        return text.size() == 7 ? QColor::fromString(text) : QColor();
    bool isnumber = false;
    const qlonglong number = text.toLongLong(&isnumber);
    // Floating-point values are refused even when their text is a whole number.
    if (!isnumber || isfloatingpoint(value) || number < 0 || number > 0xFFFFFF)
        return {};
    return bgrcolour(quint32(number));
}

QString valuetext(const QVariant &value, std::optional<int> decimals)
{
    if (isfloatingpoint(value))
        return decimals ? fixedtext(value.toDouble(), *decimals) : shorttext(value.toDouble());
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>().name();
    return value.toString();
}

} // namespace mv
