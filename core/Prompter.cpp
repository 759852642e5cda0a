#include "core/Prompter.h"

namespace {
Prompter* g_prompter = nullptr;
}

Prompter& prompter()
{
    static RecordingPrompter fallback;
    if (g_prompter)
        return *g_prompter;
    return fallback;
}

void setPrompter(Prompter* p)
{
    g_prompter = p;
}
