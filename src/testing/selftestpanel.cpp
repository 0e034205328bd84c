/*
 * Keeps one process-wide writer; writing with none installed does nothing.
 */
#include "selftestpanel.h"

#include <utility>

namespace {
TPanelwriter panelwriter;
}

TPanelwriter setselftestpanel(TPanelwriter writer) { return std::exchange(panelwriter, std::move(writer)); }

void writeselftestpanel(const QString &text)
{
    if (panelwriter)
        panelwriter(text);
}
