/*
 * Checks the red, green and blue fields of a colour editor and its colour number, and works out
 * the colour from them. The three components decide when any of them is non-zero or the number
 * cannot be read; otherwise the typed number decides and is split into the three fields. The
 * result carries the fields to show and a catalogue message, 0 when none. seteditedcolor stores a
 * colour and its three bytes in the shared edited values.
 */
#include "colorsedited.h"

#include "utilities.h"

#include <array>
#include <optional>

namespace {

// An empty field is 0; a text that is no integer gives nothing.
std::optional<qint32> component(const QString &text)
{
    if (text.isEmpty())
        return 0;
    qint32 err = 0;
    const qint32 value = strtointerr(text, err);
    if (err == -9)
        return std::nullopt;
    return value;
}

std::optional<qint32> number(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint32 err = 0;
    const qint32 value = strtointerr(text, err);
    if (err == -9)
        return std::nullopt;
    // Values beyond three bytes named system colours; here only the colour bytes count.
    return value & 0xFFFFFF;
}

QString byte(qint32 value, int shift) { return QString::number((value >> shift) & 0xFF); }

} // namespace

TColorComputation computecolor(const TColorFields &fields)
{
    TColorComputation result{0, fields, 0};
    std::array<QString *, 3> texts{&result.fields.red, &result.fields.green, &result.fields.blue};
    std::array<qint32, 3> values{};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::optional<qint32> value = component(*texts[k]);
        // The first empty-but-invalid or negative component stops with message 164, the fields as
        // typed and color 0.
        if (!value || *value < 0) {
            result.message = 164;
            return result;
        }
        values[k] = *value;
    }
    // Every component of 256 or more is emptied, all under one message 188: e.g. 300, 20, 999
    // empties red and blue.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (values[k] >= 256) {
            result.message = 188;
            texts[k]->clear();
        }
    }
    if (result.message)
        return result;
    // Red is the low byte: 10, 20, 30 give 10 + 5120 + 1966080 = 1971210.
    const qint32 rgb = values[0] + values[1] * 256 + values[2] * 65536;
    const std::optional<qint32> typed = number(fields.number);
    // Only when all three are 0 and the number is valid does the number decide: "1971210" with 0,
    // 0, 0 gives red 10, green 20, blue 30.
    if (!typed || rgb > 0) {
        result.color = rgb;
        result.fields.number = QString::number(rgb);
    } else {
        result.color = *typed;
        result.fields.red = byte(*typed, 0);
        result.fields.green = byte(*typed, 8);
        result.fields.blue = byte(*typed, 16);
    }
    return result;
}

void seteditedcolor(qint32 value)
{
    editedcolor = value;
    // The bytes are read low to high, red, green, blue, as computecolor builds them.
    editedred = quint8(value & 0xFF);
    editedgreen = quint8((value >> 8) & 0xFF);
    editedblue = quint8((value >> 16) & 0xFF);
}
