/*
 * Gives each verdict code from 0 to 6 its name, inrange code and three-level class from one table
 * indexed by the code. Every lookup goes through factsof, so a code outside the table gets the
 * caller's fallback rather than a read past the array. speedvalue only compares with verdictok.
 */
#include "verdictcodes.h"

#include <array>

namespace {

struct TVerdictfacts {
    const char *name;
    const char *inrange;
    qint32 threelevel;
};

// Indexed by the verdict code.
constexpr std::array<TVerdictfacts, 7> verdicts{{
    {"ok", "in", 0},
    {"alert", "A", 1},
    {"problem", "P", 2},
    {"alertxem", "A-", 1},
    {"alertxep", "A+", 1},
    {"problemxem", "P-", 2},
    {"problemxep", "P+", 2},
}};

// Returns null for a negative code or one at or past the table's size of 7, e.g. -1 or 7; each
// lookup below tests for that null.
const TVerdictfacts *factsof(qint32 code)
{
    if (code < 0 || code >= qint32(verdicts.size()))
        return nullptr;
    return &verdicts[size_t(code)];
}

} // namespace

void interpretationname(qint32 code, QString &text)
{
    if (const TVerdictfacts *facts = factsof(code))
        text = QString::fromLatin1(facts->name);
}

qint32 verdictclass(qint32 code)
{
    const TVerdictfacts *facts = factsof(code);
    return facts ? facts->threelevel : -1;
}

QString inrangecode(qint32 code)
{
    const TVerdictfacts *facts = factsof(code);
    return facts ? QString::fromLatin1(facts->inrange) : QString();
}

float speedvalue(qint32 code) { return code == verdictok ? 1.0f : 0.0f; }
