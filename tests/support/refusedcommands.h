#pragma once
// The tests list's commands as the tests of their put back ask them: Edit record of the
// third test, Add record of a new one, Delete of the second (the fixture's tests are 1
// to 3, in that order), Edit record and Add record with the score the protocol window
// left; and their refusal while another user locks the tests.

#include "testsformfixture.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct TCommand {
    QString name;  // "edit", "add" or "delete"
    const char *button;
    int testid;    // -1: a new test
    int gridrow;   // the cursor's; a new test's is a row after the others
    QString place;
    QString result;
    int told;      // the line that tells the put back
    QString test;  // true of the test it writes, score included, or of the one Delete removes
    int rowsadded;
};

// The command of that name on the open window; Delete's place and result are the test's.
TCommand commandasked(const TestsFormFixture &fixture, const QString &name);
// The command's test typed with its score, or chosen and confirmed for Delete (the
// first question).
void prepare(TestsFormFixture &fixture, const TCommand &asked);
// The command's button clicked (Delete's own question answered Yes); false when it is
// disabled.
bool carryout(TestsFormFixture &fixture, const TCommand &asked);
// The command pressed while another user locks the tests, refused after one wait with
// one box: 1372, or 1380 for Delete.
bool refused(TestsFormFixture &fixture, const TCommand &asked);
// The command prepared, then refused while another user locks the tests for writing,
// who gives the lock back before this returns.
bool refusedonce(TestsFormFixture &fixture, const TCommand &asked);
// The columns "mode", "command" ("edit", "add" or "delete") and "atrecord", what the
// other user holds when record is pressed: "nothing" (the write lock given back), "read"
// (the tests locked for reading all along) or "write" (still locked).
void addputbackrows(const QStringList &atrecords);
// Record after the command was refused: it commits and reads the tests again, and the
// typing comes back on its test, or as the new test, with the command offered and one
// box; the command and record then carry it out once.
void checkputbackafterrecord(TestsFormFixture &fixture, const QString &command, const QString &atrecord);

// Every column of every test as texts, by id, as the admin connection reads them.
QMap<int, QStringList> everytest(const TestsFormFixture &fixture);
