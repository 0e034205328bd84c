#include "speciallogseal.h"

#include "utilities.h"

#include <QCryptographicHash>

#include <array>
#include <cstddef>

namespace {

// The salt is kept in the program masked byte by byte; only the masked bytes are
// compiled in, and they are unmasked when the seal is made.
constexpr unsigned char maskbyte(std::size_t i) { return static_cast<unsigned char>(0x5b + 37 * i); }

template <std::size_t N> consteval std::array<unsigned char, N - 1> masked(const char (&text)[N])
{
    std::array<unsigned char, N - 1> bytes{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        bytes[i] = static_cast<unsigned char>(text[i]) ^ maskbyte(i);
    return bytes;
}

constexpr auto maskedsalt = masked(MIREVOLANTA_SEAL_SALT);

} // namespace

QString sealsalt()
{
    // Read through volatile so the compiler cannot fold the plain text back in.
    static const volatile unsigned char *stored = maskedsalt.data();
    QByteArray bytes(qsizetype(maskedsalt.size()), '\0');
    for (std::size_t i = 0; i < maskedsalt.size(); ++i)
        bytes[qsizetype(i)] = char(stored[i] ^ maskbyte(i));
    return QString::fromUtf8(bytes);
}

QString speciallogseal(const QString &sealedtext)
{
    const QByteArray digest =
        QCryptographicHash::hash((sealedtext + sealsalt()).toUtf8(), QCryptographicHash::Md5);
    return letterstocodes(QString::fromLatin1(digest.toHex()));
}
