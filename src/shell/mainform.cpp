#include "mainform.h"

#include "clock.h"
#include "dataaccess.h"
#include "dialogs.h"
#include "eventguard.h"
#include "formats.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "mainstate.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "selftestpanel.h"
#include "sqliteaccess.h"
#include "utilities.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace {

const QSize picturesize(291, 183);
// Wide enough for panel 1, 0.4 of it, to hold "Connected to database : testmirevolantab",
// the database the build command creates, in each language; the French text is the
// longest and keeps a few pixels to spare.
const QSize defaultsize(780, 440);
const QList<int> panelwidths{120, 210, 100, 50};

QString filemd5(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

TMainform::TMainform(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Mirevolanta"));
    MainMenu1 = std::make_unique<TMainMenu>(*menuBar());
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    auto *client = new QWidget(this);
    setCentralWidget(client);
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->resize(picturesize);
    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, 1, 1);
    StatusBar = new mv::PanelStatusBar(panelwidths, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { mv::guarded([this] { Timer1Timer(); }); });
    bindcommands();
    resize(defaultsize);
    centreonscreen(*this);
    mv::guarded([this] { FormCreate(); });
    Timer1->start();
}

TMainform::~TMainform() { setselftestpanel({}); }

QAction *TMainform::menuitem(const QString &name) const { return MainMenu1->item(name); }

void TMainform::FormCreate()
{
    exemd5 = filemd5(QCoreApplication::applicationFilePath());
    conndatabases = new QStringList;
    conntables = new QStringList;
    mainpicture = new QImage;
    connformshown = false;
    // A picture that cannot be loaded stays empty.
    Q_INIT_RESOURCE(mainpictures);
    mainpicture->load(QStringLiteral(":/BITMAP1"));
    setselftestpanel([this](const QString &text) { StatusBar->setpaneltext(1, text); });
}

// The window is shown once per run; a show after a minimised state is no first show.
void TMainform::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (formshown || event->spontaneous())
        return;
    formshown = true;
    mv::guarded([this] { FormShow(); });
}

void TMainform::FormShow()
{
    formatsettings.dateseparator = QLatin1Char('-');
    formatsettings.timeseparator = QLatin1Char(':');
    formatsettings.decimalseparator = QLatin1Char('.');
    interfacetestmode = false;
    itestcountstd = 0;
    itestcountext = 0;
    itestcountproto = 0;
    createsettings();
    if (iniloads == 0) {
        readinitfile(*this);
        ++iniloads;
    }
    majdisconnectedmenus();
    initdata->setloading(false);
    changeinterface(currentlanguage);
    openlocalstore();
}

void TMainform::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    mv::guarded([this] { layoutmainform(); });
}

void TMainform::layoutmainform()
{
    const int w = Image1->width();
    const int h = Image1->height();
    // The client area holds the picture and the status bar below it.
    const int clientheight = centralWidget()->height() + StatusBar->height();
    Image1->move(qRound((width() - w) * 0.5), qRound((clientheight - StatusBar->height() - h) * 0.5));
    QPixmap canvas(w, h);
    QPainter painter(&canvas);
    painter.setPen(QColor(255, 0, 0));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.drawRect(1, 1, w - 3, h - 3);
    if (mainpicture && !mainpicture->isNull())
        painter.drawImage(QRect(2, 2, w - 4, h - 4), *mainpicture);
    painter.end();
    Image1->setPixmap(canvas);
    const double shares[] = {0.25, 0.4, 0.25, 0.1};
    for (int panel = 0; panel < StatusBar->panelcount(); ++panel)
        StatusBar->setpanelwidth(panel, qRound(width() * shares[panel]));
}

void TMainform::closeEvent(QCloseEvent *event)
{
    mv::guarded([this] { FormClose(); });
    event->accept();
}

// Without the store the protocol windows show and interpret values but record none.
void TMainform::openlocalstore()
{
    switch (DataModule2->opensqlitedb()) {
    case 0: sqliteinuse = true; break;
    case -99: mv::showmessage(msgtext(222)); sqliteinuse = false; break;
    case -9: mv::showmessage(msgtext(132)); sqliteinuse = false; break;
    case -1: mv::showmessage(msgtext(141)); sqliteinuse = false; break;
    default: break;
    }
}

void TMainform::FormClose()
{
    Timer1->stop();
    disconnectatclose();
    delete mainpicture;
    mainpicture = nullptr;
    delete conntables;
    conntables = nullptr;
    delete conndatabases;
    conndatabases = nullptr;
    if (initdata && initdata->verbose) {
        writemainlog(datetimetext(mv::now()) + QStringLiteral(" : arrêt du programme mirevolanta"), 0);
        writemainlog(QString(), 1);
    }
    freedatamodules();
    // Neither raises: nothing of the close is left undone.
    freesettings();
    closealllogs();
}

void TMainform::disconnectatclose()
{
    if (serverstate != QLatin1String("1"))
        return;
    try {
        if (mysql56)
            DataModule1->disconnect56();
        if (mysql57)
            DataModule1->disconnect57();
    } catch (...) {
    }
}

// Each module closes its connections as it goes; freeing raises nothing, so the
// second is always freed after the first.
void TMainform::freedatamodules()
{
    delete DataModule1;
    DataModule1 = nullptr;
    delete DataModule2;
    DataModule2 = nullptr;
}
