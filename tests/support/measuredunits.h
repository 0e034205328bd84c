#pragma once
// A test unit measured as a user types it into a protocol window, and the unit's rows
// as the local store file holds them afterwards.

#include <QList>
#include <QString>
#include <QVariantMap>

class QLineEdit;
class QWidget;

// What the user types for one speed and the verdict code it must get.
struct Measure {
    QString caption;
    QString typed;
    QString verdict;
};

// The nominal time of every speed (in range), but an alert just above the band in
// one row and a problem far below it in another.
QList<Measure> measures(int protocol, int alertrow, int problemrow);
int inrangecount(const QList<Measure> &rows);

// The result edit of the protocol's row in its window.
QLineEdit *resultedit(QWidget &window, int protocol, int row);
// Every speed's value typed into its edit, key by key.
void typemeasures(QWidget &window, int protocol, const QList<Measure> &rows);

// The unit's rows of the store file of the current directory (protocole, camera,
// testeur, location, usernominal, measured, inrange), read through a connection of the
// test's own.
QList<QVariantMap> storedrows(int unit);
