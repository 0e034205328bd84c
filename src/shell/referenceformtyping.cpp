// The typing a reference window keeps for its command across Refresh, and the grid
// moves that take the command away.

#include "referenceform.h"

// The reading drops what was typed and not sent yet, as it drops what a refused
// statement left.
TReferenceform::TTyping TReferenceform::typingatrefresh() const
{
    const int mode = *traits.editmode;
    if (mode < 1 || mode > 3)
        return {};
    const std::optional<mv::DataLink::Typed> refused = link->unwritten();
    return {mode, id, refused ? *refused : link->typing(), refused.has_value()};
}

// Record stays off while the edits show typing that is not written. Rows kept for a
// lock still show what was only typed.
QString TReferenceform::putback(const TTyping &kept, TReadingfate fate)
{
    if (fate == TReadingfate::locked && !kept.refused)
        return {};
    return putbackline(kept.mode, !kept.typing.isEmpty(), fate, [&] {
        const QVariant record = kept.mode == 1 ? QVariant() : QVariant(kept.recordid);
        const auto typing = kept.mode == 3 ? std::nullopt : std::optional(kept.typing);
        if (!link->showagain(QLatin1String(traits.idfield), record, typing))
            return false;
        typedshown();
        *traits.editmode = kept.mode;
        commands(4);
        return true;
    });
}

void TReferenceform::leavecommand()
{
    *traits.editmode = 4;
    commandsinit(4);
    if (pending)
        offerpending();
}

// Close asks first (message 64) while changes are pending.
void TReferenceform::offerpending()
{
    commands(7);
    setbuttonsenabled({QStringLiteral("btnfermer")}, true);
}

void TReferenceform::gridmoved()
{
    if (*traits.editmode < 1 || *traits.editmode > 3)
        return;
    *traits.editmode = 4;
    setbuttonsenabled({QStringLiteral("btninsertion"), QStringLiteral("btnediter"), QStringLiteral("btnsupprimer")},
                      false);
}
