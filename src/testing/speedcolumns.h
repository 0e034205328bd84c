#pragma once
// The speed rows of a protocol window, built from its protocol table. A block of rows
// is four column groups side by side: the times (row labels and the nominal edits),
// the minimum and the maximum acceptable times, and the results. Value entry finds a
// row through the result group that holds its edit.

#include "mainprotocols.h"

#include <QList>
#include <QString>

#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// Row height and spacing shared by every column, so that the rows line up, and the
// widths of the row labels and edits.
inline constexpr int speedrowheight = 22;
inline constexpr int speedrowspacing = 4;
inline constexpr int rowlabelwidth = 78;
inline constexpr int timeeditwidth = 74;
inline constexpr int resulteditwidth = 84;

// One group of result edits with the edits of the same rows in the other columns.
struct TResultgroup {
    QGroupBox *box = nullptr;
    QList<QLineEdit *> results;
    QList<QLineEdit *> nominals;
    QList<QLineEdit *> minimums; // empty where the window shows no band (supra rows)
    QList<QLineEdit *> maximums;
    qint32 offset = 0;           // overall index of the group's first row
    QString changename;          // the change handler, as the self-test log names it
};

struct TSpeedcolumns {
    QGroupBox *gpbTimes = nullptr;
    QGroupBox *nominalgroup = nullptr; // inside gpbTimes
    QGroupBox *gpbminacceptable = nullptr;
    QGroupBox *gpbmaxacceptable = nullptr;
    TResultgroup results;
};

// Fills `parent` with the column groups of the rows; the nominal group and the
// result group take the names given.
TSpeedcolumns buildspeedcolumns(QGroupBox &parent, std::span<const TSpeedRow> rows,
                                const QString &nominalgroupname, const QString &resultgroupname);

// A group box named name inside parent; flat groups have no frame and no margins.
QGroupBox *namedgroup(QWidget &parent, const QString &name, bool flat = false);
// A row edit of the given width: read-only edits show the tables' times.
QLineEdit *speededit(QWidget &parent, QStringView name, int width, bool readonly);
QLabel *rowlabel(QWidget &parent, QStringView text, int width);
// The rows of one group; the supra rows come first in every extended table.
std::span<const TSpeedRow> rowsof(const TProtocolTable &table, TSpeedGroup group);
