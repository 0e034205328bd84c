#pragma once
// Whether an account logs in on the sandbox server.

#include <QString>

// A login of its own with exactly that user and password.
bool canlogin(const QString &user, const QString &password);
