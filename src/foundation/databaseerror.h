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
