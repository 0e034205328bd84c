/*
 * Maps codes 0 and 1 to their two texts through one helper, any other code to "err", and the
 * account lookup to a flag.
 */
#include "maincodes.h"

namespace {

void settwoway(qint32 code, const char *zero, const char *one, QString &text)
{
    text = QString::fromLatin1(code == 0 ? zero : code == 1 ? one : "err");
}

} // namespace

void oldnewcode(qint32 mode, QString &text) { settwoway(mode, "old", "new", text); }

void stdextcode(qint32 kind, QString &text) { settwoway(kind, "std", "ext", text); }

bool userexistsflag(qint32 lookup) { return lookup == 1; }
