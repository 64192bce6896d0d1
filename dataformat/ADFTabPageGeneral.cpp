/*
 * Drives an editor's General page from a form description: the constructor creates the controls
 * and message handlers from it, and the other methods walk the same description. LoadPage binds
 * the controls to the current row and fills the lists due at load; the rest wait for their first
 * drop-down. DoDataExchange then moves values between controls and row, unbinding the controls
 * while it shows the row. A list's loaded flag links the loads, the drop-downs and the change
 * notices, and m_bShowingRow keeps the page's own updates from being taken for user input.
 */
#include "dataformat/ADFTabPageGeneral.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "dataformat/ADFGeneralPageForms.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/ActionQuery.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ObManagerHost.h"
#include "platform/ui/ComboBoxEntries.h"
#include "platform/ui/DataExchange.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNAMIC(CADFTabPageGeneral, CFormTabPage)
IMPLEMENT_DYNCREATE(CADFLoopTabPageGeneral, CADFTabPageGeneral)
IMPLEMENT_DYNCREATE(CADFStructureTabPageGeneral, CADFTabPageGeneral)

CADFLoopTabPageGeneral::CADFLoopTabPageGeneral() : CADFTabPageGeneral(adf::kLoopGeneralPage) {}
CADFStructureTabPageGeneral::CADFStructureTabPageGeneral() : CADFTabPageGeneral(adf::kStructureGeneralPage) {}

namespace {
constexpr const char* kModule = "adfgeneral";
constexpr int kDetailsPage = 1;
constexpr const char* kUsageTitle = "Data Formats";

void DeleteRows(std::vector<CEDIObRow*>& rows) {
    for (CEDIObRow* row : rows)
        delete row;
    rows.clear();
}
} // namespace

// The page keeps a reference to the form and pointers to its lists, so the form must outlive the
// page.
CADFTabPageGeneral::CADFTabPageGeneral(const ADFGeneralPageForm& form)
    : CFormTabPage(form.dialogId, form.markers), m_form(form) {
    // Controls are added in the form's order, one for each description. ExchangeFormControls
    // relies on this when it pairs the two by index.
    for (const ADFGeneralControl& desc : form.controls) {
        BoundControl control{desc.id,  desc.field,    desc.style,
                             desc.key, desc.maxChars, desc.entries != nullptr ? desc.entries() : nullptr,
                             nullptr,  nullptr,       nullptr};
        if (desc.kind == ADFControlKind::Edit)
            control.edit = std::make_unique<CCtlBoundEdit>();
        else if (desc.kind == ADFControlKind::Check || desc.kind == ADFControlKind::Radio)
            control.button = std::make_unique<CCtlBoundButton>();
        else
            control.combo = std::make_unique<CCtlBoundComboBox>();
        AddControl(std::move(control));
    }
    for (const ADFPickList& list : form.lists) {
        m_lists.push_back({&list, FALSE});
        MapCommand(
            UINT(list.controlId), [this, id = list.controlId] { OnListDropDown(id); }, CBN_DROPDOWN);
    }
    MapCommand(adf::general::kWhereUsed, [this] { OnWhereUsed(); });
    MapMessage(kCtlValueChanged, [this](WPARAM id, LPARAM) { return OnControlChanged(int(id)); });
    // Without a Details page the form leaves the key question unmapped.
    if (form.hasDetailsPage)
        MapMessage(kGetKeyText, [this](WPARAM id, LPARAM text) {
            return OnGetKeyText(int(id), *reinterpret_cast<std::string*>(text));
        });
}

// The pointer returned stays good because the list vector grows only in the constructor.
CADFTabPageGeneral::ListState* CADFTabPageGeneral::FindList(int controlId) {
    const auto found = std::find_if(m_lists.begin(), m_lists.end(), [controlId](const ListState& l) {
        return l.desc->controlId == controlId;
    });
    return found != m_lists.end() ? &*found : nullptr;
}

BOOL CADFTabPageGeneral::IsListLoaded(int controlId) const {
    return std::any_of(m_lists.begin(), m_lists.end(), [controlId](const ListState& l) {
        return l.desc->controlId == controlId && l.loaded;
    });
}

// Attaching comes first, and a control that cannot be attached ends the method before the base
// class runs. The base result is kept so that the markers can still be loaded before it is
// returned.
BOOL CADFTabPageGeneral::OnInitDialog() {
    for (BoundControl& control : Controls())
        if (!AttachControl(control))
            return FailEditor();
    const BOOL result = CFormTabPage::OnInitDialog();
    if (!LoadMarkers())
        return FailEditor();
    return result;
}

void CADFTabPageGeneral::Unbind() {
    for (BoundControl& control : Controls())
        BindControl(control, nullptr);
}

BOOL CADFTabPageGeneral::Bind() {
    for (BoundControl& control : Controls())
        if (!BindControl(control, m_pRow))
            return FALSE;
    return TRUE;
}

BOOL CADFTabPageGeneral::LoadPage() {
    // The earlier object's row goes with Move Next: clearing the controls must not write into it.
    Unbind();
    // The order of the tests matters: the base load must succeed and leave a row before the
    // controls are bound to it.
    BOOL loaded = CFormTabPage::LoadPage() && m_pRow != nullptr && Bind();
    for (ListState& list : m_lists) {
        if (!loaded)
            break;
        const ADFListLoad load = list.desc->load;
        // A list of the second sort that was filled for one object is skipped for the next, until
        // a change notice clears its flag. Lists with another load setting are left to
        // OnListDropDown.
        if (load == ADFListLoad::AtEveryLoad || (load == ADFListLoad::AtLoadUnlessLoaded && !list.loaded))
            loaded = FillList(list);
    }
    loaded = loaded && LoadKindFields();
    // The recordset is closed after a failed load as well, before the editor is told to fail.
    if (m_pObject != nullptr)
        m_pObject->CloseSet();
    return loaded || FailEditor();
}

// Fills the combo box from a child relation of the current row, so m_pRow must be set. The result
// is also kept in the list's flag, so a failed fill is tried again at the next need.
BOOL CADFTabPageGeneral::FillList(ListState& list) {
    CCtlBoundComboBox* combo = Combo(list.desc->controlId);
    if (combo == nullptr)
        return FALSE;
    CEDIObject* child = nullptr;
    std::vector<CEDIObRow*> rows;
    list.loaded = LoadChildCombo(list.desc->relation, child, rows, *combo, 0, TRUE);
    // The rows and the child object serve only the filling. Both are released even when it failed;
    // taking the child off the row first leaves the row no pointer to a deleted object.
    DeleteRows(rows);
    delete m_pRow->TakeChildObject(list.desc->relation);
    return list.loaded;
}

void CADFTabPageGeneral::OnListDropDown(int controlId) {
    ListState* list = FindList(controlId);
    CCtlBoundComboBox* combo = Combo(controlId);
    if (list == nullptr || combo == nullptr || m_pRow == nullptr)
        return;
    BOOL connected = TRUE;
    if (!list->loaded) {
        // The connection is checked only when the list has to be read; a loaded list opens without
        // it.
        CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
        connected = system != nullptr && system->CheckConnection();
        if (connected) {
            // The list is read again from the start; the choice shown stays.
            std::string shown;
            if (combo->GetCurSel() >= 0)
                combo->GetLBText(combo->GetCurSel(), shown);
            if (!FillList(*list)) {
                FailEditor();
                return;
            }
            // Filling chooses nothing the user has not picked.
            combo->SetCurSel(shown.empty() ? CB_ERR : combo->FindStringExact(-1, shown));
        }
    }
    // A log-on dialog took the focus: the list opens again once it is back.
    if (CWnd::GetFocus() != combo)
        combo->PostMessage(kCtlReopenList, WPARAM(connected));
}

// Marks lists stale after a record change but reads nothing here; the old entries stay until the
// next fill.
void CADFTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    CFormTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    // A change in another system does not touch the lists of this one.
    if (change == nullptr || change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    for (ListState& list : m_lists)
        if (list.desc->staleKind != 0 && list.desc->staleKind == change->m_nObjectType)
            list.loaded = FALSE;
}

void CADFTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CFormTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    // When saving, the controls stay bound and the values go from them to the row. The unbinding
    // below is needed only for showing.
    if (exchange->m_bSaveAndValidate) {
        ExchangeFormControls(exchange);
        ExchangeKindFields(exchange);
        return;
    }
    // Showing the row is no change of it: the controls write nothing and tell nothing meanwhile.
    Unbind();
    m_bShowingRow = TRUE;
    ExchangeFormControls(exchange);
    ExchangeKindFields(exchange);
    m_bShowingRow = FALSE;
    if (!Bind())
        FailEditor();
}

void CADFTabPageGeneral::ExchangeFormControls(CDataExchange* exchange) {
    for (std::size_t i = 0; i < m_form.controls.size(); ++i) {
        const ADFGeneralControl& desc = m_form.controls[i];
        if (desc.ownExchange)
            continue;
        if (desc.kind == ADFControlKind::Check) {
            ExchangeCheck(exchange, Controls()[i]);
            continue;
        }
        const std::string stored = CtlFieldText(m_pRow, desc.field);
        std::string text = stored;
        if (desc.kind == ADFControlKind::Edit)
            DDX_Text(exchange, desc.id, text);
        else
            DDX_CtlCBString(exchange, desc.id, text);
        // Only a text that differs from the stored one is written: with "ABC" in both, the row is
        // not touched.
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pRow->SetValue(desc.field, tcText, &text, FALSE, TRUE);
        else if (!exchange->m_bSaveAndValidate && desc.kind != ADFControlKind::Edit && stored.empty())
            TakeShownEntry(desc);
    }
}

void CADFTabPageGeneral::TakeShownEntry(const ADFGeneralControl& desc) {
    // A new object starts on the first entry of each drop-down list (a name, the file/queue type "TD") and
    // takes it at once, so that what is made from its row before the save (members and records typed on the
    // Details page) has the dictionary and record-ID info the page shows; the user has changed nothing yet.
    // A stored object's empty value stays empty, and a box the user may type into starts empty.
    CCtlBoundComboBox* combo = Combo(desc.id);
    if (combo == nullptr || m_pDocument == nullptr || !m_pDocument->IsNewObject())
        return;
    // With nothing selected, a box with an edit part is left alone, and another one tries its
    // first entry. SetCurSel gives a negative result for an empty list, and then the row keeps its
    // empty value.
    if (combo->GetCurSel() < 0 && (HasEditPart(*combo) || combo->SetCurSel(0) < 0))
        return;
    std::string shown;
    combo->GetLBText(combo->GetCurSel(), shown);
    m_pRow->SetValue(desc.field, tcText, &shown, FALSE, FALSE);
}

// The text is written through the sender's pointer, so the message must be sent, not posted. A
// control that is no key also answers 1 and leaves the text as it was; 0 means that an exception
// was caught.
LRESULT CADFTabPageGeneral::OnGetKeyText(int controlId, std::string& text) {
    try {
        const BoundControl* control = Find(controlId);
        if (control == nullptr || !control->key)
            return 1;
        if (CCtlBoundComboBox* combo = Combo(controlId)) {
            // Clearing first makes a box without a selection answer with an empty text, not with
            // what the sender passed in.
            text.clear();
            if (combo->GetCurSel() >= 0)
                combo->GetLBText(combo->GetCurSel(), text);
        } else if (CCtlBoundEdit* edit = Edit(controlId)) {
            text = edit->GetWindowText();
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

LRESULT CADFTabPageGeneral::OnControlChanged(int controlId) {
    // Changes caused by showing a row are dropped here, so they neither reach the Details page nor
    // run the kind's own rules.
    if (m_bShowingRow)
        return 0;
    try {
        const BoundControl* control = Find(controlId);
        if (m_form.hasDetailsPage && control != nullptr && control->key)
            if (CTabPage* details = GetPage(kDetailsPage))
                details->SendMessage(kKeysChanged, 0, 0);
        OnKindControlChanged(controlId);
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        FailEditor();
    }
    return 0;
}

// Takes dictionary and name from the row, not from the controls, and makes one query for each
// usage in the form. A form without usages gives FALSE, and no window opens.
BOOL CADFTabPageGeneral::BuildUsageQueries(std::vector<std::unique_ptr<CQuery>>& queries) {
    const std::string dictionary = CtlFieldText(m_pRow, adf::kDictionaryField);
    const std::string name = CtlFieldText(m_pRow, m_form.nameField);
    for (const ADFMemberUsage usage : m_form.usages) {
        std::unique_ptr<CActionQuery> query =
            QueryADFMemberUsage(usage, m_pObject->GetLogicalDB(), dictionary, name);
        // A missing query is raised as an exception, which OnWhereUsed catches and reports.
        if (query == nullptr)
            throw std::bad_alloc();
        queries.push_back(std::move(query));
    }
    return !queries.empty();
}

void CADFTabPageGeneral::OnWhereUsed() {
    if (m_pRow == nullptr || m_pObject == nullptr)
        return;
    try {
        std::vector<std::unique_ptr<CQuery>> queries;
        if (!BuildUsageQueries(queries))
            return;
        IObManagerHost* host = GetObManagerHost();
        CEDILogicalDB* system = m_pObject->GetLogicalDB();
        if (host != nullptr && system != nullptr)
            host->OpenListWindow(system, std::move(queries), 0, system->GetSystemName() + " " + kUsageTitle);
    } catch (...) {
        // A failure here is reported but leaves the editor open, unlike one in OnControlChanged.
        ReportCurrentException(kModule, __LINE__);
    }
}
