/*
 * Builds the settings' two messages in the current language: each passes its three translations to
 * inlanguage, then fills %1 with the file and %2 with the reason.
 */
#include "mainsettingsmessages.h"

#include "mainsettings.h"

namespace {

// Only "fr" and "de" are matched; any other currentlanguage, an empty one included, gets the
// English text.
QString inlanguage(const char *fr, const char *en, const char *de)
{
    if (currentlanguage == QLatin1String("fr"))
        return QString::fromUtf8(fr);
    if (currentlanguage == QLatin1String("de"))
        return QString::fromUtf8(de);
    return QString::fromUtf8(en);
}

} // namespace

// Both placeholders are filled in one pass, so a "%2" inside the file name stays as it is.
QString unwritablesettingsmessage(const QString &file, const QString &reason)
{
    return inlanguage(
               "Les paramètres n'ont pas pu être enregistrés dans le fichier \"%1\" (%2). "
               "La nouvelle valeur reste en vigueur jusqu'à la fin du programme.",
               "The settings could not be saved to the file \"%1\" (%2). "
               "The new value is used until the program ends.",
               "Die Einstellungen konnten nicht in die Datei \"%1\" geschrieben werden (%2). "
               "Der neue Wert gilt bis zum Ende des Programms.")
        .arg(file, reason);
}

// The text names %2 before %1; arg still maps the file to %1 and the reason to %2 by number, not
// by place.
QString passwordnotsavedmessage(const QString &file, const QString &reason)
{
    return inlanguage(
               "Seul le mot de passe MySQL n'a pas été enregistré : aucun trousseau de clés "
               "n'a répondu (%2). Les autres paramètres ont été enregistrés ; le mot de passe "
               "n'est jamais écrit en clair dans \"%1\".",
               "Only the MySQL password was not saved: no keyring answered (%2). The other "
               "settings were saved; the password is never written in clear into \"%1\".",
               "Nur das MySQL-Passwort wurde nicht gespeichert: kein Schlüsselbund hat "
               "geantwortet (%2). Die anderen Einstellungen wurden gespeichert; das Passwort "
               "wird nie im Klartext in \"%1\" geschrieben.")
        .arg(file, reason);
}
