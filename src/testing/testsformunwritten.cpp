// The typing a refused statement did not write, put back once record has committed and
// read the tests again, or once Refresh has read them: on its test, or as the new test,
// with its command offered.

#include "testsform.h"

Ttestform::TUnwritten Ttestform::unwritten() const { return tokeep(link->unwritten(), true); }

// The reading drops what was typed and not sent yet, as it drops what a refused
// statement left.
Ttestform::TUnwritten Ttestform::typingatrefresh() const
{
    const std::optional<mv::DataLink::Typed> refused = link->unwritten();
    return tokeep(refused ? refused : link->typing(), refused.has_value());
}

Ttestform::TUnwritten Ttestform::tokeep(const std::optional<mv::DataLink::Typed> &typing, bool refused) const
{
    const int mode = testsform::editmode;
    if (mode < 1 || mode > 3 || !typing)
        return {};
    return {mode, idtest, *typing, currenttestresult ? *currenttestresult : TTestResult(0), refused};
}

// The test is looked for among the rows the reading left (read, or kept for a lock).
// A new test goes back as a new row, which holds nothing until Add record writes it.
// Only the fields typed are shown again, over the test as read; a test to delete is
// shown as read. Rows kept for a lock still show what was only typed.
QString Ttestform::putback(const TUnwritten &kept, TReadingfate fate)
{
    if (fate == TReadingfate::locked && !kept.refused)
        return {};
    return putbackline(kept.mode, !kept.typing.isEmpty(), fate, [&] {
        const QVariant test = kept.mode == 1 ? QVariant() : QVariant(kept.testid);
        const auto typing = kept.mode == 3 ? std::nullopt : std::optional(kept.typing);
        if (!link->showagain(QStringLiteral("idtest"), test, typing))
            return false;
        if (currenttestresult)
            *currenttestresult = kept.result;
        offercommand(kept.mode);
        return true;
    });
}

// Record and cancel stay offered while statements are pending.
void Ttestform::offercommand(int mode)
{
    testsform::editmode = mode;
    commands(4);
    if (pending)
        commands(7);
}

// The rows read anew are no longer those the command was offered on: it is taken away
// as a move in the grid does, until its typing is put back.
void Ttestform::leavecommand()
{
    dbgtestsCellClick();
    if (pending)
        commands(7);
}
