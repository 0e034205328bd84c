#pragma once
// Modal windows for tests: each showmodal shows the dialog without a modal loop, runs
// the next scripted step on it and returns the result the dialog was closed with.

#include <QDialog>

#include <deque>
#include <functional>

class ScriptedModal final {
public:
    using Step = std::function<void(QDialog &)>;

    ScriptedModal();   // installs itself
    ~ScriptedModal();  // restores the modal loop
    ScriptedModal(const ScriptedModal &) = delete;
    ScriptedModal &operator=(const ScriptedModal &) = delete;

    void then(Step step) { steps.push_back(std::move(step)); }

    int shown = 0;     // dialogs shown so far
    int leftopen = 0;  // dialogs still open after their step (then hidden, result as it was)

private:
    int run(QDialog &dialog);
    std::deque<Step> steps;
};
