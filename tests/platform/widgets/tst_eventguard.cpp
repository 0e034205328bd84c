// The event guard: an exception from a slot's body is shown with its kind and text (a
// database error in words, without the program's names), the restore step runs only
// then, and nothing leaves the guard.

#include "dberror.h"
#include "dbquery.h"
#include "errors.h"
#include "eventguard.h"
#include "scripteddialogs.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using Body = std::function<void()>;
// This lets std::function bodies be stored in QTest data columns.
Q_DECLARE_METATYPE(Body)

class TestEventGuard : public QObject {
    Q_OBJECT
private slots:
    void guarded_data()
    {
        QTest::addColumn<Body>("body");
        // These are exactly the messages the guard must show, and an empty list means none at all.
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no error") << Body([] {}) << QStringList();
        QTest::newRow("program error") << Body([] { throw EConvertError("\"x\" is not a number"); })
                                       << QStringList{"EConvertError : \"x\" is not a number"};
        QTest::newRow("file error") << Body([] { throw EInOutError("cannot open"); })
                                    << QStringList{"EInOutError : cannot open"};
        QTest::newRow("standard exception") << Body([] { throw std::out_of_range("index 7"); })
                                            << QStringList{"std::out_of_range : index 7"};
        // A database error is shown as "Database error" with its number in parentheses, and the
        // next row shows that with no number, none is added.
        QTest::newRow("server error") << Body([] { throw mv::DbError("Table 'mv.protocols' doesn't exist", 1146); })
                                      << QStringList{"Database error : Table 'mv.protocols' doesn't exist (error 1146)"};
        QTest::newRow("client error") << Body([] { throw mv::DbError("Lost connection to server during query", 2013); })
                                      << QStringList{"Database error : Lost connection to server during query (error 2013)"};
        QTest::newRow("database error without a number")
            << Body([] { throw mv::DbError("ZQuerytests: field variation not found"); })
            << QStringList{"Database error : ZQuerytests: field variation not found"};
        // Opening a query with no connection raises a database error without a number, and the
        // guard shows it the same way.
        QTest::newRow("query on no connection") << Body([] {
            mv::DbQuery query("ZQueryowners");
            query.setsql(mv::DbStatement("SELECT * FROM owners"));
            query.open();
        }) << QStringList{"Database error : the connection to the database is not open"};
        // An int is not an exception class, and it still gets a generic text instead of leaving
        // the guard.
        QTest::newRow("anything else") << Body([] { throw 42; }) << QStringList{"Exception : unknown error"};
    }
    void guarded()
    {
        QFETCH(Body, body);
        QFETCH(QStringList, messages);
        ScriptedDialogs dialogs;
        int restored = 0;
        // The restore step counts its calls: it must run once for each error shown and never when
        // the body succeeds.
        mv::guarded(body, [&] { ++restored; });
        QCOMPARE(dialogs.messages(), messages);
        QCOMPARE(restored, int(messages.size()));
        // Every message is shown as an error.
        for (const ScriptedDialogs::Shown &shown : dialogs.shown)
            QCOMPARE(shown.kind, mv::MessageKind::Error);
    }

    void withoutrestore()
    {
        ScriptedDialogs dialogs;
        // The restore step can be left out, and the error is still shown.
        mv::guarded([] { throw EListError("index 3"); });
        QCOMPARE(dialogs.messages(), QStringList{"EListError : index 3"});
    }
};

QTEST_MAIN(TestEventGuard)
#include "tst_eventguard.moc"
