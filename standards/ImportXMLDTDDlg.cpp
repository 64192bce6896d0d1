/*
 * Collects the name, dictionary, root element and description of a DTD being imported and writes
 * them to its header row. Prepare has to run before the dialog is shown: it supplies the object
 * and row and stores the proposed name, and without it the dialog neither binds nor exchanges
 * anything. OnInitDialog then binds the controls, fills the dictionary list and loads the controls
 * from the row. OnOK saves them back and closes the dialog only if the row took every value.
 */
#include "standards/ImportXMLDTDDlg.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "standards/FieldExchange.h"
#include "standards/XmlDtdKinds.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {
constexpr const char* kModule = "xmldtdimp";
constexpr UINT kFillFailed = 15405;
constexpr int kFillFailedDetail = 15431;
constexpr UINT kStoreFailed = 15424;
// The header's browse relation over every XML dictionary of the system.
constexpr int kAllDictionariesRelation = 2;
} // namespace

CImportXMLDTDDlg::CImportXMLDTDDlg() : CDialog(kTemplateId, nullptr) {}

// For "C:\dtd\order.v2.dtd" the title is "order.v2.dtd", cut at its first dot to "order" and
// returned as "ORDER". A path without a separator is used from its start, and a title that begins
// with a dot gives an empty name.
std::string CImportXMLDTDDlg::ProposedName(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\:");
    std::string title = path.substr(separator == std::string::npos ? 0 : separator + 1);
    title = title.substr(0, title.find('.'));
    // The unsigned parameter matters: toupper is undefined for the negative values a plain char
    // can have.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return title;
}

BOOL CImportXMLDTDDlg::Prepare(CEDIObject& object, CEDIObRow& row, const std::string& path) {
    m_pObject = &object;
    m_pRow = &row;
    const std::string name = ProposedName(path);
    m_bPrepared = row.SetValue(dtdkind::kDtdNameField, tcText, &name, FALSE, TRUE);
    return m_bPrepared;
}

BOOL CImportXMLDTDDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_bPrepared)
        return TRUE;
    auto* document = dynamic_cast<CEDIObManager*>(m_pObject->GetManager());
    const BOOL bound =
        m_nameEdit.Attach(kNameEdit, this, kCtlUpperCase) &&
        m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
        m_rootElementEdit.Attach(kRootElementEdit, this, 0) &&
        m_dictionaryList.Attach(kDictionaryList, this, 0) &&
        m_nameEdit.AddBinding(document, m_pObject, m_pRow, dtdkind::kDtdNameField, TRUE, TRUE) &&
        m_descriptionEdit.AddBinding(document, m_pObject, m_pRow, dtdkind::kDtdDescriptionField, TRUE,
                                     TRUE) &&
        m_rootElementEdit.AddBinding(document, m_pObject, m_pRow, dtdkind::kDtdRootElementField, TRUE,
                                     TRUE) &&
        m_dictionaryList.SetBinding(document, m_pObject, m_pRow, dtdkind::kDtdDictField, TRUE);
    // Without bindings or dictionary names the dialog cannot be used, so it ends as if cancelled.
    if (!bound || !FillDictionaries()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Has to follow FillDictionaries, which may have put the only dictionary into the row that is
    // shown here.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CImportXMLDTDDlg::FillDictionaries() {
    std::vector<std::string> names;
    const BOOL read = m_pRow->GetChildColumnValues(kAllDictionariesRelation, names,
                                                   dtdkind::kXmlDictNameField, -1, FALSE, nullptr, nullptr);
    // The names are copies, so the child object opened to read them is detached from the row and
    // freed, whether or not the read succeeded.
    delete m_pRow->TakeChildObject(kAllDictionariesRelation);
    if (!read)
        return FALSE;
    for (const std::string& name : names) {
        // A name that cannot be added is reported and ends the filling, but the dialog still
        // opens.
        if (m_dictionaryList.AddString(name) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kFillFailed, kFillFailedDetail);
            break;
        }
    }
    if (m_dictionaryList.GetCount() == 1) {
        m_dictionaryList.SetCurSel(0);
        const std::string only = names.front();
        // Selecting the entry is not enough: the UpdateData(FALSE) that follows in OnInitDialog
        // sets the combo from the row, so the row needs the name as well.
        return m_pRow->SetValue(dtdkind::kDtdDictField, tcText, &only, FALSE, TRUE);
    }
    return TRUE;
}

void CImportXMLDTDDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    if (!m_bPrepared)
        return;
    ExchangeFieldText(exchange, kNameEdit, m_pRow, dtdkind::kDtdNameField);
    ExchangeFieldText(exchange, kRootElementEdit, m_pRow, dtdkind::kDtdRootElementField);
    ExchangeFieldCombo(exchange, kDictionaryList, m_pRow, dtdkind::kDtdDictField);
    ExchangeFieldText(exchange, kDescriptionEdit, m_pRow, dtdkind::kDtdDescriptionField);
}

// The base class's OnOK is not called, so a refused value leaves the dialog open with what was
// typed.
void CImportXMLDTDDlg::OnOK() {
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
        return;
    }
    GetMessageLog().ReportMessage(kModule, __LINE__, kStoreFailed);
}
