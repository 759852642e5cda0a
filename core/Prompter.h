#pragma once
// Every message box and Yes/No question of the program goes through the Prompter, so an
// offscreen test never blocks on a modal box: tests install a RecordingPrompter.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

enum class PromptIcon { None, Information, Warning, Error, Question };

class Prompter
{
public:
    virtual ~Prompter() = default;
    // A message with an OK button. An empty caption means the program's title.
    virtual void message(const QString& text, const QString& caption = {},
                         PromptIcon icon = PromptIcon::None) = 0;
    // A Yes/No question with the question icon; defaultYes chooses the default button.
    virtual bool question(const QString& text, const QString& caption, bool defaultYes) = 0;
};

// Records what would have been shown and answers questions from a queue (No when empty).
class RecordingPrompter final : public Prompter
{
public:
    struct Shown
    {
        QString text, caption;
        PromptIcon icon = PromptIcon::None;
        bool isQuestion = false;
        bool defaultYes = false;
    };
    std::deque<bool> answers;
    std::vector<Shown> shown;

    void message(const QString& text, const QString& caption, PromptIcon icon) override
    {
        shown.push_back({text, caption, icon, false, false});
    }
    bool question(const QString& text, const QString& caption, bool defaultYes) override
    {
        shown.push_back({text, caption, PromptIcon::Question, true, defaultYes});
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

Prompter& prompter();
// nullptr restores the default (which records and answers No); returns the prompter set before.
Prompter* setPrompter(Prompter* p);
