#pragma once
// The words for a rights score.

#include <QString>

// 1000 or more "Global privileges", 100 to 999 "Db privileges", 10 to 99 "Table
// privileges"; any other score leaves result as it was.
void privilegelabel(int score, QString &result);
