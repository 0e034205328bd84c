// The connection window's host cache: the hosts tried are added to the cache file, and
// the cache panel lists the file in the memo and saves the memo's lines back.

#include "connect.h"

#include "colourmemo.h"
#include "connectcache.h"

#include <QComboBox>
#include <QPushButton>

// A host already listed or cached is not written again; one the file cannot hold is
// still tried, but never written.
void Tconnectionform::bincacheinsert()
{
    const QString host = cbbhosts->currentText();
    if (host.isEmpty() || !cacheablehost(host) || items(*cbbhosts).contains(host) || bincache.contains(host))
        return;
    writehostcache(hostcachefile, bincache + QStringList{host});
    bincache << host;
}

void Tconnectionform::bincacheextract() { bincache = readhostcache(hostcachefile); }

// A line with a brace is refused and the file stays as it was. The saved lines are the
// cache from now on, so the next host added keeps them.
void Tconnectionform::bincachereform()
{
    QStringList lines;
    for (int line = 0; line < RichMemo1->linecount(); ++line)
        lines << RichMemo1->linetext(line);
    for (int line = 0; line < lines.size(); ++line) {
        if (!cacheablehost(lines[line])) {
            ShowColorString(QStringLiteral("cache not saved : a host may not hold \"{\" or \"}\" : line ")
                                + QString::number(line + 1),
                            linered);
            return;
        }
    }
    writehostcache(hostcachefile, lines);
    bincache = lines;
}

void Tconnectionform::btnclearClick()
{
    RichMemo1->clear();
    btnlist->setEnabled(true);
}

void Tconnectionform::btnlistClick()
{
    bincacheextract();
    for (const QString &host : bincache)
        RichMemo1->addline(host);
    btnsave->setEnabled(true);
}

void Tconnectionform::btnsaveClick() { bincachereform(); }
