#pragma once
#include "core/Prompter.h"

// The program's prompter: real message boxes.
class MessageBoxPrompter final : public Prompter
{
public:
    void message(const QString& text, const QString& caption, PromptIcon icon) override;
    bool question(const QString& text, const QString& caption, bool defaultYes) override;
};
