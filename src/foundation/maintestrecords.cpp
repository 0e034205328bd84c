/*
 * Every setter of the two record classes goes through storechanged, and four free functions
 * replace or free the global testinfo and restorinfo.
 */
#include "maintestrecords.h"

#include "clock.h"
#include "storechanged.h"

// Starts thedate at the given moment; the other fields keep their in-class defaults, empty or 0.
TTestInfo::TTestInfo(const QDateTime &moment) { setthedate(moment); }

void TTestInfo::setthedate(const QDateTime &value) { storechanged(thedate, value); }
void TTestInfo::setlocation(const QString &value) { storechanged(location, value); }
void TTestInfo::settesteur(const QString &value) { storechanged(testeur, value); }
void TTestInfo::setowner(const QString &value) { storechanged(owner, value); }
void TTestInfo::settemperature(const QString &value) { storechanged(temperature, value); }
void TTestInfo::sethumidity(const QString &value) { storechanged(humidity, value); }
void TTestInfo::setsensitivity(const QString &value) { storechanged(sensitivity, value); }
void TTestInfo::setprotocole(const QString &value) { storechanged(protocole, value); }
void TTestInfo::setidprotocol(qint32 value) { storechanged(idprotocol, value); }
void TTestInfo::setcamera(const QString &value) { storechanged(camera, value); }
void TTestInfo::setserial(const QString &value) { storechanged(serial, value); }
void TTestInfo::setdevice(const QString &value) { storechanged(device, value); }
void TTestInfo::settestunit(qint32 value) { storechanged(testunit, value); }

// The four stored-unit fields; the inherited constructor sets the date as for TTestInfo.
void TRestorInfo::setinterpretation(qint32 value) { storechanged(interpretation, value); }
void TRestorInfo::settolerance(float value) { storechanged(tolerance, value); }
void TRestorInfo::setmatchingmode(qint32 value) { storechanged(matchingmode, value); }
void TRestorInfo::setnbexceptions(qint32 value) { storechanged(nbexceptions, value); }

// Deleting a null testinfo on the first call does nothing; any earlier record is gone once this
// returns.
void renewtestinfo()
{
    delete testinfo;
    testinfo = new TTestInfo(mv::now());
}

void renewrestorinfo()
{
    delete restorinfo;
    restorinfo = new TRestorInfo(mv::now());
}

// Nulling after the delete makes a second call delete nothing.
void freetestinfo()
{
    delete testinfo;
    testinfo = nullptr;
}

void freerestorinfo()
{
    delete restorinfo;
    restorinfo = nullptr;
}
