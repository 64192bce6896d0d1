/*
 * Shows a partner's links to contacts as grid lines and lets the user relink, add and delete them.
 * LoadPage reads the links into the table, gathers the names of all contacts and then hands the
 * table to the grid. The grid reports back through messages: a stored name cell goes to
 * OnCellStored and a new line to OnNewRow, and both check the name against the gathered list.
 * ReleasePage empties names, grid and table and drops the links pointer.
 */
#include "partner/TPContTabPage.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "partner/TpXRefCnDetRow.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTPContTabPage, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "Tpcontpg";
constexpr UINT kValueNotValid = 16091;
constexpr int kLinksRelation = 3;
constexpr int kAllContactsRelation = 4;
constexpr int kNicknameField = 0;
constexpr int kLinkPartnerField = 0;
constexpr int kLinkContactField = 1;
constexpr int kContactNameField = 0;
// The contact's details: shown, never edited in the grid.
constexpr int kFirstDetailItem = 1;
constexpr int kLastDetailItem = 12;
} // namespace

CTPContTabPage::CTPContTabPage() {
    MapCommand(kDeleteButton, [this] { m_grid.DeleteSelectedRows(); });
    m_grid.SetRowButtons(0, kDeleteButton);
    MapMessage(WM_EDITGRID_STORED,
               [this](WPARAM, LPARAM cell) { return OnCellStored(*reinterpret_cast<GridCellRef*>(cell)); });
    MapMessage(WM_EDITGRID_NEWROW,
               [this](WPARAM, LPARAM cell) { return OnNewRow(*reinterpret_cast<GridCellRef*>(cell)); });
    // The grid marks the rows deleted itself.
    MapMessage(WM_EDITGRID_DELETING, [](WPARAM, LPARAM) { return LRESULT(0); });
    // The contact-name column offers the names of all contacts.
    MapMessage(WM_EDITGRID_CHOICES, [this](WPARAM, LPARAM answer) {
        // The parameter works both ways: on entry the slot points to the cell asked about, on
        // return to the list of names. The list is a member, so the pointer outlives this handler.
        // For another column the slot is left alone and 0 is returned.
        auto** slot = reinterpret_cast<void**>(answer);
        const auto* cell = static_cast<const GridCellRef*>(*slot);
        if (cell == nullptr || cell->GetSecond() != CTpXRefCnDetRow::kContactNameItem)
            return LRESULT(0);
        *slot = &m_contactNames;
        return LRESULT(1);
    });
    MapMessage(WM_SIZE, [this](WPARAM type, LPARAM size) {
        m_grid.FitToParent(UINT(type), LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

BOOL CTPContTabPage::OnInitDialog() {
    // The chain stops at the first control that fails, but names and table are emptied in either
    // case.
    const BOOL ready = m_deleteButton.Attach(kDeleteButton, this, 0) && CEDIEditTabPage::OnInitDialog() &&
                       m_grid.AttachToDlgItem(kGrid, this, CEDIEditGrid::kFollowSize);
    m_contactNames.clear();
    m_table.DeleteAll();
    if (!ready)
        CloseEditorOnFailure();
    return ready;
}

BOOL CTPContTabPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr) {
        CloseEditorOnFailure();
        return FALSE;
    }
    std::vector<CEDIObRow*> links;
    if (!ReadChildRows(kLinksRelation, m_pLinks, links))
        return FALSE;
    if (!m_table.Load(links, m_pDocument->IsEditable())) {
        CloseEditorOnFailure();
        return FALSE;
    }
    m_contactNames.clear();
    if (!m_pRow->GetChildColumnValues(kAllContactsRelation, m_contactNames, kContactNameField,
                                      CEDIObject::opBrowse, TRUE, nullptr, nullptr))
        return FALSE;
    // The names are now the page's own strings, so the child object that supplied them is detached
    // and deleted at once. The links object has to stay, because OnNewRow creates rows through it.
    delete m_pRow->TakeChildObject(kAllContactsRelation);
    if (!m_grid.SetTable(m_pDocument, &m_table)) {
        CloseEditorOnFailure();
        return FALSE;
    }
    m_pObject->CloseSet();
    return TRUE;
}

BOOL CTPContTabPage::SavePage() {
    // A cell still being typed in belongs to the save.
    m_grid.TransferCurrentCell();
    return TRUE;
}

void CTPContTabPage::OnSaved(BOOL saved) {
    // After a failed save the grid is not reloaded, so the lines stay as the user left them.
    if (saved)
        m_grid.Reload(TRUE);
}

BOOL CTPContTabPage::ReleasePage() {
    m_contactNames.clear();
    // The grid gives up its lines before the table behind them is emptied.
    m_grid.ClearRows();
    m_table.DeleteAll();
    // The object is only borrowed, so it is not deleted here. With the pointer null, OnNewRow
    // cannot create a link until the next load.
    m_pLinks = nullptr;
    return TRUE;
}

void CTPContTabPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Only the direction towards the screen is handled; SavePage transfers the cell still being
    // typed.
    if (m_pRow != nullptr && !exchange->m_bSaveAndValidate)
        DDX_EDIEditGrid(exchange, kGrid, &m_table);
}

// Another contact name links another contact: its details replace the old ones. A name that names no
// stored contact is refused and the line keeps its contact: a link to nobody is never saved, and a typing
// slip costs no edits.
LRESULT CTPContTabPage::OnCellStored(const GridCellRef& cell) {
    // The other columns only show details, so storing a cell there changes no link.
    if (cell.GetCol() != CTpXRefCnDetRow::kContactNameItem)
        return 0;
    auto* line = dynamic_cast<CTpXRefCnDetRow*>(m_table.GetRowAt(cell.GetRow()));
    if (line == nullptr) {
        CloseEditorOnFailure();
        return 0;
    }
    const std::string* typed = line->GetCellText(CTpXRefCnDetRow::kContactNameItem);
    if (typed != nullptr && !IsContactName(*typed)) {
        // If "SALSE" is typed over "SALES", the details object still belongs to "SALES", so its
        // name field supplies the text that is put back into the cell.
        RefuseName(*typed);
        // The details still shown are those of the contact linked before.
        const std::string linked = CtlFieldText(line->GetObject(kFirstDetailItem), kContactNameField);
        line->SetCellText(CTpXRefCnDetRow::kContactNameItem, linked, FALSE, TRUE);
    }
    // This also runs after a refused name: the cell then holds the former name again, and the same
    // contact is read.
    if (!line->ReadContact()) {
        CloseEditorOnFailure();
        return 0;
    }
    return 1;
}

BOOL CTPContTabPage::IsContactName(const std::string& name) const {
    // The comparison is exact, case and blanks included. A contact stored after the page was
    // loaded is unknown until the next load.
    return std::find(m_contactNames.begin(), m_contactNames.end(), name) != m_contactNames.end();
}

void CTPContTabPage::RefuseName(const std::string& name) {
    const std::string field =
        m_pLinks != nullptr ? m_pLinks->GetFieldCaption(kLinkContactField) : std::string();
    GetMessageLog().ReportMessage(kModule, __LINE__, kValueNotValid, name, field);
}

LRESULT CTPContTabPage::OnNewRow(GridCellRef& cell) {
    // A new line is begun by naming a stored contact; another name makes no line.
    const std::string typed = m_grid.GetCurrentCellText();
    if (!IsContactName(typed)) {
        RefuseName(typed);
        return 0;
    }
    CEDIObRow* link = nullptr;
    if (m_pLinks == nullptr || !m_pLinks->CreateNewRow(link, TRUE)) {
        CloseEditorOnFailure();
        return 0;
    }
    const std::string nickname = CtlFieldText(m_pRow, kNicknameField);
    // A refused nickname gives -1 without calling AddLink. With a negative index the link belongs
    // to no line, so it is deleted here.
    const int index =
        link->SetValue(kLinkPartnerField, tcText, &nickname, FALSE, TRUE) ? m_table.AddLink(link, TRUE) : -1;
    if (index < 0) {
        delete link;
        CloseEditorOnFailure();
        return 0;
    }
    // Tells the grid which table line the typed cell now belongs to.
    cell.SetRow(index);
    return 1;
}

void CTPContTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // Items 1 to 11 are set in this loop and item 12 below. They get setting 1 even on an editable
    // page, while the name column gets it only on a read-only one.
    for (int item = kFirstDetailItem; item < kLastDetailItem; ++item)
        m_grid.SetColumnSetting(item, 1);
    m_grid.SetColumnSetting(CTpXRefCnDetRow::kContactNameItem, editable ? 0 : 1);
    m_grid.SetColumnSetting(kLastDetailItem, 1);
    m_grid.SetReadOnly(!editable);
    m_grid.SetAppendRow(editable);
    m_deleteButton.EnableWindow(editable);
    // The key fields stay open on an editable page for a new partner, or when there is no
    // document.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CTPContTabPage::CloseEditorOnFailure() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}
