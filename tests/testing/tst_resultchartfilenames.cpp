// File names made from a camera text: kept inside their folder and free of characters
// a file system refuses; the xy name with its date and a fixed time pattern.

#include "clock.h"
#include "formats.h"
#include "resultchartfilenames.h"

#include <QtTest>

// Table-driven checks of two name builders. filenamepart turns free text into one path component:
// each slash, backslash, dot in a run of two or more, one of :*?"<>| and each control character
// becomes an underscore, and all other characters stay. xyfilename builds
// shutter_<camera>_TU<unit>_<date>_<time> from a camera, a test unit and a moment. Each xyfilename
// row writes the process-wide formatsettings and fixes the shared clock, so cleanup must reset
// both after every row.
class TestResultchartfilenames : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // formatsettings is global and xyfilename rows overwrite its formats and separators;
        // without this reset the next row or test would start from the previous one's values.
        formatsettings = TFormatSettings();
        mv::clearfixedclock();
    }

    void filenamepart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("safe");
        QTest::newRow("blanks and dashes stay") << "Reflex 24 - A" << "Reflex 24 - A";
        QTest::newRow("one dot stays") << "Tessar 2.8" << "Tessar 2.8";
        QTest::newRow("slash") << "Rolleiflex 2.8/80" << "Rolleiflex 2.8_80";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        // The six characters . . / . . / each become an underscore, which leaves
        // "______etc_passwd" with nothing that leads out of the folder.
        QTest::newRow("parent folder") << "../../etc/passwd" << "______etc_passwd";
        // A run of dots is replaced dot by dot, so the length never changes: "a..b" gives "a__b".
        QTest::newRow("two dots inside") << "a..b" << "a__b";
        QTest::newRow("three dots") << "Wait..." << "Wait___";
        QTest::newRow("refused elsewhere") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h";
        // The NUL is appended as a QChar because a C string literal ends at its first zero byte;
        // DEL (0x7f) counts as a control character too.
        QTest::newRow("control characters") << QString("tab\there\nnul") + QChar(0) + "x\x7f"
                                            << "tab_here_nul_x_";
        QTest::newRow("C1 control") << QString("a") + QChar(0x85) + "b" << "a_b";
        QTest::newRow("other letters stay") << QString::fromUtf8("Zeiß Ikon Зенит") << QString::fromUtf8("Zeiß Ikon Зенит");
        QTest::newRow("empty") << "" << "";
    }
    void filenamepart()
    {
        QFETCH(QString, text);
        QFETCH(QString, safe);
        QCOMPARE(::filenamepart(text), safe);
    }

    void xyfilename_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("testunit");
        QTest::addColumn<QString>("shortdateformat");
        QTest::addColumn<QString>("longtimeformat");
        QTest::addColumn<QString>("name");
        const QString day = "dd/mm/yyyy", time = "hh:nn:ss";
        // Blanks, dashes and commas are removed from the camera before it is cleaned: "Reflex 24 -
        // A" becomes "Reflex24A". In these formats the '/' marks where the date separator goes,
        // and the expected names drop it.
        QTest::newRow("blanks, dashes and commas go") << "Reflex 24 - A" << 12 << day << time
                                                     << "shutter_Reflex24A_TU12_07032019_140509";
        QTest::newRow("comma in the camera") << "Leica M3, 1954" << 7 << day << time
                                            << "shutter_LeicaM31954_TU7_07032019_140509";
        QTest::newRow("year first") << "Nikon F" << 3 << "yyyy/mm/dd" << time
                                    << "shutter_NikonF_TU3_20190307_140509";
        // The literal dots of "dd.mm.yyyy" are kept, unlike the '/' separator.
        QTest::newRow("date with dots") << "Nikon F" << 3 << "dd.mm.yyyy" << time
                                        << "shutter_NikonF_TU3_07.03.2019_140509";
        QTest::newRow("long time format not used") << "Nikon F" << 3 << day << "h:nn:ss AM/PM t"
                                                   << "shutter_NikonF_TU3_07032019_140509";
        // "../x/y" cleans to "___x_y"; after "shutter_" that gives four underscores in a row.
        QTest::newRow("slashes stay in the folder") << "../x/y" << 5 << day << time
                                                   << "shutter____x_y_TU5_07032019_140509";
        // Removing the dash first leaves "..", a run of two dots, so both become underscores:
        // "shutter_" + "__" + "_TU5".
        QTest::newRow("dots brought together") << ".-." << 5 << day << time
                                              << "shutter____TU5_07032019_140509";
        QTest::newRow("control characters") << "a\tb" << 5 << day << time
                                            << "shutter_a_b_TU5_07032019_140509";
    }
    void xyfilename()
    {
        QFETCH(QString, camera);
        QFETCH(int, testunit);
        QFETCH(QString, shortdateformat);
        QFETCH(QString, longtimeformat);
        QFETCH(QString, name);
        formatsettings.shortdateformat = shortdateformat;
        formatsettings.longtimeformat = longtimeformat;
        formatsettings.dateseparator = '/';
        // The time separator is set to a dot so that any use of it would show in the name; the
        // time part is expected as bare hhnnss in every row.
        formatsettings.timeseparator = '.';
        const TFormatSettings before = formatsettings;
        // The 250 milliseconds must not reach the name, which stops at whole seconds.
        mv::setfixedclock(QDateTime(QDate(2019, 3, 7), QTime(14, 5, 9, 250)));
        QCOMPARE(::xyfilename(camera, testunit, mv::now()), name);
        // The global separators must be the same after the call as they were before it.
        QCOMPARE(formatsettings.dateseparator, before.dateseparator);
        QCOMPARE(formatsettings.timeseparator, before.timeseparator);
    }
};

QTEST_GUILESS_MAIN(TestResultchartfilenames)
#include "tst_resultchartfilenames.moc"
