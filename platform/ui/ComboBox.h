// CComboBox: simple, drop-down or drop-down-list combo box (CBS_SORT keeps the list sorted). Sends
// CBN_SELCHANGE when the user picks an entry and CBN_EDITCHANGE when the user types; CBN_DROPDOWN just before
// its list opens, which stays closed when the owner has taken the focus away meanwhile. The edit part of a
// simple or drop-down combo box is the combo box's child control kEditPartId, an edit of its own.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

struct DialogControl;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    static constexpr int kEditPartId = 1001;

    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);
    // A combo box outside a dialog; the rectangle's height is that of the dropped-down list.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // Index of the new entry, or CB_ERR.
    int AddString(const std::string& text);
    // The same entries as AddString one text after the other (a sorted box merges them in, equal texts keep
    // their order after the entries already listed), in few list operations; the new count, or CB_ERR.
    int AddStrings(const std::vector<std::string>& texts);
    // The same, taking the texts over instead of copying them.
    int AddStrings(std::vector<std::string>&& texts);
    int InsertString(int index, const std::string& text);
    // Remaining count, or CB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection; CB_ERR for an index out of range.
    int SetCurSel(int index);
    // CB_ERR for an index out of range.
    int GetLBText(int index, std::string& text) const;
    int GetLBTextLen(int index) const;
    // Every entry's text, in list order.
    std::vector<std::string> GetTexts() const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // First entry after `startAfter` (-1: from the top) that begins with the text, ignoring case.
    int FindString(int startAfter, const std::string& prefix) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    // FindString, then selects the entry; CB_ERR when none matches.
    int SelectString(int startAfter, const std::string& prefix);
    BOOL LimitText(int maxChars);
    // Opens or closes the drop-down list.
    void ShowDropDown(BOOL show = TRUE);

protected:
    void OnFocusChange(BOOL gained) override;
};
