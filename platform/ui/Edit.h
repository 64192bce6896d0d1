// CEdit: a single-line or (ES_MULTILINE) multi-line edit control. Sends EN_CHANGE, EN_SETFOCUS and
// EN_KILLFOCUS to its parent. Typing reaches the control's handler as messages first: WM_KEYDOWN for every
// key, then WM_CHAR for a typed character (its Unicode code point) and WM_PASTE for the paste key, so a
// handler can change or drop them before the edit's own handling (DefWindowProc) inserts or pastes.
// Selection positions count characters.
#pragma once

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/Wnd.h"

#include <vector>

struct DialogControl;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);

    // 0 restores the default limit.
    void LimitText(int maxChars = 0);
    void SetLimitText(UINT maxChars) { LimitText(int(maxChars)); }
    UINT GetLimitText() const;
    // (0, -1) selects everything, a start of -1 removes the selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void Clear();
    // The tab stops of a multi-line edit, in dialog units (a quarter of an average character) from its
    // left edge, in increasing order; past the last, stops follow every eight average characters. FALSE
    // for a single-line edit.
    BOOL SetTabStops(const std::vector<int>& dialogUnits);

    // The text the clipboard holds for pasting; FALSE when it holds no text.
    static BOOL GetClipboardText(std::string& text);
    // Gives the edit part that a composite control made itself (a combo box's) a handler of its own under
    // that control id, so it can be subclassed as a dialog item of the composite; the handler lives as
    // long as the edit.
    static void AdoptEditPart(QWidget* edit, int id);

protected:
    void OnFocusChange(BOOL gained) override;
    // WM_CHAR inserts the character in place of the selection; WM_PASTE, WM_CUT, WM_COPY and WM_CLEAR do
    // what the edit's own keys do.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Virtual key codes of the moving keys an edit reports with WM_KEYDOWN besides those of the accelerator
// tables (AcceleratorTemplate.h).
inline constexpr WORD VK_END = 0x23;
inline constexpr WORD VK_HOME = 0x24;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;

// The warning sound of a refused key (MB_* icon class as the sound's kind).
void MessageBeep(UINT type);
