#pragma once
// References in report texts and what their values become. A reference is [name]
// or [source.field], names made of letters, digits and "_" (not starting with a
// digit); brackets around anything else are plain text.

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace mv {

// The name when the whole text is one reference ("[camera]" gives "camera").
std::optional<QString> wholereference(const QString &text);

// The text with each reference replaced by the resolver's answer; a reference the
// resolver leaves unanswered stays as written.
using ReferenceResolver = std::function<std::optional<QString>(const QString &name)>;
QString expandreferences(const QString &text, const ReferenceResolver &resolve);

// A value as a colour: a QColor, an integer 0x00BBGGRR (also as decimal text) or a
// text "#rrggbb"; anything else (and integers outside 0 to 0xFFFFFF) is no colour.
QColor valuecolor(const QVariant &value);

// A value as report text: numbers with "." (floating-point values with the given
// decimals, else their shortest exact form), colours as "#rrggbb".
QString valuetext(const QVariant &value, std::optional<int> decimals);

} // namespace mv
