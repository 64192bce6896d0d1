/*
 * Runs the shared General page from loading through choosing to release. LoadPage has the derived
 * page set each side's row and numbers, binds the controls and fills the combos with the stored
 * names. After that the drop-down handlers read full lists and the selection handlers write
 * choices into the side's row. These steps share m_sides and m_nPendingChoices, the count of
 * blanked names, which must be back at zero before the Details tab is enabled again. SetUpSides
 * has to come before binding and list loading, because both dereference the numbers it sets.
 */
#include "mapedit/MapDocumentsPage.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlMessages.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNAMIC(CMapDocumentsPage, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "mapgeneral";
constexpr int kGeneralTab = 0;
constexpr int kCommentsTab = 2;
constexpr UINT kCommentsHelpId = 176;

using Page = CMapDocumentsPage;
constexpr int kComboIds[] = {Page::kSourceDictionaryCombo, Page::kSourceDocumentCombo,
                             Page::kTargetDictionaryCombo, Page::kTargetDocumentCombo};
// The markers load in this order: a marker that cannot be loaded stops the others.
constexpr int kMarkerIds[] = {Page::kTargetDictionaryMarker, Page::kTargetDocumentMarker,
                              Page::kSourceDictionaryMarker, Page::kSourceDocumentMarker};
// The map type radios first (MAPTYPE 0, 1, 2), then the compliance radios (CMPCHK 0, 1).
constexpr int kRadioIds[] = {Page::kSendRadio, Page::kReceiveRadio, Page::kTransformationRadio,
                             Page::kMappedDataRadio, Page::kAllDataRadio};
constexpr std::size_t kFirstComplianceRadio = 3;
} // namespace

CMapDocumentsPage::CMapDocumentsPage() {
    for (Side side : {kSource, kTarget}) {
        const SideControls& controls = ControlsOf(side);
        // The handlers capture side by value, because the loop variable is gone by the time a
        // notification arrives.
        MapCommand(
            UINT(controls.dictionaryCombo), [this, side] { OnDropDown(side, true); }, CBN_DROPDOWN);
        MapCommand(
            UINT(controls.documentCombo), [this, side] { OnDropDown(side, false); }, CBN_DROPDOWN);
        MapCommand(
            UINT(controls.dictionaryCombo), [this, side] { OnDictionaryChosen(side); }, CBN_SELCHANGE);
        MapCommand(
            UINT(controls.documentCombo), [this, side] { OnDocumentChosen(side); }, CBN_SELCHANGE);
    }
    MapCommand(kAllDataRadio, [this] { OnComplianceClicked(1); });
    MapCommand(kMappedDataRadio, [this] { OnComplianceClicked(0); });
}

const CMapDocumentsPage::SideControls& CMapDocumentsPage::ControlsOf(Side side) {
    // Indexed by Side, so the source row must stay first. The last two numbers of a row are
    // message ids: missing dictionary, then missing document.
    static constexpr SideControls kSides[] = {
        {kSourceDictionaryCombo, kSourceDocumentCombo, kSourceDictionaryMarker, kSourceDocumentMarker,
         kSourceSyntaxText, kSourceDocumentLabel, 15403, 15404},
        {kTargetDictionaryCombo, kTargetDocumentCombo, kTargetDictionaryMarker, kTargetDocumentMarker,
         kTargetSyntaxText, kTargetDocumentLabel, 15401, 15402},
    };
    return kSides[side];
}

// Finds the combo by its id's position in kComboIds; kTargetDocumentCombo gives m_combos[3]. The
// id must be in that table, since nothing else ends the loop.
CCtlBoundComboBox& CMapDocumentsPage::Combo(int controlId) {
    std::size_t index = 0;
    while (kComboIds[index] != controlId)
        ++index;
    return m_combos[index];
}

// Works like Combo, but kMarkerIds lists the target side first, so the two indexes are not
// interchangeable: the source dictionary is combo 0 and marker 2.
CCtlKeyMarker& CMapDocumentsPage::Marker(int controlId) {
    std::size_t index = 0;
    while (kMarkerIds[index] != controlId)
        ++index;
    return m_markers[index];
}

// Returns FALSE so that a BOOL method can close the editor and report failure in one return
// statement.
BOOL CMapDocumentsPage::FailEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
    return FALSE;
}

BOOL CMapDocumentsPage::OnInitDialog() {
    BOOL attached =
        m_nameEdit.Attach(kNameEdit, this, 0) && m_descriptionEdit.Attach(kDescriptionEdit, this, 0);
    // The loops stop at the first control that fails to attach, but the base class initialization
    // below still runs before the editor is closed.
    for (std::size_t i = 0; attached && i < m_combos.size(); ++i)
        attached = m_combos[i].Attach(UINT(kComboIds[i]), this, 0);
    for (std::size_t i = 0; attached && i < m_radios.size(); ++i)
        attached = m_radios[i].Attach(UINT(kRadioIds[i]), this, 0);
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    // A control that cannot be attached has been reported by the control layer.
    if (!attached)
        return FailEditor();
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (!m_markers[i].Load(UINT(kMarkerIds[i]), this))
            return FailEditor();
    return result;
}

BOOL CMapDocumentsPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailEditor();
    m_pObject->CloseSet();
    // No FailEditor here: a FALSE from SetUpSides means the editor is already closing. The same
    // holds for LoadSideLists below, which closes it itself.
    if (!SetUpSides())
        return FALSE;
    for (Side side : {kSource, kTarget}) {
        const SideControls& controls = ControlsOf(side);
        SetDlgItemText(controls.syntaxText, m_sides[side].numbers->syntaxText);
        SetDlgItemText(controls.documentLabel, m_sides[side].numbers->documentLabel);
    }
    if (!BindControls())
        return FailEditor();
    {
        CCaptureWaitCursor wait;
        if (!LoadSideLists(kSource) || !LoadSideLists(kTarget))
            return FALSE;
    }
    if (CTabPage* comments = GetPage(kCommentsTab))
        comments->SetHelpID(kCommentsHelpId);
    return TRUE;
}

BOOL CMapDocumentsPage::BindControls() {
    BOOL bound =
        m_nameEdit.AddBinding(m_pDocument, m_pObject, m_pRow, mapfield::headMapId, TRUE, TRUE) &&
        m_descriptionEdit.AddBinding(m_pDocument, m_pObject, m_pRow, mapfield::headDescription, TRUE, TRUE);
    // The page stores the choices of the lists itself.
    for (Side side : {kSource, kTarget}) {
        const MapDocumentSide& data = m_sides[side];
        const SideControls& controls = ControlsOf(side);
        bound = bound &&
                Combo(controls.dictionaryCombo)
                    .SetBinding(m_pDocument, m_pObject, data.row, data.numbers->dictionaryField, FALSE) &&
                Combo(controls.documentCombo)
                    .SetBinding(m_pDocument, m_pObject, data.row, data.numbers->documentField, FALSE);
    }
    // Radios 0 to 2 share the map type field and radios 3 and 4 the compliance field, so the order
    // of kRadioIds decides which field a radio is bound to.
    for (std::size_t i = 0; bound && i < m_radios.size(); ++i)
        bound = m_radios[i].SetBinding(
            m_pDocument, m_pObject, m_pRow,
            i < kFirstComplianceRadio ? mapfield::headMapType : mapfield::headComplianceCheck, TRUE);
    return bound;
}

// Fills one side's combos with the stored names and tests by the row counts whether they still
// exist. A missing document adds 1 to the pending choices, a missing dictionary adds 2 because its
// document is blanked with it; both sides without a dictionary give 4.
BOOL CMapDocumentsPage::LoadSideLists(Side side) {
    MapDocumentSide& data = m_sides[side];
    const MapSideNumbers& numbers = *data.numbers;
    const SideControls& controls = ControlsOf(side);
    CCtlBoundComboBox& dictionaries = Combo(controls.dictionaryCombo);
    CCtlBoundComboBox& documents = Combo(controls.documentCombo);
    // The relation leads from the side's row to its stored dictionary, so an empty list means that
    // the stored name leads to no dictionary.
    if (!dictionaries.FillFromChildSet(data.row, numbers.storedDictionary, numbers.dictionaryColumn, TRUE))
        return FailEditor();
    // A map someone else holds (or that is only browsed) keeps its stored names.
    const BOOL editable = m_pObject->IsEditable();
    const std::string dictionary = RowText(data.row, numbers.dictionaryField);
    const std::string document = RowText(data.row, numbers.documentField);
    CTabView* view = GetTabView();
    if (dictionaries.GetCount() > 0) {
        if (!documents.FillFromChildSet(data.row, numbers.storedDocument, numbers.documentColumn, TRUE))
            return FailEditor();
        // Either the definition is complete or the map must keep its stored names; in both cases
        // the full lists wait for the first drop-down.
        if (documents.GetCount() > 0 || !editable)
            return TRUE;
        // A new map has no document yet: there is nothing to tell the user about.
        if (!document.empty())
            GetMessageLog().ReportMessage(kModule, __LINE__, controls.missingDocument, document);
        view->SelectPage(kGeneralTab);
        EnableDetails(FALSE);
        m_nPendingChoices += 1;
        ClearField(data.row, numbers.documentField);
        // The dictionary is still valid, so its documents can be listed at once. Setting
        // documentsLoaded then keeps the first drop-down from reading them again.
        if (!documents.FillFromChildSet(data.row, numbers.documents, numbers.documentColumn, TRUE))
            return FailEditor();
        data.documentsLoaded = true;
        return TRUE;
    }
    if (!editable)
        return TRUE;
    if (!dictionary.empty() || !document.empty())
        GetMessageLog().ReportMessage(kModule, __LINE__, controls.missingDictionary, dictionary, document);
    if (side == kSource || view->GetActiveTab() != kGeneralTab)
        view->SelectPage(kGeneralTab);
    EnableDetails(FALSE);
    m_nPendingChoices += 2;
    ClearField(data.row, numbers.dictionaryField);
    ClearField(data.row, numbers.documentField);
    // This relation starts at the map row, not the side's row, so it works with the dictionary
    // name blanked. The document list stays unloaded, as there is no dictionary to list from;
    // OnDictionaryChosen fills it later.
    if (!dictionaries.FillFromChildSet(m_pRow, numbers.allDictionaries, numbers.dictionaryColumn, TRUE))
        return FailEditor();
    data.dictionariesLoaded = true;
    return TRUE;
}

void CMapDocumentsPage::ClearField(CEDIObRow* row, int field) {
    WriteRowText(row, field, std::string(), FALSE);
}

// A page without an object or a logical database counts as not connected, so handlers can call
// this without testing either.
BOOL CMapDocumentsPage::IsConnected() const {
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    return system != nullptr && system->CheckConnection();
}

BOOL CMapDocumentsPage::HasModifiedMappings() const {
    return m_pObject != nullptr && m_pObject->AnyChildModified();
}

void CMapDocumentsPage::EnableDetails(BOOL enable) {
    if (CTabView* view = GetTabView())
        view->EnableTab(kDetailsTab, enable);
}

// SendMessage returns after the Details page has handled the message, so the new names must
// already be in the side's row when this is called.
void CMapDocumentsPage::NotifyDetails(Side side) {
    if (CTabPage* details = GetPage(kDetailsTab))
        details->SendMessage(kDocumentDefinitionChanged, WPARAM(side), 0);
}

// Gives an empty string when nothing is selected, which the selection handlers take as no choice
// made.
std::string CMapDocumentsPage::SelectedText(const CCtlBoundComboBox& combo) {
    std::string text;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

// Empty text removes the selection instead of adding a blank entry. A name missing from the list
// is added, so a combo can show its stored value even after a failed or partial read.
void CMapDocumentsPage::ShowStored(CCtlBoundComboBox& combo, const std::string& text) {
    if (text.empty()) {
        combo.SetCurSel(-1);
        return;
    }
    int index = combo.FindStringExact(-1, text);
    if (index < 0)
        index = combo.AddString(text);
    combo.SetCurSel(index);
}

// Reads a combo's full list once; later drop-downs return at the loaded flag. A side without a
// row, as before loading or after release, is ignored.
void CMapDocumentsPage::OnDropDown(Side side, bool dictionary) {
    MapDocumentSide& data = m_sides[side];
    if (data.row == nullptr)
        return;
    // A reference, so that setting it below changes the flag in m_sides and not a copy.
    bool& loaded = dictionary ? data.dictionariesLoaded : data.documentsLoaded;
    const SideControls& controls = ControlsOf(side);
    CCtlBoundComboBox& combo = Combo(dictionary ? controls.dictionaryCombo : controls.documentCombo);
    if (loaded)
        return;
    const MapSideNumbers& numbers = *data.numbers;
    const BOOL connected = IsConnected();
    if (connected) {
        CCaptureWaitCursor wait;
        const BOOL filled =
            dictionary
                ? combo.FillFromChildSet(m_pRow, numbers.allDictionaries, numbers.dictionaryColumn, FALSE)
                : combo.FillFromChildSet(data.row, numbers.documents, numbers.documentColumn, FALSE);
        if (filled) {
            // Set only after a successful read, so a missing connection or a failed read leaves
            // the flag clear and the next drop-down tries again.
            loaded = true;
        } else {
            // The read has been reported; the edits stay, and the next drop-down reads again.
            ShowStored(combo,
                       RowText(data.row, dictionary ? numbers.dictionaryField : numbers.documentField));
        }
    }
    // A dialog of the connection check or of the read took the focus: the list opens again once it is back.
    if (CWnd::GetFocus() != &combo)
        combo.PostMessage(kCtlReopenList, WPARAM(connected));
}

// Stores a newly chosen dictionary and then reconciles the document with it: a document of the
// same name in the new dictionary is kept, otherwise the name is blanked and becomes a pending
// choice.
void CMapDocumentsPage::OnDictionaryChosen(Side side) {
    MapDocumentSide& data = m_sides[side];
    if (data.row == nullptr)
        return;
    const MapSideNumbers& numbers = *data.numbers;
    const SideControls& controls = ControlsOf(side);
    CCtlBoundComboBox& dictionaries = Combo(controls.dictionaryCombo);
    CCtlBoundComboBox& documents = Combo(controls.documentCombo);
    const std::string chosen = SelectedText(dictionaries);
    const std::string stored = RowText(data.row, numbers.dictionaryField);
    if (chosen.empty() || chosen == stored)
        return;
    // Modified mappings lead to the save question only while no choice is pending; with blanked
    // names outstanding the change goes straight on.
    if (HasModifiedMappings() && m_nPendingChoices == 0) {
        // The save question saves what the page shows: the stored dictionary.
        ShowStored(dictionaries, stored);
        // If the question is not answered in favour of going on, the combo already shows the
        // stored dictionary and the row is untouched, so nothing needs undoing.
        if (!m_pDocument->QuerySaveObject(FALSE, FALSE))
            return;
        dictionaries.SetCurSel(dictionaries.FindStringExact(-1, chosen));
    }
    if (!IsConnected()) {
        ShowStored(dictionaries, stored);
        return;
    }
    CCaptureWaitCursor wait;
    const std::string document = RowText(data.row, numbers.documentField);
    // The row must hold the new dictionary before the next read, because the documents relation
    // starts at this row and lists the documents of the dictionary stored in it.
    if (!WriteRowText(data.row, numbers.dictionaryField, chosen, TRUE)) {
        FailEditor();
        return;
    }
    if (!documents.FillFromChildSet(data.row, numbers.documents, numbers.documentColumn, TRUE)) {
        // The read has been reported: the side goes back to the stored definition and the editor stays.
        WriteRowText(data.row, numbers.dictionaryField, stored, FALSE);
        ShowStored(dictionaries, stored);
        ShowStored(documents, document);
        // The failed read may have replaced the list's contents, so the next drop-down has to read
        // it again.
        data.documentsLoaded = false;
        return;
    }
    // Counted down only after the documents were read, so the rollback above leaves the count
    // matching the blanked fields.
    if (stored.empty())
        --m_nPendingChoices;
    documents.Enable(TRUE);
    Marker(controls.documentMarker).Show(TRUE);
    data.documentsLoaded = true;
    // An empty document was already counted as pending when it was blanked; counting it again
    // would keep the Details tab disabled for good.
    if (document.empty())
        return;
    const int found = documents.FindStringExact(-1, document);
    if (found >= 0) {
        documents.SetCurSel(found);
        // The document keeps its name but now belongs to another dictionary, so the Details page
        // has to be told although the document field did not change.
        NotifyDetails(side);
        return;
    }
    documents.SetCurSel(-1);
    // The document was stored until now, so this is a new pending choice: a complete map goes from
    // 0 to 1 and Details stays closed until OnDocumentChosen brings it back to 0.
    ++m_nPendingChoices;
    ClearField(data.row, numbers.documentField);
    EnableDetails(FALSE);
}

// Stores a newly chosen document and opens the Details tab once no name is pending. With both
// dictionaries blanked the count runs 4, 3, 2, 1, 0 as the two dictionaries and two documents are
// chosen.
void CMapDocumentsPage::OnDocumentChosen(Side side) {
    MapDocumentSide& data = m_sides[side];
    if (data.row == nullptr)
        return;
    const MapSideNumbers& numbers = *data.numbers;
    CCtlBoundComboBox& documents = Combo(ControlsOf(side).documentCombo);
    const std::string chosen = SelectedText(documents);
    const std::string stored = RowText(data.row, numbers.documentField);
    if (chosen.empty() || chosen == stored)
        return;
    if (!IsConnected()) {
        ShowStored(documents, stored);
        return;
    }
    if (HasModifiedMappings() && m_nPendingChoices == 0) {
        // The save question saves what the page shows: the stored document.
        ShowStored(documents, stored);
        // As for the dictionary, a refusal leaves the stored document both shown and in the row.
        if (!m_pDocument->QuerySaveObject(FALSE, FALSE))
            return;
        documents.SetCurSel(documents.FindStringExact(-1, chosen));
    } else if (stored.empty()) {
        // Only a blank field was counted as pending; replacing one stored document with another
        // leaves the count alone.
        --m_nPendingChoices;
    }
    if (!WriteRowText(data.row, numbers.documentField, chosen, TRUE)) {
        FailEditor();
        return;
    }
    CCaptureWaitCursor wait;
    // Tested after the write, so the Details page reads the new document. While the other side
    // still has a blank name, the tab stays disabled.
    if (m_nPendingChoices == 0) {
        EnableDetails(TRUE);
        NotifyDetails(side);
    }
}

// Writes the click to the row at once; DoDataExchange then finds the same value there and does not
// write it a second time.
void CMapDocumentsPage::OnComplianceClicked(LONG value) {
    if (m_pRow != nullptr)
        WriteRowInteger(m_pRow, mapfield::headComplianceCheck, value, TRUE);
}

void CMapDocumentsPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    const BOOL compliance = ShowsCompliance();
    for (int id : {int(kComplianceGroup), int(kMappedDataRadio), int(kAllDataRadio)})
        if (CWnd* item = GetDlgItem(id))
            item->ShowWindow(compliance ? SW_SHOW : SW_HIDE);
    // The map type is chosen when the map is made, never here.
    BOOL changed = m_descriptionEdit.Enable(editable);
    // Once one Enable fails, the && chain skips the remaining ones and the editor is closed below.
    // Radios 0 to 2 always get FALSE.
    for (std::size_t i = 0; i < m_radios.size(); ++i)
        changed = changed && m_radios[i].Enable(i >= kFirstComplianceRadio && editable && compliance);
    for (Side side : {kSource, kTarget}) {
        const SideControls& controls = ControlsOf(side);
        const MapDocumentSide& data = m_sides[side];
        // A document can be chosen only within a dictionary, so its combo stays disabled while the
        // dictionary is blank; OnDictionaryChosen enables it after the choice. Testing numbers
        // first covers a page whose sides are not set up.
        const BOOL documentOpen =
            editable && data.numbers != nullptr && !RowText(data.row, data.numbers->dictionaryField).empty();
        changed = changed && Combo(controls.dictionaryCombo).Enable(editable) &&
                  Combo(controls.documentCombo).Enable(documentOpen);
        Marker(controls.dictionaryMarker).Show(editable);
        Marker(controls.documentMarker).Show(documentOpen);
    }
    if (!changed) {
        FailEditor();
        return;
    }
    // The key fields stay open only on an editable page with a new object. Without a document,
    // editable alone decides.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CMapDocumentsPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    // Moves one field in either direction: text starts as the stored value, and the exchange call
    // shows it or replaces it with the control's text.
    const auto exchangeText = [exchange](int controlId, CEDIObRow* row, int field, bool combo) {
        const std::string stored = RowText(row, field);
        std::string text = stored;
        if (combo)
            DDX_CtlCBString(exchange, controlId, text);
        else
            DDX_Text(exchange, controlId, text);
        // Writing only real differences keeps a plain save or validation from marking an untouched
        // map as modified. It is also why the handlers call ShowStored before the save question:
        // the combo then equals the row and nothing is written.
        if (exchange->m_bSaveAndValidate && text != stored)
            WriteRowText(row, field, text, TRUE);
    };
    exchangeText(kNameEdit, m_pRow, mapfield::headMapId, false);
    exchangeText(kDescriptionEdit, m_pRow, mapfield::headDescription, false);
    for (Side side : {kSource, kTarget}) {
        const MapDocumentSide& data = m_sides[side];
        if (data.row == nullptr)
            continue;
        exchangeText(ControlsOf(side).dictionaryCombo, data.row, data.numbers->dictionaryField, true);
        exchangeText(ControlsOf(side).documentCombo, data.row, data.numbers->documentField, true);
    }
    const LONG storedCheck = RowInteger(m_pRow, mapfield::headComplianceCheck, 0);
    int check = int(storedCheck);
    DDX_CtlRadio(exchange, kMappedDataRadio, check);
    // A negative value stands for no radio of the group and is not stored, so the row keeps its
    // setting.
    if (exchange->m_bSaveAndValidate && check >= 0 && check != storedCheck)
        WriteRowInteger(m_pRow, mapfield::headComplianceCheck, check, TRUE);
    // The map type is shown, never taken from the controls.
    if (!exchange->m_bSaveAndValidate) {
        int type = int(RowInteger(m_pRow, mapfield::headMapType, 0));
        DDX_CtlRadio(exchange, kSendRadio, type);
    }
}

// Clears the row pointers before the base class releases the page. Handlers and data exchange that
// run later return at their null tests, and a reload counts pending choices from zero.
BOOL CMapDocumentsPage::ReleasePage() {
    for (MapDocumentSide& side : m_sides)
        side = MapDocumentSide();
    m_nPendingChoices = 0;
    m_pRow = nullptr;
    ForgetSides();
    return CEDIEditTabPage::ReleasePage();
}
