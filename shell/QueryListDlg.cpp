#include "shell/QueryListDlg.h"

#include "core/EDIObSet.h"
#include "core/WaitCursor.h"
#include "editor/QueryEditSheet.h"
#include "objmgr/ListChoice.h"
#include "objmgr/Query.h"
#include "objmgr/QueryLists.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"
#include "shell/ConfigAgent.h"
#include "shell/EDIApp.h"
#include "shell/QueryListAreas.h"
#include "shell/ShellDialogHost.h"

#include <stdexcept>

IMPLEMENT_SERIAL(CQueryListDlg, CDialog, 0)

namespace {
constexpr const char* kModule = "Qrylist";
constexpr UINT kListWindowFailed = 13541;
constexpr int kAbortedDialog = 3;
// The user's own queries and the built-in ones offered in lists.
constexpr int kListedQueries = queryListEditable | queryListBuiltIn;
} // namespace

CQueryListDlg::CQueryListDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
    MapCommand(
        kAreaCombo, [this] { OnAreaChanged(); }, CBN_SELCHANGE);
    MapCommand(
        kTypeList, [this] { OnTypeChanged(); }, LBN_SELCHANGE);
    MapCommand(
        kQueryList, [this] { RememberQuery(); }, LBN_SELCHANGE);
    MapCommand(
        kQueryList, [this] { OnEdit(); }, LBN_DBLCLK);
    MapCommand(kNewButton, [this] { OnNew(); });
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapCommand(kCopyButton, [this] { OnCopy(); });
    MapCommand(kDeleteButton, [this] { OnDelete(); });
    MapCommand(kRunButton, [this] { OnRun(); });
    MapCommand(kCloseButton, [this] { EndDialog(IDCANCEL); });
}

CQueryListDlg::~CQueryListDlg() {
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (!m_bRegistered || registry == nullptr)
        return;
    registry->SaveObjectState(this);
    registry->UnregisterObject(this);
}

void CQueryListDlg::Serialize(CArchive& ar) {
    SerializeListChoice(ar, kStateVersion, m_strArea, m_strType, m_strQueryName);
}

CListBox* CQueryListDlg::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

INT_PTR CQueryListDlg::DoModal() {
    m_result.reset();
    const INT_PTR result = CDialog::DoModal();
    // Run closed the dialog first: the result window loads (and may ask prompts) with no dialog left.
    if (m_result)
        if (CEDIApp* app = GetEDIApp())
            app->OpenQueryResult(m_result->system, m_result->queryName, m_result->queryType);
    return result;
}

BOOL CQueryListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL ready = FALSE;
    try {
        ready = SetUp();
    } catch (...) {
        ready = FALSE;
    }
    if (!ready) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kListWindowFailed);
        EndDialog(kAbortedDialog);
    }
    return TRUE;
}

BOOL CQueryListDlg::SetUp() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry();
        registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    auto* areas = dynamic_cast<CComboBox*>(GetDlgItem(kAreaCombo));
    if (areas == nullptr || List(kTypeList) == nullptr || List(kQueryList) == nullptr)
        return FALSE;
    for (const char* area : kQueryListAreas)
        areas->AddString(area);
    // The state names what was chosen last; the lists' own order decides where that is gone.
    const std::string type = m_strType;
    const std::string queryName = m_strQueryName;
    const int saved = areas->FindStringExact(-1, m_strArea);
    areas->SetCurSel(saved >= 0 ? saved : 0);
    std::string area;
    areas->GetLBText(areas->GetCurSel(), area);
    ChooseArea(area, type, queryName);
    CenterWindow();
    return TRUE;
}

void CQueryListDlg::ChooseArea(const std::string& area, const std::string& type,
                               const std::string& queryName) {
    if (area.empty())
        return;
    m_strArea = area;
    FillTypes(type, queryName);
}

// The query types of an area are the tabs of its list window.
void CQueryListDlg::FillTypes(const std::string& type, const std::string& queryName) {
    CListBox* types = List(kTypeList);
    types->ResetContent();
    CConfigAgent* agent = GetShellDialogHost().agent;
    CEDIObSet* set = agent != nullptr ? agent->OpenListDocSet(m_strArea) : nullptr;
    if (set != nullptr) {
        AddListWindowTabs(*types, *set);
        agent->CloseRecordset(set);
    }
    const int saved = types->FindStringExact(-1, type);
    types->SetCurSel(saved >= 0 ? saved : 0);
    m_bHasType = types->GetCurSel() >= 0;
    if (m_bHasType) {
        m_strType = types->GetText(types->GetCurSel());
        m_nQueryType = int(LOWORD(DWORD(types->GetItemData(types->GetCurSel()))));
    }
    FillQueries(queryName);
}

void CQueryListDlg::FillQueries(const std::string& queryName) {
    CListBox* queries = List(kQueryList);
    queries->ResetContent();
    if (m_bHasType) {
        FillQueryListBox(m_nQueryType, queries, kListedQueries);
        const int saved = queries->FindStringExact(-1, queryName);
        queries->SetCurSel(saved >= 0 ? saved : 0);
    }
    RememberQuery();
}

BOOL CQueryListDlg::SelectedQuery(std::string& name) {
    CListBox* queries = List(kQueryList);
    const int selected = queries != nullptr ? queries->GetCurSel() : -1;
    if (!m_bHasType || selected < 0)
        return FALSE;
    name = queries->GetText(selected);
    return TRUE;
}

void CQueryListDlg::RememberQuery() {
    std::string name;
    m_strQueryName = SelectedQuery(name) ? name : std::string();
}

void CQueryListDlg::OnAreaChanged() {
    auto* areas = dynamic_cast<CComboBox*>(GetDlgItem(kAreaCombo));
    if (areas == nullptr || areas->GetCurSel() < 0)
        return;
    std::string area;
    areas->GetLBText(areas->GetCurSel(), area);
    ChooseArea(area, "", "");
}

void CQueryListDlg::OnTypeChanged() {
    CListBox* types = List(kTypeList);
    const int selected = types->GetCurSel();
    m_bHasType = selected >= 0;
    if (m_bHasType) {
        m_strType = types->GetText(selected);
        m_nQueryType = int(LOWORD(DWORD(types->GetItemData(selected))));
    }
    FillQueries("");
}

void CQueryListDlg::OnNew() {
    if (!m_bHasType)
        return;
    CQuery query(m_nQueryType);
    if (query.Edit() && !query.GetName().empty())
        List(kQueryList)->AddString(query.GetName());
}

void CQueryListDlg::OnEdit() {
    std::string name;
    if (!SelectedQuery(name))
        return;
    CQuery query(name, m_nQueryType);
    query.Edit();
}

// The copy is a new, editable query even when the copied one is read-only.
void CQueryListDlg::OnCopy() {
    std::string name;
    if (!SelectedQuery(name))
        return;
    CQuery query(name, m_nQueryType);
    if (!query.Load())
        return;
    query.SetName("");
    query.SetFlags(CQuery::kEditable);
    CQueryEditSheet sheet(this, 0);
    sheet.SetQuery(&query);
    if (sheet.DoModal() != IDOK)
        return;
    query.Save();
    List(kQueryList)->AddString(query.GetName());
}

void CQueryListDlg::OnDelete() {
    std::string name;
    if (!SelectedQuery(name))
        return;
    CQuery query(name, m_nQueryType);
    if (!query.Delete())
        return;
    CListBox* queries = List(kQueryList);
    queries->DeleteString(UINT(queries->GetCurSel()));
    queries->SetCurSel(0);
    RememberQuery();
}

void CQueryListDlg::OnRun() {
    CCaptureWaitCursor wait;
    std::string name;
    std::string system;
    const IMainFrameSettings* frame = GetShellDialogHost().mainFrame;
    if (!SelectedQuery(name) || frame == nullptr || !frame->GetSelectedProject(system))
        return;
    m_result = ResultToShow{system, name, m_nQueryType};
    EndDialog(IDOK);
}
