#pragma once
// What a window's navigator offers, as the tests of the rights compare it.

#include "dbnavigator.h"

#include <QStringList>

// "insert", "delete" and "edit" for those of the buttons shown, in that order.
QStringList shownchanges(const mv::DbNavigator &navigator);
// First, Prior, Next and Last are all shown.
bool showsmoves(const mv::DbNavigator &navigator);
