/*
 * Connects the General page's controls to the fields of a DTD's header row. OnInitDialog attaches
 * the controls, which LoadPage then binds to the row, filling the dictionary list for a new DTD.
 * SetEditable switches the ordinary fields itself and leaves the two key fields to LockKeyFields.
 * The ordinary fields are handled in loops over kOtherFields, while name and dictionary are
 * treated one by one.
 */
#include "standards/XMLDTDTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlMessages.h"
#include "objmgr/EDIObManager.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/XmlDtdKinds.h"

#include <vector>

IMPLEMENT_DYNCREATE(CXMLDTDTabPageGeneral, CEDIEditTabPage)

namespace {
// The page's internal error numbers: setting up or binding its controls, and switching them.
constexpr int kSetUpFailed = 8;
constexpr int kSwitchFailed = 9;
constexpr int kCommentsPage = 2;
// Every XML dictionary of the system, the choices of a new DTD's dictionary.
constexpr int kAllDictionariesRelation = 2;

using Page = CXMLDTDTabPageGeneral;
struct OtherField {
    int controlId;
    int field;
};
// The position in this table is also the index into m_otherEdits: entry 2 ties control 2225 and
// field 4 to m_otherEdits[2]. The table's size must therefore stay equal to kOtherFieldCount, or
// the loops would run past the edits.
constexpr std::array<OtherField, 8> kOtherFields = {{
    {Page::kDescriptionEdit, dtdkind::kDtdDescriptionField},
    {Page::kRootElementEdit, dtdkind::kDtdRootElementField},
    {Page::kSendQualifierEdit, 4},
    {Page::kSendIdEdit, 5},
    {Page::kSendAliasEdit, 6},
    {Page::kRecvQualifierEdit, 7},
    {Page::kRecvIdEdit, 8},
    {Page::kRecvAliasEdit, 9},
}};
} // namespace

BOOL CXMLDTDTabPageGeneral::OnInitDialog() {
    // The first control that fails ends the chain and keeps the loop from starting. Of the edits,
    // only the name turns its input into capitals.
    BOOL attached = m_nameEdit.Attach(kNameEdit, this, kCtlUpperCase | kCtlWriteThrough) &&
                    m_dictionaryCombo.Attach(kDictionaryCombo, this, kCtlWriteThrough) &&
                    m_nameMarker.Load(kNameMarker, this) && m_dictionaryMarker.Load(kDictionaryMarker, this);
    for (std::size_t i = 0; attached && i < kOtherFields.size(); ++i)
        attached = m_otherEdits[i].Attach(UINT(kOtherFields[i].controlId), this, 0);
    if (!attached)
        return FailPage(*this, kSetUpFailed);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CXMLDTDTabPageGeneral::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailPage(*this, kSetUpFailed);
    // The help ID is set from here on the page at index 2; if there is no such page, the step is
    // skipped.
    if (CTabPage* comments = GetPage(kCommentsPage))
        comments->SetHelpID(kCommentsHelpId);
    BOOL bound = m_nameEdit.AddBinding(m_pDocument, m_pObject, m_pRow, dtdkind::kDtdNameField, TRUE, TRUE) &&
                 m_dictionaryCombo.SetBinding(m_pDocument, m_pObject, m_pRow, dtdkind::kDtdDictField, TRUE);
    for (std::size_t i = 0; bound && i < kOtherFields.size(); ++i)
        bound = m_otherEdits[i].AddBinding(m_pDocument, m_pObject, m_pRow, kOtherFields[i].field, TRUE, TRUE);
    if (!bound)
        return FailPage(*this, kSetUpFailed);
    // Only a new DTD needs the choices, because SetEditable keeps the dictionary of a stored one
    // locked.
    if (m_pDocument->IsNewObject()) {
        CEDIObject* dictionaries = nullptr;
        std::vector<CEDIObRow*> rows;
        const BOOL filled = LoadChildCombo(kAllDictionariesRelation, dictionaries, rows, m_dictionaryCombo,
                                           dtdkind::kXmlDictNameField, TRUE);
        // The rows and the child object served only to fill the list. Both are released before
        // filled is tested, so a failed load frees them too; the child is taken from the row
        // first, so that the row no longer holds it when it is deleted.
        for (CEDIObRow* row : rows)
            delete row;
        delete m_pRow->TakeChildObject(kAllDictionariesRelation);
        if (!filled)
            return FALSE;
    }
    m_pObject->CloseSet();
    return TRUE;
}

void CXMLDTDTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    // The key markers show exactly while the key can be typed.
    m_nameMarker.Show(!lock);
    m_dictionaryMarker.Show(!lock);
    if (!m_nameEdit.SetReadOnly(lock) || !m_dictionaryCombo.SetReadOnly(lock))
        FailPage(*this, kSwitchFailed);
}

void CXMLDTDTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // The first edit that cannot be switched ends the method, so the key fields then keep their
    // earlier state.
    for (CCtlBoundEdit& edit : m_otherEdits)
        if (!edit.SetReadOnly(!editable)) {
            FailPage(*this, kSwitchFailed);
            return;
        }
    // The key is open only when the page is editable and the DTD is new. A stored DTD on an
    // editable page gives TRUE, as does any page that is not editable; without a document,
    // editable alone decides.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CXMLDTDTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Without a row there is no field to exchange with, so the controls are left alone.
    if (m_pRow == nullptr)
        return;
    ExchangeFieldText(exchange, kNameEdit, m_pRow, dtdkind::kDtdNameField);
    ExchangeFieldCombo(exchange, kDictionaryCombo, m_pRow, dtdkind::kDtdDictField);
    for (const OtherField& other : kOtherFields)
        ExchangeFieldText(exchange, other.controlId, m_pRow, other.field);
}
