// CSelectWindowDialog: the window system's list of all child windows of an MDI frame, which its Window
// menu's "More Windows..." opens when the menu lists no more than the first nine.
#pragma once

#include "platform/ui/CommonDialog.h"

#include <string>
#include <vector>

class CSelectWindowDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CSelectWindowDialog)

public:
    // The titles in list order; `current` is preselected.
    CSelectWindowDialog(std::vector<std::string> titles, int current, CWnd* parent);

    const std::vector<std::string>& GetTitles() const { return m_titles; }
    // The chosen window's place in the list.
    int GetSelection() const { return m_selection; }
    void SetSelection(int index) { m_selection = index; }

protected:
    BOOL RunPlatformDialog() override;
    UINT GetScriptId() const override;

private:
    std::vector<std::string> m_titles;
    int m_selection;
};
