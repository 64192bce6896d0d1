/*
 * Runs the general page of a dictionary's editor, which edits the dictionary's row and imports a
 * copybook whose items become rows at save. OnImportCopybook asks for the file, ImportCopybook
 * reads it and hands the items to m_objects, and SavePage later passes the page's choices on
 * through CreateCopybookObjects. The flag m_bImported links these steps: it decides whether a save
 * makes rows and which controls are open. The format and record-ID lists are read when dropped
 * down, and change notices mark them for reading again.
 */
#include "dataformat/ADFDictionaryTabPageGeneral.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/ADFStoredRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "objmgr/QueryResultWindow.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"

#include <algorithm>
#include <array>
#include <memory>

IMPLEMENT_DYNCREATE(CADFDictionaryTabPageGeneral, CEDIEditTabPage)

namespace {
using Page = CADFDictionaryTabPageGeneral;

constexpr int kRecordIdInfoKind = 401;
// The dictionary kind's fields: its name and description, and the code-list prefix and starting number,
// which have no column.
constexpr int kDescriptionField = 1;
constexpr int kPrefixField = 3;
constexpr int kStartingNumberField = 4;
constexpr std::size_t kPrefixLength = 5;

constexpr const char* kCopybookTitle = "Select COBOL Copybook File";
// The platform matches patterns by case; a copybook's extension may be written either way.
constexpr const char* kCopybookFilter = "Copybook Files (*.cbl)|*.[cC][bB][lL]|All Files (*.*)|*.*||";

// Each "List Of" button: the stored query it opens and the kind that query lists.
struct ListOfButton {
    int buttonId;
    const char* queryName;
    int kind;
};
constexpr std::array<ListOfButton, 5> kListOfButtons = {{
    {Page::kFormatsButton, "Data Formats in Dictionary", adf::kFormatKind},
    {Page::kLoopsButton, "Loops in Dictionary", adf::kLoopKind},
    {Page::kRecordsButton, "Records in Dictionary", adf::kRecordKind},
    {Page::kStructuresButton, "Structures in Dictionary", adf::kStructureKind},
    {Page::kFieldsButton, "Fields in Dictionary", adf::kFieldKind},
}};

// The dictionary name without hyphens, cut after its fifth character.
std::string DefaultPrefix(const std::string& dictionary) {
    std::string prefix;
    // A hyphen takes no place in the count: AB-CD-EFG gives ABCDE, and a short name such as X-1
    // gives X1.
    for (char c : dictionary)
        if (c != '-' && prefix.size() < kPrefixLength)
            prefix += c;
    return prefix;
}

// Works in both directions: DDX_Text shows the row's text, or on a save replaces it with what the
// control holds. The row is written only when the two differ, so exchanging an untouched page sets
// nothing in it.
void ExchangeRowText(CDataExchange* exchange, int controlId, CEDIObRow* row, int field) {
    std::string text = CtlFieldText(row, field);
    const std::string stored = text;
    DDX_Text(exchange, controlId, text);
    if (exchange->m_bSaveAndValidate && text != stored)
        row->SetValue(field, tcText, &text, FALSE, TRUE);
}
} // namespace

CADFDictionaryTabPageGeneral::CADFDictionaryTabPageGeneral() {
    MapCommand(kImportButton, [this] { OnImportCopybook(); });
    MapCommand(kFormatCombo, [this] { OnDataFormatDropDown(); }, CBN_DROPDOWN);
    MapCommand(kFormatCombo, [this] { OnDataFormatSelected(); }, CBN_SELCHANGE);
    MapCommand(kRecordIdCombo, [this] { OnRecordIDInfoDropDown(); }, CBN_DROPDOWN);
    MapCommand(kConvertCheck, [this] { OnConvert88s(); });
    MapCommand(kNewFormatButton, [this] { OnNewDataFormat(); });
    MapCommand(kNewRecordIdButton, [this] { OnNewRecordIDInfo(); });
    // Each handler keeps its own copy of the button's id, which lets OnListOf serve every button
    // of the table.
    for (const ListOfButton& button : kListOfButtons)
        MapCommand(UINT(button.buttonId), [this, id = button.buttonId] { OnListOf(id); });
}

CADFDictionaryTabPageGeneral::~CADFDictionaryTabPageGeneral() {
    // Takes the clearing step out of the dictionary's save, which could otherwise still call into
    // m_objects after the page is gone. ReleasePage does this too; the destructor covers a page
    // that was not released.
    m_objects.Close();
}

void CADFDictionaryTabPageGeneral::CloseEditor() {
    // The failing step has reported why.
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}

void CADFDictionaryTabPageGeneral::Enable(int controlId, BOOL enable) {
    if (CWnd* control = GetDlgItem(controlId))
        control->EnableWindow(enable);
}

BOOL CADFDictionaryTabPageGeneral::OnInitDialog() {
    // The chain stops at the first control that cannot be attached, and the base's OnInitDialog is
    // then not run.
    const BOOL attached = m_nameEdit.Attach(kNameEdit, this, kCtlWriteThrough) &&
                          m_formatCombo.Attach(kFormatCombo, this, kCtlDeleteClears) &&
                          m_prefixEdit.Attach(kPrefixEdit, this, kCtlUpperCase) &&
                          m_startingNumberEdit.Attach(kStartingNumberEdit, this, kCtlUpperCase) &&
                          m_recordIdCombo.Attach(kRecordIdCombo, this, 0) &&
                          m_descriptionEdit.Attach(kDescriptionEdit, this, 0);
    if (!attached) {
        CloseEditor();
        return FALSE;
    }
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    // A marker that cannot be loaded has reported 15040.
    if (!m_nameMarker.Load(kNameMarker, this) || !m_recordIdMarker.Load(kRecordIdMarker, this)) {
        CloseEditor();
        return FALSE;
    }
    return result;
}

BOOL CADFDictionaryTabPageGeneral::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr) {
        CloseEditor();
        return FALSE;
    }
    const BOOL bound =
        m_nameEdit.AddBinding(m_pDocument, m_pObject, m_pRow, adf::kDictionaryField, TRUE, TRUE) &&
        m_descriptionEdit.AddBinding(m_pDocument, m_pObject, m_pRow, kDescriptionField, TRUE, TRUE) &&
        m_prefixEdit.AddBinding(m_pDocument, m_pObject, m_pRow, kPrefixField, TRUE, TRUE) &&
        m_startingNumberEdit.AddBinding(m_pDocument, m_pObject, m_pRow, kStartingNumberField, TRUE, TRUE);
    if (!bound) {
        CloseEditor();
        return FALSE;
    }
    // A new dictionary starts with the list and import buttons off. OnSaved turns them on once a
    // save has succeeded and the document's action is open.
    if (m_pDocument->GetAction() == CEDIObManager::actionNew) {
        EnableListButtons(FALSE);
        Enable(kImportButton, FALSE);
    }
    // The record-ID info is required only for making copybook rows, so its marker stays hidden
    // until ImportCopybook has succeeded.
    m_recordIdMarker.Show(FALSE);
    m_pObject->SetExistingPolicy(CEDIObject::policyAskOnce);
    m_pObject->CloseSet();
    return TRUE;
}

BOOL CADFDictionaryTabPageGeneral::SavePage() {
    // The copybook rows are made only after the base has saved the page, and a failure of either
    // step fails the whole call.
    return CEDIEditTabPage::SavePage() && CreateCopybookObjects();
}

void CADFDictionaryTabPageGeneral::OnSaved(BOOL saved) {
    if (saved && m_pDocument != nullptr && m_pDocument->GetAction() == CEDIObManager::actionOpen) {
        EnableListButtons(TRUE);
        // After an import the button stays off, so a second copybook cannot be read over the first
        // while that import still counts.
        Enable(kImportButton, !m_bImported);
    }
    CEDIEditTabPage::OnSaved(saved);
}

BOOL CADFDictionaryTabPageGeneral::ReleasePage() {
    // m_objects keeps pointers to the items it got from m_import, so its step in the dictionary's
    // save is unhooked before those items are released.
    m_objects.Close();
    m_import.Release();
    return CEDIEditTabPage::ReleasePage();
}

void CADFDictionaryTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    m_nameMarker.Show(!lock);
    if (!m_nameEdit.SetReadOnly(lock))
        CloseEditor();
}

void CADFDictionaryTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_descriptionEdit.SetReadOnly(!editable)) {
        CloseEditor();
        return;
    }
    // The name is a key field: it can be typed only on an editable page and only while the object
    // is new. Without a document the editable state alone decides.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
    EnableCopybookControls(editable);
}

void CADFDictionaryTabPageGeneral::EnableCopybookControls(BOOL editable) {
    if (!editable) {
        Enable(kImportButton, FALSE);
        // Leaving the editable state ends the import: CreateCopybookObjects then makes no rows
        // until another copybook is read.
        m_bImported = FALSE;
    }
    for (int id : {int(kFormatCombo), int(kRecordIdCombo), int(kConvertCheck), int(kNewRecordIdButton)})
        Enable(id, editable);
    // Prefix and starting number serve the code lists made from level-88 values, so three things
    // must hold here: the page is editable, a copybook is imported and the conversion is ticked.
    const BOOL codeListNaming = editable && m_bImported && m_convert88s != 0;
    Enable(kPrefixEdit, codeListNaming);
    Enable(kStartingNumberEdit, codeListNaming);
    Enable(kNewFormatButton, editable && m_bImported);
}

void CADFDictionaryTabPageGeneral::EnableListButtons(BOOL enable) {
    for (const ListOfButton& button : kListOfButtons)
        Enable(button.buttonId, enable);
}

void CADFDictionaryTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    // The notice's data is taken as a CObjectChange only for recordChanged, so the kind has to be
    // tested before the cast below.
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    // A change in another system does not touch the lists shown here.
    if (change == nullptr || change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    if (change->m_nObjectType == kRecordIdInfoKind) {
        // The list is only marked as out of date; the next drop-down reads it again, so a run of
        // changes costs a single read.
        m_bRecordIdListLoaded = FALSE;
        if (m_bAwaitingNewRecordId && notice->operation == CEDIObject::opNew)
            SelectNewRecordIdInfo(*change);
    } else if (change->m_nObjectType == adf::kFormatKind)
        m_bFormatListLoaded = FALSE;
}

void CADFDictionaryTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    ExchangeRowText(exchange, kNameEdit, m_pRow, adf::kDictionaryField);
    ExchangeRowText(exchange, kDescriptionEdit, m_pRow, kDescriptionField);
    DDX_Text(exchange, kCopybookEdit, m_copybookPath);
    DDX_CtlCBString(exchange, kFormatCombo, m_formatName);
    DDX_CtlCBString(exchange, kRecordIdCombo, m_recordIdInfoName);
    DDX_Text(exchange, kPrefixEdit, m_prefix);
    DDX_Text(exchange, kStartingNumberEdit, m_startingNumber);
    DDX_Check(exchange, kConvertCheck, m_convert88s);
    // Read back from the row after the exchange, so that on a save the member holds the name just
    // typed, as the row now has it.
    m_dictionaryName = CtlFieldText(m_pRow, adf::kDictionaryField);
}

// ---- the copybook ----

BOOL CADFDictionaryTabPageGeneral::OpenChildObjects() {
    if (m_bChildrenOpen)
        return TRUE;
    // m_objects hooks its clearing step into the save of a CADFDictionaryObject, so an object of
    // another class counts as a failed open. The flag then stays FALSE and the next import tries
    // again.
    auto* dictionary = dynamic_cast<CADFDictionaryObject*>(m_pObject);
    m_bChildrenOpen = dictionary != nullptr && m_objects.Open(*dictionary, m_pRow);
    return m_bChildrenOpen;
}

void CADFDictionaryTabPageGeneral::OnImportCopybook() {
    try {
        if (m_pRow == nullptr || !OpenChildObjects())
            return;
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                           kCopybookFilter, this);
        dialog.SetTitle(kCopybookTitle);
        if (dialog.DoModal() != IDOK)
            return;
        // What was typed so far stays when the path is shown.
        UpdateData(TRUE);
        m_copybookPath = dialog.GetPathName();
        UpdateData(FALSE);
        ImportCopybook();
    } catch (const CException& exception) {
        GetMessageLog().ReportException(__FILE__, __LINE__, exception);
        CloseEditor();
    }
}

BOOL CADFDictionaryTabPageGeneral::ImportCopybook() {
    // m_objects must let go of the earlier items before Import replaces them, or it would be left
    // pointing at items that no longer exist.
    m_objects.SetItems({});
    m_bImported = m_import.Import(m_copybookPath);
    m_objects.SetItems(m_import.Items());
    EnableCopybookControls(TRUE);
    // A failed import leaves the button as it was, so the user can pick another file at once.
    if (m_bImported) {
        m_pDocument->SetModifiedFlag(TRUE);
        Enable(kImportButton, FALSE);
        m_recordIdMarker.Show(TRUE);
    }
    return m_bImported;
}

BOOL CADFDictionaryTabPageGeneral::CreateCopybookObjects() {
    // Having nothing to make counts as success, so a save without a copybook goes through.
    if (!m_bImported)
        return TRUE;
    // Brings the members up to date with the controls, the dictionary's name included, before they
    // are copied. Without it the rows could be made from earlier choices.
    UpdateData(TRUE);
    CADFCopybookObjects::Options options;
    options.dictionary = m_dictionaryName;
    options.format = m_formatName;
    options.recordIdInfo = m_recordIdInfoName;
    options.convert88s = m_convert88s != 0;
    options.prefix = m_prefix;
    options.startingNumber = m_startingNumber;
    return m_objects.CreateCopybookObjects(options);
}

// ---- the format and record-ID info lists ----

void CADFDictionaryTabPageGeneral::OnDataFormatDropDown() {
    if (m_bFormatListLoaded || m_pObject == nullptr || m_pRow == nullptr)
        return;
    CEDILogicalDB* system = m_pObject->GetLogicalDB();
    if (system == nullptr || !system->CheckConnection())
        return;
    // The dictionary's data formats are its relation-0 children.
    m_bFormatListLoaded = m_formatCombo.FillFromChildRows(m_pRow, 0, adf::kFormatNameField, TRUE);
    if (!m_bFormatListLoaded) {
        CloseEditor();
        return;
    }
    // If the combo box does not have the focus after the fill, its list is opened again. The
    // message is posted, so it is handled after this drop-down has finished.
    if (CWnd::GetFocus() != &m_formatCombo)
        m_formatCombo.PostMessage(kCtlReopenList, 0);
}

void CADFDictionaryTabPageGeneral::OnDataFormatSelected() {
    m_pDocument->SetModifiedFlag(TRUE);
    // During CBN_SELCHANGE the combo box's own text can still be the former choice, so the new one
    // is read from the list entry. No selection gives -1 and leaves the format empty.
    const int selected = m_formatCombo.GetCurSel();
    std::string format;
    if (selected >= 0)
        m_formatCombo.GetLBText(selected, format);
    // Without a format nothing fixes the record-ID info, so both ways of choosing it are opened
    // again.
    if (format.empty()) {
        Enable(kRecordIdCombo, TRUE);
        Enable(kNewRecordIdButton, TRUE);
        return;
    }
    // An existing data format fixes the record-ID info.
    std::vector<std::string> names;
    const std::string dictionary = CtlGetWindowText(m_nameEdit);
    if (!ReadStoredRows(m_pObject->GetContext(), adf::kFormatKind, {adf::kDictionaryField, adf::kFormatNameField},
                        {dictionary, format}, {adf::kRecordIdInfoField}, [&names](const CEDIObRow& row) {
                            names.push_back(CtlFieldText(&row, adf::kRecordIdInfoField));
                        })) {
        CloseEditor();
        return;
    }
    // The list now offers just what the stored format names, with the first entry selected, and
    // the combo box and the button for a new info are turned off.
    m_recordIdCombo.ResetContent();
    for (const std::string& name : names)
        m_recordIdCombo.AddString(name);
    m_recordIdCombo.SetCurSel(0);
    Enable(kRecordIdCombo, FALSE);
    Enable(kNewRecordIdButton, FALSE);
}

void CADFDictionaryTabPageGeneral::OnRecordIDInfoDropDown() {
    m_pDocument->SetModifiedFlag(TRUE);
    if (m_bRecordIdListLoaded)
        return;
    CEDILogicalDB* system = m_pObject->GetLogicalDB();
    // Counted before the read so that a log-on made during it can be noticed: 1 before and 2 after
    // opens the list again, 1 and 1 does not.
    const int logons = system != nullptr ? system->GetLogonCount() : 0;
    std::vector<std::string> names;
    // The empty field and value lists set no condition, so the names of all stored record-ID infos
    // are read, from field 0.
    if (!ReadStoredRows(m_pObject->GetContext(), kRecordIdInfoKind, {}, {}, {0}, [&names](const CEDIObRow& row) {
            names.push_back(CtlFieldText(&row, 0));
        })) {
        CloseEditor();
        return;
    }
    m_recordIdCombo.ResetContent();
    for (const std::string& name : names)
        m_recordIdCombo.AddString(name);
    m_recordIdCombo.SetCurSel(0);
    m_bRecordIdListLoaded = TRUE;
    // A log-on during the read took the list's focus away: it opens again.
    if (system != nullptr && system->GetLogonCount() > logons)
        m_recordIdCombo.PostMessage(kCtlReopenList, 0);
}

void CADFDictionaryTabPageGeneral::OnConvert88s() {
    m_pDocument->SetModifiedFlag(TRUE);
    // Fetches the new state of the check box and whatever was typed. Without this the tests below
    // would use old values, and the UpdateData(FALSE) at the end would write over the typing.
    UpdateData(TRUE);
    Enable(kPrefixEdit, m_convert88s != 0);
    Enable(kStartingNumberEdit, m_convert88s != 0);
    bool defaulted = false;
    // Only empty fields get a default, so a typed value stays. For a dictionary named ORD-ENTRY
    // the prefix becomes ORDEN and the starting number 1.
    if (m_prefix.empty()) {
        m_prefix = DefaultPrefix(CtlFieldText(m_pRow, adf::kDictionaryField));
        defaulted = true;
    }
    if (m_startingNumber.empty()) {
        m_startingNumber = "1";
        defaulted = true;
    }
    if (defaulted)
        UpdateData(FALSE);
}

// ---- shortcuts ----

BOOL CADFDictionaryTabPageGeneral::OpenNewEditor(int kind, const std::vector<std::string>& keyValues) {
    // Until the editor is open the manager belongs to this function, so the early return below
    // deletes it.
    auto manager = std::make_unique<CEDIObManager>();
    std::vector<const void*> values;
    std::vector<int> fields;
    std::vector<int> types;
    // Values go to fields by position: a single value fills field 0 as text. The list takes
    // addresses of the caller's strings, which therefore have to last through OpenObject.
    for (std::size_t i = 0; i < keyValues.size(); ++i) {
        values.push_back(&keyValues[i]);
        fields.push_back(int(i));
        types.push_back(tcText);
    }
    if (!manager->Init(m_pDocument->GetSystem(), kind, nullptr) ||
        !manager->OpenObject(&values, &fields, &types, TRUE))
        return FALSE;
    // The manager is now the document of the new object's editor.
    manager.release();
    return TRUE;
}

void CADFDictionaryTabPageGeneral::OnNewRecordIDInfo() {
    // Set only when the editor did open. The flag makes OnObjectNotify select the next new
    // record-ID info that is announced.
    m_bAwaitingNewRecordId = OpenNewEditor(kRecordIdInfoKind, {});
}

void CADFDictionaryTabPageGeneral::SelectNewRecordIdInfo(const CObjectChange& change) {
    std::string name;
    // The name is field 0. It is looked for among the key changes first, and only if none gives it
    // in the plain fields, where m_fields and m_texts run side by side.
    for (const auto& key : change.m_keyChanges)
        if (key->m_nField == 0)
            name = key->m_strNewText;
    for (std::size_t i = 0; name.empty() && i < change.m_fields.size(); ++i)
        if (change.m_fields[i] == 0)
            name = change.m_texts[i];
    // An existing data format chosen meanwhile fixes the record-ID info.
    if (name.empty() || !m_recordIdCombo.IsWindowEnabled())
        return;
    // Cleared only when a name is really taken over, so a notice that brings none leaves the page
    // waiting for the next.
    m_bAwaitingNewRecordId = FALSE;
    // The name may already be in the list, in which case it is selected and not added a second
    // time.
    int index = m_recordIdCombo.FindStringExact(-1, name);
    if (index < 0)
        index = m_recordIdCombo.AddString(name);
    m_recordIdCombo.SetCurSel(index);
    // Selecting an entry from code sends no selection notice, so the member and the modified flag
    // are set here. Otherwise the next UpdateData(FALSE) would bring the old name back.
    m_recordIdInfoName = name;
    m_pDocument->SetModifiedFlag(TRUE);
}

void CADFDictionaryTabPageGeneral::OnNewDataFormat() {
    // Only the dictionary's name is passed as a key value, so the format's own name is left to the
    // new editor.
    OpenNewEditor(adf::kFormatKind, {CtlFieldText(m_pRow, adf::kDictionaryField)});
}

void CADFDictionaryTabPageGeneral::OnListOf(int buttonId) {
    try {
        const auto button =
            std::find_if(kListOfButtons.begin(), kListOfButtons.end(),
                         [buttonId](const ListOfButton& b) { return b.buttonId == buttonId; });
        if (button == kListOfButtons.end() || m_pRow == nullptr || m_pObject == nullptr)
            return;
        const std::string dictionary = CtlFieldText(m_pRow, adf::kDictionaryField);
        if (dictionary.empty())
            return;
        auto query = std::make_unique<CQuery>(button->queryName, button->kind);
        // The dictionary's name goes into filter 0. A stored query without filters could not be
        // narrowed to this dictionary, so it is not shown.
        if (!query->Load() || query->GetFilterCount() == 0)
            return;
        // The name is bound to the condition's marker when the list runs, never written into its text.
        if (!query->BindFilterValue(0, dictionary) || !query->AddParameter(&dictionary, 0, tcText))
            return;
        ShowQueryResultWindow(std::move(query), m_pObject->GetLogicalDB());
    } catch (...) {
        // The command ends without a message of its own.
    }
}
