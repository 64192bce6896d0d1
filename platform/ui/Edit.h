// CEdit: a single-line or (ES_MULTILINE) multi-line edit control. Sends EN_CHANGE, EN_SETFOCUS and
// EN_KILLFOCUS to its parent.
#pragma once

#include "platform/ui/Wnd.h"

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

protected:
    void OnFocusChange(BOOL gained) override;
};
