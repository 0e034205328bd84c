#pragma once
// The record of the test being entered and of a stored test unit shown in a protocol
// form. Setters store only a changed value.

#include <QDateTime>
#include <QString>

class TTestInfo {
public:
    explicit TTestInfo(const QDateTime &moment);

    void setthedate(const QDateTime &value);
    void setlocation(const QString &value);
    void settesteur(const QString &value);
    void setowner(const QString &value);
    void settemperature(const QString &value);
    void sethumidity(const QString &value);
    void setsensitivity(const QString &value);
    void setprotocole(const QString &value);
    void setidprotocol(qint32 value);
    void setcamera(const QString &value);
    void setserial(const QString &value);
    void setdevice(const QString &value);
    void settestunit(qint32 value);

    QDateTime getthedate() const { return thedate; }
    QString getlocation() const { return location; }
    QString gettesteur() const { return testeur; }
    QString getowner() const { return owner; }
    QString gettemperature() const { return temperature; }
    QString gethumidity() const { return humidity; }
    QString getsensitivity() const { return sensitivity; }
    QString getprotocole() const { return protocole; }
    qint32 getidprotocol() const { return idprotocol; }
    QString getcamera() const { return camera; }
    QString getserial() const { return serial; }
    QString getdevice() const { return device; }
    qint32 gettestunit() const { return testunit; }

private:
    QDateTime thedate;
    QString location;
    QString testeur;      // first name, a blank, last name
    QString owner;
    QString temperature;  // as typed
    QString humidity;
    QString sensitivity;
    QString protocole;    // "P1" to "P10", a result-string prefix or a catalogue name
    qint32 idprotocol = 0;  // 1 to 11 (11: the default protocol)
    QString camera;
    QString serial;
    QString device;
    qint32 testunit = 0;  // the unit's number in the local table newresults
};

// A stored test unit: the settings it was measured under and the protocol form's
// matching request (1 same results, 2 at most nbexceptions differences, 3 all units).
class TRestorInfo : public TTestInfo {
public:
    using TTestInfo::TTestInfo;

    void setinterpretation(qint32 value);
    void settolerance(float value);
    void setmatchingmode(qint32 value);
    void setnbexceptions(qint32 value);

    qint32 getinterpretation() const { return interpretation; }
    float gettolerance() const { return tolerance; }
    qint32 getmatchingmode() const { return matchingmode; }
    qint32 getnbexceptions() const { return nbexceptions; }

private:
    qint32 interpretation = 0;
    float tolerance = 0;
    qint32 matchingmode = 0;
    qint32 nbexceptions = 0;
};

// The test being entered: created with the current moment by the commands that open a
// test window, freed after that window closed.
inline TTestInfo *testinfo = nullptr;
// The stored unit of the open protocol form: created anew when a protocol form opens
// to show a test, freed when it closes and at the program's end.
inline TRestorInfo *restorinfo = nullptr;

// Replace the instance by a new one made with the current moment.
void renewtestinfo();
void renewrestorinfo();
void freetestinfo();
void freerestorinfo();
