#include "mainwindowfixture.h"

#include "formats.h"
#include "mainform.h"
#include "mainprogram.h"
#include "mainstate.h"
#include "mainstates.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>

MainWindowFixture::MainWindowFixture() : previousfolder(QDir::currentPath())
{
    resetmainwindowstate();
    QDir::setCurrent(runfolder.path());
}

MainWindowFixture::~MainWindowFixture()
{
    close();
    resetmainwindowstate();
    QDir::setCurrent(previousfolder);
}

QString MainWindowFixture::path(const QString &name) const { return runfolder.filePath(name); }

void MainWindowFixture::writefile(const QString &name, const QByteArray &content)
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray MainWindowFixture::filecontent(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void MainWindowFixture::create() { createprogram(); }

void MainWindowFixture::start()
{
    create();
    Mainform->show();
}

void MainWindowFixture::close()
{
    if (!Mainform)
        return;
    Mainform->close();
    freeprogram();
}

TMainform &MainWindowFixture::window() const { return *Mainform; }

void resetmainwindowstate()
{
    resetsettingsstate();
    formatsettings = TFormatSettings{};
    exemd5.clear();
    connformshown = false;
    iniloads = 0;
    timerticks = 0;
    databasestate.clear();
    interfacetestmode = false;
    itestcountstd = 0;
    itestcountext = 0;
    itestcountproto = 0;
}
