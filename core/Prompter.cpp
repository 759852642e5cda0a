/*
 * Returns the installed prompter, or else a static RecordingPrompter that records everything and
 * answers No.
 */
#include "core/Prompter.h"
#include <utility>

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

Prompter* setPrompter(Prompter* p)
{
    return std::exchange(g_prompter, p);
}
