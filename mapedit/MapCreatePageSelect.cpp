/*
 * Lets the user pick one row of a list and writes that row's key into the map row or a syntax row.
 * Init ties the page to a list of the wizard and to its target field, and FillList later copies
 * the texts into the control. OnListNotify follows the selection, sets the buttons and reports a
 * moved selection to the page itself. On a dictionary page that report discards the documents read
 * so far, so that GetNextPage reads those of the new dictionary. Init must have succeeded before
 * the page is filled or left.
 */
#include "mapedit/MapCreatePageSelect.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "mapedit/MapCreateMessageIds.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "platform/base/Archive.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropertySheet.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CMapCreatePageSelect, CMapCreatePage)

namespace {
constexpr const char* kModule = "MapCreatePageSelect.cpp";
constexpr WORD kLayoutVersion = 0x4040;
constexpr int kDefaultWidth = -1;
constexpr int kStateKind = 10;
} // namespace

// The kind is kept by reference, so it has to outlive the page.
CMapCreatePageSelect::CMapCreatePageSelect(const MapSelectKind& kind, UINT dialogId)
    : CMapCreatePage(dialogId, kind.title), m_kind(kind) {
    MapNotify(kList, kMultiColListTextSupplied, [this](NMHDR*, LRESULT* result) {
        OnListNotify();
        *result = 0;
    });
    MapNotify(kList, LVN_ITEMCHANGED, [this](NMHDR*, LRESULT* result) {
        OnListNotify();
        *result = 0;
    });
    MapMessage(mapcreate::kSelectionChanged, [this](WPARAM, LPARAM) { return OnSelectionChanged(); });
}

BOOL CMapCreatePageSelect::IsTransformation() const {
    return m_pWizard != nullptr && m_pWizard->GetMapType() == mapfield::mapTransformation;
}

BOOL CMapCreatePageSelect::Init(CMapCreateWizard& wizard) {
    if (m_bInitialised)
        return TRUE;
    // Set before the type is asked for: IsTransformation answers FALSE while m_pWizard is null.
    m_pWizard = &wizard;
    const BOOL transformation = IsTransformation();
    // Points at the wizard's own slot for this list. ClearList assigns a new value to that slot,
    // so the pointer stays good and sees the rows of a later read.
    m_pSourceList = &wizard.GetList(m_kind.list, m_kind.source);
    m_nTargetField = transformation ? m_kind.targetFieldTransformation : m_kind.targetFieldSendReceive;
    m_pTargetRow = transformation ? wizard.GetSyntaxRow(m_kind.source) : wizard.GetMapRow();
    // A failed set-up leaves m_bInitialised FALSE, so the next call tries again from the start.
    if (m_pTargetRow == nullptr || m_nTargetField < 0)
        return FALSE;
    m_bInitialised = TRUE;
    return TRUE;
}

BOOL CMapCreatePageSelect::AddColumns() {
    // The titles are the captions of the list rows' fields; the page is shown only for a list with rows.
    if (m_pSourceList == nullptr || m_pSourceList->texts.empty())
        return FALSE;
    // The column ids are the field numbers; DoDataExchange uses the first of them to get the key
    // back from the selected row.
    return m_list.AddColumn(UINT(m_kind.firstField), m_pSourceList->captions[0], tcText, 0, m_kind.firstHelp,
                            kDefaultWidth, -1, FALSE) &&
           m_list.AddColumn(UINT(m_kind.secondField), m_pSourceList->captions[1], tcText, 0,
                            m_kind.secondHelp, kDefaultWidth, -1, FALSE);
}

BOOL CMapCreatePageSelect::OnInitDialog() {
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    m_bRegistered = registry != nullptr && registry->RegisterObject(this, kStateKind, m_kind.stateName);
    BOOL ok = m_list.SubclassDlgItem(kList, this);
    if (!ok)
        GetMessageLog().ReportMessage(kModule, __LINE__, mapcreate::kPageInitFailed);
    ok = ok && AddColumns();
    // The stored layout is restored after the columns exist and before the list is initialised.
    if (ok && m_bRegistered)
        registry->RestoreObjectState(this);
    if (ok) {
        m_list.SetFullRowSelect(TRUE);
        ok = m_list.Initialize();
    }
    CMapCreatePage::OnInitDialog();
    if (ok && m_kind.listHelp != 0)
        m_list.SetWindowContextHelpId(m_kind.listHelp);
    // A failure in any step above closes the whole wizard, since the page has no usable list; the
    // steps after the failed one are skipped through ok.
    if (!ok)
        Wizard().CloseSheet();
    return TRUE;
}

void CMapCreatePageSelect::FillList() {
    // Called whenever data is loaded into the page, so m_bFilled keeps the rows from being added
    // twice. ResetList clears the flag to have the list filled again.
    if (m_bFilled || m_pSourceList == nullptr || !m_list.IsWindow())
        return;
    const std::vector<UINT> columns = {UINT(m_kind.firstField), UINT(m_kind.secondField)};
    std::vector<std::string> line(2);
    for (const auto& texts : m_pSourceList->texts) {
        line[0] = texts[0];
        line[1] = texts[1];
        if (m_list.AddItemEx(line, &columns, nullptr, nullptr, 0) < 0) {
            Wizard().CloseSheet();
            return;
        }
    }
    m_bFilled = TRUE;
    // Each column as wide as its texts, the last filling the rest: no name is cut beside empty space.
    for (int column = 0; column < 2; ++column)
        m_list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    // With a single row there is nothing to choose, so it is selected at once and the user can go
    // straight on.
    if (m_pSourceList->texts.size() == 1)
        m_list.SelectItem(0);
    // A selection made here is no user's: the page takes it in as if the list had reported it.
    OnListNotify();
    // The rows are shown now; the wizard reads the list again when another page needs it.
    m_pWizard->ClearList(m_kind.list);
}

void CMapCreatePageSelect::DoDataExchange(CDataExchange* exchange) {
    CMapCreatePage::DoDataExchange(exchange);
    if (!exchange->m_bSaveAndValidate) {
        FillList();
        return;
    }
    const int selected = m_list.IsWindow() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    // The key is the text of the first column. With no row selected it is empty, and that empty
    // text is written to the target field.
    const std::string key = selected >= 0 ? m_list.GetColumnText(selected, UINT(m_kind.firstField)) : "";
    if (!WriteRowText(m_pTargetRow, m_nTargetField, key, TRUE))
        exchange->Fail();
    m_pTargetRow->SetColumnModified(m_nTargetField, TRUE);
}

BOOL CMapCreatePageSelect::OnSetActive() {
    if (!Activate(PSWIZB_BACK))
        return FALSE;
    // Coming back to the page finds the earlier selection still in the list, so Next is offered at
    // once.
    if (m_list.IsWindow() && m_list.GetNextItem(-1, LVNI_SELECTED) >= 0)
        SetButtons(PSWIZB_BACK | PSWIZB_NEXT);
    FocusControl(kList);
    return TRUE;
}

// Turns the state of the list into buttons and a change report. If row 2 is selected after none,
// m_nLastSelection goes from -1 to 2 and kSelectionChanged carries -1 and 2; a further
// notification with row 2 still selected sends nothing.
void CMapCreatePageSelect::OnListNotify() {
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // The buttons belong to the page on show; a page filled or emptied behind it leaves them alone.
    CPropertySheet* sheet = GetSheet();
    const bool active = sheet != nullptr && sheet->GetActivePage() == this;
    if (selected >= 0) {
        if (selected != m_nLastSelection) {
            const int previous = m_nLastSelection;
            // Stored before the message is sent, so a notification arriving during its handling
            // does not report the same row again.
            m_nLastSelection = selected;
            SendMessage(mapcreate::kSelectionChanged, WPARAM(previous), LPARAM(selected));
        }
        if (active && !(sheet->GetWizardButtons() & PSWIZB_NEXT))
            SetButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return;
    }
    if (active && (sheet->GetWizardButtons() & PSWIZB_NEXT))
        SetButtons(PSWIZB_BACK);
    m_nLastSelection = -1;
}

LRESULT CMapCreatePageSelect::OnSelectionChanged() {
    if (!m_kind.IsDictionaryPage() || m_pWizard == nullptr)
        return 0;
    const MapSelectKind& document = MapSelectKinds()[std::size_t(m_kind.documentKind)];
    // The wizard's copy goes first, then the rows in the document page's control. If either
    // stayed, the user could pick a document of the previous dictionary.
    m_pWizard->ClearList(document.list);
    // Emptying a list that has no window yet changes nothing: it fills when first shown.
    auto* page = dynamic_cast<CMapCreatePageSelect*>(m_pWizard->GetPage(document.Dialog(IsTransformation())));
    if (page != nullptr && page->IsWindow())
        page->ResetList();
    return 0;
}

void CMapCreatePageSelect::ResetList() {
    // Cleared even when the list has no window, so the next load of the page fills it.
    m_bFilled = FALSE;
    m_nLastSelection = -1;
    if (!m_list.IsWindow())
        return;
    if (!m_list.DeleteAllItems())
        Wizard().CloseSheet();
    OnListNotify();
}

LRESULT CMapCreatePageSelect::GetNextPage() {
    const BOOL transformation = IsTransformation();
    if (!m_kind.IsDictionaryPage())
        return LRESULT(transformation ? m_kind.nextTransformation : m_kind.nextSendReceive);
    const MapSelectKind& document = MapSelectKinds()[std::size_t(m_kind.documentKind)];
    // Reads the documents of the dictionary just chosen if the wizard holds none. A negative count
    // is a failed read and keeps the page without a message from here; zero keeps it with the
    // kind's noDocuments message.
    const int documents = m_pWizard->GetListCount(document.list, m_kind.source);
    if (documents < 0)
        return -1;
    if (documents == 0)
        return Stay(m_kind.noDocuments);
    const UINT next = document.Dialog(transformation);
    auto* page = dynamic_cast<CMapCreatePageSelect*>(m_pWizard->GetPage(next));
    // Document pages are set up here and not when they are added, because their list depends on
    // the dictionary chosen on this page.
    return page != nullptr && page->Init(*m_pWizard) ? LRESULT(next) : -1;
}

LRESULT CMapCreatePageSelect::OnWizardNext() {
    // Has to come before GetNextPage: it writes the chosen key into the row through which the
    // wizard then reads the documents.
    if (!UpdateData(TRUE))
        return -1;
    const LRESULT next = GetNextPage();
    return next > 0 ? MoveTo(UINT(next)) : next;
}

void CMapCreatePageSelect::OnDestroy() {
    // The layout is saved before the base class handles the destruction. Clearing the flag keeps
    // it from being saved and unregistered a second time.
    if (m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
            registry->SaveObjectState(this);
            registry->UnregisterObject(this);
        }
        m_bRegistered = FALSE;
    }
    CMapCreatePage::OnDestroy();
}

void CMapCreatePageSelect::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kLayoutVersion;
    } else {
        WORD version = 0;
        // The mark has to be taken off the archive even though only the layout is used, or the
        // list would start reading two bytes too early.
        ar >> version;
    }
    m_list.Serialize(ar);
}
