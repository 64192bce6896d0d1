/*
 * Connects the name and description of an XML dictionary to its row. The controls are attached in
 * OnInitDialog and bound in LoadPage, which needs the row. SetEditable switches the description
 * and passes the name, as the key, on to LockKeyFields.
 */
#include "standards/XMLDictTabPageGeneral.h"

#include "core/EDIObject.h"
#include "editor/CtlMessages.h"
#include "objmgr/EDIObManager.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/XmlDtdKinds.h"

IMPLEMENT_DYNCREATE(CXMLDictTabPageGeneral, CEDIEditTabPage)

namespace {
// The page's internal error numbers: setting up or binding its controls, and switching them.
constexpr int kSetUpFailed = 8;
constexpr int kSwitchFailed = 9;
// An index into the pages, not a dialog number; LoadPage uses it to find the page that gets
// kCommentsHelpId.
constexpr int kCommentsPage = 1;
constexpr int kDescriptionField = 1;
} // namespace

BOOL CXMLDictTabPageGeneral::OnInitDialog() {
    // The name is a key typed in capitals and written through; the description is attached without
    // options.
    const BOOL attached = m_nameEdit.Attach(kNameEdit, this, kCtlUpperCase | kCtlWriteThrough) &&
                          m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
                          m_nameMarker.Load(kNameMarker, this);
    if (!attached)
        return FailPage(*this, kSetUpFailed);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CXMLDictTabPageGeneral::LoadPage() {
    // The row is tested after the base class has loaded, as the bindings below need it.
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailPage(*this, kSetUpFailed);
    if (CTabPage* comments = GetPage(kCommentsPage))
        comments->SetHelpID(kCommentsHelpId);
    const BOOL bound =
        m_nameEdit.AddBinding(m_pDocument, m_pObject, m_pRow, dtdkind::kXmlDictNameField, TRUE, TRUE) &&
        m_descriptionEdit.AddBinding(m_pDocument, m_pObject, m_pRow, kDescriptionField, TRUE, TRUE);
    if (!bound)
        return FailPage(*this, kSetUpFailed);
    m_pObject->CloseSet();
    return TRUE;
}

void CXMLDictTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    // Marker and edit switch together: a locked name shows no key marker.
    m_nameMarker.Show(!lock);
    if (!m_nameEdit.SetReadOnly(lock))
        FailPage(*this, kSwitchFailed);
}

void CXMLDictTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // If the description cannot be switched, the name is not touched.
    if (!m_descriptionEdit.SetReadOnly(!editable)) {
        FailPage(*this, kSwitchFailed);
        return;
    }
    // The name can be typed only on an editable page of a new dictionary; once the dictionary is
    // stored, it stays locked even while the description can be changed.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CXMLDictTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // With no row loaded there is nothing to exchange.
    if (m_pRow == nullptr)
        return;
    ExchangeFieldText(exchange, kNameEdit, m_pRow, dtdkind::kXmlDictNameField);
    ExchangeFieldText(exchange, kDescriptionEdit, m_pRow, kDescriptionField);
}
