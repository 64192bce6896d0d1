// What the partner tests that drive the running program share: the stored rows of the test system, the
// active view, a list window's tab with its first row clicked and an editor opened from it, and the ways a
// user works combo boxes, edits and dialogs.
#pragma once

#include "editor/EDIEditTabPage.h"
#include "editor/EDIEditTabView.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partnerapp {

constexpr const char* kSystem = "SYS1";
// The tabs of the "Trading Partner" list window.
constexpr int kPartnersTab = 0;
constexpr int kSendUsagesTab = 3;
constexpr int kReceiveUsagesTab = 4;
constexpr int kRulesTab = 5;
using TextRows = std::vector<std::vector<std::string>>;

inline TextRows StoredRows(const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

inline CView* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

inline void DropDown(CWnd& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_DROPDOWN), 0);
    ui::ProcessPendingEvents();
}

inline void Pick(CWnd& page, int id, const std::string& text) {
    auto& combo = dynamic_cast<CComboBox&>(*page.GetDlgItem(id));
    ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, text)), 0) << text;
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(&combo));
}

// Chooses the list's entry at the position, as the user picks it.
inline void ChooseAt(CWnd& page, int id, int position) {
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->SetCurSel(position), position);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

// The editor's page at the index, shown as the user clicks its tab.
inline CEDIEditTabPage* ShownPage(CEDIEditTabView& editor, int index) {
    if (!editor.SelectPage(index))
        return nullptr;
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabPage*>(editor.GetPage(index));
}

// Where the user types into a control: a combo box's edit part, or the edit itself.
inline CWnd& Typing(CWnd& owner, int id) {
    CWnd* control = owner.GetDlgItem(id);
    CWnd* editPart = control->GetDlgItem(CComboBox::kEditPartId);
    return editPart != nullptr ? *editPart : *control;
}

inline void Type(CWnd& window, int id, const std::string& text) {
    CWnd& edit = *window.GetDlgItem(id);
    edit.SetWindowText("");
    ui::TypeText(edit, text);
}

// The Trading Partner list window on the tab, its first row selected.
inline CEDIListTabView* ListOn(CEDIApp& app, int tab) {
    if (!app.OpenListWindowForObject(kSystem, "Trading Partner"))
        return nullptr;
    ui::ProcessPendingEvents();
    auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    if (list == nullptr || !list->SelectPage(tab))
        return nullptr;
    list->ResetCurrentList();
    ui::ProcessPendingEvents();
    // Reading the list again kept the earlier selection: the user clicks the first row.
    gridtest::Click(list->GetListPage(tab)->GetGrid(), 1, 1);
    ui::ProcessPendingEvents();
    return list;
}

// The editor of a new object, or of the first listed one, from the list window's tab.
inline CEDIEditTabView* EditorFrom(CEDIApp& app, int tab, int action) {
    CEDIListTabView* list = ListOn(app, tab);
    if (list == nullptr)
        return nullptr;
    list->RunAction(action);
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

inline bool PressOk(CWnd& dialog) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return static_cast<CDialog&>(dialog).IsDialogEnded();
}

} // namespace partnerapp
