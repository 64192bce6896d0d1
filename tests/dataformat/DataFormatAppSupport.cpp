/*
 * Prepares a sample system for tests of the running program and drives its list and editor
 * windows. SetUp fills the database and closes it before a test starts the program. OpenListOnTab
 * then finds the page, SelectRows marks rows on it, and RunOnDictionary joins both with an action.
 * Pending events are processed after each step that changes a window, because the next step reads
 * the active view or page. Failures come back as null or false for the test to assert.
 */
#include "tests/dataformat/DataFormatAppSupport.h"

#include "dataformat/ADFDictionaryTabPageGeneral.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/shell/FreshSystem.h"
#include "tests/support/DataFormatFixture.h"

namespace dfapp {

TextRows StoredRows(const std::string& sql) {
    return SystemRows(kSystem, sql);
}

// Opens a connection of its own for each call, so it reads what is stored and not what the program
// holds in memory.
TextRows SystemRows(const std::string& system, const std::string& sql) {
    CDatabase db;
    db.OpenEx("DSN=" + system);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

void SampleSystemAppTest::SetUp() {
    const auto system = FreshSqliteSystem(kSystem);
    CDatabase& db = *system;
    DataFormatFixture fixture(db, "");
    fixture.WriteSample();
    AddRows(fixture, db);
    db.Close();
}

CView* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

// On success tab is the index of the page found; after a null result it must not be used.
CEDIListTabView* OpenListOnTab(CEDIApp& app, const std::string& listName, int objectType, int& tab) {
    if (!app.OpenListWindowForObject(kSystem, listName))
        return nullptr;
    ui::ProcessPendingEvents();
    auto* view = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    for (tab = 0; view != nullptr && tab < view->GetPageCount(); ++tab) {
        if (!view->SelectPage(tab))
            return nullptr;
        ui::ProcessPendingEvents();
        // The section's query belongs to the page shown, so each page has to be selected before
        // its object type can be compared.
        if (view->GetDocument()->GetSection()->GetQuery()->GetObjectType() == objectType)
            return view;
    }
    return nullptr;
}

bool SelectRows(CEDIListTabView& view, int tab, const std::vector<std::string>& names) {
    CQuery& query = *view.GetDocument()->GetSection()->GetQuery();
    auto& grid = view.GetListPage(tab)->GetGrid();
    // Clears the selection. Grid rows count from 1 and query rows from 0, so query row 0 is grid
    // row 1.
    grid.SelectRows(1, query.GetRowCount(), FALSE);
    std::size_t found = 0;
    for (int row = 0; row < query.GetRowCount(); ++row)
        for (const std::string& name : names)
            if (query.GetCellText(row, 0) == name || query.GetCellText(row, 1) == name) {
                grid.SelectRows(row + 1, row + 1, TRUE);
                ++found;
            }
    // A missing name leaves the count short, provided no name matches more than one row.
    return found == names.size();
}

CEDIEditTabView* RunOnDictionary(CEDIApp& app, int action, const std::string& name) {
    int tab = 0;
    CEDIListTabView* list = OpenListOnTab(app, "Data Formats", 400, tab);
    // A new dictionary needs no selected row, so the name is ignored for that action.
    if (list == nullptr || (action != CEDIObManager::actionNew && !SelectRows(*list, tab, {name})))
        return nullptr;
    list->RunAction(action);
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

CADFDictionaryTabPageGeneral* DictionaryPage(CEDIEditTabView& editor) {
    for (int i = 0; i < editor.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CADFDictionaryTabPageGeneral*>(editor.GetPage(i))) {
            editor.SelectPage(i);
            ui::ProcessPendingEvents();
            return page;
        }
    return nullptr;
}

} // namespace dfapp
