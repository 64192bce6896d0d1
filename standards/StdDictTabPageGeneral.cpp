/*
 * Runs the editor page shared by dictionaries and envelope standards, with IsDictionary deciding
 * at each step whether the envelope type takes part. OnInitDialog attaches the controls and fills
 * the lists, and LoadPage then binds them to the fields of the current row. SetEditable switches
 * the ordinary fields and passes on to LockKeyFields for the key, the markers and the list
 * buttons. The list buttons reach OnListOf through the commands mapped in the constructor.
 */
#include "standards/StdDictTabPageGeneral.h"

#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "objmgr/QueryResultWindow.h"
#include "platform/ui/WindowStyles.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/StandardsKinds.h"
#include "standards/StdDictComboLists.h"

#include <array>
#include <memory>

IMPLEMENT_DYNCREATE(CStdDictTabPageGeneral, CEDIEditTabPage)

namespace {
// The page's internal error numbers: setting up or binding its controls, and switching them.
constexpr int kSetUpFailed = 8;
constexpr int kSwitchFailed = 9;

using Page = CStdDictTabPageGeneral;

// Each "List Of" button: the stored query it opens and the kind that query lists.
struct ListOfButton {
    int buttonId;
    const char* queryName;
    int kind;
};
// Composites and elements are listed from the same kind and differ only in their stored query, so
// a row is looked up by button id and not by kind.
constexpr std::array<ListOfButton, 4> kListOfButtons = {{
    {Page::kTransactionsButton, "Transactions in Dictionary", stdkind::kTransaction},
    {Page::kSegmentsButton, "Segments in Dictionary", stdkind::kSegment},
    {Page::kCompositesButton, "Composites in Dictionary", stdkind::kCompositeElement},
    {Page::kElementsButton, "Elements in Dictionary", stdkind::kCompositeElement},
}};
} // namespace

CStdDictTabPageGeneral::CStdDictTabPageGeneral() {
    // Each handler keeps its own copy of the button id. A row added to the table is mapped here
    // without further change.
    for (const ListOfButton& button : kListOfButtons)
        MapCommand(UINT(button.buttonId), [this, id = button.buttonId] { OnListOf(id); });
}

BOOL CStdDictTabPageGeneral::IsDictionary() const {
    // Without an object the answer is FALSE, and the page behaves as for an envelope standard.
    return m_pObject != nullptr && m_pObject->GetObjectType() == stdkind::kDictionary;
}

BOOL CStdDictTabPageGeneral::OnInitDialog() {
    // The chain stops at the first failure, and each combo box is attached before its choices are
    // filled in.
    const BOOL attached =
        m_nameEdit.Attach(kNameEdit, this, kCtlUpperCase | kCtlWriteThrough) &&
        m_descriptionEdit.Attach(kDescriptionEdit, this, 0) && m_purposeEdit.Attach(kPurposeEdit, this, 0) &&
        m_versionEdit.Attach(kVersionEdit, this, 0) && m_releaseEdit.Attach(kReleaseEdit, this, 0) &&
        m_envelopeCombo.Attach(kEnvelopeCombo, this, 0) && m_industryCombo.Attach(kIndustryCombo, this, 0) &&
        m_agencyCombo.Attach(kAgencyCombo, this, 0) &&
        m_envelopeCombo.FillFromStrings(kEnvelopeTypeChoices, TRUE) &&
        m_industryCombo.FillFromStrings(kIndustryCodeChoices, TRUE) &&
        m_agencyCombo.FillFromStrings(kAgencyCodeChoices, TRUE) && m_nameMarker.Load(kNameMarker, this) &&
        m_envelopeMarker.Load(kEnvelopeMarker, this);
    if (!attached)
        return FailPage(*this, kSetUpFailed);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CStdDictTabPageGeneral::LoadPage() {
    // The bindings below need a row, so a page without one fails here even when the base class has
    // loaded.
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailPage(*this, kSetUpFailed);
    if (!IsDictionary()) {
        // Only the transactions button goes; segments, composites and elements can still be listed
        // for an envelope standard. A control the dialog lacks is passed over.
        for (int id : {int(kEnvelopeCombo), int(kEnvelopeLabel), int(kTransactionsButton)})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
        m_envelopeMarker.Show(FALSE);
        SetHelpID(kEnvelopeStandardHelpId);
    }
    const struct {
        CCtlBoundEdit& edit;
        int field;
    } edits[] = {{m_nameEdit, stdkind::kDictNameField},
                 {m_descriptionEdit, stdkind::kDescriptionField},
                 {m_purposeEdit, stdkind::kPurposeField},
                 {m_versionEdit, stdkind::kVersionField},
                 {m_releaseEdit, stdkind::kReleaseField}};
    BOOL bound = TRUE;
    // After the first binding that fails, the remaining ones are not tried, and the page reports a
    // single failure.
    for (const auto& edit : edits)
        bound = bound && edit.edit.AddBinding(m_pDocument, m_pObject, m_pRow, edit.field, TRUE, TRUE);
    // The envelope combo is bound for a dictionary only; for an envelope standard it is hidden
    // above and stays unbound.
    bound = bound &&
            m_industryCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kIndustryField, TRUE) &&
            m_agencyCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kAgencyField, TRUE) &&
            (!IsDictionary() ||
             m_envelopeCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kEnvelopeTypeField, TRUE));
    if (!bound)
        return FailPage(*this, kSetUpFailed);
    // A new dictionary has no members to list yet. LockKeyFields enables the buttons again once
    // the key is locked.
    if (m_pDocument->GetAction() == CEDIObManager::actionNew)
        EnableListButtons(FALSE);
    m_pObject->CloseSet();
    return TRUE;
}

void CStdDictTabPageGeneral::EnableListButtons(BOOL enable) {
    for (const ListOfButton& button : kListOfButtons)
        if (CWnd* control = GetDlgItem(button.buttonId))
            control->EnableWindow(enable);
}

BOOL CStdDictTabPageGeneral::SetKeyReadOnly(BOOL readOnly) {
    // For an envelope standard only the name is switched, as its envelope combo is not in use.
    return m_nameEdit.SetReadOnly(readOnly) && (!IsDictionary() || m_envelopeCombo.SetReadOnly(readOnly));
}

BOOL CStdDictTabPageGeneral::SetOthersReadOnly(BOOL readOnly) {
    // If one control refuses, those before it have already changed and those after it keep their
    // state.
    return m_descriptionEdit.SetReadOnly(readOnly) && m_purposeEdit.SetReadOnly(readOnly) &&
           m_versionEdit.SetReadOnly(readOnly) && m_releaseEdit.SetReadOnly(readOnly) &&
           m_agencyCombo.SetReadOnly(readOnly) && m_industryCombo.SetReadOnly(readOnly);
}

void CStdDictTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    // Locking enables the list buttons, but unlocking does not disable them; that happens only in
    // LoadPage for a new object.
    if (lock)
        EnableListButtons(TRUE);
    // The markers show just while the key can be typed in, and the envelope marker only where the
    // envelope type is part of the key.
    m_nameMarker.Show(!lock);
    m_envelopeMarker.Show(!lock && IsDictionary());
    if (!SetKeyReadOnly(lock))
        FailPage(*this, kSwitchFailed);
}

void CStdDictTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // When an ordinary field cannot be switched, the method ends before the key fields, which keep
    // their previous lock.
    if (!SetOthersReadOnly(!editable)) {
        FailPage(*this, kSwitchFailed);
        return;
    }
    // The key can be edited only on an editable page whose document is new: editable with an
    // existing object gives a lock, editable with a new one does not, and a read-only page locks
    // in both cases. Without a document, the editable flag alone decides.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CStdDictTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Before a row is set there is nothing to exchange with, so only the base class's part runs.
    if (m_pRow == nullptr)
        return;
    ExchangeFieldText(exchange, kNameEdit, m_pRow, stdkind::kDictNameField);
    // Nothing passes between the hidden combo and the row of an envelope standard.
    if (IsDictionary())
        ExchangeFieldCombo(exchange, kEnvelopeCombo, m_pRow, stdkind::kEnvelopeTypeField);
    ExchangeFieldText(exchange, kDescriptionEdit, m_pRow, stdkind::kDescriptionField);
    ExchangeFieldText(exchange, kPurposeEdit, m_pRow, stdkind::kPurposeField);
    ExchangeFieldText(exchange, kVersionEdit, m_pRow, stdkind::kVersionField);
    ExchangeFieldText(exchange, kReleaseEdit, m_pRow, stdkind::kReleaseField);
    ExchangeFieldCombo(exchange, kIndustryCombo, m_pRow, stdkind::kIndustryField);
    ExchangeFieldCombo(exchange, kAgencyCombo, m_pRow, stdkind::kAgencyField);
}

void CStdDictTabPageGeneral::OnListOf(int buttonId) {
    try {
        const auto button =
            std::find_if(kListOfButtons.begin(), kListOfButtons.end(),
                         [buttonId](const ListOfButton& b) { return b.buttonId == buttonId; });
        // The method is public and may be called with any id or before the page has loaded; an
        // unknown button, row or object simply opens nothing.
        if (button == kListOfButtons.end() || m_pRow == nullptr || m_pObject == nullptr)
            return;
        auto query = std::make_unique<CQuery>(button->queryName, button->kind);
        // A stored query that cannot be loaded or has no condition to fill in shows nothing.
        if (!query->Load() || query->GetFilterCount() == 0)
            return;
        // The name is bound to the condition's marker when the list runs, never written into its text.
        const std::string dictionary = CtlFieldText(m_pRow, stdkind::kDictNameField);
        // The name goes in twice, as the value of the first condition and as a text parameter of
        // the query. Further conditions of the stored query get no value here.
        if (!query->BindFilterValue(0, dictionary) || !query->AddParameter(&dictionary, 0, tcText))
            return;
        // The window takes over the query, so the local pointer is empty after this call.
        ShowQueryResultWindow(std::move(query), m_pObject->GetLogicalDB());
    } catch (...) {
        // The command ends without a message of its own.
    }
}
