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
#include "platform/ui/DataExchange.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNAMIC(CADFTabPageGeneral, CEDIEditTabPage)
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

LONG FieldNumber(const CEDIObRow* row, int field) {
    LONG value = 0;
    const void* stored = row->GetValue(field);
    if (stored != nullptr && !ConvertTypedValue(tcInteger, &value, row->GetColumnType(field), stored))
        value = 0;
    return value;
}
} // namespace

CADFTabPageGeneral::CADFTabPageGeneral(const ADFGeneralPageForm& form) : m_form(form) {
    m_nIDTemplate = form.dialogId;
    for (const ADFGeneralControl& desc : form.controls) {
        BoundControl control{&desc, nullptr, nullptr, nullptr};
        if (desc.kind == ADFControlKind::Edit)
            control.edit = std::make_unique<CCtlBoundEdit>();
        else if (desc.kind == ADFControlKind::Check || desc.kind == ADFControlKind::Radio)
            control.button = std::make_unique<CCtlBoundButton>();
        else
            control.combo = std::make_unique<CCtlBoundComboBox>();
        m_controls.push_back(std::move(control));
    }
    for (const ADFPickList& list : form.lists) {
        m_lists.push_back({&list, FALSE});
        MapCommand(
            UINT(list.controlId), [this, id = list.controlId] { OnListDropDown(id); }, CBN_DROPDOWN);
    }
    MapCommand(adf::general::kWhereUsed, [this] { OnWhereUsed(); });
    MapMessage(kCtlValueChanged, [this](WPARAM id, LPARAM) { return OnControlChanged(int(id)); });
    if (form.hasDetailsPage)
        MapMessage(kGetKeyText, [this](WPARAM id, LPARAM text) {
            return OnGetKeyText(int(id), *reinterpret_cast<std::string*>(text));
        });
}

CADFTabPageGeneral::BoundControl* CADFTabPageGeneral::Find(int controlId) {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [controlId](const BoundControl& c) { return c.desc->id == controlId; });
    return found != m_controls.end() ? &*found : nullptr;
}

CADFTabPageGeneral::ListState* CADFTabPageGeneral::FindList(int controlId) {
    const auto found = std::find_if(m_lists.begin(), m_lists.end(),
                                    [controlId](const ListState& l) { return l.desc->controlId == controlId; });
    return found != m_lists.end() ? &*found : nullptr;
}

CCtlBoundEdit* CADFTabPageGeneral::Edit(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->edit.get() : nullptr;
}

CCtlBoundComboBox* CADFTabPageGeneral::Combo(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->combo.get() : nullptr;
}

CCtlBoundButton* CADFTabPageGeneral::Button(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->button.get() : nullptr;
}

BOOL CADFTabPageGeneral::IsListLoaded(int controlId) const {
    return std::any_of(m_lists.begin(), m_lists.end(), [controlId](const ListState& l) {
        return l.desc->controlId == controlId && l.loaded;
    });
}

BOOL CADFTabPageGeneral::FailEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
    return FALSE;
}

BOOL CADFTabPageGeneral::OnInitDialog() {
    for (BoundControl& control : m_controls) {
        const ADFGeneralControl& desc = *control.desc;
        BOOL attached = FALSE;
        if (control.edit)
            attached = control.edit->Attach(UINT(desc.id), this, desc.style);
        else if (control.button)
            attached = control.button->Attach(UINT(desc.id), this, desc.style);
        else
            attached = control.combo->Attach(UINT(desc.id), this, desc.style) &&
                       (desc.entries == nullptr || control.combo->FillFromStrings(desc.entries(), TRUE));
        if (!attached)
            return FailEditor();
    }
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    for (const ADFGeneralMarker& marker : m_form.markers) {
        auto bitmap = std::make_unique<CCtlKeyMarker>();
        if (!bitmap->Load(UINT(marker.id), this))
            return FailEditor();
        m_markers.push_back(std::move(bitmap));
    }
    return result;
}

void CADFTabPageGeneral::Unbind() {
    for (BoundControl& control : m_controls) {
        const int field = control.desc->field;
        if (control.edit)
            control.edit->AddBinding(m_pDocument, m_pObject, nullptr, field, FALSE, TRUE);
        else if (control.button)
            control.button->SetBinding(m_pDocument, m_pObject, nullptr, field, FALSE);
        else
            control.combo->SetBinding(m_pDocument, m_pObject, nullptr, field, FALSE);
    }
}

BOOL CADFTabPageGeneral::Bind() {
    for (BoundControl& control : m_controls) {
        const ADFGeneralControl& desc = *control.desc;
        BOOL bound = FALSE;
        if (control.edit) {
            bound = control.edit->AddBinding(m_pDocument, m_pObject, m_pRow, desc.field, TRUE, TRUE);
            if (desc.maxChars > 0)
                control.edit->LimitText(desc.maxChars);
        } else if (control.button) {
            bound = control.button->SetBinding(m_pDocument, m_pObject, m_pRow, desc.field, TRUE);
        } else {
            bound = control.combo->SetBinding(m_pDocument, m_pObject, m_pRow, desc.field, TRUE);
        }
        if (!bound)
            return FALSE;
    }
    return TRUE;
}

BOOL CADFTabPageGeneral::LoadPage() {
    // The earlier object's row goes with Move Next: clearing the controls must not write into it.
    Unbind();
    BOOL loaded = CEDIEditTabPage::LoadPage() && m_pRow != nullptr && Bind();
    for (ListState& list : m_lists) {
        if (!loaded)
            break;
        const ADFListLoad load = list.desc->load;
        if (load == ADFListLoad::AtEveryLoad || (load == ADFListLoad::AtLoadUnlessLoaded && !list.loaded))
            loaded = FillList(list);
    }
    loaded = loaded && LoadKindFields();
    if (m_pObject != nullptr)
        m_pObject->CloseSet();
    return loaded || FailEditor();
}

BOOL CADFTabPageGeneral::FillList(ListState& list) {
    CCtlBoundComboBox* combo = Combo(list.desc->controlId);
    if (combo == nullptr)
        return FALSE;
    CEDIObject* child = nullptr;
    std::vector<CEDIObRow*> rows;
    list.loaded = LoadChildCombo(list.desc->relation, child, rows, *combo, 0, TRUE);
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

void CADFTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    if (change == nullptr || change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    for (ListState& list : m_lists)
        if (list.desc->staleKind != 0 && list.desc->staleKind == change->m_nObjectType)
            list.loaded = FALSE;
}

BOOL CADFTabPageGeneral::SetLocked(BoundControl& control, BOOL locked) {
    if (control.edit)
        return control.edit->SetReadOnly(locked);
    if (control.button)
        return control.button->SetReadOnly(locked);
    return control.combo->SetReadOnly(locked);
}

BOOL CADFTabPageGeneral::SetControlReadOnly(int controlId, BOOL readOnly) {
    BoundControl* control = Find(controlId);
    return control != nullptr && SetLocked(*control, readOnly);
}

void CADFTabPageGeneral::ShowMarkers(ADFMarkerRule rule, BOOL show) {
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (m_form.markers[i].rule == rule)
            m_markers[i]->Show(show);
}

void CADFTabPageGeneral::ShowMarker(int markerId, BOOL show) {
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (m_form.markers[i].id == markerId)
            m_markers[i]->Show(show);
}

void CADFTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    ShowMarkers(ADFMarkerRule::Key, !lock);
    for (BoundControl& control : m_controls)
        if (control.desc->key && !SetLocked(control, lock)) {
            FailEditor();
            return;
        }
}

void CADFTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    for (BoundControl& control : m_controls)
        if (!control.desc->key && !SetLocked(control, !editable)) {
            FailEditor();
            return;
        }
    ShowMarkers(ADFMarkerRule::Editable, editable);
    ShowPageMarkers(editable);
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CADFTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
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
    for (const BoundControl& control : m_controls) {
        const ADFGeneralControl& desc = *control.desc;
        if (desc.ownExchange)
            continue;
        if (desc.kind == ADFControlKind::Check) {
            const int stored = int(FieldNumber(m_pRow, desc.field));
            int value = stored;
            DDX_Check(exchange, desc.id, value);
            if (exchange->m_bSaveAndValidate && value != stored) {
                const LONG number = value;
                m_pRow->SetValue(desc.field, tcInteger, &number, FALSE, TRUE);
            }
            continue;
        }
        const std::string stored = CtlFieldText(m_pRow, desc.field);
        std::string text = stored;
        if (desc.kind == ADFControlKind::Edit)
            DDX_Text(exchange, desc.id, text);
        else if (desc.kind == ADFControlKind::NameList)
            DDX_CtlCBString(exchange, desc.id, text);
        else
            DDX_CBString(exchange, desc.id, text);
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pRow->SetValue(desc.field, tcText, &text, FALSE, TRUE);
    }
}

LRESULT CADFTabPageGeneral::OnGetKeyText(int controlId, std::string& text) {
    try {
        const BoundControl* control = Find(controlId);
        if (control == nullptr || !control->desc->key)
            return 1;
        if (CCtlBoundComboBox* combo = Combo(controlId)) {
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
    if (m_bShowingRow)
        return 0;
    try {
        const BoundControl* control = Find(controlId);
        if (m_form.hasDetailsPage && control != nullptr && control->desc->key)
            if (CTabPage* details = GetPage(kDetailsPage))
                details->SendMessage(kKeysChanged, 0, 0);
        OnKindControlChanged(controlId);
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        FailEditor();
    }
    return 0;
}

BOOL CADFTabPageGeneral::BuildUsageQueries(std::vector<std::unique_ptr<CQuery>>& queries) {
    const std::string dictionary = CtlFieldText(m_pRow, adf::kDictionaryField);
    const std::string name = CtlFieldText(m_pRow, m_form.nameField);
    for (const ADFMemberUsage usage : m_form.usages) {
        std::unique_ptr<CActionQuery> query =
            QueryADFMemberUsage(usage, m_pObject->GetLogicalDB(), dictionary, name);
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
        ReportCurrentException(kModule, __LINE__);
    }
}
