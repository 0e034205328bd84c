#include "mainserverrequired.h"

#include "dataaccess.h"
#include "dialogs.h"
#include "msgcatalog.h"

bool serverrequired()
{
    if (serverstate == QLatin1String("1"))
        return true;
    mv::showmessage(msgtext(1161));
    return false;
}
