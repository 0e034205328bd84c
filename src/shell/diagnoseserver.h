#pragma once
// The diagnostic's look at the MySQL server of the settings: whether its port answers,
// and whether its version serves the settings' version mode.

#include <QString>

// The settings' host (without a web-address scheme) answers on the settings' port, or on
// 3306 when that is not a number, within two seconds; nothing is sent.
bool mysqlportanswers();
// A MariaDB server serves both modes; another serves the setting ("5.7") when its version
// begins with it and "." ("5.7.26-log" does, "5.5.7" does not for 5.7). An empty setting
// is served by none.
bool versionserves(const QString &serverversion, const QString &setting);
