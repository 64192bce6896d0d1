// The user's steps in the running program that the exchange and migration tests share: the Execution
// Status Window's lines, a grid's rows as texts, a file chosen in the file dialog, a login that connects as
// the user's does, a system chosen, an export/import file opened in its tree window with its groups opened
// and all its objects chosen, and the release-migration wizard answered for an export of one system's data
// and for an import into one system.
#pragma once

#include "editor/ListGrid.h"
#include "editor/TreeMessages.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/EDITreeView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/LoginDlg.h"
#include "shell/MainFrame.h"
#include "shell/MigRelWizPathPages.h"
#include "shell/MigRelWizSystemPages.h"
#include "shell/SelectSystemDlg.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace appsteps {

inline constexpr UINT kOpenImportFile = 32803;
inline constexpr UINT kImport = 32807;
inline constexpr UINT kReleaseMigration = 32837;

inline std::vector<std::string> StatusLines(CExecStatusDlg& status) {
    auto& list = dynamic_cast<CListBox&>(*status.GetDlgItem(CExecStatusDlg::kLineList));
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetText(i));
    return lines;
}

// The lines the status window shows from `from` on; none without a window.
inline std::vector<std::string> StatusLinesSince(CExecStatusDlg* status, std::size_t from) {
    if (status == nullptr)
        return {};
    const std::vector<std::string> lines = StatusLines(*status);
    return from < lines.size() ? std::vector<std::string>(lines.begin() + std::ptrdiff_t(from), lines.end())
                               : std::vector<std::string>{};
}

// The message service makes the program's own status window, as at start-up, and `status` follows it, so
// that the test can read its lines.
inline void WatchStatusWindow(CMessageLog& log, CExecStatusDlg*& status) {
    log.SetStatusWindowFactory([&status]() -> std::unique_ptr<IExecStatusWindow> {
        auto window = MakeExecStatusWindow();
        status = dynamic_cast<CExecStatusDlg*>(window.get());
        return window;
    });
}

// The text of every cell of each data row, joined by "|".
inline std::vector<std::string> GridRows(const CListGrid& grid) {
    std::vector<std::string> rows;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        std::string text;
        for (int col = 1; col <= grid.GetColCount(); ++col)
            text += grid.GetValueRowCol(row, col) + "|";
        rows.push_back(text);
    }
    return rows;
}

// The file dialog that opens next is answered with the path, as the user picks it.
inline void ChooseFile(ScriptedDialogs& scripts, const std::string& path) {
    scripts.On(kFileDialogScriptId, [path](CWnd& open) {
        auto& dialog = dynamic_cast<CFileDialog&>(open);
        dialog.SetPathName(path);
        dialog.EndDialog(IDOK);
    });
}

// The login dialog of a system opened while scripts are in force connects as it does for a user.
inline void LetLoginConnect(ScriptedDialogs& scripts) {
    scripts.On(CLoginDlg::kTemplateId, [](CWnd& login) { EXPECT_TRUE(guitest::RunUntilDialogEnds(login)); });
}

// The system chooser that opens next is answered with the system, as the user picks it.
inline void ChooseSystem(ScriptedDialogs& scripts, const std::string& system) {
    scripts.On(CSelectSystemDlg::kTemplateId, [system](CWnd& open) {
        auto& list = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
        list.SetCurSel(list.FindStringExact(-1, system));
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
}

inline std::vector<CTreeNodeInfo*> Children(CTree& tree, CTreeNodeInfo* node) {
    std::vector<CTreeNodeInfo*> children;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        children.push_back(child);
    return children;
}

inline CEDITreeView* ActiveTreeView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDITreeView*>(child->GetActiveView()) : nullptr;
}

// "Open Import File..." on the path; the tree view it opens, its groups opened.
inline CEDITreeView* OpenImportFile(CEDIApp& app, ScriptedDialogs& scripts, const std::string& path) {
    ChooseFile(scripts, path);
    app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenImportFile);
    ui::ProcessPendingEvents();
    CEDITreeView* view = ActiveTreeView(app);
    if (view != nullptr)
        for (CTreeNodeInfo* group : Children(view->GetTree(), view->GetTree().GetRootNode(0)))
            view->SendMessage(WM_TREE_LOADCHILDREN, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(group));
    return view;
}

// Every object of the open import file chosen, as the user clicks them one after another; the texts of
// their kinds.
inline std::vector<std::string> SelectEveryObject(CEDITreeView& view) {
    CTree& tree = view.GetTree();
    std::vector<std::string> kinds;
    for (CTreeNodeInfo* kind : Children(tree, tree.GetRootNode(0))) {
        kinds.push_back(kind->m_strText);
        for (CTreeNodeInfo* object : Children(tree, kind)) {
            tree.SetItemSelected(object->GetItem(), TRUE);
            view.SendMessage(WM_TREE_CLICKED, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(object));
        }
    }
    return kinds;
}

// The release-migration wizard's answers for an export of the system's customization and runtime data
// into the folder, as the user gives them.
inline void AnswerMigrationExport(CPropertySheet& wizard, const std::string& system,
                                  const std::string& folder) {
    wizard.PressButton(PSBTN_NEXT); // export
    wizard.PressButton(PSBTN_NEXT); // system data
    CPropertyPage& systems = *wizard.GetActivePage();
    auto* list = dynamic_cast<CListBox*>(systems.GetDlgItem(CMigRelWizExpSelectLDB::kSystemList));
    list->SetSel(list->FindStringExact(-1, system));
    systems.SendMessage(WM_COMMAND, (WPARAM(LBN_SELCHANGE) << 16) | CMigRelWizExpSelectLDB::kSystemList);
    wizard.PressButton(PSBTN_NEXT);
    wizard.GetActivePage()->GetDlgItem(2079)->SendMessage(BM_CLICK); // both parts
    wizard.PressButton(PSBTN_NEXT);
    wizard.GetActivePage()->GetDlgItem(CMigRelWizExpPath::kPathCombo)->SetWindowText(folder);
    wizard.PressButton(PSBTN_NEXT);
    EXPECT_EQ(wizard.GetActivePage()->GetTemplateId(), 339u);
    wizard.PressButton(PSBTN_FINISH);
}

// The same for an import of the folder's first system's data, both parts, into the receiving system.
inline void AnswerMigrationImport(CPropertySheet& wizard, const std::string& receiving,
                                  const std::string& folder) {
    wizard.GetActivePage()->GetDlgItem(2066)->SendMessage(BM_CLICK); // import
    wizard.PressButton(PSBTN_NEXT);
    wizard.PressButton(PSBTN_NEXT); // system data
    auto* list =
        dynamic_cast<CListBox*>(wizard.GetActivePage()->GetDlgItem(CMigRelWizImpSelectLDB::kSystemList));
    ASSERT_NE(list, nullptr) << wizard.GetActivePage()->GetTemplateId();
    list->SetCurSel(list->FindStringExact(-1, receiving));
    wizard.PressButton(PSBTN_NEXT);
    wizard.GetActivePage()->GetDlgItem(CMigRelWizImpPath::kPathCombo)->SetWindowText(folder);
    wizard.PressButton(PSBTN_NEXT);
    wizard.PressButton(PSBTN_NEXT); // the data source: the folder's only system
    wizard.GetActivePage()->GetDlgItem(2073)->SendMessage(BM_CLICK); // both parts
    wizard.PressButton(PSBTN_NEXT);
    EXPECT_EQ(wizard.GetActivePage()->GetTemplateId(), 334u);
    wizard.PressButton(PSBTN_FINISH);
}

} // namespace appsteps
