#pragma once
// The verdict codes of the interpretation rules and what each stands for: its name,
// the inrange code stored per speed, its three-level class and its per-speed value.

#include <QString>
#include <QtGlobal>

enum TVerdictcode : qint32 {
    verdictok = 0,
    verdictalert = 1,           // old rule
    verdictproblem = 2,         // old rule
    verdictalertminus = 3,      // new rule, below the band
    verdictalertplus = 4,       // new rule, above the band
    verdictproblemminus = 5,
    verdictproblemplus = 6,
};

// Sets text to "ok", "alert", ... "problemxep"; any other code leaves text as it was.
void interpretationname(qint32 code, QString &text);

// 0 in range, 1 alert, 2 problem; -1 for a code outside 0 .. 6.
qint32 verdictclass(qint32 code);

// "in", "A", "P", "A-", "A+", "P-", "P+"; empty for a code outside 0 .. 6.
QString inrangecode(qint32 code);

// The value a speed adds to the score: 1.0 in range, 0.0 otherwise.
float speedvalue(qint32 code);
