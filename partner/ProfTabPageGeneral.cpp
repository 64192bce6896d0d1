/*
 * Drives a profile page from a table of control descriptions, so the form decides which controls
 * exist and which field each one shows. The constructor builds the controls in the form's order,
 * and loading and data exchange later pair a description with its control by that same index.
 * Database lists start unloaded, are filled at a drop-down, and are marked unloaded again when a
 * change notice names a kind they depend on. Derived pages add their share through SetUpPage,
 * BindPage and FillOwnList.
 */
#include "partner/ProfTabPageGeneral.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/SeparatorComboBox.h"
#include "objmgr/EDIObManager.h"
#include "partner/ProfListExchange.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/ObjectNotice.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProfTabPageGeneral, CFormTabPage)

namespace {
constexpr int kCommentsPage = 1;
} // namespace

CProfTabPageGeneral::CProfTabPageGeneral(const ProfPageForm& form)
    : CFormTabPage(form.dialogId, form.markers, form.enablesInsteadOfReadOnly), m_form(form) {
    // The order matters beyond this loop: LoadPage and DoDataExchange look up Controls()[i] for
    // m_form.controls[i], so a skipped or reordered entry would tie controls to the wrong fields.
    for (const ProfPageControl& desc : form.controls) {
        BoundControl control{desc.id,      desc.field, desc.style, desc.key, 0,
                             desc.entries, nullptr,    nullptr,    nullptr};
        // One of the edit, button and combo pointers is set for each description. The last branch
        // gives every remaining kind, OwnList among them, a plain bound combo box.
        if (desc.kind == ProfControlKind::Edit)
            control.edit = std::make_unique<CCtlBoundEdit>();
        else if (desc.kind == ProfControlKind::Check || desc.kind == ProfControlKind::OwnCheck)
            control.button = std::make_unique<CCtlBoundButton>();
        else if (desc.kind == ProfControlKind::Separator)
            control.combo = std::make_unique<CSeparatorComboBox>();
        else
            control.combo = std::make_unique<CCtlBoundComboBox>();
        AddControl(std::move(control));
    }
    // Each state points into the form's own list table, and m_form is a reference, so the form
    // must outlive the page. The static kForm of pages declared by macro does.
    for (const ProfDbList& list : form.lists) {
        m_lists.push_back({&list, FALSE});
        MapCommand(
            UINT(list.controlId), [this, id = list.controlId] { OnListDropDown(id); }, CBN_DROPDOWN);
    }
}

CProfTabPageGeneral::ListState* CProfTabPageGeneral::FindList(int controlId) {
    const auto found = std::find_if(m_lists.begin(), m_lists.end(), [controlId](const ListState& l) {
        return l.desc->controlId == controlId;
    });
    // The pointer stays valid for the page's life, because m_lists grows only in the constructor.
    return found != m_lists.end() ? &*found : nullptr;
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

BOOL CProfTabPageGeneral::OnInitDialog() {
    // A control that cannot be attached has been reported by the control layer; the page goes on.
    for (BoundControl& control : Controls())
        AttachControl(control);
    const BOOL result = CFormTabPage::OnInitDialog();
    if (m_form.pageHelpId != 0)
        SetHelpID(m_form.pageHelpId);
    if (!SetUpPage())
        return FailEditor();
    if (!LoadMarkers())
        return FailEditor();
    return result;
}

BOOL CProfTabPageGeneral::LoadPage() {
    // A base load that succeeds without a row still counts as failed, since the binding below
    // needs m_pRow.
    const BOOL loaded = CFormTabPage::LoadPage() && m_pRow != nullptr;
    if (loaded) {
        for (std::size_t i = 0; i < m_form.controls.size(); ++i) {
            BoundControl& control = Controls()[i];
            BindControl(control, m_pRow);
            // The cast holds because the constructor makes a CSeparatorComboBox for this kind. The
            // names depend on the system's platform, which is an empty text when the object has no
            // system.
            if (m_form.controls[i].kind == ProfControlKind::Separator)
                static_cast<CSeparatorComboBox&>(*control.combo)
                    .FillOnce(m_form.separatorNames(SystemPlatform()));
        }
        BindPage();
        if (m_form.commentsHelpId != 0)
            if (CTabPage* comments = GetPage(kCommentsPage))
                comments->SetHelpID(m_form.commentsHelpId);
    }
    // Reached on success and on failure alike, and ahead of the failure handling below.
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

void CProfTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CFormTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    for (std::size_t i = 0; i < m_form.controls.size(); ++i) {
        const ProfPageControl& desc = m_form.controls[i];
        BoundControl& control = Controls()[i];
        // The page's own lists and checks are not exchanged here, so a derived page that uses them
        // has to move their values itself.
        if (desc.kind == ProfControlKind::OwnList || desc.kind == ProfControlKind::OwnCheck)
            continue;
        if (desc.kind == ProfControlKind::Check) {
            ExchangeCheck(exchange, control);
            continue;
        }
        if (desc.kind == ProfControlKind::Separator) {
            static_cast<CSeparatorComboBox&>(*control.combo).Exchange(exchange, m_pRow, desc.field);
            continue;
        }
        // When the controls are filled, text carries the stored value out; on saving it comes back
        // with the control's text and is written only if it differs. A field holding "ABC" that
        // still shows "ABC" therefore causes no SetValue call.
        const std::string stored = CtlFieldText(m_pRow, desc.field);
        std::string text = stored;
        if (desc.kind == ProfControlKind::Edit)
            DDX_Text(exchange, desc.id, text);
        else
            ExchangeListText(exchange, *control.combo, text);
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pRow->SetValue(desc.field, tcText, &text, FALSE, TRUE);
    }
}

BOOL CProfTabPageGeneral::FillList(const ListState& list) {
    const ProfDbList& desc = *list.desc;
    CCtlBoundComboBox* combo = Combo(desc.controlId);
    if (combo == nullptr)
        return FALSE;
    // The page's own rule returns before the failure handling below, so FillOwnList must deal with
    // its own failures. For the other two sources a failed fill goes through FailEditor unless the
    // list is marked to keep the editor.
    if (desc.fill == ProfListFill::PageOwnRule)
        return FillOwnList(desc.controlId);
    if (desc.fill == ProfListFill::ChildSet)
        return combo->FillFromChildSet(m_pRow, desc.relation, desc.column, desc.reset) ||
               (!desc.keepsEditorOnFailure && FailEditor());
    // Only the listed column's texts are read: a list of thousands of profiles needs no row object each.
    CCaptureWaitCursor wait(this);
    return combo->FillFromChildRows(m_pRow, desc.relation, desc.column, desc.reset) ||
           (!desc.keepsEditorOnFailure && FailEditor());
}

BOOL CProfTabPageGeneral::OnListDropDown(int controlId) {
    ListState* list = FindList(controlId);
    CCtlBoundComboBox* combo = Combo(controlId);
    // An unknown control gives FALSE, and a list that is already loaded gives TRUE without
    // touching the database.
    if (list == nullptr || combo == nullptr || list->loaded)
        return list != nullptr && list->loaded;
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    // Without a connection the list is neither filled nor marked, so the next drop-down tries
    // again.
    const BOOL connected = system != nullptr && system->CheckConnection();
    if (connected) {
        // Filling an empty list must not choose an entry the user has not picked.
        const BOOL hadSelection = combo->GetCurSel() >= 0;
        if (!FillList(*list))
            return FALSE;
        if (!hadSelection)
            combo->SetCurSel(-1);
        // Set only after a successful fill, so a failed one is repeated at the next drop-down.
        list->loaded = TRUE;
    }
    // Posted rather than sent, so it is handled after this handler has returned. The message also
    // goes out when there was no connection; its WPARAM tells the two cases apart.
    if (CWnd::GetFocus() != combo)
        combo->PostMessage(kCtlReopenList, WPARAM(connected));
    return list->loaded;
}

void CProfTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    CFormTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    // The same kind of object written in another system does not affect these lists.
    if (change == nullptr || change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    for (ListState& list : m_lists) {
        const std::span<const int> kinds = list.desc->reloadKinds;
        // Only the flag is cleared here. The old entries stay in the combo box until the next
        // drop-down reads the list again.
        if (std::find(kinds.begin(), kinds.end(), change->m_nObjectType) != kinds.end())
            list.loaded = FALSE;
    }
}
