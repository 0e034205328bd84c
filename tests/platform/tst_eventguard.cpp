// Errors raised in an event handler are shown through the dialog service and go no
// further.

#include "errors.h"
#include "eventguard.h"
#include "scripteddialogs.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

class TestEventguard : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a thrown kind with the one message line the dialogs must record; rows 2 and 3
    // expect a std::exception and a thrown int to appear under the generic "Exception" heading,
    // the int with "unknown error" because it carries no text.
    void errors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion") << 0 << "EConvertError : 'x' is no number";
        QTest::newRow("list") << 1 << "EListError : index 4 out of 3";
        QTest::newRow("standard exception") << 2 << "Exception : broken";
        QTest::newRow("anything else") << 3 << "Exception : unknown error";
    }
    void errors()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        ScriptedDialogs dialogs;
        bool after = false;
        // Every case throws before `after = true`, so `after` staying false shows the action
        // stopped at the throw, while runguarded itself returned normally.
        mv::runguarded([kind, &after] {
            switch (kind) {
            case 0: throw EConvertError("'x' is no number");
            case 1: throw EListError("index 4 out of 3");
            case 2: throw std::runtime_error("broken");
            default: throw 42;
            }
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(dialogs.messages(), QStringList{shown});
        QCOMPARE(dialogs.shown.first().kind, mv::MessageKind::Error);
    }

    // Without a throw the action runs exactly once and no dialog message is recorded.
    void noerror()
    {
        ScriptedDialogs dialogs;
        int runs = 0;
        mv::runguarded([&runs] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(dialogs.messages().isEmpty());
    }
};

QTEST_MAIN(TestEventguard)
#include "tst_eventguard.moc"
