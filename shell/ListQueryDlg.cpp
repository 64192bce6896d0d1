/*
 * Edits a tab's query and columns in the dialog's own controls and writes them to the section only
 * in OnOK. The constructor notes the section's query name and type, OnInitDialog fills the combo
 * and both lists, and picking another query refills the lists from a temporary query that is then
 * dropped. OnOK swaps the section's query if the name differs and turns the labels of the selected
 * list back into column numbers. The section must already hold a query and must outlive the
 * dialog.
 */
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
#include <string>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CListQueryDlg, CDialog)

namespace {
constexpr const char* kModule = "Ldoc";
constexpr UINT kNoColumnSelected = 13601;
// The stored queries offered for a tab: the user's own and the built-in ones.
constexpr int kOfferedQueries = queryListEditable | queryListBuiltIn;

// The first column of the label that is not chosen yet. Two columns may share a label (the dictionaries'
// two "Envelope Type" columns, the name and the kind): the first label picks the first of them, the second
// the other, as they stood in the list.
int UnchosenColumnOf(const CQuery& query, const std::string& label, const std::vector<int>& chosen) {
    // With the same label on columns 2 and 5, an empty chosen list gives 2; once 2 is in it, the
    // label gives 5, and a third call gives -1.
    for (int column = 0; column < query.GetColumnCount(); ++column)
        if (query.GetColumnLabel(column) == label &&
            std::find(chosen.begin(), chosen.end(), column) == chosen.end())
            return column;
    return -1;
}
} // namespace

CListQueryDlg::CListQueryDlg(CListDocSection& section, CWnd* parent)
    : CDialog(kTemplateId, parent), m_section(section), m_strQueryName(section.GetQuery()->GetName()),
      m_nObjectType(section.GetQuery()->GetObjectType()) {
    MapCommand(
        kQueryCombo, [this] { OnSelChangeQuery(); }, CBN_SELCHANGE);
    // Each button gets a mover method as a member pointer, copied into the handler because the
    // loop variable is gone by the time a button is pressed.
    for (const auto& [id, move] : {std::pair{kMoveRight, &CListMover::MoveRight},
                                   {kMoveAllRight, &CListMover::MoveAllRight},
                                   {kMoveLeft, &CListMover::MoveLeft},
                                   {kMoveAllLeft, &CListMover::MoveAllLeft}})
        MapCommand(id, [this, move = move] {
            (m_mover.*move)();
            m_mover.UpdateButtons();
        });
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
        // The -1 starts the search at the top. A name that is not offered gives -1 again, which
        // leaves the combo without a selection.
        combo->SetCurSel(combo->FindStringExact(-1, m_strQueryName));
    }
    CListBox* available = List(kAvailableList);
    CListBox* selected = List(kSelectedList);
    if (available == nullptr || selected == nullptr)
        return TRUE;
    for (int column : query.GetSelectedColumns())
        available->AddString(query.GetColumnLabel(column));
    for (int column : m_section.GetChosenColumns())
        selected->AddString(query.GetColumnLabel(column));
    // Labels already chosen leave the available list.
    m_mover.Init(this, kAvailableList, kSelectedList, kMoveRight, kMoveAllRight, kMoveLeft, kMoveAllLeft,
                 TRUE);
    m_mover.UpdateButtons();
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
    // A query that cannot be loaded leaves the noted name and both lists as they were.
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
    m_mover.UpdateButtons();
}

BOOL CListQueryDlg::ReplaceSectionQuery() {
    CQuery& old = *m_section.GetQuery();
    auto replacement = std::make_unique<CQuery>(m_strQueryName, old.GetObjectType());
    if (!replacement->Load())
        return FALSE;
    std::vector<int>& widths = replacement->GetColumnWidths();
    const std::vector<int>& oldWidths = old.GetColumnWidths();
    // Widths go over by column number up to the shorter list: with 8 old and 5 new widths, 0 to 4
    // are copied; with 5 old and 8 new, 5 to 7 keep what the query loaded.
    for (std::size_t column = 0; column < widths.size() && column < oldWidths.size(); ++column)
        widths[column] = oldWidths[column];
    // old and oldWidths refer to the query that is freed here, so the widths must be copied before
    // this.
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
    // Emptied before the loop because UnchosenColumnOf skips what chosen holds; old entries would
    // hide columns picked again.
    chosen.clear();
    for (int i = 0; i < selected->GetCount(); ++i) {
        const int column = UnchosenColumnOf(query, selected->GetText(i), chosen);
        if (column >= 0)
            chosen.push_back(column);
    }
    EndDialog(IDOK);
}
