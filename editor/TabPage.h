// CTabPage: the base of every page of a tab view, a child dialog made from a dialog template. Enter and
// Esc never close a page, and the view drives its data exchange, so creating a page exchanges no data.
// Keys pressed in a page reach the frames' accelerators first, so Ctrl+S saves from inside a page.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/PreTranslate.h"

class CComboBox;
class CTabView;

// One entry of a combo box filled from a table: its item data (a short code text) and its text.
struct ComboTableEntry {
    const char* data;
    const char* text;
};

class CTabPage : public CDialog, public CPreTranslateTarget {
    DECLARE_DYNCREATE(CTabPage)

public:
    static constexpr UINT kAddFailedMessage = 15912;
    static constexpr UINT kItemDataFailedMessage = 15913;

    // Creates the page as a hidden child of the view; FALSE when the window or its initialisation fails.
    virtual BOOL Create(UINT templateId, CTabView* view);
    BOOL OnInitDialog() override;
    // Nothing in context-help mode; else the page's frame and the frame around it translate first, then
    // the page's dialog navigation takes the keys.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

    CTabView* GetTabView() const { return m_pTabView; }
    void SetHelpID(UINT helpId) { m_nHelpId = helpId; }
    // The help id, or the template id when none was set.
    UINT GetHelpId() const { return m_nHelpId ? m_nHelpId : m_nIDTemplate; }
    // Asked before the user leaves the page for another tab.
    virtual BOOL CanLeavePage() { return TRUE; }

    // Adds the texts of a table ended by a null text, each with its code as item data; a failure reports
    // 15912 or 15913, ends the page with IDCANCEL and stops filling.
    void FillComboBox(CComboBox& combo, const ComboTableEntry* table);
    // The code of the selected item (of item 0 when nothing is selected); nullptr for an empty list.
    static const char* GetComboSelData(const CComboBox& combo);

protected:
    void OnDestroy() override;

private:
    UINT m_nHelpId = 0;
    CTabView* m_pTabView = nullptr; // not owned
};
