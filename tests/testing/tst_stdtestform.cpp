// The stand-alone test form: catalogue files in its lists, the settings' device and
// tester, the number setters and the test record, the field checks, and the special
// log of a session with its seal.

#include "clock.h"
#include "filelines.h"
#include "formats.h"
#include "mainlog.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "placedfile.h"
#include "protocolformfixture.h"
#include "settingsfixture.h"
#include "speciallog.h"
#include "stdtestform.h"
#include "stdtestformcatalogue.h"
#include "testsformresult.h"
#include "utilities.h"
#include "watchdog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <QtTest>

#include <memory>
#include <optional>

using Getter = QString (TTestInfo::*)() const;

namespace {

// Passed as the form's second constructor argument; the session test expects its letterstocodes
// form among the special log's header lines.
const QString exemd5 = QStringLiteral("0123456789abcdef0123456789abcdef");
// Written into the special log by writemark and eventsaftermark so that the events one step
// produces can be cut out between the last mark and the last end mark.
const QString mark = QStringLiteral("-- test mark --");
const QString endmark = QStringLiteral("-- test mark end --");

// Exactly ten names, the count at which the protocol list keeps the file's own names; the
// nine-name and eleven-name rows fall back to the fixed names.
QStringList tennames()
{
    QStringList names;
    for (int k = 1; k <= 10; ++k)
        names << QStringLiteral("protocol %1").arg(k);
    return names;
}

// A header line holding "**", a separator line, then one name per line with a final line end; for
// {"A", "B"} it gives "** catalogue\n-----\nA\nB\n", and the reader keeps A and B.
QByteArray catalogue(const QStringList &names)
{
    return "** catalogue\n-----\n" + names.join('\n').toUtf8() + '\n';
}

// The fixed protocol names (the catalogue's own test checks them).
QStringList fixedprotocolnames() { return protocollist({}, QString()); }

// A choice of the user in a list.
void choose(QComboBox *combo, int row)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction, so
    // the signal is emitted here to run the form's handler as a real choice would.
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// The text of an event line after its millisecond time stamp; "<no stamp>" without one.
QString eventtext(const QString &line)
{
    // Counts the leading digits: "1234 : changement de place" gives " : changement de place",
    // keeping the leading blank; a line without digits yields "<no stamp>", so a missing stamp
    // shows up in a comparison instead of passing.
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].isDigit())
        ++digits;
    return digits > 0 ? line.mid(digits) : QStringLiteral("<no stamp>");
}

} // namespace

// Drives a Tstdtestfrm through initform, list choices, timer ticks, typing and closing, and checks
// its lists, its numbers, the record in testinfo, the dialog messages in the settings fixture and
// the lines of the special log.
class TestStdtestform : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh settings fixture each test, so the dialog messages a test compares start empty.
        settings.emplace();
        QVERIFY(logfolder.emplace().isValid());
        // Without this reset a file reported missing in an earlier test would not be reported
        // again, and missingreportedonce would find no message at its first opening.
        testersfilereported = protocolsfilereported = false;
        camerasfilereported = devicesfilereported = false;
        // setprotocol writes the record only while this is false, as rebuildstoresnumberonly
        // shows.
        rebuildrunning = false;
        currentlanguage = QStringLiteral("en");
        // A fixed clock makes every stamp and date text in a test equal datetimetext(mv::now()).
        mv::setfixedclock(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        initdata->place = QStringLiteral("Lyon");
        initdata->device = QStringLiteral("optical BENCH");
        // The second name of the testers file; settingsfound shows that the form still selects the
        // file's first tester.
        initdata->tester = QStringLiteral("Bernd Köhler");
        writecatalogue("testers.mvx", catalogue({"Anne Duval", u"Bernd Köhler"_qs}));
        writecatalogue("protocoles.mvx", catalogue(tennames()));
        writecatalogue("cameras.mvx", catalogue({"Rangefinder - body 5530", "TLR - body 3307"}));
        writecatalogue("test-devices.mvx", catalogue({"Photodiode tester", "Optical bench"}));
        // Each test starts from a new record, so the getters see only what this test's form wrote.
        renewtestinfo();
    }
    void cleanup()
    {
        // The form goes first, then the current result; the special log, which lies in logfolder,
        // is closed before that folder is removed.
        form.reset();
        currenttestresult.reset();
        closespeciallog();
        mv::clearfixedclock();
        logfolder.reset();
        settings.reset();
    }

    // The lists after initform.
    void protocollists_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<QStringList>("messages");
        // The run folder is only known at run time, so the placeholder is replaced in
        // protocollists before the comparison.
        const QString path = "<run folder>/protocoles.mvx";
        QTest::newRow("ten names and the default protocol")
            << catalogue(tennames()) << tennames() + QStringList{"default protocol"}
            << QStringList();
        QTest::newRow("nine names: the fixed names")
            << catalogue(tennames().mid(0, 9)) << fixedprotocolnames() << QStringList();
        QTest::newRow("eleven names: the fixed names")
            << catalogue(tennames() + QStringList{"protocol 11"}) << fixedprotocolnames()
            << QStringList();
        // The one-character name "x" is dropped and reported, which leaves exactly ten names, so
        // the file's list plus the default is kept.
        QTest::newRow("ten names and a short one: ten")
            << catalogue(tennames() + QStringList{"x"}) << tennames() + QStringList{"default protocol"}
            << QStringList{msgtext(220, "en") + path};
        // With no file, the expected message is followed by the path the form looked in, and the
        // fixed names fill the list.
        QTest::newRow("no file: the fixed names")
            << QByteArray("<no file>") << fixedprotocolnames()
            << QStringList{msgtext(76, "en") + path};
    }
    void protocollists()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, protocols);
        QFETCH(QStringList, messages);
        messages.replaceInStrings("<run folder>", QDir::currentPath());
        writecatalogue("protocoles.mvx", content);
        // After initform the first row is selected; numbers are 1-based, so row 0 gives protocol
        // number 1, and the record takes the first name with id 1.
        openform();
        QCOMPARE(entries(*combo("cbprotocols")), protocols);
        QCOMPARE(settings->dialogs.messages(), messages);
        QCOMPARE(combo("cbprotocols")->currentIndex(), 0);
        QCOMPARE(form->getprotocolno(), 1);
        QCOMPARE(testinfo->getprotocole(), protocols.first());
        QCOMPARE(testinfo->getidprotocol(), 1);
    }

    void shortentries()
    {
        // After the header and separator, "A" and "B" are single characters, each dropped and
        // reported once, the empty line is skipped without a message, and the two-character "TL"
        // is kept.
        writecatalogue("cameras.mvx", "** cameras\n--\nA\nRangefinder\n\nB\nTL\n");
        openform();
        QCOMPARE(entries(*combo("cbcameras")), QStringList({"Rangefinder", "TL"}));
        const QString message = msgtext(220, "en") + QDir::currentPath() + "/cameras.mvx";
        // The same message twice, once for each dropped line, both naming the same file.
        QCOMPARE(settings->dialogs.messages(), QStringList({message, message}));
    }

    // Each missing file is reported at the first opening only.
    void missingreportedonce_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("list");
        QTest::newRow("testers") << "testers.mvx" << 75 << "cbtesters";
        QTest::newRow("protocols") << "protocoles.mvx" << 76 << "cbprotocols";
        QTest::newRow("cameras") << "cameras.mvx" << 77 << "cbcameras";
        QTest::newRow("test devices") << "test-devices.mvx" << 221 << "cbtestdevices";
    }
    void missingreportedonce()
    {
        QFETCH(QString, filename);
        QFETCH(int, message);
        QFETCH(QString, list);
        writecatalogue(filename, "<no file>");
        const QString missing = msgtext(message, "en") + QDir::currentPath() + '/' + filename;
        // Two openings with the same flags: the count of the missing-file message must stay at one
        // after the second, while the list is filled the same way both times.
        for (int opening = 1; opening <= 2; ++opening) {
            openform();
            form->close();
            QCOMPARE(settings->dialogs.messages().count(missing), 1);
            // Only the protocols list has fixed names to fall back on; the other lists stay empty.
            const QStringList expected = list == "cbprotocols" ? fixedprotocolnames() : QStringList();
            QCOMPARE(entries(*combo(list)), expected);
        }
    }

    // A file that is there but not a regular file of at most the limit is told as a
    // missing one, and the main log says why.
    void refusedfile_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << FileKind::Fifo << qsizetype(0) << "is not a regular file";
        QTest::newRow("over the limit") << FileKind::Regular << qsizetype(cataloguefilelimit + 1)
                                        << "is larger than 1 MiB";
    }
    void refusedfile()
    {
        QFETCH(FileKind, kind);
        QFETCH(qsizetype, size);
        QFETCH(QString, reason);
        const QString path = QDir::currentPath() + "/cameras.mvx";
        // leftJustified pads with 'x' up to size and does not cut, so the FIFO row with size 0
        // keeps the short content and the over-limit row gets exactly one byte past
        // cataloguefilelimit.
        const PlacedFile placed(kind, path, QByteArray("**\n--\nRangefinder\n").leftJustified(size, 'x'));
        // The main log is opened so the refusal reason is written to mirevolanta_log.txt, and
        // closed again before the file is read back.
        openmainlog();
        {
            // Opening a FIFO for reading can block while no writer is present, so the form is
            // opened under a Watchdog named for that case.
            const Watchdog watchdog("opening the form with a FIFO for cameras.mvx");
            openform();
        }
        closemainlog();
        QCOMPARE(settings->dialogs.messages(), QStringList{msgtext(77, "en") + path});
        QCOMPARE(entries(*combo("cbcameras")), QStringList());
        const QStringList logged = filelines("mirevolanta_log.txt");
        QCOMPARE(logged.size(), 1);
        // The refusal is logged as the date text, " : ", the quoted path and the reason, as the
        // only line of the main log.
        QCOMPARE(logged[0], datetimetext(mv::now()) + " : \"" + path + "\" " + reason);
    }

    // A name as long as a whole file does not widen the lists, nor the form.
    void longnamekeepswidth()
    {
        openform();
        form->show();
        const int width = form->width();
        // A single 100000-character name, written after the first form measured its width with
        // ordinary names.
        writecatalogue("cameras.mvx", catalogue({"Rangefinder", QString(100000, 'x')}));
        // Destroys the first form before the second is built, so the two never exist together.
        form = nullptr;
        openform();
        form->show();
        // Two rows show that the long name is kept as an entry, so the equal width cannot come
        // from it being dropped.
        QCOMPARE(combo("cbcameras")->count(), 2);
        QCOMPARE(form->width(), width);
    }

    // The settings' device and tester against their files (letter case not counted).
    void settingsfound_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("tester");
        QTest::addColumn<int>("devicerow");
        QTest::addColumn<QString>("recorddevice");
        QTest::addColumn<QStringList>("messages");
        // The letter case differs from the file, yet device row 1 is found and the record takes
        // the file's spelling "Optical bench".
        QTest::newRow("both found, other letter case")
            << "OPTICAL bench" << u"bernd KÖHLER"_qs << 1 << "Optical bench" << QStringList();
        // An unknown device leaves no row selected (-1), an empty device in the record and one
        // message.
        QTest::newRow("device not found")
            << "Oscilloscope" << u"Bernd Köhler"_qs << -1 << "" << QStringList{msgtext(130, "en")};
        QTest::newRow("tester not found")
            << "Photodiode tester" << "Carla" << 0 << "Photodiode tester"
            << QStringList{msgtext(131, "en")};
        // An empty device text matches no entry, so it is treated like an unknown device.
        QTest::newRow("blank device is no match")
            << "" << "Anne Duval" << -1 << "" << QStringList{msgtext(130, "en")};
    }
    void settingsfound()
    {
        QFETCH(QString, device);
        QFETCH(QString, tester);
        QFETCH(int, devicerow);
        QFETCH(QString, recorddevice);
        QFETCH(QStringList, messages);
        initdata->device = device;
        initdata->tester = tester;
        openform();
        QCOMPARE(settings->dialogs.messages(), messages);
        QCOMPARE(combo("cbtestdevices")->currentIndex(), devicerow);
        // The device number is the row plus one, or -1 when no row is selected: row 1 gives 2.
        QCOMPARE(form->getdeviceno(), devicerow < 0 ? -1 : devicerow + 1);
        QCOMPARE(testinfo->getdevice(), recorddevice);
        // The first tester of the file is shown and recorded whatever the settings say.
        QCOMPARE(combo("cbtesters")->currentIndex(), 0);
        QCOMPARE(form->gettesterno(), 1);
        QCOMPARE(testinfo->gettesteur(), "Anne Duval");
    }

    void initialrecord()
    {
        openform();
        // The place comes from initdata and reaches both the edit and the record.
        QCOMPARE(edit("edplace")->text(), "Lyon");
        QCOMPARE(testinfo->getlocation(), "Lyon");
        QCOMPARE(form->getcamerano(), 1);
        QCOMPARE(testinfo->getcamera(), "Rangefinder - body 5530");
        QCOMPARE(testinfo->getprotocole(), "protocol 1");
        QCOMPARE(testinfo->getidprotocol(), 1);
    }

    void emptylistsgivedefaults()
    {
        // The cameras file is absent and the testers file has only a header, so both lists end up
        // empty.
        writecatalogue("cameras.mvx", "<no file>");
        writecatalogue("testers.mvx", "** testers only a header\n");
        openform();
        // An empty camera list gives camera number 0, while an empty tester list gives tester
        // number -1 and the record falls back to "default tester".
        QCOMPARE(form->getcamerano(), 0);
        QCOMPARE(form->gettesterno(), -1);
        QCOMPARE(testinfo->gettesteur(), "default tester");
        QCOMPARE(combo("cbcameras")->currentText(), "");
    }

    void protocolchoice_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("protocolno");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("third of the file") << catalogue(tennames()) << 2 << 3 << "protocol 3" << 3;
        // Row 10 is the eleventh entry, the default name appended after the file's ten, so its
        // number and id are 11.
        QTest::newRow("default protocol of the file")
            << catalogue(tennames()) << 10 << 11 << "default protocol" << 11;
        // With no file the fixed names are used, and row 5 is the sixth of them, with id 6.
        QTest::newRow("fixed: pre-Apex 1250")
            << QByteArray("<no file>") << 5 << 6 << "pre-Apex limit 1250" << 6;
        QTest::newRow("fixed: default protocole")
            << QByteArray("<no file>") << 10 << 11 << "default protocole" << 11;
    }
    void protocolchoice()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, row);
        QFETCH(int, protocolno);
        QFETCH(QString, name);
        QFETCH(int, id);
        writecatalogue("protocoles.mvx", content);
        openform();
        choose(combo("cbprotocols"), row);
        QCOMPARE(form->getprotocolno(), protocolno);
        QCOMPARE(testinfo->getprotocole(), name);
        QCOMPARE(testinfo->getidprotocol(), id);
    }

    void setprotocoldefault_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("99") << 99;
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
    }
    // A number outside the list is stored as given, while the record takes "default protocol" with
    // id 1.
    void setprotocoldefault()
    {
        QFETCH(int, number);
        openform();
        form->setprotocol(number);
        QCOMPARE(form->getprotocolno(), number);
        QCOMPARE(testinfo->getprotocole(), "default protocol");
        QCOMPARE(testinfo->getidprotocol(), 1);
    }

    void rebuildstoresnumberonly()
    {
        openform();
        // While rebuildrunning is set, setprotocol stores the number only; the record keeps the
        // protocol chosen by initform.
        rebuildrunning = true;
        form->setprotocol(4);
        rebuildrunning = false;
        QCOMPARE(form->getprotocolno(), 4);
        QCOMPARE(testinfo->getprotocole(), "protocol 1");
        QCOMPARE(testinfo->getidprotocol(), 1);
    }

    // Typing into a text field: the record, then one line per change.
    void textfields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // Each row names a const TTestInfo getter through the Getter member-pointer type, so one
        // test body checks every field.
        QTest::addColumn<Getter>("getter");
        QTest::newRow("temperature") << "edtemperature" << " : changement de temperature"
                                     << &TTestInfo::gettemperature;
        QTest::newRow("humidity") << "edhumidity" << " : changement de humidity"
                                  << &TTestInfo::gethumidity;
        QTest::newRow("sensitivity") << "edsensitivity" << " : changement de sensitivity"
                                     << &TTestInfo::getsensitivity;
        // The owner and serial edits carry the "edt" prefix in their object names.
        QTest::newRow("owner") << "edtowner" << " : changement de owner" << &TTestInfo::getowner;
        QTest::newRow("serial") << "edtserial" << " : changement de serial number"
                                << &TTestInfo::getserial;
    }
    void textfields()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(Getter, getter);
        openform();
        writemark();
        // Two keystrokes change the text twice, so the same change line is logged twice.
        QTest::keyClicks(edit(name), "21");
        QCOMPARE((testinfo->*getter)(), "21");
        QCOMPARE(eventsaftermark(), QStringList({line, line}));
    }

    void testdevicechoice()
    {
        openform();
        writemark();
        // A device choice logs its change alone, without the recheck lines that a camera choice
        // produces.
        choose(combo("cbtestdevices"), 0);
        QCOMPARE(testinfo->getdevice(), "Photodiode tester");
        QCOMPARE(eventsaftermark(), QStringList({" : changement de test device"}));
    }

    void camerachoice()
    {
        openform();
        // A tick first fills in the date; without it the check after the camera choice would count
        // the date as missing and the switch would say no.
        form->Timer1Timer();
        writemark();
        choose(combo("cbcameras"), 1);
        QCOMPARE(form->getcamerano(), 2);
        QCOMPARE(testinfo->getcamera(), "TLR - body 3307");
        QCOMPARE(eventsaftermark(), QStringList({" : changement de camera",
                                                 " : init check test results : 8",
                                                 " : set ready test switch : yes"}));
    }

    // A change of place rechecks the fields: the missing ones, counted, then the switch.
    void fieldchecks_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("missingfiles");
        QTest::addColumn<QStringList>("missing");
        const QString none;
        QTest::newRow("all filled") << "Paris" << true << QStringList() << QStringList();
        QTest::newRow("place emptied") << none << true << QStringList() << QStringList{"place"};
        // Without a tick the date has not been filled in yet, so it is the one missing field.
        QTest::newRow("no tick yet: date") << "Paris" << false << QStringList()
                                           << QStringList{"date"};
        QTest::newRow("no camera") << "Paris" << true << QStringList{"cameras.mvx"}
                                   << QStringList{"camera"};
        QTest::newRow("no tester") << "Paris" << true << QStringList{"testers.mvx"}
                                   << QStringList{"tester"};
        // Every field that can miss at once: the place emptied, no tick, and both files absent.
        QTest::newRow("all that can miss")
            << none << false << QStringList{"cameras.mvx", "testers.mvx"}
            << QStringList{"place", "date", "camera", "tester"};
    }
    void fieldchecks()
    {
        QFETCH(QString, place);
        QFETCH(bool, ticked);
        QFETCH(QStringList, missingfiles);
        QFETCH(QStringList, missing);
        for (const QString &filename : missingfiles)
            writecatalogue(filename, "<no file>");
        openform();
        if (ticked)
            form->Timer1Timer();
        writemark();
        edit("edplace")->setText(place);

        // Builds the expected lines: the change, the check line, one line per missing field with a
        // running count, then the switch; for "all that can miss" that is place 1, date 2, camera
        // 3, tester 4, then "no".
        QStringList expected{" : changement de place", " : init check test results : 1"};
        for (int k = 0; k < missing.size(); ++k)
            expected << QStringLiteral(" champ obligatoire non résolu :  : %1 ; cumul : %2")
                            .arg(missing[k])
                            .arg(k + 1);
        const bool ready = missing.isEmpty();
        expected << QString(" : set ready test switch : ") + (ready ? "yes" : "no");
        QCOMPARE(eventsaftermark(), expected);
        // Ready means no missing field; the problem count and the edchecks text both give the
        // number of missing fields.
        QCOMPARE(form->getreadyswitch(), ready);
        QCOMPARE(form->getproblemcount(), int(missing.size()));
        QCOMPARE(edit("edchecks")->text(), QString::number(missing.size()));
        // The edit's base color is one value when ready and another when fields are missing.
        QCOMPARE(edit("edchecks")->palette().color(QPalette::Base),
                 ready ? QColor(0x00, 0xFF, 0x7F) : QColor(0xFF, 0x45, 0x00));
        // The results button is enabled only while the switch is ready.
        QCOMPARE(button("btnformresult")->isEnabled(), ready);
    }

    // Until the first tick the date counts as missing; the tick fills it in.
    void firsttick()
    {
        openform();
        form->show();
        // Until the first tick the test date is null and the results button stays disabled.
        QVERIFY(form->gettestdate().isNull());
        QVERIFY(!button("btnformresult")->isEnabled());
        writemark();
        form->Timer1Timer();
        QCOMPARE(form->gettestdate(), mv::now());
        QCOMPARE(edit("eddate")->text(), datetimetext(mv::now()));
        QVERIFY(button("btnformresult")->isEnabled());
        QCOMPARE(eventsaftermark(), QStringList({" : new date : " + datetimetext(mv::now()),
                                                 " : changement de date",
                                                 " : init check test results : 3",
                                                 " : set ready test switch : yes"}));
        // The same second again changes no date text.
        writemark();
        // The clock is fixed, so the second tick gives the same date text and logs only the
        // new-date line, with no change line and no recheck.
        form->Timer1Timer();
        QCOMPARE(eventsaftermark(), QStringList({" : new date : " + datetimetext(mv::now())}));
    }

    void shown()
    {
        openform();
        writemark();
        // Showing the form runs a field check in which only the date is missing, then logs the
        // display line.
        form->show();
        QCOMPARE(form->windowTitle(), "Offline tests Form");
        QVERIFY(!button("btnenregistrer")->isEnabled());
        QVERIFY(!button("btnannuler")->isEnabled());
        QVERIFY(!edit("edtestresults")->isEnabled());
        QVERIFY(!button("btnformresult")->isEnabled());
        QCOMPARE(eventsaftermark(),
                 QStringList({" : init check test results : 0",
                              " champ obligatoire non résolu :  : date ; cumul : 1",
                              " : set ready test switch : no",
                              " : affichage du formulaire tests autonomes"}));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void captions()
    {
        QFETCH(QString, language);
        openform();
        // changeinterface sets the title and each label, button and group box caption to the
        // catalogue message of the given language; the loops below check each pair of object name
        // and message number.
        form->changeinterface(language);
        QCOMPARE(form->windowTitle(), msgtext(60, language));
        const std::pair<const char *, int> labels[] = {
            {"lblplace", 34},  {"lbltestdevice", 63}, {"lblcountry", 4},
            {"lbltemperature", 35}, {"lblhumidity", 36}, {"lblsensitivity", 24},
            {"lblcamera", 37}, {"lbltester", 38},     {"lblprotocol", 39}};
        for (const auto &[name, number] : labels)
            QCOMPARE(form->findChild<QLabel *>(name)->text(), msgtext(number, language));
        const std::pair<const char *, int> buttons[] = {
            {"btnfermer", 10}, {"btnannuler", 11}, {"btnenregistrer", 12}, {"btnformresult", 42}};
        for (const auto &[name, number] : buttons)
            QCOMPARE(button(name)->text(), msgtext(number, language));
        const std::pair<const char *, int> groups[] = {
            {"gpbgendata", 40}, {"gpbspecdata", 41}, {"gpbcommands", 28}};
        for (const auto &[name, number] : groups)
            QCOMPARE(form->findChild<QGroupBox *>(name)->title(), msgtext(number, language));
    }

    // The results button with no protocol or one outside 1..11 opens nothing.
    void resultswithoutprotocol_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("messages");
        const QString trace = " case proto-3 : in btnformresultclick of stdtestfrm";
        // A protocol number of 0 adds a second message after the first; 99 and 12, just above the
        // last valid 11, give only the first.
        QTest::newRow("none") << 0 << QStringList{msgtext(223, "en") + trace, msgtext(74, "en")};
        QTest::newRow("99") << 99 << QStringList{msgtext(223, "en") + trace};
        QTest::newRow("12") << 12 << QStringList{msgtext(223, "en") + trace};
    }
    void resultswithoutprotocol()
    {
        QFETCH(int, number);
        QFETCH(QStringList, messages);
        // Built without openform, so initform does not run; the protocol number is then set
        // directly.
        form = std::make_unique<Tstdtestfrm>(nullptr, exemd5, logfolder->path() + '/');
        form->setprotocol(number);
        // Gives the form a current result, which must be gone after the click whatever messages
        // appear.
        replacecurrenttestresult(10);
        form->btnformresultClick();
        QCOMPARE(settings->dialogs.messages(), messages);
        QVERIFY(!currenttestresult);
    }

    // A session: the header, the events, the closing and the seal that checks.
    void session()
    {
        // Default format settings make the separator and date form lines of the header equal the
        // expected texts.
        formatsettings = TFormatSettings();
        openform();
        form->show();
        form->Timer1Timer();
        choose(combo("cbcameras"), 1);
        replacecurrenttestresult(10);
        // Closing with a result open must hide the form, free the result and close the special
        // log.
        QTest::mouseClick(button("btnfermer"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(!currenttestresult);
        QVERIFY(!speciallogopen);

        // The log is the version line, the opening line, eleven header lines, the eighteen events,
        // the closing line and the seal: 2 + 11 + 18 + 2 = 33 lines.
        const QStringList lines = filelines(speciallogpath);
        QCOMPARE(speciallogpath, logfolder->path() + "/special_log.txt");
        QCOMPARE(lines[0], datetimetext(mv::now()) + " : version MIREVOLANTA 1.636a");
        QCOMPARE(lines[1], datetimetext(mv::now()) + " : ouverture du formulaire tests autonomes");
        const QStringList headed{" SystemDefaultLCID : ", " UserDefaultLCID : ", " LocaleInfo : ",
                                 ' ' + letterstocodes(exemd5), " Qt version : ",
                                 " UserDefaultID : ", " decimal sep. : .",
                                 " short date form. : dd/mm/yyyy", " date sep. : -",
                                 " thousand sep. : ,", " long time form. : hh:nn:ss"};
        // Header values depend on the machine, so only the start of each text after the stamp is
        // compared.
        for (int k = 0; k < headed.size(); ++k)
            QVERIFY2(eventtext(lines[2 + k]).startsWith(headed[k]), qPrintable(lines[2 + k]));
        const QStringList events{
            // initform: the place comes before the lists' first rows are selected
            " : changement de place", " : init check test results : 1",
            " champ obligatoire non résolu :  : date ; cumul : 1",
            " champ obligatoire non résolu :  : camera ; cumul : 2",
            " champ obligatoire non résolu :  : tester ; cumul : 3",
            " champ obligatoire non résolu :  : protocole ; cumul : 4",
            " : set ready test switch : no",
            // the show
            " : init check test results : 0",
            " champ obligatoire non résolu :  : date ; cumul : 1",
            " : set ready test switch : no", " : affichage du formulaire tests autonomes",
            // the tick
            " : new date : " + datetimetext(mv::now()), " : changement de date",
            " : init check test results : 3", " : set ready test switch : yes",
            // the camera
            " : changement de camera", " : init check test results : 8",
            " : set ready test switch : yes"};
        QStringList logged;
        for (const QString &line : lines.mid(2 + headed.size(), events.size()))
            logged << eventtext(line);
        QCOMPARE(logged, events);
        QCOMPARE(lines.size(), 2 + headed.size() + events.size() + 2);
        QCOMPARE(lines[lines.size() - 2],
                 datetimetext(mv::now()) + " : cloture du formulaire tests autonomes");
        // The source "\\-/" is the three characters backslash, dash, slash that begin the seal
        // line.
        QVERIFY(lines.last().startsWith("\\-/"));

        QString seal;
        // checkspeciallog recomputes the seal of the file, hands it back through its argument and
        // returns whether it matches the written one.
        QVERIFY(checkspeciallog(seal));
        QCOMPARE("\\-/" + seal, lines.last());
    }

    // Edited copies of a sealed log fail the check.
    void editedlog_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("an event line changed") << 0;
        QTest::newRow("a line added after the seal") << 1;
        QTest::newRow("the seal line removed") << 2;
        QTest::newRow("a header line removed") << 3;
    }
    void editedlog()
    {
        QFETCH(int, edit);
        openform();
        form->Timer1Timer();
        // The form is closed first, so the seal is already written before the file is edited.
        form->close();
        QStringList lines = filelines(speciallogpath);
        switch (edit) {
        case 0:
            lines[lines.indexOf(QRegularExpression(".* : changement de place$"))] += "!";
            break;
        case 1:
            // An added line with a millisecond stamp, as real events carry, placed after the seal
            // line.
            lines << mstimestamp(mv::now()) + " : changement de camera";
            break;
        case 2:
            lines.removeLast();
            break;
        case 3:
            // Removes the opening line, the one after the version line.
            lines.removeAt(1);
            break;
        }
        // The edited lines are written back with LF ends over the old content before the check
        // runs.
        QFile file(speciallogpath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join('\n') + '\n').toUtf8());
        file.close();
        QString seal;
        QVERIFY(!checkspeciallog(seal));
    }

    // However the form is closed, the closing and seal lines are written once.
    void closings_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("closed unshown, twice") << 2;
    }
    void closings()
    {
        QFETCH(int, way);
        openform();
        if (way == 0) {
            form->show();
            QTest::mouseClick(button("btnfermer"), Qt::LeftButton);
        } else if (way == 1) {
            form->show();
            QTest::keyClick(form.get(), Qt::Key_Escape);
        } else {
            form->close();
            // A second close on a form that was never shown must not add a second closing or seal
            // line.
            form->close();
        }
        QVERIFY(!form->isVisible());
        const QStringList lines = filelines(speciallogpath);
        QCOMPARE(lines.filter(" : cloture du formulaire tests autonomes").size(), 1);
        // Counts the lines that begin with backslash, dash, slash, that is the seal lines.
        QCOMPARE(lines.filter(QRegularExpression("^\\\\-/")).size(), 1);
        QString seal;
        QVERIFY(checkspeciallog(seal));
    }

    // A form freed unclosed leaves its log without closing and seal lines.
    void freedunclosed()
    {
        openform();
        // Destroying the form without closing it writes no closing line; the log is then closed
        // here so its content is on disk before it is read.
        form.reset();
        closespeciallog();
        const QStringList lines = filelines(speciallogpath);
        QVERIFY(lines.filter("cloture").isEmpty());
        QVERIFY(lines.filter("\\-/").isEmpty());
    }

    void programwidepointer()
    {
        openform();
        // The program-wide pointer is set to the form; destroying the form resets it to null.
        stdtestfrm = form.get();
        form.reset();
        QCOMPARE(stdtestfrm, nullptr);
    }

private:
    void writecatalogue(const QString &filename, const QByteArray &content)
    {
        // The old file is removed first so that a file from init does not remain when the test
        // wants it absent; "<no file>" stands for that absence.
        QFile::remove(filename);
        if (content == "<no file>")
            return;
        // Relative names, so the files land in the current folder that the form's messages name.
        QFile file(filename);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A new form after initform, its timer stopped: the tests tick it themselves.
    void openform()
    {
        // The log folder path is passed with a trailing '/'.
        form = std::make_unique<Tstdtestfrm>(nullptr, exemd5, logfolder->path() + '/');
        // Stopped before initform, so the date is filled in only when a test calls Timer1Timer
        // itself.
        form->findChild<QTimer *>("Timer1")->stop();
        form->initform();
    }

    // Lines of the test's own in the special log; eventsaftermark flushes the log and
    // gives the event texts written since the last writemark.
    void writemark() { writespeciallog(mark); }
    QStringList eventsaftermark()
    {
        writespeciallog(endmark, 1);
        const QStringList lines = filelines(speciallogpath);
        // The last marks are taken, so a test that calls writemark twice, as firsttick does, reads
        // only the newest events.
        const qsizetype from = lines.lastIndexOf(mark);
        const qsizetype to = lines.lastIndexOf(endmark);
        // A missing mark, or an end mark before the mark, yields "<no mark>" so the comparison
        // fails visibly.
        if (from < 0 || to < from)
            return {"<no mark>"};
        QStringList events;
        // For mark, "1234 : a", end mark the result is {" : a"}.
        for (const QString &line : lines.mid(from + 1, to - from - 1))
            events << eventtext(line);
        return events;
    }

    // Each helper looks up a child by object name; a wrong name gives null.
    QComboBox *combo(const QString &name) { return form->findChild<QComboBox *>(name); }
    QLineEdit *edit(const QString &name) { return form->findChild<QLineEdit *>(name); }
    QPushButton *button(const QString &name) { return form->findChild<QPushButton *>(name); }

    // Emplaced in init and reset in cleanup, so each test has its own dialogs and messages.
    std::optional<SettingsFixture> settings;
    // A temporary folder per test for the special log.
    std::optional<QTemporaryDir> logfolder;
    std::unique_ptr<Tstdtestfrm> form;
};

QTEST_MAIN(TestStdtestform)
#include "tst_stdtestform.moc"
