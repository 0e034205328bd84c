// The result string in the protocol windows: written from the edits by the result
// string button, refused at 600 characters, read back into the edits (counted as
// shown or as modified) and into the window class's value list.

#include "msgcatalog.h"
#include "protocolformfixture.h"
#include "resultstring.h"
#include "sqliteaccess.h"
#include "testsformresult.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Returns the edits' texts in the same order as the list, so two lists compare row by row.
QStringList texts(const QList<QLineEdit *> &edits)
{
    QStringList shown;
    for (const QLineEdit *edit : edits)
        shown << edit->text();
    return shown;
}

// Sets only the first values.size() edits and leaves the rest as they were. The list must not be
// longer than the window's result edits, since the index is not checked.
void typeinto(TForminterface &form, const QStringList &values)
{
    const QList<QLineEdit *> edits = resultedits(form);
    for (qsizetype i = 0; i < values.size(); ++i)
        edits[i]->setText(values[i]);
}

// n texts, all empty but the ones given by position.
QStringList textsat(qsizetype n, const QList<std::pair<int, QString>> &given)
{
    // Starts from n empty strings; each given index must be below n. For example, textsat(3, {{1,
    // "5"}}) gives "", "5", "".
    QStringList all(n);
    for (const auto &[index, text] : given)
        all[index] = text;
    return all;
}

// The button as the form states leave it after a typed value from the tests list.
QString writtenby(TForminterface &form)
{
    // The button is enabled before the click because QTest does not deliver a click to a disabled
    // widget. The text of edresultstring after the click is what the button wrote.
    form.btnenregistrer->setEnabled(true);
    QTest::mouseClick(form.btnenregistrer, Qt::LeftButton);
    return form.edresultstring->text();
}

void openwith(TForminterface &form, const QString &resultstring, qint32 matchingmode = 3)
{
    forwindow(form, [&](auto &window) {
        // Matching mode 3 is the default; the analysed test passes 1 or 2 to fill the window
        // class's value list.
        window.initform(0, "%", "cam", "%", resultstring, "%", matchingmode, 0);
    });
}

} // namespace

class TestProtocolformresultstring : public QObject {
    Q_OBJECT
private slots:
    void written_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("string");
        // With nothing typed, every one of protocol 1's ten speeds is written as n/t.
        QTest::newRow("all edits empty")
            << 1 << QStringList()
            << "p1-1000.00:n/t|500.00:n/t|250.00:n/t|125.00:n/t|62.50:n/t|31.25:n/t|15.63:n/t"
               "|7.81:n/t|5.71:n/t|3.91:n/t";
        // "0.0" is kept exactly as typed, while "0" and "-498" are both written as n/t like an
        // empty edit.
        QTest::newRow("0.0 as typed, 0 untested, negative untested")
            << 1 << QStringList{"0.0", "0", "-498", "251.3"}
            << "p1-1000.00:0.0|500.00:n/t|250.00:n/t|125.00:251.3|62.50:n/t|31.25:n/t"
               "|15.63:n/t|7.81:n/t|5.71:n/t|3.91:n/t";
        // The default protocol writes protocol 1's prefix.
        QTest::newRow("default protocol")
            << 11 << QStringList{"998.5"}
            << "p1-1000.00:998.5|500.00:n/t|250.00:n/t|125.00:n/t|62.50:n/t|31.25:n/t"
               "|15.63:n/t|7.81:n/t|5.71:n/t|3.91:n/t";
        // Protocol 8 writes five supra speeds, then "-infra-" and twelve more, which makes 17
        // edits in all.
        QTest::newRow("extended: supra and infra pairs")
            << 8 << QStringList{"", "15890", "", "", "2010", "998"}
            << "p8-supra-32000.00:n/t|16000.00:15890|8000.00:n/t|4000.00:n/t|2000.00:2010"
               "-infra-1000.00:998|500.00:n/t|250.00:n/t|125.00:n/t|62.50:n/t|31.25:n/t"
               "|15.63:n/t|7.81:n/t|3.91:n/t|1.95:n/t|0.98:n/t|0.49:n/t";
    }
    void written()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, typed);
        QFETCH(QString, string);
        ProtocolFormFixture fixture;
        auto form = fixture.show(protocol);
        typeinto(*form, typed);
        // The messages are read once before the click, so the check after the click sees only what
        // writing the string produced.
        fixture.messages();
        QCOMPARE(writtenby(*form), string);
        QCOMPARE(currenttestresult->resultstring(), string);
        QVERIFY(fixture.messages().isEmpty());
        // Read back: what was written as "n/t" shows empty.
        auto reopened = fixture.create(protocol);
        openwith(*reopened, string);
        QStringList shown = typed;
        // Protocol 11 writes protocol 1's string, so its read-back has protocol 1's speed count.
        // For example, {"998.5"} is padded to ten entries.
        shown.resize(speedcounts[protocol == 11 ? 1 : protocol]);
        // Typed entries that were written as n/t (empty, "0", "-498") are expected back as empty
        // edits.
        for (QString &text : shown)
            if (measuredfield(text) == "n/t")
                text.clear();
        QCOMPARE(texts(resultedits(*reopened)), shown);
    }

    // The string must stay below the 600 characters of the stored column.
    void limit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("599 characters") << 599 << true;
        QTest::newRow("600 characters") << 600 << false;
        QTest::newRow("601 characters") << 601 << false;
    }
    void limit()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        ProtocolFormFixture fixture;
        auto form = fixture.show(1);
        // This is the length of protocol 1's string when every row is n/t; it is the base the long
        // number is added to.
        const qsizetype untested = writtenby(*form).size();
        // Both the edit and the record hold "before", so a refused string shows up as nothing
        // having changed.
        form->edresultstring->setText("before");
        currenttestresult->setresultstring("before");
        // A long number in the first row in place of "n/t".
        const qsizetype digits = length - untested + 3;
        resultedits(*form).first()->setText("1." + QString(digits - 2, '0'));
        fixture.messages();
        const QString written = writtenby(*form);
        if (accepted) {
            QCOMPARE(written.size(), length);
            QCOMPARE(currenttestresult->resultstring(), written);
            QVERIFY(fixture.messages().isEmpty());
        } else {
            // The message ends with the number of characters over 600: "0" for 600 and "1" for
            // 601.
            QCOMPARE(fixture.messages(), QStringList{msgtext(203) + QString::number(length - 600)});
            QCOMPARE(written, "before");
            QCOMPARE(currenttestresult->resultstring(), "before");
        }
        // The result string button's form state 7 only for a string taken.
        QCOMPARE(form->btnenregistrer->isEnabled(), !accepted);
    }

    void displayed_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("string");
        QTest::addColumn<QStringList>("shown");
        // "998,5" is shown as "998.5".
        QTest::newRow("commas read as points")
            << 1 << "p1-1000,00:998,5|500,00:503" << textsat(10, {{0, "998.5"}, {1, "503"}});
        // Protocol 2 has no 5.71 row, so its value 6 is dropped, and 3.91 lands at index 8, where
        // protocol 1 would have it at 9.
        QTest::newRow("another protocol's string fills the shared speeds")
            << 2 << "p1-1000.00:990|250.00:251|5.71:6|3.91:4"
            << textsat(10, {{0, "990"}, {2, "251"}, {8, "4"}});
        // Speeds absent from the protocol match no row, so even the "7"s typed beforehand are
        // cleared.
        QTest::newRow("none of the nominal texts: all emptied")
            << 1 << "p9-1.11:1|2.22:2" << textsat(10, {});
        // Supra values end at "-infra"; 998 goes into the first infra row, at index 5.
        QTest::newRow("extended: the last supra value ends at -infra")
            << 8 << "p8-supra-16000.00:15890|2000.00:2010-infra-1000.00:998"
            << textsat(17, {{1, "15890"}, {4, "2010"}, {5, "998"}});
    }
    void displayed()
    {
        QFETCH(int, protocol);
        QFETCH(QString, string);
        QFETCH(QStringList, shown);
        ProtocolFormFixture fixture;
        auto form = fixture.create(protocol);
        openwith(*form, QString());
        // Every edit is preset to "7", so any edit the string fails to overwrite or clear shows up
        // in the comparison.
        typeinto(*form, QStringList(shown.size(), "7"));
        forwindow(*form, [&](auto &window) { window.displayrecords(string); });
        QCOMPARE(texts(resultedits(*form)), shown);
        QVERIFY(form->resultstringloaded);
        // nbdisplayed is the number of non-empty edits; for the comma row it is 2.
        QCOMPARE(form->nbdisplayed, shown.size() - shown.count(QString()));
        // Showing a string through displayrecords never counts modifications.
        QCOMPARE(form->nbmodified, 0);
    }

    // The rebuild's reader counts modifications and marks no string loaded; a string
    // shorter than 5 characters changes nothing.
    void filled()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.create(1);
        forwindow(*form, [](auto &window) {
            // The values 998 and 251 count as two modifications. The n/t entry leaves its edit
            // empty and is not counted.
            window.initform(250, "", "", "", "p1-1000.00:998|500.00:n/t|250.00:251", "", 3, 0);
        });
        QCOMPARE(texts(resultedits(*form)), textsat(10, {{0, "998"}, {2, "251"}}));
        QCOMPARE(form->nbmodified, 2);
        QCOMPARE(form->nbdisplayed, 0);
        QVERIFY(!form->resultstringloaded);
        // "p1-1" has four characters, below the five needed, so the edits and the count stay as
        // they were.
        forwindow(*form, [](auto &window) { window.fillrecordfields("p1-1"); });
        QCOMPARE(texts(resultedits(*form)), textsat(10, {{0, "998"}, {2, "251"}}));
        QCOMPARE(form->nbmodified, 2);
    }

    // Matching modes 1 and 2 fill the window class's list, one entry per speed.
    void analysed_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("matchingmode");
        QTest::addColumn<QString>("string");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("standard, mode 1")
            << 3 << 1 << "p3-1000.00:998|500.00:n/t|250.00:251,5" << textsat(11, {{0, "998"}, {2, "251.5"}});
        QTest::newRow("extended, mode 2")
            << 7 << 2 << "p7-supra-16000.00:15890-infra-1000.00:998" << textsat(23, {{2, "15890"}, {7, "998"}});
        // Without "-infra", 15890 lands in no entry and only 998 reaches index 7.
        QTest::newRow("extended without -infra: supra entries empty")
            << 7 << 1 << "p7-supra-16000.00:15890|1000.00:998" << textsat(23, {{7, "998"}});
        QTest::newRow("mode 3 reads nothing") << 3 << 3 << "p3-1000.00:998" << QStringList{"old"};
        // A string too short to read clears the list instead of leaving "old".
        QTest::newRow("too short: an empty list") << 3 << 1 << "p3-1" << QStringList();
    }
    void analysed()
    {
        QFETCH(int, protocol);
        QFETCH(int, matchingmode);
        QFETCH(QString, string);
        QFETCH(QStringList, values);
        ProtocolFormFixture fixture;
        // The "old" preset makes a list that was left untouched tell apart from one that was
        // rewritten.
        resultvalues(protocol) = QStringList{"old"};
        auto form = fixture.create(protocol);
        openwith(*form, string, matchingmode);
        QCOMPARE(resultvalues(protocol), values);
    }

    // Values typed in every row of every protocol come back through the string.
    void roundtrip_data()
    {
        QTest::addColumn<int>("protocol");
        for (int protocol = 1; protocol <= 10; ++protocol)
            QTest::addRow("protocol %d", protocol) << protocol;
    }
    void roundtrip()
    {
        QFETCH(int, protocol);
        ProtocolFormFixture fixture;
        auto form = fixture.show(protocol);
        QStringList typed;
        for (int row = 0; row < speedcounts[protocol]; ++row)
            typed << (row % 4 == 3 ? QString() : QString::number(row * 11.5 + 0.25));
        typeinto(*form, typed);
        const QString string = writtenby(*form);
        auto reopened = fixture.create(protocol);
        openwith(*reopened, string);
        // The empty rows were written as n/t and come back empty, so the typed list is expected
        // exactly.
        QCOMPARE(texts(resultedits(*reopened)), typed);
    }
};

QTEST_MAIN(TestProtocolformresultstring)
#include "tst_protocolformresultstring.moc"
