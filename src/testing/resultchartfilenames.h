#pragma once
// Names of the files made from a test unit's camera text, and the folders they go to.

#include <QDateTime>
#include <QString>

// The text made safe as (part of) a file name in one folder: "/", "\", control
// characters and the characters other file systems refuse (: * ? " < > |) become
// "_", and so does every dot of a run of two or more. Blanks stay.
QString filenamepart(const QString &text);

// The xy file's name without extension: "shutter_" + the camera without blanks +
// "_TU" + unit + "_" + date + "_" + time, with every "-" and "," removed and made
// safe; the date in the process-wide short date format, the time as hhnnss.
QString xyfilename(const QString &camera, int testunit, const QDateTime &moment);

// Makes the folder with its missing parents; when it cannot, an error box names it.
bool makefolder(const QString &folder);
