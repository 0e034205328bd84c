/*
 * Installs itself as the program's dialog service for its lifetime, records every box, question
 * and input query, and plays back queued answers. A question with none queued returns Cancel when
 * offered, else No; an input query with none returns false; both raise unanswered.
 */
#include "scripteddialogs.h"

#include "msgcatalog.h"

#include <utility>

ScriptedDialogs::ScriptedDialogs() { mv::setdialogs(this); }

ScriptedDialogs::~ScriptedDialogs() { mv::setdialogs(nullptr); }

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Shown &s : shown)
        texts << s.text;
    return texts;
}

void ScriptedDialogs::clear()
{
    shown.clear();
    questions.clear();
    questioncaptions.clear();
    questionkinds.clear();
    prompts.clear();
    inputcaptions.clear();
    inputtexts.clear();
    maskedprompts.clear();
    questionanswers.clear();
    inputanswers.clear();
    unanswered = 0;
}

void ScriptedDialogs::showmessage(const QString &text, mv::MessageKind kind)
{
    shown.append({text, kind});
    // exchange empties onshown before the step runs, so it runs once, and a box the step shows
    // doesn't run it again.
    if (const std::function<void()> step = std::exchange(onshown, {}))
        step();
}

mv::DialogButton ScriptedDialogs::question(const QString &text,
                                           const QList<mv::DialogButton> &buttons,
                                           const QString &caption, mv::MessageKind kind)
{
    questions << text;
    questioncaptions << caption;
    questionkinds << kind;
    if (questionanswers.empty()) {
        ++unanswered;
        // Scripts left short of answers never block: the unanswered count shows them.
        return buttons.contains(mv::DialogButton::Cancel) ? mv::DialogButton::Cancel
                                                          : mv::DialogButton::No;
    }
    mv::DialogButton button = questionanswers.front();
    questionanswers.pop_front();
    return button;
}

bool ScriptedDialogs::inputquery(const QString &caption, const QString &prompt, QString &value,
                                 bool masked)
{
    prompts << prompt;
    inputcaptions << caption;
    inputtexts << value;
    maskedprompts << masked;
    if (inputanswers.empty()) {
        ++unanswered;
        return false;
    }
    std::optional<QString> answer = inputanswers.front();
    inputanswers.pop_front();
    // A queued nullopt cancels the box: false, with value left as it was.
    if (!answer)
        return false;
    value = *answer;
    return true;
}

int messagenumber(const QString &text, std::initializer_list<int> numbers)
{
    // The first number in the order given whose text matches wins.
    for (int number : numbers)
        if (text == msgtext(number))
            return number;
    return 0;
}
