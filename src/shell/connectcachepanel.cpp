// The connection window's host cache: the hosts tried are added to the cache file, and
// the cache panel lists the file in the memo and saves the memo's lines back.

#include "connect.h"

#include "colourmemo.h"
#include "connectcache.h"
#include "msgcatalog.h"

#include <QComboBox>
#include <QPushButton>

#include <utility>

namespace {

struct CacheRefusal {
    HostCacheRoom room;
    QString text;  // empty when the hosts may replace the file
};

// Why the hosts may not replace the cache file, with the text given for a full file.
CacheRefusal cacherefusal(const QStringList &hosts, int fullfiletext)
{
    const HostCacheCheck check = hostcacheroom(hostcachefile, hosts);
    switch (check.room) {
    case HostCacheRoom::Full:
        return {check.room, msgtext(fullfiletext)};
    case HostCacheRoom::FileTooLarge:
        return {check.room, msgtext(1398)};
    case HostCacheRoom::FileUnreadable:
        return {check.room, msgtext(1400) + check.reason};
    case HostCacheRoom::Fits:
        break;
    }
    return {check.room, {}};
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
    if (const CacheRefusal refusal = cacherefusal(hosts, 1397); !refusal.text.isEmpty()) {
        // That the file cannot be read is told at the first host it keeps out, not at
        // every one after.
        if (refusal.room != HostCacheRoom::FileUnreadable || !std::exchange(unreadabletold, true))
            ShowColorString(refusal.text, lineblue);
        return;
    }
    writehostcache(hostcachefile, hosts);
    bincache << host;
}

void Tconnectionform::bincacheextract() { bincache = readhostcache(hostcachefile).hosts; }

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
    if (const CacheRefusal refusal = cacherefusal(lines, 1399); !refusal.text.isEmpty()) {
        ShowColorString(refusal.text, linered);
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
