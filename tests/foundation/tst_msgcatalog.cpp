// The message catalogue: its numbers and texts in the three languages, lookups, the
// built entries 147 and 216, and the decimal-point correction.

#include "msgcatalog.h"
#include "scripteddialogs.h"

#include <QRegularExpression>
#include <QtTest>
#include <utility>

namespace {

// One expected English entry; text is UTF-8 and is converted with QString::fromUtf8 when the test
// rows are built.
struct GivenText {
    int number;
    const char *text;
};

// The English texts as given, for every number whose text was not reworded for Linux
// (147 and 216 as they read without settings).
const GivenText givenenglish[] = {
    {1, "Last Name"},
    {2, "First Name"},
    {3, "Postcode"},
    {4, "Country"},
    {5, "City"},
    {6, "Number"},
    {7, "E-mail"},
    {8, "Telephone"},
    {9, "Street"},
    {10, "close"},
    {11, "cancel"},
    {12, "record"},
    {13, "Name"},
    {14, "Description"},
    {15, "Brand"},
    {16, "Model"},
    {17, "Variation"},
    {18, "Make year"},
    {19, "Serial num."},
    {20, "Shutter"},
    {21, "Number of times"},
    {22, "Lens model"},
    {23, "Maximal diaphragm values"},
    {24, "Sensitivity"},
    {25, "Body"},
    {26, "Lens"},
    {27, "Other"},
    {28, "Commands"},
    {29, "Focale"},
    {30, "Miscellanious"},
    {31, "Delete"},
    {32, "Add record"},
    {33, "Edit record"},
    {34, "Place"},
    {35, "Temperature"},
    {36, "Humidity"},
    {37, "Camera"},
    {38, "Tester"},
    {39, "Protocol"},
    {40, "General Data"},
    {41, "Specific Data"},
    {42, "Tests form"},
    {43, "Result string"},
    {44, "File"},
    {45, "Leave"},
    {46, "Database"},
    {47, "Owners"},
    {48, "Help"},
    {49, "In-line help"},
    {50, "About"},
    {51, "Language"},
    {52, "Settings"},
    {53, "Cameras"},
    {54, "Testers"},
    {55, "Offline tests"},
    {56, "Connection"},
    {57, "Deconnection"},
    {58, "Protocoles"},
    {59, "Tests with Data"},
    {60, "Offline tests Form"},
    {61, "Protocols checking 1"},
    {62, "Protocols checking 2"},
    {63, "Test Device"},
    {64, "The updates have not been recorded.  Do you want to quit and risk loss of data  ?"},
    {65, "Anomalies found : "},
    {66, " in the protocol form : "},
    {67, ", proceed ?"},
    {68, "Protocol  : "},
    {69, " :  NTR"},
    {70, "Assessment margin : "},
    {71, "Bad input! do you want to resume ?"},
    {72, "some fields are empty or too short : "},
    {73, " ; please fill them in"},
    {74, "Select a protocol please"},
    {75, "file \"testers.mvx\" not found : "},
    {77, "file \"cameras.mvx\" not found : "},
    {78, "Which assessment margin : "},
    {79, "input your assessment margin in percentage"},
    {80, "Protocole Checking"},
    {81, "Which protocol do you want to check (all=0) ?"},
    {82, "Bad parameter"},
    {83, "List of owners"},
    {84, "List of testers"},
    {85, "List of cameras"},
    {86, "List of protocols"},
    {87, "Connection to the database"},
    {88, "Input your password :"},
    {89, "Assessment margin"},
    {90, "English"},
    {91, "German"},
    {92, "French"},
    {93, "You must launch a new test if you want to record it and issue a test report"},
    {94, "Times values"},
    {95, "Min. acceptable (in ms)"},
    {96, "Max. acceptable (in ms)"},
    {97, "Results (in ms)"},
    {98, "Results (in sec.)"},
    {99, "edit"},
    {100, "close"},
    {101, "report"},
    {102, "result-str"},
    {103, "record"},
    {104, "new test"},
    {105, "result string"},
    {106, "Testers forms"},
    {107, "Camera"},
    {108, "Place"},
    {109, "Date"},
    {110, "Protocol-1 : Standard limite 300"},
    {111, "Protocol-2 : Standard limite 500"},
    {112, "Protocol-3 : Standard limite 1000"},
    {113, "Protocol-4 : Standard limite 1000 & supra 2 sec"},
    {114, "Protocol-5 : pre-apex limite 300"},
    {115, "Protocol-6 : pre-apex limite 1250"},
    {116, "Protocol-7 : Standard super extended"},
    {117, "Protocol-8 : Standard extended"},
    {118, "Protocol-9 : pre-apex type Fed-1, Leica II"},
    {119, "Protocol-10 : pre-apex super extended"},
    {130, "The test device input from the ini file \"mirevolanta.ini\" is not found in the \"test-devices.mvx\" file : please have this decrepancy solved ! "},
    {131, "The tester input from the ini file \"mirevolanta.ini\" is not found in the \"testers.mvx\" file : please have this decrepancy solved ! "},
    {132, "the local database \"dbmirevolanta.sqlite\" is not found in the program's directory : some functions will be disabled !"},
    {133, "Iolerance rate incorrect"},
    {134, "The tolerance rate must be between 0 and 10, start again ?"},
    {141, "The table newresults seems not to belong to the local database \"dbmirevolanta.sqlite\" : some functions will be disabled !"},
    {142, "Connection error to the  database : please check the servers"},
    {143, "Initialisation file : "},
    {144, "Error while connecting to the database with the initialisation parameters"},
    {145, "Connected to database : "},
    {146, "Connection parameters"},
    {147, "Connection "},
    {148, "Connection Mysql"},
    {149, "Data bases"},
    {150, "Tables"},
    {151, "Security of Mysql database"},
    {153, "the port must be an integer value"},
    {154, "connection to the base mirevolanta"},
    {155, "write in initialisation"},
    {156, "Cameras form"},
    {159, "the maximum number of characters is 20"},
    {160, "nothing to record"},
    {161, " ; test with database"},
    {162, " ; test without database"},
    {163, "For decimal values please use the point instead of the comma as decimal separator"},
    {164, "Invalid numerical value"},
    {165, "The file \"mirevolanta_report.lrf\" is missing in the program's directory"},
    {166, "The tests have been achieved and possible errors have been submitted"},
    {167, "Not enough connection parameters : please input sufficient data in the initialisation file or use the connection form"},
    {168, "You are about to delete the test : "},
    {169, "You are about to delete the owner : "},
    {170, "You are about to delete the camera : "},
    {171, "You are about to delete the tester : "},
    {172, "do you want to delete the camera : "},
    {173, " for the camera : "},
    {174, "The initialisation file has an incorrect interpretation value : must be between 0 or 1 (1 substitution value)"},
    {175, "Type "},
    {176, "Loging"},
    {177, "enable tests groups"},
    {178, "Mirevolanta : colors edition"},
    {179, "red"},
    {180, "green"},
    {181, "blue"},
    {182, "integer number (decimal or hexadecimal) :"},
    {183, "end"},
    {184, "alert"},
    {185, "problem"},
    {186, "in-range"},
    {187, "(hexadecimal numbers begin with $ or 0x)"},
    {188, "the maximum number for primary colors is 255"},
    {189, "Colors"},
    {190, "The values in these fields have the priority"},
    {191, "apply"},
    {192, "The test has successfully terminated"},
    {193, "The test has detected anomalies : "},
    {194, "Values and Results"},
    {196, "tables"},
    {197, "The tester input from the ini file \"mirevolanta.ini\" is not found in the table \"testers\" of the database \"mirevolanta\" : please have this decrepancy solved ! "},
    {198, "You must launch a test in order to get the results string"},
    {199, "no connection"},
    {200, "Rebuild the sqlite table"},
    {201, "Database and table structure"},
    {202, "Tests-data reproducing"},
    {203, "The result string is too long ; overstepping ="},
    {204, "If you confirm the chart will not be displayed in the reaport"},
    {205, "Chart of the test's results"},
    {206, " on "},
    {207, "Build the XY file"},
    {208, "XY file"},
    {209, "with the report"},
    {210, "Building of XY file"},
    {211, "Which is the test unit (\"testunit\" field of the sqlite table) ?"},
    {212, "XY file from tu."},
    {213, "No data found corresponding to this test unit : "},
    {214, "The creation of the XY file succeeded : "},
    {215, "An error occured in creating the XY  file"},
    {216, "The maximum speeds number is : 50"},
    {217, "Diagnostic of functions"},
    {218, "The focal cannot be negative, can be variable with this pattern : \"35-105\""},
    {219, "number of records"},
    {220, "The names in the file hereafter must be at least two characters long : "},
    {223, "programm error 1618 : "},
    {224, "some fields are empty or too short ; please fill them in : "},
    {225, "the owner is refered to in other tables of the database : he cannot be deleted "},
    {226, "the tester is refered to in other tables of the database : he cannot be deleted "},
    {227, "the camera is refered to in other tables of the database : it cannot be deleted "},
    {228, "Mirevolanta : functions diagnostic"},
    {229, "Functions"},
    {230, "Notes"},
    {231, "Chart"},
    {232, "diagnostic"},
    {233, "re-initialisation"},
    {234, "del. null"},
    {235, "An error occured trying to process your request : "},
    {236, "Keep up these test data"},
    {237, "do you want to delete the tester : "},
    {238, "do you want to delete the owner : "},
    {239, "Engine"},
    {240, "all Tables"},
    {241, "Table :"},
    {242, "(re)-build base \"mirevolanta\" in Mysql"},
    {243, "table created with success :"},
    {244, "error occured in creating table :"},
    {245, "all the tables have been created"},
    {246, "one or more tables could not be created or filled in"},
    {248, "The data should be recorded for reporting, close any way ?"},
    {249, "w/ exact results"},
    {250, "w/o results"},
    {251, "exact results except :"},
    {252, "Number beneath 10, please"},
    {253, "clean the results table"},
    {254, "Table Sqlite : administration"},
    {255, "Confirm please. A number of test units are going to be deleted : "},
    {256, "reminder : not taken in account in this case"},
    {257, "Chart with report"},
    {258, "Connection lost : "},
    {259, "Connect to server"},
    {260, "Log out from server"},
    {261, "retrieve the Mysql connection parameters from the initialisation file"},
    {262, "one or several connection parameters is not supplied (host,database,user)"},
    {263, "Even though all the conditions for running safely the programm are not checked, do you want to connect to the database ?"},
    {264, "Mysql : parameters for tables creation"},
    {265, "What is the Mysql database name for tables creation ? (new database that will be created)"},
    {266, "What is the Mysql database engine for tables creation ? (Innodb/MyIsam) "},
    {267, "Tables cannot be directly created in the Mirevolanta-Database"},
    {268, "mirevolanta users"},
    {269, "Create user with user privileges"},
    {270, "Create user with admin privileges"},
    {271, "Grant read privileges on \"Mysql grant tables\""},
    {272, "Revoque a user"},
    {273, "Rename a user"},
    {274, "List of mirevolanta users"},
    {275, ""},
    {300, "presence/accuracy of mirevolanta.ini (INI) "},
    {302, "presence of the template of the report file"},
    {304, "presence of the file \"protocoles.mvx\""},
    {305, "presence of the other mvx files"},
    {306, "test of the sqlite database structure"},
    {308, "test of the content of the file \"protocoles.mvx\""},
    {309, "What is the user name, please ?"},
    {310, "start of http service"},
    {311, "start of mysql service"},
    {313, "test of mysql version in INI with mysql database"},
    {314, "connection parameters to mysql in INI"},
    {315, "tests if sqlite and mysql tables are consistent"},
    {316, "test of structure of mysql database "},
    {317, "test of content of the table protocols in mysql"},
    {330, "the initialisation file is missing or not up to date : the programm will run with default options"},
    {331, "sqlite database is not available : no report possible"},
    {332, "the template for the report is missing : no report possible"},
    {335, "some mvx files are not available : access to the test forms or options may be refused"},
    {336, "the sqlite database structure is not up to date : possible errors"},
    {338, "the file \"protocoles.mvx\" is incomplete: some protocoles will be missing in unconnected modus"},
    {339, "     ----------     "},
    {340, "http service is not running : mysql database unavailable"},
    {341, "mysql service is not running : tests in connected modus unavailable"},
    {342, "mysql database unavailable from the programm mirevolanta"},
    {343, "mysql version in INI does not match the actual database : possible connection errors"},
    {344, "connection parameters in INI are invalid"},
    {345, "sqlite and mysql tables are not consistent for the test tables"},
    {346, "mysql tables structures are not up to date : possible programm errors"},
    {347, "the table protocole in mysql is incomplete : one or more test protocols will not be available"},
    {360, "the file mirevolanta.ini (INI) was found"},
    {362, "the template of the report file was found"},
    {364, "the file \"protocoles.mvx\" was found"},
    {365, "the other mvx files were found"},
    {366, "the sqlite structure of database seems up to date"},
    {368, "the content of the file \"protocoles.mvx\" is valid"},
    {370, "the http service is running"},
    {371, "the mysql service mysql is running"},
    {373, "the mysql version mysql in INI is valid"},
    {374, "automatic connection to mysql according to (INI) succeeded"},
    {375, "sqlite and mysql tests tables are consistent"},
    {376, "the structure of the mysql database is valid"},
    {377, "the content of the protocoles table in mysql is valid"},
    {378, "SQL command completed"},
    {1158, "the request cannot be sent"},
    {1159, "Modifications are auto-commited ;"},
    {1160, "Buttons record/cancel are ineffective on the database"},
    {1161, "You are not connected : request not submitted"},
    {1310, "Request on table mysql.user"},
    {1311, "User privileges on Mirevolanta"},
    {1312, "What is the host name (client computer), please (localhost or * are accepted)?"},
    {1313, "What is the mirevolanta database name, please ?"},
    {1314, "Database Error : access denied for user"},
    {1315, "Database Error ; Error code : "},
    {1316, "Grants requests ; mirevolanta"},
    {1317, "send"},
    {1318, "Host table is no more supplied in Mysql (version 5.6 and above)"},
    {1319, "The wildcard characters \"%\" and \"_\" are forbidden in the user name"},
    {1320, "The parts user and host must be enclosed between quotes, a pair for each part"},
    {1321, "The user field holds already a host part"},
    {1322, "The db field cannot be empty in the queries on the table TABLES_PRIV"},
    {1323, "The db field cannot have wildcard characters \"%\" or \"_\" in the queries on the table TABLES_PRIV"},
    {1324, "The table_name field cannot be empty in the queries on the table TABLES_PRIV"},
    {1325, "The table_name field cannot have wildcard characters \"%\" or \"_\" in the queries on the table TABLES_PRIV"},
    {1326, "Even if the table \"mysql.host\" exists it may no more be used (MariaDb>10.0 MySql>5.6)"},
    {1327, "Operation was canceled by the user"},
    {1328, "Operation successfully completed"},
    {1329, "The query has failed for undetermined reason"},
    {1330, "The queries have partly failed for undetermined reason ; (success quote :"},
    {1331, "The \"role\" field must have either \"user\" or \"admin\""},
    {1332, "Users on mirevolanta"},
    {1333, "Create normal mirevolanta user"},
    {1334, "Create super mirevolanta user"},
    {1335, "Grant limited privileges on mysql"},
    {1336, "Revoke mirevolanta user"},
    {1337, "List of mirevolanta users"},
    {1338, "This command revoke all privileges and then drop the user, "},
    {1339, "This not existing user cannot be dropped : "},
    {1340, "The program will check the presence of this user (user@host) : "},
    {1341, "enter the old name followed by \"-:-\" followed by the new name (without spaces) "},
    {1342, "The old user name does not exist or the new user name already exists : "},
    {1343, "The database name must derive from \"mirevolanta\", a prefix and a suffixe are accepted"},
    {1344, "The database name has been modified to comply with accepted names"},
    {1345, "The database name does not look like a recognised database for this program (the name must be based on \"mirevolanta\")"},
    {1346, "Don't forget please to use the appropriated  menu command to add select privileges on mysql grant tables for the user"},
    {1347, "Mirevolanta : User-Creation Form"},
    {1348, "Mirevolanta : Mysql-Privileges Form"},
    {1349, "Mirevolanta : User-Deletion Form"},
    {1350, "Mirevolanta : User Name changing Form"},
    {1351, "Privileges are not suffisant"},
    {1352, "Possible error cause : your current account do not have the \"grant\" privilege"},
    {1353, "Possible error cause : the \"admin mirevolanta\" account can only be modified with \"mysql level\" administrator account "},
    {1354, "No database of type \"mirevolanta\" is selected"},
    {1355, "Server Mysql version not retrieved"},
    {1356, "The following fields are tested wether they are empty or inconsistent : camera, tester, protocol, place, temperature, humidity, date"},
    {1357, "Unknown error number 1619"},
    {1358, "default protocol"},
    {1359, "default camera"},
    {1360, "default tester"},
    {1361, "The number of protocols in the table \"protocols\" is not valid : please restore the table \"protocols\" in order to keep the database coherent."},
    {1362, "One or more tables of the databank has an anomaly : the online modus is not available for new tests."},
    {1363, "not found"},
    {1364, "The initialisation file does not contain a valid \"mirevolanta\" databank name."},
    {1365, "unknown host name"},
    {1366, "clearing of memo"},
    {1367, "listing of file connect.buf"},
    {1368, "saving memo content into file connect.buf"},
};

// One expected pair of French and German texts for a number; both are UTF-8, like GivenText.
struct GivenTranslation {
    int number;
    const char *french;
    const char *german;
};

// The French and German texts as given: the built entries and those compared with
// stored data.
const GivenTranslation giventranslations[] = {
    {147, "Connection ", "Ankoppelung "},
    {216, "Le nombre maximal de vitesses est : 50", "Das Maximum an die Zeit-Anzahl ist : 50"},
    {275, "", ""},
    {1358, "protocole par défaut", "Default-Protokoll"},
    {1359, "caméra par défaut", "Default-Kamera"},
    {1360, "testeur par défaut", "Default-Tester"},
};

// The defined numbers, the same in every language.
const std::pair<int, int> definedranges[] = {
    {1, 119},    {130, 135},  {141, 156},  {159, 246},   {248, 275},
    {300, 302},  {304, 317},  {330, 332},  {334, 347},   {360, 362},
    {364, 368},  {370, 378},  {1158, 1161}, {1310, 1380}, {1390, 1400},
};

// The three codes the catalogue answers to, in lower case; the lookups show that other spellings
// are not accepted.
const QStringList languages{"fr", "en", "de"};

// Expands each inclusive range in order, e.g. {130, 135} adds the six numbers 130 to 135; all
// fifteen ranges give 394 numbers in ascending order, so the result can be compared directly with
// a scan that counts upwards.
QList<int> expectednumbers()
{
    QList<int> numbers;
    for (const auto &[first, last] : definedranges)
        for (int number = first; number <= last; ++number)
            numbers << number;
    return numbers;
}

bool isdefined(const QString &language, int number)
{
    // The sentinel starts with a control character no catalogue text begins with, so any change to
    // text means msg recognised the number; entry 275, which sets text to empty, still counts as
    // defined.
    const QString untouched = QStringLiteral("\u0001untouched");
    QString text = untouched;
    msg(language, number, text);
    return text != untouched;
}

QString leadingblanks(const QString &text)
{
    // Counts only U+0020 spaces, not tabs; e.g. " :  NTR" yields one leading blank.
    qsizetype count = 0;
    while (count < text.size() && text[count] == u' ')
        ++count;
    return text.left(count);
}

QString trailingblanks(const QString &text)
{
    qsizetype count = 0;
    // Scans backwards from the end; for an all-blank text the count reaches the full size, so the
    // leading and trailing blanks are both the whole text.
    while (count < text.size() && text[text.size() - 1 - count] == u' ')
        ++count;
    return text.right(count);
}

// The last character before trailing blanks, or "letter or digit" for any of those.
QString endmark(const QString &text)
{
    // The text without its trailing blanks; e.g. ", proceed ?" leaves ", proceed ?" and ends in
    // "?".
    const QString body = text.left(text.size() - trailingblanks(text).size());
    // An empty or all-blank text gives an empty mark, so entry 275 compares equal in every
    // language.
    if (body.isEmpty())
        return QString();
    const QChar last = body.back();
    // Letters and digits collapse to one mark, so a translation may end on another word but must
    // keep the same final punctuation; e.g. "Anomalies found : " gives ":" and "Connection " gives
    // the letter mark.
    return last.isLetterOrNumber() ? QStringLiteral("letter or digit") : QString(last);
}

// What a translation must keep as it is: quoted parts, file and table names
// ("mirevolanta.ini", "TABLES_PRIV"), version numbers and other numbers.
QStringList markers(const QString &text)
{
    // Built once because it is static. The alternatives, tried in order at each position, are a
    // quoted part, dotted words such as a file name or "5.6", a word containing an underscore, and
    // a standalone run of digits; because quotes come first, "\"testers.mvx\"" is kept whole and
    // not also as a dotted name.
    static const QRegularExpression pattern(
        QStringLiteral("\"[^\"]*\"|\\w+(?:\\.\\w+)+|\\b\\w*_\\w*\\b|\\b\\d+\\b"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured();
    // Sorting makes the order of the markers irrelevant, so a translation may move them but must
    // keep each one the same number of times.
    found.sort();
    return found;
}

} // namespace

class TestMsgcatalog : public QObject {
    Q_OBJECT
private:
    // Default-constructed again before each test; connectionentry points the global initdata at it
    // to supply a database name.
    TInitData settings;

    // Builds one row per defined number for French and for German, 788 rows named like "fr 147";
    // English is always the reference read inside the test.
    void settranslationrows()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("language");
        for (int number : expectednumbers())
            for (const QString language : {"fr", "de"})
                QTest::addRow("%s %d", qPrintable(language), number) << number << language;
    }

private slots:
    void init()
    {
        // Each test starts without settings and in French, so a database name or language left by
        // another test cannot change the lookups.
        initdata = nullptr;
        currentlanguage = QStringLiteral("fr");
        settings = TInitData();
    }
    void cleanup()
    {
        // Reset after each test, because initdata may still point at the settings member.
        initdata = nullptr;
        currentlanguage = QStringLiteral("fr");
    }

    void definednumbers_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language; onlyentry275isempty reuses these rows.
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void definednumbers()
    {
        QFETCH(QString, language);
        QList<int> defined;
        // The scan runs past both ends of the defined ranges and through every gap between them,
        // so a stray number anywhere in that span is caught.
        for (int number = -2; number <= 1500; ++number)
            if (isdefined(language, number))
                defined << number;
        // Numbers far outside the scanned span, including the extremes of a 16-bit signed value,
        // must also be unknown.
        for (int number : {2000, 32767, -32768})
            QVERIFY(!isdefined(language, number));
        // Equal only if every defined number is present, none is extra and the scan finds them in
        // ascending order.
        QCOMPARE(defined, expectednumbers());
        // Pins the count too, so a change to definedranges alone cannot make both sides agree on a
        // different set.
        QCOMPARE(defined.size(), 394);
    }

    // The put back's boxes and Delete's refusal name the command to press, and record
    // after it, by their buttons' captions.
    void namesthecommand_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("caption");
        // Pairs each message number with the entry whose caption it must name: 33, 32 and 31 read
        // "Edit record", "Add record" and "Delete" in English; the 12 rows cover four messages in
        // three languages.
        const std::pair<int, int> boxes[] = {{1375, 33}, {1376, 32}, {1377, 31}, {1380, 31}};
        for (const QString &language : languages)
            for (const auto &[number, caption] : boxes)
                QTest::addRow("%d %s", number, qPrintable(language)) << language << number << caption;
    }
    void namesthecommand()
    {
        QFETCH(QString, language);
        QFETCH(int, number);
        QFETCH(int, caption);
        const QString text = msgtext(number, language);
        // Each message must contain its caption and entry 12, the "record" caption; contains
        // compares substrings, so the caption must appear exactly as the catalogue spells it.
        for (int button : {caption, 12})
            QVERIFY2(text.contains(msgtext(button, language)), qPrintable(text + " / " + msgtext(button, language)));
        // The message must not contain either of the two other captions, so it names only one
        // command.
        for (int other : {31, 32, 33})
            if (other != caption)
                QVERIFY2(!text.contains(msgtext(other, language)), qPrintable(text + " / " + msgtext(other, language)));
    }

    void onlyentry275isempty_data() { definednumbers_data(); }
    // Across all 394 defined numbers, only 275 may be empty, and in every language.
    void onlyentry275isempty()
    {
        QFETCH(QString, language);
        for (int number : expectednumbers()) {
            const QString text = msgtext(number, language);
            // Equal booleans: an empty text is wrong for any other number, and a non-empty one is
            // wrong for 275.
            QVERIFY2(text.isEmpty() == (number == 275), qPrintable(QString::number(number)));
        }
    }

    void blanksasinenglish_data() { settranslationrows(); }
    void blanksasinenglish()
    {
        QFETCH(int, number);
        QFETCH(QString, language);
        // English is the reference; e.g. 66, " in the protocol form : ", requires exactly one
        // leading and one trailing space in French and German as well.
        const QString english = msgtext(number, "en");
        const QString translated = msgtext(number, language);
        // Counts must match exactly; a translation with two trailing spaces where English has one
        // fails.
        QCOMPARE(leadingblanks(translated), leadingblanks(english));
        QCOMPARE(trailingblanks(translated), trailingblanks(english));
    }

    void endpunctuationasinenglish_data() { settranslationrows(); }
    void endpunctuationasinenglish()
    {
        QFETCH(int, number);
        QFETCH(QString, language);
        // E.g. 71 ends with "?" in English, so its French and German texts must also end with "?"
        // before any trailing blanks.
        QCOMPARE(endmark(msgtext(number, language)), endmark(msgtext(number, "en")));
    }

    void markersasinenglish_data() { settranslationrows(); }
    void markersasinenglish()
    {
        QFETCH(int, number);
        QFETCH(QString, language);
        // Quoted names, dotted names, underscored names and numbers must survive translation
        // unchanged; e.g. 130 must quote the same two file names as English.
        QCOMPARE(markers(msgtext(number, language)), markers(msgtext(number, "en")));
    }

    void englishasgiven_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // One row per given English text, named by its number; numbers reworded for Linux are
        // absent and are checked by mendedtexts.
        for (const GivenText &given : givenenglish)
            QTest::addRow("%d", given.number) << given.number << QString::fromUtf8(given.text);
    }
    void englishasgiven()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        // Exact comparison, so the spelling and blanks in givenenglish are part of what the test
        // requires.
        QCOMPARE(msgtext(number, "en"), text);
    }

    void translationsasgiven_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        // Each given translation produces a French row and a German row, 12 rows for the six
        // entries.
        for (const GivenTranslation &given : giventranslations) {
            QTest::addRow("fr %d", given.number)
                << given.number << "fr" << QString::fromUtf8(given.french);
            QTest::addRow("de %d", given.number)
                << given.number << "de" << QString::fromUtf8(given.german);
        }
    }
    void translationsasgiven()
    {
        QFETCH(int, number);
        QFETCH(QString, language);
        QFETCH(QString, text);
        // Checks the built entries 147 and 216 with no settings, the empty 275, and the three
        // default names.
        QCOMPARE(msgtext(number, language), text);
    }

    // Texts reworded for Linux: what they no longer say and what they say instead, in
    // every language.
    void mendedtexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("present");
        // Any match of "dll" or "32/64" in any letter case fails the text.
        const QString windowsfiles = QStringLiteral("dll|32/64");
        // The first pattern is matched case-insensitively and must be absent; the second is
        // matched case-sensitively and must be present, so a backslash marks a literal dot or
        // parenthesis.
        QTest::newRow("76") << 76 << "protocols\\.mvx" << "\"protocoles.mvx\"";
        QTest::newRow("135") << 135 << "mirevolini" << "\"mirevolanta.ini\"";
        QTest::newRow("221") << 221 << "device\\.mvx" << "\"test-devices.mvx\"";
        // Requires a parenthesised pair: a run of non-blank characters, one space, then the
        // package name.
        QTest::newRow("222") << 222 << windowsfiles << "\\(\\S+ libqt6sql6-sqlite\\)";
        QTest::newRow("301") << 301 << windowsfiles << "\\(\\S+ libqt6sql6-sqlite\\)";
        QTest::newRow("307") << 307 << windowsfiles << "SQLite";
        QTest::newRow("312") << 312 << windowsfiles << "\\(\\S+ libqt6sql6-mysql\\)";
        // Requires the name unquoted and between spaces, unlike 76, which requires it in quotes.
        QTest::newRow("334") << 334 << "protocole\\.mvx" << " protocoles\\.mvx ";
        QTest::newRow("337") << 337 << windowsfiles << "SQLite";
        QTest::newRow("361") << 361 << windowsfiles << "\\(\\S+ libqt6sql6-sqlite\\)";
        QTest::newRow("367") << 367 << windowsfiles << "SQLite";
        QTest::newRow("372") << 372 << windowsfiles << "\\(\\S+ libqt6sql6-mysql\\)";
    }
    void mendedtexts()
    {
        QFETCH(int, number);
        QFETCH(QString, gone);
        QFETCH(QString, present);
        const QRegularExpression old(gone, QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression replacement(present);
        // Every language is checked, not only English, so a translation that keeps the old wording
        // fails.
        for (const QString &language : languages) {
            const QString text = msgtext(number, language);
            QVERIFY2(!old.match(text).hasMatch(), qPrintable(language + ": " + text));
            QVERIFY2(replacement.match(text).hasMatch(), qPrintable(language + ": " + text));
        }
    }

    // The password is kept in the system keyring, no more in the initialisation file.
    void credentialstore_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("store");
        // Regular expressions, so the parentheses are escaped; the German pattern accepts either
        // "dem" or "den" before the keyring.
        QTest::newRow("en") << "en" << "the protected credential store \\(the system keyring\\)";
        QTest::newRow("fr")
            << "fr" << "le magasin protégé des identifiants \\(le trousseau du système\\)";
        QTest::newRow("de")
            << "de" << "geschützten Zugangsdatenspeicher \\(de[mn] Schlüsselbund des Systems\\)";
    }
    void credentialstore()
    {
        QFETCH(QString, language);
        QFETCH(QString, store);
        const QRegularExpression storename(store);
        // Case-insensitive, so any word starting with "initiali" in any case fails the text,
        // whatever the language.
        const QRegularExpression inifile(QStringLiteral("initiali"),
                                         QRegularExpression::CaseInsensitiveOption);
        // Both 152 and 195 must name the store and must not mention the initialisation file.
        for (int number : {152, 195}) {
            const QString text = msgtext(number, language);
            QVERIFY2(storename.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!inifile.match(text).hasMatch(), qPrintable(text));
        }
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // Rows expecting "previous" require msg to leave its output untouched; the rest give the
        // text it must write.
        QTest::newRow("en 45") << "en" << 45 << "Leave";
        QTest::newRow("fr 45") << "fr" << 45 << "Quitter";
        QTest::newRow("de 45") << "de" << 45 << "beenden";
        QTest::newRow("de 1358") << "de" << 1358 << "Default-Protokoll";
        QTest::newRow("fr 1359") << "fr" << 1359 << "caméra par défaut";
        // 275 overwrites the output with an empty text instead of leaving it untouched.
        QTest::newRow("275 clears the text") << "de" << 275 << "";
        // The language must match exactly: upper case, an unknown code, an empty code and a
        // trailing blank are all rejected.
        QTest::newRow("upper-case EN") << "EN" << 45 << "previous";
        QTest::newRow("unknown it") << "it" << 45 << "previous";
        QTest::newRow("empty language") << "" << 45 << "previous";
        QTest::newRow("fr with blank") << "fr " << 45 << "previous";
        // Numbers outside the defined ranges, whether in a gap, beyond the last, zero or negative,
        // also leave the output untouched.
        QTest::newRow("fr 120") << "fr" << 120 << "previous";
        QTest::newRow("en 1410 past the last") << "en" << 1410 << "previous";
        QTest::newRow("de 247 in a gap") << "de" << 247 << "previous";
        QTest::newRow("en 1200 in a gap") << "en" << 1200 << "previous";
        QTest::newRow("en 0") << "en" << 0 << "previous";
        QTest::newRow("en -45") << "en" << -45 << "previous";
    }
    void lookups()
    {
        QFETCH(QString, language);
        QFETCH(int, number);
        QFETCH(QString, text);
        // Pre-filled so that a lookup that writes nothing can be told apart from one that writes
        // an empty text.
        QString result = QStringLiteral("previous");
        msg(language, number, result);
        QCOMPARE(result, text);
    }

    void langcode_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("code");
        // Only the three exact lower-case codes give a non-zero result; any other spelling, length
        // or surrounding blank gives 0.
        QTest::newRow("fr") << "fr" << 33;
        QTest::newRow("en") << "en" << 44;
        QTest::newRow("de") << "de" << 49;
        QTest::newRow("FR") << "FR" << 0;
        QTest::newRow("De") << "De" << 0;
        QTest::newRow("it") << "it" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("fra") << "fra" << 0;
        QTest::newRow(" en") << " en" << 0;
    }
    void langcode()
    {
        QFETCH(QString, language);
        QFETCH(int, code);
        // Converted to int so that QCOMPARE compares like types with the int column.
        QCOMPARE(int(::langcode(language)), code);
    }

    void connectionentry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withsettings");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("text");
        // Entry 147 is the language's "Connection " prefix followed by the database name from the
        // settings; an empty name leaves the prefix with its trailing blank.
        QTest::newRow("de") << "de" << true << "mirevolanta" << "Ankoppelung mirevolanta";
        QTest::newRow("en") << "en" << true << "mirevolanta_2" << "Connection mirevolanta_2";
        QTest::newRow("fr") << "fr" << true << "mirevolanta" << "Connection mirevolanta";
        QTest::newRow("no database name") << "de" << true << "" << "Ankoppelung ";
        // With initdata null, 147 is only the prefix, as listed in givenenglish and
        // giventranslations.
        QTest::newRow("no settings") << "en" << false << "" << "Connection ";
        QTest::newRow("no settings, de") << "de" << false << "" << "Ankoppelung ";
    }
    void connectionentry()
    {
        QFETCH(QString, language);
        QFETCH(bool, withsettings);
        QFETCH(QString, database);
        QFETCH(QString, text);
        // The name is stored before initdata is pointed at settings; the lookup reads it when msg
        // is called.
        settings.database = database;
        initdata = withsettings ? &settings : nullptr;
        QString result = QStringLiteral("previous");
        msg(language, 147, result);
        QCOMPARE(result, text);
    }

    void connectionentryfollowsthesettings()
    {
        initdata = &settings;
        settings.database = QStringLiteral("mirevolanta");
        // The same settings object is changed between two lookups and the second text follows it,
        // so 147 is rebuilt on each lookup rather than kept from the first.
        QCOMPARE(msgtext(147, "en"), QString("Connection mirevolanta"));
        settings.database = QStringLiteral("mirevolanta_test");
        QCOMPARE(msgtext(147, "en"), QString("Connection mirevolanta_test"));
    }

    void maximumspeedsentry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("fr") << "fr" << "Le nombre maximal de vitesses est : 50";
        QTest::newRow("en") << "en" << "The maximum speeds number is : 50";
        QTest::newRow("de") << "de" << "Das Maximum an die Zeit-Anzahl ist : 50";
    }
    void maximumspeedsentry()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        // 216 must end in 50 in each language, and the program-wide maximumspeeds must also be 50,
        // so the stated limit matches the value.
        QCOMPARE(msgtext(216, language), text);
        QCOMPARE(maximumspeeds, 50);
    }

    // Reuses the lookup rows to check the one-argument msgtext, which takes the language from
    // currentlanguage.
    void msgtextusesthecurrentlanguage_data() { lookups_data(); }
    void msgtextusesthecurrentlanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, number);
        QFETCH(QString, text);
        currentlanguage = language;
        // Where msg would leave its output untouched, msgtext must return an empty QString; e.g.
        // with currentlanguage "EN", number 45 gives an empty text.
        QCOMPARE(msgtext(number), text == "previous" ? QString() : text);
    }

    void decimalpoint_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<bool>("told");
        // Only the first comma becomes a point: "1,5,5" gives "1.5,5", and a point already present
        // does not stop the change, so "1.5,5" gives "1.5.5".
        QTest::newRow("comma") << "en" << "1,5" << "1.5" << true;
        QTest::newRow("first comma only") << "en" << "1,5,5" << "1.5,5" << true;
        QTest::newRow("point kept") << "fr" << "1.5" << "1.5" << false;
        QTest::newRow("point then comma") << "de" << "1.5,5" << "1.5.5" << true;
        QTest::newRow("comma alone") << "fr" << "," << "." << true;
        QTest::newRow("leading comma") << "de" << ",25" << ".25" << true;
        // Text without a comma is returned as typed, with no message, even if it is not a number.
        QTest::newRow("empty") << "en" << "" << "" << false;
        QTest::newRow("no number") << "de" << "abc" << "abc" << false;
    }
    void decimalpoint()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        QFETCH(bool, told);
        currentlanguage = language;
        // Created before the call so that the message boxes shown by decimalpoint are recorded
        // instead of displayed.
        ScriptedDialogs dialogs;
        QCOMPARE(::decimalpoint(typed), corrected);
        // Replacing a comma must show message 163 in the current language exactly once; no
        // replacement must show nothing.
        const QStringList expected = told ? QStringList{msgtext(163, language)} : QStringList();
        QCOMPARE(dialogs.messages(), expected);
        // The correction only informs the user and never asks a question.
        QVERIFY(dialogs.questions.isEmpty());
    }

    void decimalpointtellsinthecurrentlanguage()
    {
        currentlanguage = QStringLiteral("de");
        ScriptedDialogs dialogs;
        ::decimalpoint(QStringLiteral("2,5"));
        // Checks the German wording of 163 itself, not only that the shown text matches the
        // catalogue's text.
        QCOMPARE(dialogs.messages(),
                 QStringList{"Bitte verwenden Sie bei Dezimalwerten den Punkt statt des Kommas "
                             "als Dezimaltrennzeichen"});
    }
};

QTEST_GUILESS_MAIN(TestMsgcatalog)
#include "tst_msgcatalog.moc"
