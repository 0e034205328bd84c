/*
 * Maps a rights score to privilege-level words, with thresholds at 1000, 100 and 10.
 */
#include "connectprivilegelabel.h"

void privilegelabel(int score, QString &result)
{
    if (score >= 1000)
        result = QStringLiteral("Global privileges");
    else if (score >= 100)
        result = QStringLiteral("Db privileges");
    else if (score >= 10)
        result = QStringLiteral("Table privileges");
}
