// The connection window's host cache: the hosts tried are added to the cache file, and
// the cache panel lists the file in the memo and saves the memo's lines back.

#include "connect.h"

#include "colourmemo.h"
#include "connectcache.h"
#include "msgcatalog.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Why the hosts may not replace the cache file, with the text given for a full file;
// empty when they may.
QString cacherefusal(const QStringList &hosts, int fullfiletext)
{
    switch (hostcacheroom(hostcachefile, hosts)) {
    case HostCacheRoom::Full:
        return msgtext(fullfiletext);
    case HostCacheRoom::FileTooLarge:
        return msgtext(1398);
    case HostCacheRoom::Fits:
        break;
    }
    return {};
}

} // namespace

// A host already listed or cached is not written again; one the file cannot hold is
// still tried, but never written. A full file keeps the hosts it has.
void Tconnectionform::bincacheinsert()
{
    const QString host = cbbhosts->currentText();
    if (host.isEmpty() || !cacheablehost(host) || items(*cbbhosts).contains(host) || bincache.contains(host))
        return;
    const QStringList hosts = bincache + QStringList{host};
    if (const QString refusal = cacherefusal(hosts, 1397); !refusal.isEmpty()) {
        ShowColorString(refusal, lineblue);
        return;
    }
    writehostcache(hostcachefile, hosts);
    bincache << host;
}

void Tconnectionform::bincacheextract() { bincache = readhostcache(hostcachefile); }

// A line with a brace, or longer than a host can be, or more lines than the file can
// hold, are refused and the file stays as it was. The saved lines are the cache from
// now on, so the next host added keeps them.
void Tconnectionform::bincachereform()
{
    const QStringList lines = RichMemo1->lines();
    for (int line = 0; line < lines.size(); ++line) {
        if (!cacheablehost(lines[line])) {
            const QString refusal = lines[line].size() > hostlengthlimit
                                        ? msgtext(1396)
                                        : QStringLiteral("cache not saved : a host may not hold \"{\" or \"}\" : line ");
            ShowColorString(refusal + QString::number(line + 1), linered);
            return;
        }
    }
    if (const QString refusal = cacherefusal(lines, 1399); !refusal.isEmpty()) {
        ShowColorString(refusal, linered);
        return;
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
    RichMemo1->addlines(bincache);
    btnsave->setEnabled(true);
}

void Tconnectionform::btnsaveClick() { bincachereform(); }
