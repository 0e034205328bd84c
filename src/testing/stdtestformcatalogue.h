#pragma once
// The catalogue files of the run folder ("testers.mvx", "protocoles.mvx",
// "cameras.mvx", "test-devices.mvx"): header lines holding "**", one separator line
// that is always ignored, then one entry per line, taken unchanged. Line ends may be
// CR LF, LF or CR; the text is UTF-8. Nothing here shows a message or a widget.

#include <QByteArray>
#include <QString>
#include <QStringList>

inline const QString testersfile = QStringLiteral("testers.mvx");
inline const QString protocolsfile = QStringLiteral("protocoles.mvx");
inline const QString camerasfile = QStringLiteral("cameras.mvx");
inline const QString devicesfile = QStringLiteral("test-devices.mvx");

// The largest catalogue file read; a larger one counts as not found.
inline constexpr qint64 cataloguefilelimit = 1024 * 1024;

struct TCatalogueFile {
    QString path;          // the full path read
    bool found = false;    // a regular file of at most cataloguefilelimit bytes was read
    QString refusal;       // why a file that is there was not read; empty otherwise
    QStringList entries;   // every line after the header and the separator, unchanged
};

// The content split at CR LF, LF or CR; a last line end ends the last line.
QStringList cataloguelines(const QByteArray &content);
// The entry lines of a file's lines: the header and the separator passed.
QStringList catalogueentries(const QStringList &lines);
// The file of that name in the current directory.
TCatalogueFile readcataloguefile(const QString &filename);

// The entries of two characters or more, in file order, and how many lines of one
// character were left out (empty lines are left out silently).
struct TCatalogueNames {
    QStringList names;
    int shortlines = 0;
};
TCatalogueNames cataloguenames(const QStringList &entries);

// The eleven items of the protocol list, row r standing for protocol r + 1: exactly
// ten names followed by defaultname, or else the fixed names of the protocols.
QStringList protocollist(const QStringList &names, const QString &defaultname);
