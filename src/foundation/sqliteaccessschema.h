#pragma once
// The statements that make the local table newresults (those of resources/newresults.sql,
// from which the shipped empty database is made) and the indexes the store adds for
// its lookups by test unit and by protocol.

#include <QStringList>

// CREATE TABLE "NEWRESULTS" ..., then its unique index "idtest".
QStringList newresultscreation();
// mv_newresults_testunit and mv_newresults_protocole, each made only when missing.
QStringList newresultsindexes();
