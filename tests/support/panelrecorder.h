#pragma once
// Records the texts the self-tests write into status panel 1 while it lives, and runs
// an action at each (the self-test then goes on with what the action changed). The
// writer it replaced is called after and put back at the end.

#include "selftestpanel.h"

#include <QStringList>

#include <functional>

class PanelRecorder {
public:
    PanelRecorder();
    ~PanelRecorder();
    PanelRecorder(const PanelRecorder &) = delete;
    PanelRecorder &operator=(const PanelRecorder &) = delete;

    QStringList texts;
    std::function<void(const QString &text)> onwrite;

private:
    TPanelwriter previous;
};
