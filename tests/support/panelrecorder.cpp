/*
 * Records each panel text, then passes it to the replaced writer and the action; the destructor
 * restores that writer.
 */
#include "panelrecorder.h"

PanelRecorder::PanelRecorder()
{
    previous = setselftestpanel([this](const QString &text) {
        texts << text;
        if (previous)
            previous(text);
        if (onwrite)
            onwrite(text);
    });
}

PanelRecorder::~PanelRecorder() { setselftestpanel(previous); }
