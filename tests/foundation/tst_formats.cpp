// Date-time patterns written with the process-wide separators, and read back.

#include "formats.h"

#include <QtTest>

class TestFormats : public QObject {
    Q_OBJECT
private slots:
    void formatdatetime_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // With default settings, a '/' in the pattern writes '-' and a ':' writes ':', so
        // dd/mm/yyyy gives 05-03-2024.
        QTest::newRow("short date") << "dd/mm/yyyy" << "05-03-2024";
        QTest::newRow("long time") << "hh:nn:ss" << "07:08:09";
        // mm right after hh is read as minutes; elsewhere mm is the month and nn the minutes.
        QTest::newRow("mm after hh is the minute") << "yyyy-mm-dd hh:mm:ss" << "2024-03-05 07:08:09";
        QTest::newRow("single letters") << "d/m/yy h:n:s" << "5-3-24 7:8:9";
        QTest::newRow("milliseconds") << "hh:nn:ss.zzz" << "07:08:09.045";
        // mmm writes the short English month name and mmmm the full one.
        QTest::newRow("month names") << "mmm mmmm" << "Mar March";
        // Pattern letters are read regardless of case.
        QTest::newRow("upper case letters") << "DD/MM/YYYY" << "05-03-2024";
        QTest::newRow("other characters kept") << "[yyyy] # hh" << "[2024] # 07";
    }
    void formatdatetime()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        // The 45 ms shows that zzz pads to three digits as 045.
        const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9, 45));
        QCOMPARE(::formatdatetime(pattern, moment, TFormatSettings()), text);
    }

    void separators()
    {
        TFormatSettings settings;
        settings.dateseparator = '.';
        settings.timeseparator = ',';
        const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
        QCOMPARE(::formatdatetime("dd/mm/yyyy hh:nn:ss", moment, settings),
                 QString("05.03.2024 07,08,09"));
        // Scanning uses the same separators as writing, so the text reads back to the same moment;
        // value_or turns a failed scan into an invalid QDateTime that will not compare equal.
        QCOMPARE(::scandatetime("05.03.2024 07,08,09", settings).value_or(QDateTime()), moment);
    }

    void scandatetime_data()
    {
        // Only the order of day, month and year in shortdateformat decides how the date part is
        // read; separators stay at their defaults.
        QTest::addColumn<QString>("shortdateformat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
        QTest::newRow("day month year") << "dd/mm/yyyy" << "05-03-2024 07:08:09" << moment;
        QTest::newRow("year month day") << "yyyy-mm-dd" << "2024-03-05 07:08:09" << moment;
        QTest::newRow("month day year") << "m/d/yyyy" << "3-5-2024 07:08:09" << moment;
        // Scanning is strict: with year first, 05 is not taken as a year. Two blanks, a sign or a
        // five-digit year also make the scan fail.
        QTest::newRow("order not matching") << "yyyy-mm-dd" << "05-03-2024 07:08:09" << QDateTime();
        QTest::newRow("two blanks") << "dd/mm/yyyy" << "05-03-2024  07:08:09" << QDateTime();
        QTest::newRow("sign") << "dd/mm/yyyy" << "+5-03-2024" << QDateTime();
        QTest::newRow("five-digit year") << "dd/mm/yyyy" << "05-03-20240" << QDateTime();
    }
    void scandatetime()
    {
        QFETCH(QString, shortdateformat);
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        TFormatSettings settings;
        settings.shortdateformat = shortdateformat;
        const std::optional<QDateTime> scanned = ::scandatetime(text, settings);
        // An invalid expected moment means the scan must return nothing.
        QCOMPARE(scanned.has_value(), moment.isValid());
        if (scanned)
            QCOMPARE(*scanned, moment);
    }
};

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
