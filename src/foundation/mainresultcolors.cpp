/*
 * Holds one result colour whose whole value and red, green and blue bytes are each stored through
 * storechanged. setall keeps them consistent by cutting the value into its low three bytes.
 * colorfromtext reads a colour from text, falling back to the kind's default.
 */
#include "mainresultcolors.h"

#include "storechanged.h"
#include "utilities.h"

Tinterpretcolor::Tinterpretcolor(qint32 kind) : kind(kind) {}

void Tinterpretcolor::setred(quint8 value) { storechanged(red, value); }
void Tinterpretcolor::setgreen(quint8 value) { storechanged(green, value); }
void Tinterpretcolor::setblue(quint8 value) { storechanged(blue, value); }
void Tinterpretcolor::setcolor(qint32 value) { storechanged(color, value); }

void Tinterpretcolor::setall(qint32 value)
{
    setcolor(value);
    // Example: 0x0000FF gives red 255, green 0 and blue 0, matching the 0x00BBGGRR layout.
    setred(quint8(value & 0xFF));
    setgreen(quint8((value >> 8) & 0xFF));
    setblue(quint8((value >> 16) & 0xFF));
}

qint32 Tinterpretcolor::defaultcolor() const
{
    switch (kind) {
    case 0: return 0x008000;
    case 1: return 0x00FFFF;
    case 2: return 0x0000FF;
    default: return 0;
    }
}

qint32 Tinterpretcolor::colorfromtext(const QString &text) const
{
    const qint32 fallback = defaultcolor();
    // An unknown kind has the default 0, so it returns 0 without reading the text.
    if (fallback == 0 || text.isEmpty() || text == QLatin1String("0"))
        return fallback;
    qint32 err = 0;
    const qint32 value = strtointerr(text, err);
    // Only the error code -9 falls back to the default; any other err value keeps the parsed
    // value.
    return err == -9 ? fallback : value;
}
