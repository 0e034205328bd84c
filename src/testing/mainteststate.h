#pragma once
// Program-wide state around the protocol windows: the protocol of the window being
// opened, whether a stored unit is shown, and the interface self-test's mode and
// counters, which the windows' handlers count down while that test runs.

#include <QtGlobal>

// 1 .. 11 (11 the default protocol), set by the opener before initform.
inline qint32 protocolnumber = 0;
// A stored test unit, or the test itself, is shown in the open protocol window.
inline bool testunitselected = false;
// The protocol self-check may go on with the next protocol.
inline bool continuechecking = true;

inline bool interfacetestmode = false;
inline qint32 itestcountstd = 0;
inline qint32 itestcountext = 0;
inline qint32 itestcountproto = 0;
inline qint32 itestcountedits = 0;
inline qint32 itestcountevent1 = 0;
inline qint32 itestcountevent2 = 0;
inline qint32 itestcountevent3 = 0; // state 3 has no count; set by the command only
inline qint32 itestcountevent4 = 0;
inline qint32 itestcountevent5 = 0;
inline qint32 itestcountevent6 = 0;
inline qint32 itestcountevent7 = 0;
