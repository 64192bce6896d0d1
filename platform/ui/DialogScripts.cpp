/*
 * Keeps the ScriptedDialogs objects as a stack linked through m_previous: the newest is in force,
 * so they must be destroyed in reverse order of creation.
 */
#include "platform/ui/DialogScripts.h"

namespace {
ScriptedDialogs* g_scripts = nullptr;
} // namespace

ScriptedDialogs::ScriptedDialogs() : m_previous(g_scripts) {
    g_scripts = this;
}

ScriptedDialogs::~ScriptedDialogs() {
    g_scripts = m_previous;
}

bool ScriptedDialogs::Run(UINT id, CWnd& dialog) {
    opened.push_back(id);
    auto it = m_scripts.find(id);
    if (it == m_scripts.end() || it->second.empty()) {
        unscripted.push_back(id);
        return false;
    }
    // Taken off the queue before it runs, so a script that opens the same id again gets the next
    // one.
    DialogScript script = std::move(it->second.front());
    it->second.pop_front();
    script(dialog);
    return true;
}

ScriptedDialogs* GetDialogScripts() {
    return g_scripts;
}
