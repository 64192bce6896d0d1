// The user's steps in the running program that the standards pages' tests share: open a list window on a
// tab, run a list action on a row chosen by its leading key columns, look at controls, close an editor,
// read what the system's database holds, and type a transaction's usage rows.
#pragma once

#include "editor/EDIEditTabView.h"
#include "editor/EditGrid.h"
#include "objmgr/Query.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace stdapp {

inline constexpr const char* kSystem = "SYS1";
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

// The list window of the document on the tab; nullptr when it does not open.
inline CEDIListTabView* OpenList(RunningApp<CEDIApp>& app, const char* document, int tab) {
    if (!app.OpenListWindowForObject(kSystem, document))
        return nullptr;
    ui::ProcessPendingEvents();
    auto* view = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    if (view == nullptr || !view->SelectPage(tab))
        return nullptr;
    ui::ProcessPendingEvents();
    return view;
}

// Runs the list's action (on the row whose leading columns hold the keys, when any are given) and answers
// the editor that opens; nullptr when none does.
inline CEDIEditTabView* RunListAction(RunningApp<CEDIApp>& app, CEDIListTabView& list, int tab, int action,
                                      const std::vector<std::string>& keys = {}) {
    if (!keys.empty()) {
        list.ResetCurrentList();
        ui::ProcessPendingEvents();
        CQuery& query = *list.GetDocument()->GetSection()->GetQuery();
        int found = -1;
        for (int row = 0; row < query.GetRowCount() && found < 0; ++row) {
            bool matches = true;
            for (std::size_t k = 0; k < keys.size(); ++k)
                matches = matches && query.GetCellText(row, int(k)) == keys[k];
            if (matches)
                found = row;
        }
        if (found < 0)
            return nullptr;
        // A list read again keeps the rows chosen before: choose this one alone.
        auto& grid = list.GetListPage(tab)->GetGrid();
        grid.SelectRows(1, grid.GetRowCount(), FALSE);
        grid.SelectRows(found + 1, found + 1, TRUE);
    }
    list.RunAction(action);
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

inline void CloseEditor(CEDIEditTabView& editor) {
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

inline bool Enabled(CWnd& page, int id) {
    return page.GetDlgItem(id) != nullptr && page.GetDlgItem(id)->IsWindowEnabled();
}
inline bool Visible(CWnd& page, int id) {
    return page.GetDlgItem(id) != nullptr && page.GetDlgItem(id)->IsWindowVisible();
}

// The entries of a combo box, in list order.
inline std::vector<std::string> ComboEntries(CWnd& page, int id) {
    std::vector<std::string> entries;
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i) {
        std::string text;
        combo->GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}

// The user picks the entry of the combo box.
inline void Choose(CWnd& page, int comboId, const std::string& entry) {
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(comboId));
    ASSERT_NE(combo, nullptr) << comboId;
    ASSERT_GE(combo->FindStringExact(-1, entry), 0) << entry;
    combo->SetCurSel(combo->FindStringExact(-1, entry));
    page.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), 0);
    ui::ProcessPendingEvents();
}

// The boxes shown since the count given, then the new count.
inline std::vector<std::string> BoxesSince(RunningApp<CEDIApp>& app, std::size_t& seen) {
    const std::vector<std::string> all = app.BoxTexts();
    std::vector<std::string> fresh(all.begin() + std::ptrdiff_t(std::min(seen, all.size())), all.end());
    seen = all.size();
    return fresh;
}

// One row of a transaction's Details grid as the user types it: table, position, segment, loop id, loop
// repeat, loop level, and the requirement and maximum use when they are given.
struct TypedRow {
    const char* table;
    const char* position;
    const char* segment;
    const char* loopId;
    const char* loopRepeat;
    const char* level;
    const char* required = nullptr;
    const char* maxUse = nullptr;
};

inline void TypeRow(CEDIEditGrid& grid, int row, const TypedRow& typed) {
    const std::pair<int, const char*> cells[] = {
        {1, typed.table},  {2, typed.position}, {3, typed.segment},    {4, typed.required},
        {5, typed.maxUse}, {7, typed.loopId},   {8, typed.loopRepeat}, {10, typed.level}};
    for (const auto& [col, text] : cells)
        if (text != nullptr)
            ASSERT_TRUE(gridtest::TypeIntoCell(grid, row, col, text)) << row << "/" << col;
}

} // namespace stdapp
