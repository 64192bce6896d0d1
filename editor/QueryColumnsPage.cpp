/*
 * Shows the query's columns as two lists of labels, lets the mover shift labels between them, and
 * turns the selected list back into column numbers. OnInitDialog loads the page from the sheet's
 * query and sets the sheet's edit mode, which OnKillActive later reads to decide whether the name
 * must still be free. DoDataExchange writes name and columns into the query before OnKillActive
 * checks them, so the query object holds the entries even when the page refuses to be left. The
 * sheet needs its query before this page is initialised.
 */
#include "editor/QueryColumnsPage.h"

#include "core/EDIObSet.h"
#include "editor/QueryEditSheet.h"
#include "editor/QueryEditorMessages.h"
#include "objmgr/Query.h"
#include "objmgr/StoredQuerySet.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

#include <stdexcept>
#include <utility>

IMPLEMENT_DYNAMIC(CQueryColumnsPage, CPropertyPage)

namespace {
constexpr const char* kModule = "query";
constexpr int kAbortedPage = 3;
} // namespace

CQueryColumnsPage::CQueryColumnsPage(CQueryEditSheet& sheet) : CPropertyPage(kTemplateId), m_sheet(sheet) {
    // Each button is paired with the mover method it runs. The pointer is copied into the handler,
    // which is called long after this loop has ended.
    for (const auto& [id, move] : {std::pair{kMoveRight, &CListMover::MoveRight},
                                   {kMoveAllRight, &CListMover::MoveAllRight},
                                   {kMoveLeft, &CListMover::MoveLeft},
                                   {kMoveAllLeft, &CListMover::MoveAllLeft}})
        MapCommand(id, [this, move = move] { Move(move); });
    MapCommand(
        kAvailableList, [this] { Move(&CListMover::MoveRight); }, LBN_DBLCLK);
    MapCommand(
        kSelectedList, [this] { Move(&CListMover::MoveLeft); }, LBN_DBLCLK);
}

// Gives null both for a missing control and for one that is no list box, so callers need a single
// test.
CListBox* CQueryColumnsPage::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

// The buttons are refreshed after each move, because a move can empty one list or fill the other.
void CQueryColumnsPage::Move(BOOL (CListMover::*move)()) {
    (m_mover.*move)();
    m_mover.UpdateButtons();
}

BOOL CQueryColumnsPage::OnInitDialog() {
    try {
        CQuery& query = *m_sheet.GetQuery();
        CListBox* available = List(kAvailableList);
        CListBox* selected = List(kSelectedList);
        CWnd* nameEdit = GetDlgItem(kNameEdit);
        if (available == nullptr || selected == nullptr || nameEdit == nullptr)
            throw std::runtime_error("Columns page without its controls");
        // Every column of the table can be shown, whatever its type; the mover takes the shown ones out.
        for (int column = 0; column < query.GetColumnCount(); ++column)
            available->AddString(query.GetColumnLabel(column));
        // Labels go in by the query's own order of shown columns, which DoDataExchange reads back
        // from top to bottom.
        for (int column : query.GetSelectedColumns())
            selected->AddString(query.GetColumnLabel(column));
        m_strName = query.GetName();
        if (m_strName.empty()) {
            m_sheet.SetEditMode(CQueryEditSheet::modeNew);
        } else {
            // A stored query keeps its name.
            nameEdit->EnableWindow(FALSE);
            m_sheet.SetEditMode(query.GetFlags() != 0 ? CQueryEditSheet::modeReadOnly
                                                      : CQueryEditSheet::modeExisting);
        }
        // Must follow the two loops: with the lists still empty, the mover would have nothing to
        // take out.
        if (!m_mover.Init(this, kAvailableList, kSelectedList, kMoveRight, kMoveAllRight, kMoveLeft,
                          kMoveAllLeft, TRUE) ||
            !m_mover.UpdateButtons())
            throw std::runtime_error("Columns page without its mover's controls");
        CPropertyPage::OnInitDialog();
        // The sheet closes with its buttons only.
        m_sheet.ModifyStyle(WS_SYSMENU, 0);
        // Set last, so that after a failure above OnKillActive returns TRUE without reading the
        // controls.
        m_bInitialized = TRUE;
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        m_sheet.EndDialog(kAbortedPage);
    }
    return TRUE;
}

BOOL CQueryColumnsPage::OnSetActive() {
    CPropertyPage::OnSetActive();
    GotoDlgCtrl(GetDlgItem(kNameEdit));
    return TRUE;
}

void CQueryColumnsPage::DoDataExchange(CDataExchange* exchange) {
    DDX_Text(exchange, kNameEdit, m_strName);
    if (!exchange->m_bSaveAndValidate)
        return;
    CQuery& query = *m_sheet.GetQuery();
    CListBox* selected = List(kSelectedList);
    std::vector<int> columns;
    // List order becomes column order: labels of columns 3 and 0, in that order, give {3, 0}. A
    // label the query does not know yields a negative number and is left out.
    for (int i = 0; selected != nullptr && i < selected->GetCount(); ++i)
        if (const int column = query.FindColumnByLabel(selected->GetText(i)); column >= 0)
            columns.push_back(column);
    query.SetName(m_strName);
    query.SetSelectedColumns(std::move(columns));
}

BOOL CQueryColumnsPage::OnKillActive() {
    if (!m_bInitialized)
        return TRUE;
    // Comes before the checks, since it fills the name and the query's columns that they test.
    if (!UpdateData(TRUE))
        return FALSE;
    const CQuery& query = *m_sheet.GetQuery();
    // The limit counts characters, not bytes: 40 letters of two bytes each pass, 41 letters of one
    // byte do not.
    if (m_strName.empty() || utf8::CharCount(m_strName) > std::size_t(kMaxNameLength)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQueryNameLength, kMaxNameLength);
        return FALSE;
    }
    if (query.GetSelectedColumns().empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQueryWithoutColumn);
        return FALSE;
    }
    // A query that is already stored would find its own name in the lookup below.
    if (m_sheet.GetEditMode() != CQueryEditSheet::modeNew)
        return TRUE;
    const StoredQuerySet stored(query.GetObjectType(), m_strName);
    // Without a set the name cannot be shown to be free, so the page is not left.
    const CEDIObSet* set = stored.Get();
    if (set == nullptr)
        return FALSE;
    if (!set->IsEOF()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQueryNameDuplicate);
        return FALSE;
    }
    return TRUE;
}
