#pragma once
// The errors the foundation raises to its callers. Each carries the name of its kind,
// which the event guard shows with the text ("EConvertError : ...").

#include <QString>

#include <stdexcept>

class TProgramError : public std::runtime_error {
public:
    TProgramError(const char *classname, const QString &message)
        : std::runtime_error(message.toStdString()), kind(QString::fromLatin1(classname)),
          text(message)
    {
    }
    QString classname() const { return kind; }
    QString message() const { return text; }

private:
    QString kind;
    QString text;
};

// A text that does not convert to the value asked for.
class EConvertError : public TProgramError {
public:
    explicit EConvertError(const QString &message) : TProgramError("EConvertError", message) {}
};

// A file that cannot be opened, created or emptied.
class EInOutError : public TProgramError {
public:
    explicit EInOutError(const QString &message) : TProgramError("EInOutError", message) {}
};

// An index outside a list.
class EListError : public TProgramError {
public:
    explicit EListError(const QString &message) : TProgramError("EListError", message) {}
};
