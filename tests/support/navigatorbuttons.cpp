/*
 * Reads which buttons a navigator shows: the editing buttons by name in a fixed order, and whether
 * all four moves are visible.
 */
#include "navigatorbuttons.h"

using mv::NavigatorButton;

QStringList shownchanges(const mv::DbNavigator &navigator)
{
    QStringList visible;
    // This table's order sets the order of the result. For example, with only Delete and Edit
    // visible the result is {"delete", "edit"}.
    const std::pair<NavigatorButton, const char *> buttons[] = {
        {NavigatorButton::Insert, "insert"}, {NavigatorButton::Delete, "delete"}, {NavigatorButton::Edit, "edit"}};
    for (const auto &[button, name] : buttons)
        if (navigator.isbuttonvisible(button))
            visible << QLatin1String(name);
    return visible;
}

bool showsmoves(const mv::DbNavigator &navigator)
{
    for (NavigatorButton move : {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last})
        if (!navigator.isbuttonvisible(move))
            return false;
    return true;
}
