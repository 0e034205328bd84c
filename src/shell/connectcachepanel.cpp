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

// Why the cache file was left as it is, with the text given for a full file; empty
// when it was not.
QString refusaltext(const HostCacheCheck &check, int fullfiletext)
{
    switch (check.room) {
    case HostCacheRoom::Full:
        return msgtext(fullfiletext);
    case HostCacheRoom::FileTooLarge:
        return msgtext(1398);
    case HostCacheRoom::FileUnreadable:
        return msgtext(1400) + check.reason;
    case HostCacheRoom::Fits:
        break;
    }
    return {};
}

} // namespace

void Tconnectionform::showcacherefusal(const HostCacheCheck &check, int fullfiletext, quint32 colour)
{
    if (const QString text = refusaltext(check, fullfiletext); !text.isEmpty())
        ShowColorString(text, colour);
}

// A file that cannot be taken is told once an opening, by the opening or by the first
// host it keeps out; a full one at every host it keeps out.
void Tconnectionform::tellcacherefusal(const HostCacheCheck &check)
{
    if (check.room == HostCacheRoom::FileTooLarge || check.room == HostCacheRoom::FileUnreadable) {
        if (toldcacherefusals.contains(check.room))
            return;
        toldcacherefusals << check.room;
    }
    showcacherefusal(check, 1397, lineblue);
}

// A host already listed, or held by the file as it is now, is not written again; one
// the file cannot hold is still tried, but never written. The host list stays as the
// opening made it.
void Tconnectionform::bincacheinsert()
{
    const QString host = cbbhosts->currentText();
    if (host.isEmpty() || !cacheablehost(host) || items(*cbbhosts).contains(host))
        return;
    const HostCacheAddition addition = addhostcache(hostcachefile, host);
    bincache = addition.hosts;
    tellcacherefusal(addition.check);
}

HostCacheCheck Tconnectionform::bincacheextract()
{
    HostCacheRead read = readhostcache(hostcachefile);
    bincache = std::move(read.hosts);
    return read.check;
}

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
    if (const HostCacheCheck check = hostcacheroom(hostcachefile, lines); check.room != HostCacheRoom::Fits) {
        showcacherefusal(check, 1399, linered);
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

// A file that cannot be taken lists nothing and says why, at every listing.
void Tconnectionform::btnlistClick()
{
    const HostCacheCheck check = bincacheextract();
    RichMemo1->addlines(bincache);
    showcacherefusal(check, 1397, lineblue);
    btnsave->setEnabled(true);
}

void Tconnectionform::btnsaveClick() { bincachereform(); }
