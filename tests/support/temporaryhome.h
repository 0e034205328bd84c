#pragma once
// A home folder of its own for a test: HOME and XDG_CONFIG_HOME point into a temporary
// folder, so Documents is its "Documents" (not there yet) and nothing reaches the
// user's own folders.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TemporaryHome {
public:
    explicit TemporaryHome(const QString &pattern = QDir::tempPath() + "/home-XXXXXX");
    QString documents() const { return folder.path() + "/Documents"; }

private:
    QTemporaryDir folder;
};
