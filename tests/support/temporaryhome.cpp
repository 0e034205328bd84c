/*
 * Sets HOME, and XDG_CONFIG_HOME as its "config" subfolder, into the temporary folder as soon as
 * that folder exists.
 */
#include "temporaryhome.h"

TemporaryHome::TemporaryHome(const QString &pattern) : folder(pattern)
{
    qputenv("HOME", folder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toUtf8());
}
