/*
 * Supplies the list-choice base dialog with query types and stored queries, and carries out its
 * buttons on the current area, type and selection, which are kept in base members. New, Edit, Copy
 * and Delete work on a local CQuery; New, Copy and Delete then adjust the list box directly
 * instead of refilling it. Run touches no query: it records the choice in m_result and closes the
 * dialog, and DoModal opens the result afterwards.
 */
#include "shell/QueryListDlg.h"

#include "core/EDIObSet.h"
#include "core/WaitCursor.h"
#include "editor/QueryEditSheet.h"
#include "objmgr/ListChoice.h"
#include "objmgr/Query.h"
#include "objmgr/QueryLists.h"
#include "platform/ui/ListBox.h"
#include "shell/ConfigAgent.h"
#include "shell/EDIApp.h"
#include "shell/QueryListAreas.h"
#include "shell/ShellDialogHost.h"

IMPLEMENT_SERIAL(CQueryListDlg, CListChoiceDlg, 0)

namespace {
constexpr UINT kListWindowFailed = 13541;
// The user's own queries and the built-in ones offered in lists.
constexpr int kListedQueries = queryListEditable | queryListBuiltIn;
// The values are matched to the members of Layout by position, so their order counts.
constexpr CListChoiceDlg::Layout kLayout = {CQueryListDlg::kTemplateId,
                                            CQueryListDlg::kAreaCombo,
                                            CQueryListDlg::kTypeList,
                                            CQueryListDlg::kQueryList,
                                            CQueryListDlg::kCloseButton,
                                            CQueryListDlg::kStateName,
                                            kQueryListAreas,
                                            "Qrylist",
                                            kListWindowFailed};
} // namespace

CQueryListDlg::CQueryListDlg(CWnd* parent) : CListChoiceDlg(kLayout, parent) {
    MapCommand(kNewButton, [this] { OnNew(); });
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapCommand(kCopyButton, [this] { OnCopy(); });
    MapCommand(kDeleteButton, [this] { OnDelete(); });
    MapCommand(kRunButton, [this] { OnRun(); });
}

INT_PTR CQueryListDlg::DoModal() {
    // The same object may be shown again. Without the reset, closing it after an earlier Run would
    // open that old result once more.
    m_result.reset();
    const INT_PTR result = CDialog::DoModal();
    // Run closed the dialog first: the result window loads (and may ask prompts) with no dialog left.
    if (m_result)
        if (CEDIApp* app = GetEDIApp())
            app->OpenQueryResult(m_result->system, m_result->queryName, m_result->queryType);
    return result;
}

void CQueryListDlg::AddAreaTypes(CListBox& types) {
    CConfigAgent* agent = GetShellDialogHost().agent;
    // The set belongs to the agent and goes back to it once the tabs have been copied into the
    // list. With no agent or no set the type list gets no entries.
    CEDIObSet* set = agent != nullptr ? agent->OpenListDocSet(m_strArea) : nullptr;
    if (set == nullptr)
        return;
    AddListWindowTabs(types, *set);
    agent->CloseRecordset(set);
}

void CQueryListDlg::AddItems(CListBox& items) {
    FillQueryListBox(m_nItemType, &items, kListedQueries);
}

void CQueryListDlg::OnNew() {
    // A query is made for one type, so there is nothing to create until a type is chosen.
    if (!m_bHasType)
        return;
    CQuery query(m_nItemType);
    // A query that leaves the editor without a name is not listed, because the other buttons find
    // a query by its name.
    if (query.Edit() && !query.GetName().empty())
        List(kQueryList)->AddString(query.GetName());
}

void CQueryListDlg::OnEdit() {
    std::string name;
    if (!SelectedItem(name))
        return;
    CQuery query(name, m_nItemType);
    query.Edit();
}

// The copy is a new, editable query even when the copied one is read-only.
void CQueryListDlg::OnCopy() {
    std::string name;
    if (!SelectedItem(name))
        return;
    CQuery query(name, m_nItemType);
    // The definition is loaded while the query still has its old name; with the name cleared first
    // there would be nothing to find it by.
    if (!query.Load())
        return;
    query.SetName("");
    query.SetFlags(CQuery::kEditable);
    // The sheet works on the local query through a pointer, so the query is declared first and
    // outlives it.
    CQueryEditSheet sheet(this, 0);
    sheet.SetQuery(&query);
    if (sheet.DoModal() != IDOK)
        return;
    query.Save();
    List(kQueryList)->AddString(query.GetName());
}

void CQueryListDlg::OnDelete() {
    std::string name;
    if (!SelectedItem(name))
        return;
    CQuery query(name, m_nItemType);
    // The entry stays in the list when the deletion fails, since the query is then still stored.
    if (query.Delete())
        RemoveSelectedItem();
}

void CQueryListDlg::OnRun() {
    CCaptureWaitCursor wait;
    std::string name;
    std::string system;
    const IMainFrameSettings* frame = GetShellDialogHost().mainFrame;
    // Without a selected query, a main frame or a selected system, m_result stays empty and the
    // dialog stays open.
    if (!SelectedItem(name) || frame == nullptr || !frame->GetSelectedProject(system))
        return;
    m_result = ResultToShow{system, name, m_nItemType};
    EndDialog(IDOK);
}
