#pragma once
// What a record window (the tests list, the owners, testers, protocols and cameras)
// keeps across the user's gestures: the command offered (the unit's editmode, on a
// record), the typing no statement wrote, and the statements pending until record or
// cancel. The window keeps its own button sets (commands, commandsinit); this decides
// for every gesture what becomes of the three, one rule for both kinds of window:
//
// - a move (the navigator's First, Prior, Next, Last, a click in the grid, Tab or a key
//   that moves in it) takes the command away and gives its typing up where the user
//   sees it: the edits show the record as read, and a new record goes;
// - Insert does the same, then offers Add record on one new record;
// - a statement that ran is pending: record and cancel are offered after every gesture
//   until one of them ends it, and a Delete that ran is not offered again;
// - a statement refused keeps its typing on its record, shown before the box, with its
//   command, record and cancel offered;
// - a deadlock undoes what was pending, as a cancel; the typing stays shown, with no
//   command until a reading puts it back;
// - Refresh, and record's reading, put back the typing no statement wrote (refused, or
//   typed and not sent) on its record, or as a new one, with its command and one box.
// - Edit record reads its record again with the row locked, inside the statement's own
//   transaction, and writes what is stored in the fields the user did not change, the
//   typing in the others.
//
// The table of it is in the README, "The record windows".

#include "dataaccess.h"
#include "datalink.h"

#include <QVariant>

#include <functional>
#include <optional>

// What the state asks of its window.
class TRecordwindow {
public:
    virtual ~TRecordwindow() = default;
    // The window's command-button state machine, with the codes of its design.
    virtual void commands(int code) = 0;
    virtual void commandsinit(int mode) = 0;
    // Record and cancel offered, with close as the window allows it then.
    virtual void offerpending() = 0;
    virtual bool getpending() const = 0;
    virtual void setstate(int value) = 0;
    // What the window keeps of a command's typing outside its edits, to put back with
    // them; none when the edits hold it all.
    virtual std::function<void()> keepown() { return {}; }
    // Edit record's record as stored now, shown in the edits that showed it as read (those
    // replaced): the window takes from it what it keeps outside them.
    virtual void storedshown(const QSqlRecord & /*stored*/, const QList<QWidget *> & /*replaced*/) {}
};

class TRecordstate {
public:
    // editmode and transactional are the window unit's; keyfield holds the records' ids.
    TRecordstate(TRecordwindow &window, mv::DataLink &link, int &editmode, const bool &transactional,
                 TMysqlTable table, QString keyfield);

    // A move in the grid or with the navigator, once it is over.
    void moved();
    // The navigator's Insert: fill gives the window's defaults to the new record.
    void insert(const std::function<void()> &fill);
    // The navigator's Edit, or its Delete confirmed: the command is on the record shown.
    void armed();
    // A key or a mouse button in the edits marked the record edited: the buttons of the
    // edit mode.
    void edited();
    // The statement of a command (mode 1 insert, 2 edit, 3 delete): true when it ran.
    // When it failed the failure is told; placecursor brings the cursor back to the
    // command's record first.
    bool run(int mode, const std::function<bool()> &statement, const std::function<void()> &placecursor);
    // Edit record's statement, built by update from the edits once the record is read
    // again, locked: true when it ran.
    bool runedit(const std::function<bool()> &update, const std::function<void()> &placecursor);
    // The navigator's Refresh: reopen reads the table again.
    void refresh(const std::function<void()> &reopen);
    // Record: post writes and commits; the window's end of it reads the table again.
    void record(const std::function<bool()> &post);
    void cancel(const std::function<bool()> &cancel);

private:
    // The typing no statement wrote, and the command it belongs to.
    struct TUnwritten {
        int mode = 0;
        QVariant record;               // null: a new record
        mv::DataLink::Typed typing;    // the fields typed; every field of a new record
        std::function<void()> own;
        bool typed = false;            // a field holds typing (a Delete has none)
        bool shownover = false;        // shown over the record since a statement failed
    };
    std::optional<TUnwritten> unwritten() const;
    std::optional<TUnwritten> shownover() const;
    // After a reading: the typing on its record with its command, and the line that
    // tells it, or why it cannot be.
    QString putback(const std::optional<TUnwritten> &kept, TReadingfate fate);
    bool showstored(const QVariant &record);
    void failed(int mode, bool changesheld);
    void saved(bool done);
    void giveup();
    void leavecommand();
    QVariant currentkey() const;
    bool onnewrecord() const;
    mv::DbQuery &query() const;

    TRecordwindow &window;
    mv::DataLink &link;
    int &editmode;
    const bool &transactional;
    const TMysqlTable table;
    const QString keyfield;
    // The command of the typing shown over its record; valid while the link shows it.
    std::optional<TUnwritten> left;
    QVariant armedrecord;
    mv::DataLink::Typed insertshown;
};
