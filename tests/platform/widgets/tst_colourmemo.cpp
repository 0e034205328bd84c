// The coloured memo: each line keeps its text and its own colour, taken as plain text.

#include "colourmemo.h"

#include <QtTest>

class TestColourMemo : public QObject {
    Q_OBJECT
private slots:
    void linesandcolours()
    {
        mv::ColourMemo memo;
        QCOMPARE(memo.linecount(), 0);
        memo.addline("12:00:01: Opening", 0x00008000);
        memo.addline("12:00:02: plain line");
        memo.addline("<b>not html</b> & 1 < 2", 0x000000FF);
        memo.addline("", 0x00FF0000);
        memo.addline("after an empty line", 0x00FF0000);
        const QList<std::pair<QString, std::optional<quint32>>> expected{
            {"12:00:01: Opening", 0x00008000u},
            {"12:00:02: plain line", std::nullopt},
            {"<b>not html</b> & 1 < 2", 0x000000FFu},
            {"", 0x00FF0000u},
            {"after an empty line", 0x00FF0000u},
        };
        QCOMPARE(memo.linecount(), expected.size());
        for (int line = 0; line < expected.size(); ++line) {
            QCOMPARE(memo.linetext(line), expected[line].first);
            QCOMPARE(memo.linecolour(line), expected[line].second);
        }
        QCOMPARE(memo.toPlainText().count('\n'), 4);
    }

    // A colour does not run on into the next line, nor survive a clear.
    void colourendswithitsline()
    {
        mv::ColourMemo memo;
        memo.addline("red", 0x000000FF);
        memo.addline("default");
        QCOMPARE(memo.linecolour(1), std::nullopt);
        memo.clear();
        memo.addline("first again");
        QCOMPARE(memo.linecount(), 1);
        QCOMPARE(memo.linecolour(0), std::nullopt);
    }

    // A list added at once: each text a line of its own in the default colour, also
    // after a coloured line and in an empty memo; lines() reads them all back.
    void addedlist_data()
    {
        QTest::addColumn<bool>("colouredfirst");
        QTest::newRow("empty memo") << false;
        QTest::newRow("after a red line") << true;
    }
    void addedlist()
    {
        QFETCH(bool, colouredfirst);
        mv::ColourMemo memo;
        QStringList expected;
        if (colouredfirst) {
            memo.addline("red", 0x000000FF);
            expected << "red";
        }
        const QStringList texts{"a", "", "<i>c</i>", "d e"};
        memo.addlines(texts);
        memo.addlines({});
        expected << texts;
        QCOMPARE(memo.lines(), expected);
        QCOMPARE(memo.linecount(), expected.size());
        for (int line = colouredfirst ? 1 : 0; line < expected.size(); ++line)
            QCOMPARE(memo.linecolour(line), std::nullopt);
        memo.clear();
        QCOMPARE(memo.lines(), QStringList());
    }

    // Text put back as a whole (a window reopened) is followed by new lines.
    void linesafterputbacktext()
    {
        mv::ColourMemo memo;
        memo.setPlainText("a\nb");
        memo.addline("c", 0x000000FF);
        QCOMPARE(memo.linecount(), 3);
        QCOMPARE(memo.linetext(2), QString("c"));
        QVERIFY(memo.isReadOnly());
    }
};

QTEST_MAIN(TestColourMemo)
#include "tst_colourmemo.moc"
