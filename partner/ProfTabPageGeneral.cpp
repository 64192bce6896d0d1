#include "partner/ProfTabPageGeneral.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/SeparatorComboBox.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProfTabPageGeneral, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "profpage";
constexpr UINT kComboLoadFailed = 15102;
constexpr int kCommentsPage = 1;

void DeleteRows(std::vector<CEDIObRow*>& rows) {
    for (CEDIObRow* row : rows)
        delete row;
    rows.clear();
}

// A list shows its field's value by exact match, never by prefix: an empty value selects nothing (a prefix
// match would pick the first entry and the next save would store it), and a value the list does not offer
// stays as it is: typed into a list with an edit part, added to one without, so that saving keeps it.
void ExchangeList(CDataExchange* exchange, CCtlBoundComboBox& list, std::string& text) {
    if (exchange->m_bSaveAndValidate) {
        text = list.GetWindowText();
        return;
    }
    const int found = text.empty() ? CB_ERR : list.FindStringExact(-1, text);
    if (found != CB_ERR) {
        list.SetCurSel(found);
        return;
    }
    list.SetCurSel(-1);
    if (text.empty() || list.GetEmbeddedEdit() != nullptr) {
        list.SetWindowText(text);
        return;
    }
    const int added = list.AddString(text);
    if (added < 0 || list.SetCurSel(added) < 0)
        GetMessageLog().ReportMessage(kModule, __LINE__, kComboLoadFailed, list.GetControlId());
}

LONG FieldNumber(const CEDIObRow* row, int field) {
    LONG value = 0;
    const void* stored = row->GetValue(field);
    if (stored != nullptr && !ConvertTypedValue(tcInteger, &value, row->GetColumnType(field), stored))
        value = 0;
    return value;
}
} // namespace

CProfTabPageGeneral::CProfTabPageGeneral(const ProfPageForm& form) : m_form(form) {
    m_nIDTemplate = form.dialogId;
    for (const ProfPageControl& desc : form.controls) {
        BoundControl control{&desc, nullptr, nullptr, nullptr};
        if (desc.kind == ProfControlKind::Edit)
            control.edit = std::make_unique<CCtlBoundEdit>();
        else if (desc.kind == ProfControlKind::Check)
            control.button = std::make_unique<CCtlBoundButton>();
        else if (desc.kind == ProfControlKind::Separator)
            control.combo = std::make_unique<CSeparatorComboBox>();
        else
            control.combo = std::make_unique<CCtlBoundComboBox>();
        m_controls.push_back(std::move(control));
    }
    for (const ProfDbList& list : form.lists) {
        m_lists.push_back({&list, FALSE});
        MapCommand(
            UINT(list.controlId), [this, id = list.controlId] { OnListDropDown(id); }, CBN_DROPDOWN);
    }
}

CProfTabPageGeneral::BoundControl* CProfTabPageGeneral::Find(int controlId) {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [controlId](const BoundControl& c) { return c.desc->id == controlId; });
    return found != m_controls.end() ? &*found : nullptr;
}

CProfTabPageGeneral::ListState* CProfTabPageGeneral::FindList(int controlId) {
    const auto found = std::find_if(m_lists.begin(), m_lists.end(), [controlId](const ListState& l) {
        return l.desc->controlId == controlId;
    });
    return found != m_lists.end() ? &*found : nullptr;
}

CCtlBoundEdit* CProfTabPageGeneral::Edit(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->edit.get() : nullptr;
}

CCtlBoundComboBox* CProfTabPageGeneral::Combo(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->combo.get() : nullptr;
}

CCtlBoundButton* CProfTabPageGeneral::Button(int controlId) {
    BoundControl* control = Find(controlId);
    return control != nullptr ? control->button.get() : nullptr;
}

BOOL CProfTabPageGeneral::IsListLoaded(int controlId) const {
    const auto found = std::find_if(m_lists.begin(), m_lists.end(), [controlId](const ListState& l) {
        return l.desc->controlId == controlId;
    });
    return found != m_lists.end() && found->loaded;
}

void CProfTabPageGeneral::SetListLoaded(int controlId, BOOL loaded) {
    if (ListState* list = FindList(controlId))
        list->loaded = loaded;
}

BOOL CProfTabPageGeneral::FailEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
    return FALSE;
}

BOOL CProfTabPageGeneral::OnInitDialog() {
    // A control that cannot be attached has been reported by the control layer; the page goes on.
    for (BoundControl& control : m_controls) {
        const ProfPageControl& desc = *control.desc;
        if (control.edit)
            control.edit->Attach(UINT(desc.id), this, desc.style);
        else if (control.button)
            control.button->Attach(UINT(desc.id), this, desc.style);
        else if (control.combo->Attach(UINT(desc.id), this, desc.style) && desc.entries != nullptr)
            control.combo->FillFromStrings(desc.entries, TRUE);
    }
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    if (m_form.pageHelpId != 0)
        SetHelpID(m_form.pageHelpId);
    if (!SetUpPage())
        return FailEditor();
    for (const ProfPageMarker& marker : m_form.markers) {
        auto bitmap = std::make_unique<CCtlKeyMarker>();
        if (!bitmap->Load(UINT(marker.id), this))
            return FailEditor();
        m_markers.push_back(std::move(bitmap));
    }
    return result;
}

BOOL CProfTabPageGeneral::LoadPage() {
    const BOOL loaded = CEDIEditTabPage::LoadPage() && m_pRow != nullptr;
    if (loaded) {
        for (BoundControl& control : m_controls) {
            const int field = control.desc->field;
            if (control.edit)
                control.edit->AddBinding(m_pDocument, m_pObject, m_pRow, field, TRUE, TRUE);
            else if (control.button)
                control.button->SetBinding(m_pDocument, m_pObject, m_pRow, field, TRUE);
            else
                control.combo->SetBinding(m_pDocument, m_pObject, m_pRow, field, TRUE);
            if (control.desc->kind == ProfControlKind::Separator)
                static_cast<CSeparatorComboBox&>(*control.combo).FillOnce(SystemPlatform());
        }
        BindPage();
        if (m_form.commentsHelpId != 0)
            if (CTabPage* comments = GetPage(kCommentsPage))
                comments->SetHelpID(m_form.commentsHelpId);
    }
    if (m_pObject != nullptr)
        m_pObject->CloseSet();
    if (!loaded && m_form.closesOnFailedLoad)
        FailEditor();
    return loaded;
}

std::string CProfTabPageGeneral::SystemPlatform() const {
    const CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    return system != nullptr ? system->GetPlatform() : std::string();
}

BOOL CProfTabPageGeneral::SetControlLocked(BoundControl& control, BOOL locked) {
    if (m_form.enablesInsteadOfReadOnly) {
        if (control.edit)
            return control.edit->Enable(!locked);
        if (control.button)
            return control.button->Enable(!locked);
        return control.combo->Enable(!locked);
    }
    if (control.edit)
        return control.edit->SetReadOnly(locked);
    if (control.button)
        return control.button->SetReadOnly(locked);
    return control.combo->SetReadOnly(locked);
}

void CProfTabPageGeneral::ShowMarkers(ProfMarkerRule rule, BOOL show) {
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (m_form.markers[i].rule == rule)
            m_markers[i]->Show(show);
}

void CProfTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    ShowMarkers(ProfMarkerRule::Key, !lock);
    for (BoundControl& control : m_controls)
        if (control.desc->key && !SetControlLocked(control, lock)) {
            FailEditor();
            return;
        }
}

void CProfTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    for (BoundControl& control : m_controls)
        if (!control.desc->key && !SetControlLocked(control, !editable)) {
            FailEditor();
            return;
        }
    ShowMarkers(ProfMarkerRule::Editable, editable);
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CProfTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    for (const BoundControl& control : m_controls) {
        const ProfPageControl& desc = *control.desc;
        if (desc.kind == ProfControlKind::Check) {
            const int stored = int(FieldNumber(m_pRow, desc.field));
            int value = stored;
            DDX_Check(exchange, desc.id, value);
            if (exchange->m_bSaveAndValidate && value != stored) {
                const LONG number = value;
                m_pRow->SetValue(desc.field, tcInteger, &number, FALSE, TRUE);
            }
            continue;
        }
        if (desc.kind == ProfControlKind::Separator) {
            static_cast<CSeparatorComboBox&>(*control.combo).Exchange(exchange, m_pRow, desc.field);
            continue;
        }
        const std::string stored = CtlFieldText(m_pRow, desc.field);
        std::string text = stored;
        if (desc.kind == ProfControlKind::Edit)
            DDX_Text(exchange, desc.id, text);
        else
            ExchangeList(exchange, *control.combo, text);
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pRow->SetValue(desc.field, tcText, &text, FALSE, TRUE);
    }
}

BOOL CProfTabPageGeneral::FillList(const ListState& list) {
    const ProfDbList& desc = *list.desc;
    CCtlBoundComboBox* combo = Combo(desc.controlId);
    if (combo == nullptr)
        return FALSE;
    if (desc.fill == ProfListFill::PageOwnRule)
        return FillOwnList(desc.controlId);
    if (desc.fill == ProfListFill::ChildSet)
        return combo->FillFromChildSet(m_pRow, desc.relation, desc.column, desc.reset) || FailEditor();
    CEDIObject* child = nullptr;
    std::vector<CEDIObRow*> rows;
    const BOOL filled = LoadChildCombo(desc.relation, child, rows, *combo, desc.column, desc.reset);
    DeleteRows(rows);
    return filled || FailEditor();
}

BOOL CProfTabPageGeneral::OnListDropDown(int controlId) {
    ListState* list = FindList(controlId);
    CCtlBoundComboBox* combo = Combo(controlId);
    if (list == nullptr || combo == nullptr || list->loaded)
        return list != nullptr && list->loaded;
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    const BOOL connected = system != nullptr && system->CheckConnection();
    if (connected) {
        // Filling an empty list must not choose an entry the user has not picked.
        const BOOL hadSelection = combo->GetCurSel() >= 0;
        if (!FillList(*list))
            return FALSE;
        if (!hadSelection)
            combo->SetCurSel(-1);
        list->loaded = TRUE;
    }
    if (CWnd::GetFocus() != combo)
        combo->PostMessage(kCtlReopenList, WPARAM(connected));
    return list->loaded;
}

void CProfTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    if (change == nullptr || change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    for (ListState& list : m_lists) {
        const std::span<const int> kinds = list.desc->reloadKinds;
        if (std::find(kinds.begin(), kinds.end(), change->m_nObjectType) != kinds.end())
            list.loaded = FALSE;
    }
}
