#pragma once
// A database error that reaches the caller: the driver's error with its code.

#include "errors.h"

#include <QSqlError>

class EDatabaseError : public TProgramError {
public:
    explicit EDatabaseError(const QSqlError &error)
        : TProgramError("EDatabaseError", error.text()), error(error) {}
    const QSqlError error;
};

// "Erreur n° " + code + " : " + text, or the given text for an error without code.
inline QString databaseerrortext(const QString &code, const QString &text, const QString &withoutcode)
{
    return code.isEmpty() ? withoutcode : QStringLiteral("Erreur n° ") + code + QStringLiteral(" : ") + text;
}

inline QString databaseerrortext(const QSqlError &error, const QString &withoutcode)
{
    return databaseerrortext(error.nativeErrorCode(), error.text(), withoutcode);
}
