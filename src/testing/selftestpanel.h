#pragma once
// Status panel 1 of the main window, where the self-tests tell their progress. The
// main window installs the writer; without one the texts go nowhere.

#include <QString>

#include <functional>

using TPanelwriter = std::function<void(const QString &text)>;

// Installs the writer (an empty one uninstalls) and gives back the one it replaces.
TPanelwriter setselftestpanel(TPanelwriter writer);
void writeselftestpanel(const QString &text);
