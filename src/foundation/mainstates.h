#pragma once
// Running states of the main window's unit that every subsystem reads.

#include <QString>

// "1" while a database holding the program's tables is connected, "0" otherwise.
inline QString databasestate;

// The interface self-test of the protocol windows is running, and its counters.
inline bool interfacetestmode = false;
inline int itestcountstd = 0;
inline int itestcountext = 0;
inline int itestcountproto = 0;
