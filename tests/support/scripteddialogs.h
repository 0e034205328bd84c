#pragma once
// A dialog service for tests: records every text shown or asked and plays back
// scripted answers, so no test ever blocks on a modal box.

#include "dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>

class ScriptedDialogs final : public mv::DialogService {
public:
    ScriptedDialogs();  // installs itself
    ~ScriptedDialogs() override;  // restores the console service

    struct Shown {
        QString text;
        mv::MessageKind kind;
    };

    // Answers for the next questions and input boxes, in order. An input answer
    // of std::nullopt cancels the box.
    void answer(mv::DialogButton button) { questionanswers.push_back(button); }
    void answerinput(std::optional<QString> value) { inputanswers.push_back(std::move(value)); }

    // The step runs once, at the next message box, while the box would stand open.
    void whenshown(std::function<void()> step) { onshown = std::move(step); }

    QStringList messages() const;   // texts of message boxes, in order
    QStringList questions;          // texts of questions, in order
    QStringList questioncaptions;   // their captions (empty: the program's name)
    QList<mv::MessageKind> questionkinds;
    QStringList prompts;            // prompts of input boxes, in order
    QStringList inputcaptions;      // their captions
    QStringList inputtexts;         // the texts they opened with
    QList<bool> maskedprompts;      // whether each input box was masked
    QList<Shown> shown;
    int unanswered = 0;             // questions or inputs asked with no answer scripted
    void clear();

    void showmessage(const QString &text, mv::MessageKind kind) override;
    using mv::DialogService::question;
    mv::DialogButton question(const QString &text, const QList<mv::DialogButton> &buttons,
                              const QString &caption, mv::MessageKind kind) override;
    bool inputquery(const QString &caption, const QString &prompt, QString &value,
                    bool masked) override;

private:
    std::deque<mv::DialogButton> questionanswers;
    std::deque<std::optional<QString>> inputanswers;
    std::function<void()> onshown;
};

// The number among numbers whose catalogue text (current language) the text is; 0 for none.
int messagenumber(const QString &text, std::initializer_list<int> numbers);
