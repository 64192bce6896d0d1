// The four mapping command editors: the regular one changes a command, group or comment as a whole; the
// special one changes a condition, qualification or MapTo with its keyword shown apart; each has a variant
// for new nodes with a Repeat button. They differ only in their row of one table.
#pragma once

#include "mapedit/MapDlgCmdEdit.h"

class CMapDlgCmdRegEdit : public CMapDlgCmdEdit {
    DECLARE_DYNAMIC(CMapDlgCmdRegEdit)

public:
    // 426 for commands and groups, 437 for comments.
    CMapDlgCmdRegEdit(UINT templateId, CWnd* owner);
};

class CMapDlgCmdRegEditNew : public CMapDlgCmdEdit {
    DECLARE_DYNAMIC(CMapDlgCmdRegEditNew)

public:
    // 431 for commands and groups, 438 for comments.
    CMapDlgCmdRegEditNew(UINT templateId, CWnd* owner);
};

class CMapDlgCmdSpcEdit : public CMapDlgCmdEdit {
    DECLARE_DYNAMIC(CMapDlgCmdSpcEdit)

public:
    explicit CMapDlgCmdSpcEdit(CWnd* owner);
};

class CMapDlgCmdSpcEditNew : public CMapDlgCmdEdit {
    DECLARE_DYNAMIC(CMapDlgCmdSpcEditNew)

public:
    explicit CMapDlgCmdSpcEditNew(CWnd* owner);
};

// The editor of a dialog id (426, 427, 430, 431, 437, 438), or nullptr for any other id.
CMapDlgCmdEdit* CreateMapCmdEditor(UINT templateId, CWnd* owner);
