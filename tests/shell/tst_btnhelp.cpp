// The help window: its text with LF CR line ends as lines, its place on the screen and
// its freeing when closed.

#include "btnhelp.h"
#include "modal.h"
#include "scriptedmodal.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

class TestBtnHelp : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // A LF CR pair counts as a single line break.
        QTest::newRow("LF CR") << "one\n\rtwo" << "one\ntwo";
        QTest::newRow("an empty line") << "one\n\r\n\rtwo" << "one\n\ntwo";
        QTest::newRow("CR LF") << "one\r\ntwo" << "one\ntwo";
        // LF CR followed by CR LF gives two breaks, that is, one empty line.
        QTest::newRow("LF CR then CR LF") << "one\n\r\r\ntwo" << "one\n\ntwo";
        // A lone CR breaks the line too.
        QTest::newRow("lone CR") << "one\rtwo" << "one\ntwo";
        QTest::newRow("no break") << "one" << "one";
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(plainlines(text), shown);
    }

    void placement_data()
    {
        QTest::addColumn<int>("width");
        // The screen width is read here so that the last row is always 101 pixels wider than the
        // screen.
        const int screenwidth = QGuiApplication::primaryScreen()->geometry().width();
        QTest::newRow("narrow") << 300;
        QTest::newRow("odd width") << 301;
        QTest::newRow("wider than the screen") << screenwidth + 101;
    }
    void placement()
    {
        QFETCH(int, width);
        // A QPointer becomes null once the window is deleted, which the final check depends on.
        QPointer<Tbtnhelpfrm> help = new Tbtnhelpfrm(nullptr);
        help->setFixedWidth(width);
        help->helptext = QStringLiteral("first\n\rsecond");
        ScriptedModal modal;
        QPoint place;
        QString shown;
        QString caption;
        // The script runs while the dialog is shown modally: it reads the place, text and caption,
        // then clicks close so that showmodal returns.
        modal.then([&](QDialog &dialog) {
            place = dialog.pos();
            shown = dialog.findChild<QTextEdit *>("RichMemo1")->toPlainText();
            caption = dialog.findChild<QPushButton *>("btnclose")->text();
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnclose"), Qt::LeftButton);
        });
        mv::showmodal(*help);
        const int screenwidth = QGuiApplication::primaryScreen()->geometry().width();
        // The window is centred horizontally with integer halving, for example (1920 - 301) / 2 =
        // 809, and clamped at 0 when it is wider than the screen; the top is always 10.
        QCOMPARE(place, QPoint(std::max(0, (screenwidth - width) / 2), 10));
        QCOMPARE(shown, QString("first\nsecond"));
        QCOMPARE(caption, QString("fermer"));
        QCOMPARE(modal.leftopen, 0);
        QCOMPARE(help->windowTitle(), QString("aide en ligne"));
        // Sending the posted deferred-delete events carries out the freeing that the close
        // scheduled, so the pointer is null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
    }
};

QTEST_MAIN(TestBtnHelp)
#include "tst_btnhelp.moc"
