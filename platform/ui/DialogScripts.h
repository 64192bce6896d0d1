// The seam that keeps tests off modal loops: while a ScriptedDialogs object exists, every modal dialog,
// property sheet and common dialog runs the next script queued for its id instead of waiting for the
// user. A script sets fields, presses buttons and ends the dialog; a dialog still open when its script
// returns, or opened with no script left, ends with IDCANCEL and is listed as unscripted.
#pragma once

#include "platform/base/Types.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

class CWnd;

// Ids under which the common dialogs look for scripts (they have no templates of their own).
inline constexpr UINT kColorDialogScriptId = 0xFFFF0001;
inline constexpr UINT kFileDialogScriptId = 0xFFFF0002;
inline constexpr UINT kSelectWindowScriptId = 0xFFFF0003;

using DialogScript = std::function<void(CWnd& dialog)>;

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void On(UINT id, DialogScript script) { m_scripts[id].push_back(std::move(script)); }
    // Runs the next script of the id on the open dialog; false when none is queued.
    bool Run(UINT id, CWnd& dialog);

    std::vector<UINT> opened;
    std::vector<UINT> unscripted;

private:
    std::map<UINT, std::deque<DialogScript>> m_scripts;
    ScriptedDialogs* m_previous;
};

// The scripts in force, or nullptr when dialogs run for a user.
ScriptedDialogs* GetDialogScripts();
