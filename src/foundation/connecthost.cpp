/*
 * Removes a web-address scheme from the host text given for the database connection.
 */
#include "connecthost.h"

QString striphttp(const QString &text)
{
    if (text.contains(QLatin1String("http://")))
        return text.mid(7);
    if (text.contains(QLatin1String("https://")))
        return text.mid(8);
    return text;
}
