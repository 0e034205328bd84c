#include "blackpng.h"

#include <QtEndian>

#include <array>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigendian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigendian(quint32(data.size())) + typed + bigendian(crc32(typed));
}

// Deflate's bits: fields from their lowest bit, Huffman codes from their highest.
class BitWriter {
public:
    void field(quint32 value, int bits)
    {
        for (int bit = 0; bit < bits; ++bit)
            put((value >> bit) & 1);
    }
    void code(quint32 value, int bits)
    {
        for (int bit = bits - 1; bit >= 0; --bit)
            put((value >> bit) & 1);
    }
    QByteArray finished()
    {
        if (used > 0)
            bytes += char(current);
        return bytes;
    }

private:
    void put(quint32 bit)
    {
        current |= quint8(bit << used);
        if (++used == 8) {
            bytes += char(current);
            current = 0;
            used = 0;
        }
    }
    QByteArray bytes;
    quint8 current = 0;
    int used = 0;
};

// A zlib stream of count zero bytes in one block of the fixed codes.
QByteArray zeros(qint64 count)
{
    constexpr quint32 literalzero = 0x30;  // 8 bits
    constexpr quint32 length258 = 0xC5;    // code 285, 8 bits
    BitWriter writer;
    writer.field(1, 1);  // the last block
    writer.field(1, 2);  // fixed codes
    writer.code(literalzero, 8);
    const qint64 runs = (count - 1) / 258;
    for (qint64 run = 0; run < runs; ++run) {
        writer.code(length258, 8);
        writer.code(0, 5);  // distance 1
    }
    for (qint64 rest = (count - 1) % 258; rest > 0; --rest)
        writer.code(literalzero, 8);
    writer.code(0, 7);  // end of block
    // Adler-32 of zeros: the first sum stays 1, the second counts the bytes.
    const quint32 adler = (quint32(count % 65521) << 16) | 1u;
    return QByteArray("\x78\x01", 2) + writer.finished() + bigendian(adler);
}

struct PixelLayout {
    char bitdepth;
    char colourtype;
    int bitsperpixel;
};

PixelLayout layout(PngPixels pixels)
{
    switch (pixels) {
    case PngPixels::Grey8:
        return {8, 0, 8};
    case PngPixels::Grey16:
        return {16, 0, 16};
    case PngPixels::Palette8:
        return {8, 3, 8};
    case PngPixels::Palette1:
        return {1, 3, 1};
    case PngPixels::Rgb8:
        break;
    }
    return {8, 2, 24};
}

} // namespace

QByteArray blackpng(int width, int height, PngPixels pixels)
{
    const PixelLayout pixel = layout(pixels);
    QByteArray header = bigendian(quint32(width)) + bigendian(quint32(height));
    header += pixel.bitdepth;
    header += pixel.colourtype;
    header += QByteArray(3, '\0');  // deflate, no filter, no interlace
    // Each row: its filter byte, then its pixels in whole bytes.
    const qint64 rawbytes = qint64(height) * (1 + (qint64(width) * pixel.bitsperpixel + 7) / 8);
    const QByteArray palette = pixel.colourtype == 3 ? chunk("PLTE", QByteArray(3, '\0')) : QByteArray();
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + palette + chunk("IDAT", zeros(rawbytes))
           + chunk("IEND", QByteArray());
}
