#pragma once
// The protocol numbers and the fixed speed tables of the ten protocols, slowest
// speed first. Nothing here is computed: every nominal time is the float constant
// of the window design.

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <span>

// Carried everywhere as the ordinal 0 .. 11; Pk99 (11) is measured as protocol 1.
enum TProtokol { Pk0, Pk1, Pk2, Pk3, Pk4, Pk5, Pk6, Pk7, Pk8, Pk9, Pk10, Pk99 };

inline constexpr qint32 defaultprotocol = Pk99;

// Indexed by the protocol's ordinal 0 .. 11.
inline constexpr std::array<QStringView, 12> protocolnames{
    u"",
    u"Standard limit 300",
    u"Standard limit 500",
    u"Standard limit 1000",
    u"Standard limit 1000 & supra 2 sec.",
    u"pre-Apex limit 300",
    u"pre-Apex limit 1250",
    u"Standard super-extended",
    u"Standard extended",
    u"pre-Apex type Fed-1, Leica II",
    u"pre-Apex super-extended",
    u"default protocole",
};

// Number of speeds of protocols 1 .. 10 (entry 0 unused).
inline constexpr std::array<qint32, 11> speedcounts{0, 10, 10, 11, 12, 8, 13, 23, 17, 9, 22};

// EV code of a speed that is no power of two of a second.
inline constexpr qint32 noevcode = 99;

// Where a row sits: the one column of a standard window, or the supra (2 s and
// more) or infra (1 s and less) group of an extended window.
enum class TSpeedGroup { column, supra, infra };

struct TSpeedRow {
    QStringView caption;     // stored with a test unit as its user nominal
    float nominal;           // milliseconds
    qint32 evcode;           // nominal = 1000 x 2^evcode ms, or noevcode
    QStringView label;       // row label of the window design
    TSpeedGroup group;
    QStringView nominaledit; // Qt object names of the row's edits;
    QStringView minimumedit; // a supra row has no minimum or maximum edit (empty)
    QStringView maximumedit;
    QStringView resultedit;
};

struct TProtocolTable {
    qint32 protocol;        // 1 .. 10
    bool extended;          // TExtprotocolform rather than TStdProtocolform
    qint32 captionmessage;  // catalogue number of the window caption
    std::span<const TSpeedRow> rows;
};

// The table of protocol 1 .. 11 (11 gives protocol 1's); nullptr for any other number.
const TProtocolTable *protocoltable(int protocol);

// Protocols 7, 8 and 10 use the extended window.
bool isextendedprotocol(int protocol);
