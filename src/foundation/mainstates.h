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
inline int itestcountedits = 0;  // raised by each window's speed count, lowered per edit
// The form states 1 to 7 (state 3 counts nothing; the command sets its counter only).
inline int itestcountevent1 = 0;
inline int itestcountevent2 = 0;
inline int itestcountevent3 = 0;
inline int itestcountevent4 = 0;
inline int itestcountevent5 = 0;
inline int itestcountevent6 = 0;
inline int itestcountevent7 = 0;
// The sum of the seven event counters, judged with the others after the run.
inline int itestcounttotal = 0;
// Runs of the interface self-test in this program run.
inline int interfacetestruns = 0;

// The protocol, 1 .. 11 (11 the default protocol), of the window being opened; set by
// the opener before the window's initform.
inline int protocolnumber = 0;
// A stored test unit, or the test itself, is shown in the open protocol window.
inline bool testunitselected = false;
// The protocol self-check may go on with the next protocol.
inline bool continuechecking = true;

// The local store is being rebuilt from MySQL: the stand-alone test form's protocol
// setter then only stores the number.
inline bool rebuildrunning = false;
