/*
 * Holds the prompter in use. Until one is set, or after null is set, every call goes to a
 * recording prompter that lives for the whole run.
 */
#include "app/Prompter.h"

namespace {
Prompter* g_prompter = nullptr;
}

Prompter& prompter()
{
    static RecordingPrompter fallback;
    return g_prompter ? *g_prompter : fallback;
}

void setPrompter(Prompter* p) { g_prompter = p; }
