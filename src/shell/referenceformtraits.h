#pragma once
// What sets one reference-record window apart from the others: one row of this table
// per window (owners, testers, protocols, cameras), read by the one implementation in
// referenceform.h.

#include "dataaccess.h"
#include "dbgridcolumns.h"
#include "dbnavigator.h"
#include "sql.h"

#include <QList>
#include <QStringList>

// Where a key-down or a mouse-up marks the record as edited.
enum TReferencegesture { nogesture = 0, keydowngesture = 1, mouseupgesture = 2, bothgestures = 3 };
// A field's gestures are those of the window's edits unless it names its own.
inline constexpr int usualgestures = -1;

// The kinds of control of the identity group. An editable combo shows a stored text that
// is not among its items as it stands; a memo shows plain text.
enum class TReferencekind { edit, editablecombo, plaincombo, memo };

// One control of the identity group, with its label.
struct TReferencefield {
    const char *edit;   // object name
    const char *field;  // column of the table; nullptr: bound to none (a plain combo)
    const char *label;  // object name of the label; nullptr: none
    int caption;        // catalogue number of the label's caption; 0: it shows the field's name
    int minimum = 0;    // characters it needs at least; 0: none
    const char *group = nullptr;  // object name of its sub-group; nullptr: the identity group
    TReferencekind kind = TReferencekind::edit;
    bool readonly = false;
    int gestures = usualgestures;
};

// A group box inside the identity group.
struct TReferencegroup {
    const char *name;
    int caption;                  // catalogue number; 0: the fixed title
    const char *title = nullptr;
};

struct TReferencegestures {
    int window;
    int group;
    int edits;
    int idedit;
};

// The command buttons a code of commandsinit or commandsafterbtn concerns.
struct TReferencebuttons {
    int code;
    QStringList buttons;
};

// The window's routines of the data module and its statements; a statement builder
// takes the texts of the edits in the order of the fields. A window that opens its table
// itself or builds its statements itself (TReferenceform's virtual reopen, ...statement)
// leaves those entries empty.
struct TReferenceroutines {
    void (TDataModule1::*open)(const SqlStatement &);
    SqlStatement (*selectall)();
    void (TDataModule1::*locate)(int, int);
    bool (TDataModule1::*post)();
    bool (TDataModule1::*cancel)();
    bool (TDataModule1::*execupdate)(const SqlStatement &);
    SqlStatement (*update)(int id, const QStringList &texts);
    // Insert and delete: all empty in a window that only edits.
    bool (TDataModule1::*execinsert)(const SqlStatement &) = nullptr;
    SqlStatement (*insert)(const QStringList &texts) = nullptr;
    bool (TDataModule1::*execdelete)(const SqlStatement &) = nullptr;
    SqlStatement (*remove)(int id) = nullptr;
    int (TDataModule1::*countreferences)(const SqlStatement &) = nullptr;
    SqlStatement (*references)(int id) = nullptr;
    int (TDataModule1::*priorid)() = nullptr;
};

struct TReferencetraits {
    const char *formname;
    TMysqlTable table;
    TRightsScope rights;
    mv::DbDataSource *TDataModule1::*datasource;
    int caption;
    const char *grid;
    QList<mv::GridColumn> columns;
    QList<TReferencefield> fields;  // in the order the statements take them
    const char *idedit;
    const char *idlabel;            // its caption is its field's name; nullptr: none
    const char *idfield;
    bool idenabled;
    QStringList commandbuttons;     // those of the window, in gpbcommands
    QList<TReferencebuttons> commandsinit;
    QList<TReferencebuttons> commandsafterbtn;
    TReferencegestures gestures;
    QList<mv::NavigatorButton> navigatorbuttons;
    const char *insertfocus;
    // The navigator's Delete: its question and the two edits it names; 0 where the
    // window deletes nothing, and its Delete never shows.
    int navigatordeletequestion;
    const char *deletename1;
    const char *deletename2;
    int deletequestion;             // of btnsupprimer, with the id
    int referencedmessage;          // the record is named elsewhere
    bool reopenafteredit;           // the edit ends on the first row
    TReferenceroutines routines;
    // The unit's own editmode (0 none, 1 insert, 2 edit, 3 delete, 4 browse) and
    // transactional (its table's engine is not MyISAM).
    int *editmode;
    bool *transactional;
    // The group of the record's controls and the one of the command buttons.
    const char *identitygroup = "gpbidentity";
    const char *commandgroup = "gpbcommands";
    QList<TReferencegroup> groups = {};  // side by side, above the fields of no group
    const char *idgroup = nullptr;       // the sub-group of the id edit; nullptr: the identity group
};
