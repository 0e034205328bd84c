#pragma once
// One value asked in an input box until it is taken. Cancel gives up; a text that is
// not taken is answered by a Yes/No question whether to type it again.

#include "dialogs.h"

#include <QString>

#include <functional>
#include <optional>

struct TResumeQuestion {
    QString text;
    QString caption;  // empty: the program's name
    mv::MessageKind kind;
};

// Message 71 "Bad input! do you want to resume ?" in a box of that kind.
TResumeQuestion badinput(mv::MessageKind kind = mv::MessageKind::Warning);

// Nothing when the text is taken; otherwise the question to ask.
using TInputReader = std::function<std::optional<TResumeQuestion>(const QString &text)>;

// What the box opens with when it is asked again.
enum class TReopen { withtyped, withfirst };

// True once read takes a text; false on Cancel or No. text opens the first box and
// holds the text typed last.
bool askuntiltaken(const QString &caption, const QString &prompt, QString &text, TReopen reopen,
                   const TInputReader &read);
