#pragma once
// An initialisation file of sections and "key=value" lines. Section and key names
// match without regard to case. The file's lines are kept as they are (comments,
// unknown keys, order, line ends); writing a key changes only its own line and
// writes the file at once.

#include <QByteArrayList>
#include <QString>
#include <optional>

namespace mv {

class IniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit IniFile(const QString &path);

    QString path() const { return filepath; }

    // The value of the first matching key of the first matching section, trimmed.
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString readstring(const QString &section, const QString &key,
                       const QString &defaultvalue) const;
    // A decimal number written with "."; the default when the key is missing,
    // nothing when its text is not a number.
    std::optional<double> readfloat(const QString &section, const QString &key,
                                    double defaultvalue) const;

    // Sets the key (added to the section, the section added at the end when missing)
    // and writes the whole file through a QSaveFile. Line breaks in the value become
    // blanks. False when the file could not be written (errorstring() says why).
    bool writestring(const QString &section, const QString &key, const QString &value);
    QString errorstring() const { return lasterror; }

private:
    struct KeyLine {
        qsizetype index = -1;
        QString value;
    };
    std::optional<qsizetype> findsection(const QString &section) const;
    qsizetype sectionend(qsizetype header) const;
    std::optional<KeyLine> findkey(qsizetype header, const QString &key) const;
    QByteArray linewith(qsizetype index, const QString &value) const;
    bool save();

    QString filepath;
    QByteArray bom;
    QByteArrayList lines;   // without their "\n"; a "\r" before it stays on the line
    bool crlf = false;
    bool finalnewline = true;
    bool readfailed = false;
    QString lasterror;
};

} // namespace mv
