#include "recordstate.h"

#include "eventguard.h"

namespace {

bool commandmode(int mode) { return mode >= 1 && mode <= 3; }

} // namespace

TRecordstate::TRecordstate(TRecordwindow &recordwindow, mv::DataLink &datalink, int &mode, const bool &ontransactions,
                           TMysqlTable recordtable, QString idfield)
    : window(recordwindow), link(datalink), editmode(mode), transactional(ontransactions), table(recordtable),
      keyfield(std::move(idfield))
{
}

mv::DbQuery &TRecordstate::query() const { return *link.source()->query(); }

bool TRecordstate::onnewrecord() const { return query().isappended(query().currentrow()); }

QVariant TRecordstate::currentkey() const
{
    if (!query().active() || query().currentrow() < 0 || onnewrecord())
        return {};
    return query().fieldbyname(keyfield);
}

void TRecordstate::moved()
{
    giveup();
    leavecommand();
}

// What the command's record holds of the edits goes with the typing shown over it; a new
// record goes once the cursor has left it.
void TRecordstate::giveup()
{
    if (commandmode(editmode) && !armedrecord.isNull())
        if (const int row = link.rowholding(keyfield, armedrecord); row >= 0)
            query().revertrow(row);
    armedrecord = {};
    left.reset();
    link.showcurrent();
    query().dropappended();
}

// Record and cancel stay offered while statements are pending.
void TRecordstate::leavecommand()
{
    editmode = 4;
    window.commands(1);
    window.commandsinit(4);
    if (window.getpending())
        window.offerpending();
}

void TRecordstate::insert(const std::function<void()> &fill)
{
    giveup();
    editmode = 1;
    query().append();
    fill();
    insertshown = link.showing();
}

void TRecordstate::armed() { armedrecord = currentkey(); }

void TRecordstate::edited()
{
    window.commandsinit(editmode);
    if (window.getpending())
        window.offerpending();
}

// A Delete that ran leaves no record to offer it on; an insert or an edit may be made
// again on the record shown.
bool TRecordstate::run(int mode, const std::function<bool()> &statement, const std::function<void()> &placecursor)
{
    const QVariant record = mode == 1 ? QVariant() : currentkey();
    const std::function<void()> own = window.keepown();
    const bool changesheld = window.getpending() && transactional;
    const auto ownshown = [&] {
        if (own)
            own();
    };
    const auto afterfailure = [&] {
        ownshown();
        failed(mode, changesheld);
    };
    if (link.keeptyping(statement, [&] { mv::quietly(placecursor); }, afterfailure)) {
        left.reset();
        if (mode == 3)
            editmode = 4;
        return true;
    }
    ownshown();
    left = TUnwritten{mode, record, {}, own};
    return false;
}

// Another user's commit since the record was read is kept where the user typed nothing:
// the lock holds it until record or cancel (on MyISAM, nothing holds it).
bool TRecordstate::runedit(const std::function<bool()> &update, const std::function<void()> &placecursor)
{
    const QVariant record = currentkey();
    return run(2, [&] { return showstored(record) && update(); }, placecursor);
}

// A record no longer stored leaves the edits as they are.
bool TRecordstate::showstored(const QVariant &record)
{
    if (record.isNull())
        return true;
    QSqlRecord stored;
    if (!DataModule1->readlocked(&query(), TMySQLSyntax::selectrowforupdate(table, keyfield, record.toInt()), stored))
        return false;
    if (!stored.isEmpty())
        window.storedshown(stored, link.showstored(stored));
    return true;
}

// The typing is shown on its record before the box. A deadlock undid what was pending,
// as a cancel would; a lost connection took it.
void TRecordstate::failed(int mode, bool changesheld)
{
    const TFailurefate fate = DataModule1->statementfailure(changesheld, mode == 3);
    if (fate == TFailurefate::undone)
        mv::guarded([this] { saved(true); }, [this] { window.commands(0); });
    else if (fate == TFailurefate::lost)
        window.commands(0);
    else
        window.offerpending();
}

// The typing shown over its record since a statement failed, or since a reading put it
// back; else, while a command is offered, what was typed and not sent (a new record that
// holds only what Insert put there holds nothing).
std::optional<TRecordstate::TUnwritten> TRecordstate::unwritten() const
{
    if (std::optional<TUnwritten> kept = shownover())
        return kept;
    if (!commandmode(editmode))
        return std::nullopt;
    TUnwritten typed{editmode, editmode == 1 ? QVariant() : currentkey(), {}, window.keepown()};
    if (editmode == 1) {
        typed.typing = link.showing();
        typed.typed = onnewrecord() ? typed.typing != insertshown : !link.typing().isEmpty();
    } else if (editmode == 2) {
        typed.typing = link.typing();
        typed.typed = !typed.typing.isEmpty();
    }
    return typed;
}

std::optional<TRecordstate::TUnwritten> TRecordstate::shownover() const
{
    if (!left || !link.unwritten())
        return std::nullopt;
    TUnwritten kept = *left;
    kept.shownover = true;
    if (kept.mode != 3) {
        kept.typing = kept.mode == 1 ? link.showing() : link.typing();
        kept.typed = !kept.typing.isEmpty();
    }
    return kept;
}

// Rows kept for a lock still show what was only typed.
QString TRecordstate::putback(const std::optional<TUnwritten> &kept, TReadingfate fate)
{
    if (!kept || (fate == TReadingfate::locked && !kept->shownover))
        return {};
    return putbackline(kept->mode, kept->typed, fate, [&] {
        const auto typing = kept->mode == 3 ? std::nullopt : std::optional(kept->typing);
        if (!link.showagain(keyfield, kept->record, typing))
            return false;
        if (kept->own)
            kept->own();
        left = kept;
        armedrecord = kept->record;
        editmode = kept->mode;
        window.commands(4);
        if (window.getpending())
            window.offerpending();
        return true;
    });
}

// A table another user locks keeps the rows, the cursor and the commands; rows read
// anew take the command away until its typing is put back; without rows no command is
// left but close.
void TRecordstate::refresh(const std::function<void()> &reopen)
{
    const std::optional<TUnwritten> kept = unwritten();
    const bool offered = commandmode(editmode) || window.getpending();
    const auto reading = [&] {
        reopen();
        left.reset();
        if (offered)
            leavecommand();
    };
    if (DataModule1->readkeepingrows(reading, [&](TReadingfate fate) { return putback(kept, fate); })
        == TReadingfate::failed)
        window.commands(0);
}

// What the data set holds of the edits is written by post; what a failed statement left
// shown over its record is put back after the reading.
void TRecordstate::record(const std::function<bool()> &post)
{
    const std::optional<TUnwritten> kept = shownover();
    if (!post()) {
        saved(false);
        return;
    }
    if (DataModule1->readkeepingrows([this] { saved(true); },
                                     [&](TReadingfate fate) { return putback(kept, fate); })
        == TReadingfate::failed)
        window.commands(0);
}

void TRecordstate::cancel(const std::function<bool()> &cancel)
{
    left.reset();
    saved(cancel());
}

// After record or cancel no command is offered until a gesture offers one. While the
// server answers, a failure keeps the statements pending; a deadlock has undone them;
// with the connection gone nothing is pending.
void TRecordstate::saved(bool done)
{
    window.setstate(done ? 1 : 2);
    if (done) {
        editmode = 0;
        armedrecord = {};
        window.commands(6);
        window.commandsinit(0);
        return;
    }
    const TFailurefate fate = DataModule1->savefailure();
    if (fate == TFailurefate::pending)
        window.offerpending();
    else
        window.commands(failurecommands(fate));
}
