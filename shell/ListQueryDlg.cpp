#include "shell/ListQueryDlg.h"

#include "objmgr/Query.h"
#include "objmgr/QueryLists.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "shell/ListDocSection.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CListQueryDlg, CDialog)

namespace {
constexpr const char* kModule = "Ldoc";
constexpr UINT kNoColumnSelected = 13601;
// The stored queries offered for a tab: the user's own and the built-in ones.
constexpr int kOfferedQueries = queryListEditable | queryListBuiltIn;
} // namespace

CListQueryDlg::CListQueryDlg(CListDocSection& section, CWnd* parent)
    : CDialog(kTemplateId, parent), m_section(section), m_strQueryName(section.GetQuery()->GetName()),
      m_nObjectType(section.GetQuery()->GetObjectType()) {
    MapCommand(
        kQueryCombo, [this] { OnSelChangeQuery(); }, CBN_SELCHANGE);
    MapCommand(kMoveRight, [this] { Move(kAvailableList, kSelectedList, FALSE); });
    MapCommand(kMoveAllRight, [this] { Move(kAvailableList, kSelectedList, TRUE); });
    MapCommand(kMoveLeft, [this] { Move(kSelectedList, kAvailableList, FALSE); });
    MapCommand(kMoveAllLeft, [this] { Move(kSelectedList, kAvailableList, TRUE); });
}

CListBox* CListQueryDlg::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

BOOL CListQueryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CQuery& query = *m_section.GetQuery();
    SetDlgItemText(kTabCaption, m_section.GetCaption());
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kQueryCombo))) {
        FillQueryCombo(m_nObjectType, combo, kOfferedQueries);
        combo->SetCurSel(combo->FindStringExact(-1, m_strQueryName));
    }
    CListBox* available = List(kAvailableList);
    CListBox* selected = List(kSelectedList);
    if (available == nullptr || selected == nullptr)
        return TRUE;
    for (int column : m_section.GetChosenColumns())
        selected->AddString(query.GetColumnLabel(column));
    // Labels already chosen are not offered a second time.
    for (int column : query.GetSelectedColumns()) {
        const std::string label = query.GetColumnLabel(column);
        if (selected->FindStringExact(-1, label) < 0)
            available->AddString(label);
    }
    available->SetCurSel(0);
    selected->SetCurSel(0);
    UpdateButtons();
    return TRUE;
}

void CListQueryDlg::OnSelChangeQuery() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kQueryCombo));
    if (combo == nullptr || combo->GetCurSel() < 0)
        return;
    std::string name;
    combo->GetLBText(combo->GetCurSel(), name);
    if (name.empty() || name == m_strQueryName)
        return;
    CQuery candidate(name, m_nObjectType);
    if (!candidate.Load())
        return;
    m_strQueryName = name;
    CListBox* available = List(kAvailableList);
    CListBox* selected = List(kSelectedList);
    available->ResetContent();
    selected->ResetContent();
    for (int column : candidate.GetSelectedColumns())
        selected->AddString(candidate.GetColumnLabel(column));
    available->SetCurSel(0);
    selected->SetCurSel(0);
    UpdateButtons();
}

void CListQueryDlg::Move(int fromId, int toId, BOOL all) {
    CListBox* from = List(fromId);
    CListBox* to = List(toId);
    if (from == nullptr || to == nullptr)
        return;
    const int current = from->GetCurSel();
    const int first = all ? 0 : current;
    const int last = all ? from->GetCount() - 1 : current;
    if (first < 0)
        return;
    int target = to->GetCurSel() < 0 ? to->GetCount() : to->GetCurSel() + 1;
    for (int i = first; i <= last; ++i)
        to->InsertString(target++, from->GetText(i));
    for (int i = last; i >= first; --i)
        from->DeleteString(UINT(i));
    to->SetCurSel(target - 1);
    from->SetCurSel(std::min(first, from->GetCount() - 1));
    UpdateButtons();
}

void CListQueryDlg::UpdateButtons() {
    const BOOL leftHasEntries = List(kAvailableList)->GetCount() > 0;
    const BOOL rightHasEntries = List(kSelectedList)->GetCount() > 0;
    for (const auto& [id, enabled] : {std::pair{kMoveRight, leftHasEntries},
                                      {kMoveAllRight, leftHasEntries},
                                      {kMoveLeft, rightHasEntries},
                                      {kMoveAllLeft, rightHasEntries}})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enabled);
}

BOOL CListQueryDlg::ReplaceSectionQuery() {
    CQuery& old = *m_section.GetQuery();
    auto replacement = std::make_unique<CQuery>(m_strQueryName, old.GetObjectType());
    if (!replacement->Load())
        return FALSE;
    std::vector<int>& widths = replacement->GetColumnWidths();
    const std::vector<int>& oldWidths = old.GetColumnWidths();
    for (std::size_t column = 0; column < widths.size() && column < oldWidths.size(); ++column)
        widths[column] = oldWidths[column];
    m_section.SetQuery(std::move(replacement));
    return TRUE;
}

void CListQueryDlg::OnOK() {
    CListBox* selected = List(kSelectedList);
    // Nothing changes while the dialog stays open: the check comes before the query is replaced.
    if (selected == nullptr || selected->GetCount() == 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoColumnSelected);
        return;
    }
    if (m_strQueryName != m_section.GetQuery()->GetName() && !ReplaceSectionQuery())
        return;
    const CQuery& query = *m_section.GetQuery();
    std::vector<int>& chosen = m_section.GetChosenColumns();
    chosen.clear();
    for (int i = 0; i < selected->GetCount(); ++i) {
        const int column = query.FindColumnByLabel(selected->GetText(i));
        if (column >= 0)
            chosen.push_back(column);
    }
    EndDialog(IDOK);
}
