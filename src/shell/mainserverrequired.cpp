/*
 * Both tests share one check: the state text must be exactly "1", or message 1161 is shown and the
 * caller gets false.
 */
#include "mainserverrequired.h"

#include "dataaccess.h"
#include "dialogs.h"
#include "mainstates.h"
#include "msgcatalog.h"

namespace {

bool staterequired(const QString &state)
{
    if (state == QLatin1String("1"))
        return true;
    mv::showmessage(msgtext(1161));
    return false;
}

} // namespace

bool serverrequired() { return staterequired(serverstate); }

bool databaserequired() { return staterequired(databasestate); }
