#pragma once
// The settings of the initialisation file "mirevolanta.ini" in the current directory,
// one program-wide instance. Other parts read the fields directly; the setters store
// only a changed value, and the saving ones write it back to the file at once (not
// while the file is being read).

#include <QDateTime>
#include <QString>

namespace mv {
class IniFile;
}

class TInitData {
public:
    explicit TInitData(const QDateTime &createdat = QDateTime());

    float tolerance = 0;            // percent, 0 to 10
    qint32 interpretation = 0;      // 0 the older rule, 1 the newer one
    bool verbose = false;           // logging on
    bool charts = false;            // the report carries the chart
    bool xyfilewreport = false;     // xy files with each report (as read from the file)
    bool xyfilecommand = false;     // menu flags
    bool autotestscommand = false;
    bool mysqlcommand = false;
    QString place;
    QDateTime createdat;
    QString language;               // "fr", "en" or "de"
    QString device;
    QString tester;
    bool loading = false;           // the file is being read: no setter writes it
    QString host;
    QString port;
    QString user;
    QString database;
    QString password;               // "*": connect without one first; empty: ask for it
    qint32 connectioncode = 0;      // host 1000 + user 100 + database 10 + password 1
    float mysqlversion = 0;

    void settolerance(float value);         // saves key 1
    void setlanguage(const QString &value); // key 2
    void setdevice(const QString &value);   // key 3
    void setplace(const QString &value);    // key 4
    void sethost(const QString &value);     // key 6
    void setport(const QString &value);     // key 13
    void setuser(const QString &value);     // key 7
    void setdatabase(const QString &value); // key 8
    void setpassword(const QString &value); // never saved here: see savesetting(9)
    void setverbose(bool value);            // key 10
    void setxyfilewreport(bool value);      // key 11
    void setcharts(bool value);             // key 12
    void setinterpretation(qint32 value);
    void settester(const QString &value);
    void setxyfilecommand(bool value);
    void setautotestscommand(bool value);
    void setmysqlcommand(bool value);
    void setloading(bool value);
    // Also sets the mode flags mysql55, mysql56, mysql57 by the version times ten.
    void setmysqlversion(float value);

    // Adds 1000, 100, 10 or 1 for kind 1 (host), 2 (user), 3 (database), 4 (password).
    void addconnectioncode(qint32 kind);

    // Writes one setting into the file at once (keys 1-4, 6-13, 20-22). Key 9 keeps
    // the password in the desktop's keyring and writes the file's key empty ("*" is
    // written as it is). An unknown key shows message 82. False when nothing was
    // written; a file that cannot be written is named in a message, and the value in
    // memory keeps its new value.
    bool savesetting(qint32 key);

    // 0 for 0, 1 for 1, 9 for any other rule.
    static qint32 interpretationcode(qint32 value);

private:
    // Store a changed value and, unless loading, save it under the key.
    template <typename T> void storeandsave(T &field, const T &value, qint32 key);
    void storeparameter(QString &field, const QString &value, qint32 kind, qint32 key);
    bool savepassword();
    bool writesetting(const QString &section, const QString &key, const QString &value);
};

// Created at the main window's first show, freed at its close.
inline TInitData *initdata = nullptr;

// The language of captions and messages: "fr", "en" or "de".
inline QString currentlanguage = QStringLiteral("fr");

// The MySQL client path of the data module; exactly one is true.
inline bool mysql55 = false;
inline bool mysql56 = false;
inline bool mysql57 = true;

// Running values taken from the settings at start. The template starts as the one
// without chart, which a charts value that is no Boolean leaves in place.
inline QString reporttemplate = QStringLiteral("mirevolanta_report.lrf");
inline bool xywithreport = false;

// The report template of the charts setting.
inline QString reporttemplatefor(bool charts)
{
    return charts ? QStringLiteral("mirevolanta_report_wgr.lrf") : QStringLiteral("mirevolanta_report.lrf");
}

// The initialisation file, open only during the start-up reading.
inline mv::IniFile *inifile = nullptr;

// The initialisation file of the current directory.
QString initfilepath();
// Where key 9 keeps the MySQL password: the desktop keyring's service and the key
// for the given initialisation file.
inline const QString credentialservice = QStringLiteral("mirevolanta");
QString passwordkey(const QString &initfile);
