#pragma once
// The settings' own messages, in the current language.

#include <QString>

// The file could not be written; the value in memory keeps its new value.
QString unwritablesettingsmessage(const QString &file, const QString &reason);
// No keyring took the MySQL password; nothing was saved.
QString passwordnotsavedmessage(const QString &file, const QString &reason);
