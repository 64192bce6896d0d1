// CListBox: a list of text entries with item data (LBS_SORT keeps it sorted; LBS_MULTIPLESEL and
// LBS_EXTENDEDSEL allow several selected entries). With LBS_NOTIFY it sends LBN_SELCHANGE and LBN_DBLCLK
// for the user's actions. The horizontal extent is the scrollable width in pixels.
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

struct DialogControl;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);

    // Index of the new entry, or LB_ERR.
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    // The texts in their order from `index` on (-1: after the last), as InsertString one after the other
    // would place them, announced to the view as one insertion; the new count, or LB_ERR.
    int InsertStrings(int index, const std::vector<std::string>& texts);
    // The same, taking the texts over instead of copying them.
    int InsertStrings(int index, std::vector<std::string>&& texts);
    // Remaining count, or LB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    // Single-selection lists: the selected entry or LB_ERR; -1 clears the selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, std::string& text) const;
    std::string GetText(int index) const;
    // Every entry's text, in the list's order.
    std::vector<std::string> GetTexts() const;
    int GetTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int FindString(int startAfter, const std::string& prefix) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    int SelectString(int startAfter, const std::string& prefix);
    // Multiple-selection lists.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetHorizontalExtent() const;
    void SetHorizontalExtent(int pixels);
};
