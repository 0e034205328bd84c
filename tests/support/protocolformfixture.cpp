/*
 * Puts the program's global protocol-form state at a known start for each test and back again
 * afterwards, and builds protocol windows by number. create sets protocolnumber and the current
 * test result before it builds the form; open then initialises the form, and show displays it.
 * openstore copies the shipped SQLite file into place and opens it. logged and messages drain the
 * log file and the dialogs for the test to check.
 */
#include "protocolformfixture.h"

#include "mainlog.h"
#include "mainresultcolors.h"
#include "mainsettings.h"
#include "sqliteaccess.h"
#include "testsformresult.h"

#include <QCheckBox>
#include <QFile>

void resetprotocolformstate()
{
    protocolnumber = 0;
    testunitselected = false;
    continuechecking = true;
    interfacetestmode = false;
    for (qint32 *counter : {&itestcountstd, &itestcountext, &itestcountproto, &itestcountedits,
                            &itestcountevent1, &itestcountevent2, &itestcountevent3,
                            &itestcountevent4, &itestcountevent5, &itestcountevent6,
                            &itestcountevent7, &itestcounttotal, &interfacetestruns})
        *counter = 0;
    graphs1 = 0;
    graphs2 = 0;
    delnullmeasures = false;
    lasts2text.clear();
    resetwindowclassflags();
    currenttestresult.reset();
    // The data module is deleted and the pointer cleared, so a later openstore starts a fresh one.
    delete DataModule2;
    DataModule2 = nullptr;
    resetsqliteaccessstate();
}

ProtocolFormFixture::ProtocolFormFixture()
{
    resetprotocolformstate();
    // Settings fixed here, English included, keep the texts the forms produce the same from test
    // to test.
    initdata->tolerance = 2.5f;
    initdata->interpretation = 1;
    initdata->language = QStringLiteral("en");
    initdata->verbose = true;
    currentlanguage = QStringLiteral("en");
    for (Tinterpretcolor *colour : {colorinrange, coloralert, colorproblem})
        colour->setall(colour->defaultcolor());
    openmainlog();
}

ProtocolFormFixture::~ProtocolFormFixture() { resetprotocolformstate(); }

std::unique_ptr<TForminterface> ProtocolFormFixture::create(int protocol)
{
    protocolnumber = protocol;
    // Pk99 uses speedcounts[1]; every other protocol indexes speedcounts by its own number, and
    // the result is in place before the form is built.
    replacecurrenttestresult(speedcounts[protocol == Pk99 ? 1 : protocol]);
    switch (protocol) {
    case 1:
    // Protocol 11 uses the first form.
    case 11: return std::make_unique<TProtoForm1>();
    case 2: return std::make_unique<TProtoForm2>();
    case 3: return std::make_unique<TProtoForm3>();
    case 4: return std::make_unique<TProtoForm4>();
    case 5: return std::make_unique<TProtoForm5>();
    case 6: return std::make_unique<TProtoForm6>();
    case 7: return std::make_unique<TProtoForm7>();
    case 8: return std::make_unique<TProtoForm8>();
    case 9: return std::make_unique<TProtoForm9>();
    case 10: return std::make_unique<TProtoForm10>();
    // qFatal ends the process, so an unknown number never returns a null form.
    default: qFatal("no protocol %d", protocol);
    }
}

std::unique_ptr<TForminterface> ProtocolFormFixture::open(int protocol)
{
    std::unique_ptr<TForminterface> form = create(protocol);
    forwindow(*form, [](auto &window) {
        window.initform(0, QStringLiteral("%"), QStringLiteral("cam"), QStringLiteral("%"),
                        QString(), QStringLiteral("%"), 3, 0);
    });
    return form;
}

std::unique_ptr<TForminterface> ProtocolFormFixture::show(int protocol)
{
    std::unique_ptr<TForminterface> form = open(protocol);
    form->show();
    form->ckbenable->setChecked(true);
    return form;
}

void ProtocolFormFixture::openstore()
{
    const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");
    // QFile::copy leaves an existing file in place. The copy is then given owner read and write so
    // that the store can be written.
    QFile::copy(shipped, TDataModule2::databasefilepath());
    QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
    DataModule2 = new TDataModule2;
    sqliteinuse = DataModule2->opensqlitedb() == 0;
    if (!sqliteinuse)
        qFatal("the local store does not open");
}

QStringList ProtocolFormFixture::logged()
{
    // The log is closed before reading and reopened after the file is deleted, so each call
    // returns only the lines written since the previous call.
    closemainlog();
    QFile file(QStringLiteral("mirevolanta_log.txt"));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    file.remove();
    openmainlog();
    return lines;
}

QStringList ProtocolFormFixture::messages()
{
    QStringList shown;
    for (const QString &text : dialogs.messages()) {
        // Messages 163, 164 and 223 are reported by number, for example #163, and any other by its
        // full text; a result of 0 from messagenumber means no match.
        const int number = messagenumber(text, {163, 164, 223});
        shown << (number ? "#" + QString::number(number) : text);
    }
    // Clearing shown makes the next call list only later dialogs.
    dialogs.shown.clear();
    return shown;
}

TForminterface *protocolwindowvariable(int protocol)
{
    TForminterface *variables[] = {protoform1intf, protoform2intf, protoform3intf,
                                   protoform4intf, protoform5intf, protoform6intf,
                                   protoform7intf, protoform8intf, protoform9intf,
                                   protoform10intf};
    // Protocol n maps to element n-1, so only protocols 1 to 10 have a variable.
    return variables[protocol - 1];
}

QLineEdit *editnamed(QWidget &form, const QString &name)
{
    auto *edit = form.findChild<QLineEdit *>(name);
    // A missing edit ends the run with the edit's name instead of returning null.
    if (!edit)
        qFatal("no edit %s", qPrintable(name));
    return edit;
}

QList<QLineEdit *> resultedits(TForminterface &form)
{
    QList<QLineEdit *> edits;
    forwindow(form, [&](auto &window) {
        for (const TResultgroup *group : window.resultgroups())
            edits += group->results;
    });
    return edits;
}

QStringList entries(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}
