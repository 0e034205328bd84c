// The connection window's host cache: the hosts tried are added to the cache file, and
// the cache panel lists the file in the memo and saves the memo's lines back.

#include "connect.h"

#include "colourmemo.h"
#include "connectcache.h"
#include "msgcatalog.h"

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

// A line with a brace, or longer than a host can be, is refused and the file stays as
// it was. The saved lines are the cache from now on, so the next host added keeps them.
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
