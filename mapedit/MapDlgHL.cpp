/*
 * Lets the user edit the hierarchical-level settings of one mapping: node numbers, codes, path and
 * HL03 fields. Init must succeed before the window opens: it copies the mapping into a work row
 * owned by the dialog, and the controls are bound to that copy. SetUpPass fills the lists and
 * shows the work row; saving goes back from controls to work row, through the checks, and then
 * into the mapping. The repeat button keeps the window open while the page calls Init for the next
 * mapping, so per-mapping state is reset there, while the code list is kept as long as the
 * standard id is unchanged.
 */
#include "mapedit/MapDlgHL.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapQualDialogEnding.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapSegmentObject.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <algorithm>
#include <array>
#include <numeric>

IMPLEMENT_DYNAMIC(CDlgMapHL, CEDIDialog)

namespace {
using namespace detailfield;
constexpr const char* kModule = "MapDlgHL.cpp";
constexpr const char* kStateName = "DLG_MAP_HL";
// The path list shows kGenericEntry, but segPath holds this short form; DoDataExchange and
// FillPathList translate between the two.
constexpr const char* kGenericPath = "&H";
constexpr const char* kGenericEntry = "&H - Use Generic Qualification";
constexpr const char* kHL03Element = "735";
constexpr int kHLFieldHL03 = 18;
constexpr int kHLFieldParentHL03 = 19;
constexpr int kElementRelation = 3;
constexpr int kCodeListRelation = 43;
constexpr int kElementCodeListField = 5;
constexpr int kEntryField = 1;
constexpr int kEntryTextField = 2;
// Item data tells the generic entry from a real path, so the code does not depend on where an
// entry stands in the list.
constexpr DWORD kGenericItem = 1;
constexpr DWORD kPathItem = 2;
constexpr DWORD kDeleteClears = 0x10;
constexpr int kMinimumColumnWidth = 3;

// Controls.
constexpr int kBaseNode = 1524;
constexpr int kNode = 1331;
constexpr int kCode = 2198;
constexpr int kParentCode = 2197;
constexpr int kPath = 1337;
constexpr int kFieldHL03 = 1339;
constexpr int kParentField = 1301;
constexpr int kGeneric = 1521;
constexpr int kGrid = 1423;
constexpr int kRepeatButton = 1763;
constexpr int kBaseMarker = 1310;
constexpr int kNodeMarker = 1307;
constexpr int kCodeMarker = 1305;
constexpr int kFieldLabels[] = {1522, 1523};
constexpr int kLabels[] = {1744, 1745, 1746, 1747, 1748};
constexpr UINT kRepeatMessage = 1276;
// SetUpPass protects the change marks of these fields and CopyIntoMapping copies no others from
// the work row. A field newly bound to a control must be added here, or its edits stay in the work
// row.
constexpr int kBoundFields[] = {segPath,         segHLNodeNo,  segHLParentNodeNo, segHL03Code,
                                segHLParentHL03, kHLFieldHL03, kHLFieldParentHL03};

// Messages.
constexpr UINT kCreateFailed = 15701;
constexpr UINT kLoadFailed = 15703;
constexpr UINT kNoElement = 15704;
constexpr UINT kNoCodeList = 15705;
constexpr UINT kNoCodes = 15706;
constexpr UINT kCodeGone = 15707;
constexpr UINT kFieldGone = 15708;
constexpr UINT kSameNode = 15711;
constexpr UINT kSameLevel = 15712;
// Internal numbers passed to Report beside kCreateFailed, telling which list could not be filled.
constexpr int kHL03ListsFailed = 15731;
constexpr int kPathListFailed = 15732;
constexpr int kFieldListFailed = 15733;
constexpr int kParentListFailed = 15734;
} // namespace

// Takes the two maxima independently, so base and node may come from different siblings. For {3,2}
// and {1,5} the proposal goes from {1,1} to {3,3} and then to {3,6}. Without siblings it stays
// {1,1}.
HLNodeNumbers ProposeNodeNumbers(const std::vector<HLNodeNumbers>& siblings) {
    HLNodeNumbers proposal{1, 1};
    for (const HLNodeNumbers& sibling : siblings) {
        // The highest base is reused, so a new mapping joins that base, while the node number
        // moves one past the highest node of any base.
        proposal.base = std::max(proposal.base, sibling.base);
        proposal.node = std::max(proposal.node, sibling.node + 1);
    }
    return proposal;
}

CDlgMapHL::CDlgMapHL(CWnd* page) : CEDIDialog(kTemplateId, page) {}

// During destruction the call resolves to this class's own ReleaseState, so the controls are
// unbound while the members still exist.
CDlgMapHL::~CDlgMapHL() {
    ReleaseState(FALSE);
}

// The static cast holds because Init hands over a CEDIObRow as the owned object. The result is
// null before the first Init, which is how Init tells a first pass from a repeated one.
CEDIObRow* CDlgMapHL::GetWorkRow() const {
    return static_cast<CEDIObRow*>(GetOwnedObject());
}

// The logged line number is the one in this method for each caller, so the internal number is what
// identifies the failing step.
void CDlgMapHL::Report(UINT message, int internal) const {
    GetMessageLog().ReportMessage(kModule, __LINE__, message, internal);
}

// Detaches the grid and the bound controls from the rows before the base class releases its own
// state. The order matters because the bindings refer to the work row.
void CDlgMapHL::ReleaseState(BOOL save) {
    m_grid.ClearRows();
    m_table.DeleteAll();
    for (CCtlBoundComboBox* combo : {&m_code, &m_parentCode, &m_path, &m_fieldHL03, &m_parentField})
        combo->SetBinding(nullptr, nullptr, nullptr, 0, FALSE);
    for (CCtlBoundEdit* edit : {&m_baseNode, &m_node})
        edit->AddBinding(nullptr, nullptr, nullptr, 0, FALSE, TRUE);
    // Widths can be read only while the grid window exists. They are taken before the base class
    // call so that m_columns is current when that call receives the save flag.
    if (m_grid.IsWindow())
        for (int column = 0; column < kColumnCount && std::size_t(column) < m_columns.size(); ++column)
            m_columns[std::size_t(column)] = m_grid.GetColWidth(column + 1);
    CEDIDialog::ReleaseState(save);
}

// Fills in what the page left out: an empty path or field falls back to the row's own value, and a
// missing list of used rows becomes an empty one. A row that reports itself as new counts as new
// even if the request does not say so.
BOOL CDlgMapHL::Init(const MapLoopQualifyRequest& request) {
    if (request.row == nullptr)
        return FALSE;
    static const std::vector<CEDIObRow*> none;
    // The page hands the dragged path and field, or the row's own, and the fields beside the HL03 field.
    return Init(request.row, request.usedRows != nullptr ? *request.usedRows : none,
                request.path.empty() ? RowText(request.row, segPath) : request.path,
                request.hl03Field.empty() ? RowText(request.row, kHLFieldHL03) : request.hl03Field,
                request.candidateFields, request.newRow || request.row->IsNew());
}

// Prepares one pass and can be called again on the open window. It fails if the mapping has no
// object, the map has no current row, the work row cannot be prepared, or the HL03 code list name
// cannot be found.
BOOL CDlgMapHL::Init(CEDIObRow* mapping, const std::vector<CEDIObRow*>& siblings, const std::string& path,
                     const std::string& fieldHL03, const std::vector<std::string>* fieldNames, BOOL isNew) {
    m_pMappingRow = mapping;
    m_pMappingObject = mapping != nullptr ? mapping->GetObject() : nullptr;
    if (m_pMappingObject == nullptr)
        return FALSE;
    m_siblings = siblings;
    m_bHasFieldNames = fieldNames != nullptr;
    m_fieldNames = fieldNames != nullptr ? *fieldNames : std::vector<std::string>{};
    m_bNew = isNew;
    // DoDataExchange does nothing while this is FALSE, so no exchange can mix the new work row
    // with the previous pass's lists.
    m_bLoaded = FALSE;
    m_pManager = m_pMappingObject->GetManager();
    auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
    // Taken before this pass changes anything; OnCancel hands it on. On a repeated pass it is
    // taken anew, after the previous mapping was stored.
    m_bWasModified = document != nullptr && document->IsModified();
    CEDIObject* map = m_pManager != nullptr ? m_pManager->GetObject() : nullptr;
    m_pHeaderRow = map != nullptr ? map->GetCurrentRow() : nullptr;
    if (m_pHeaderRow == nullptr)
        return FALSE;
    m_nMapType = RowInteger(m_pHeaderRow, mapfield::headMapType, 0);
    // -1 means no stored code was matched. A new mapping skips MatchStoredCodes, so it keeps -1
    // and both code lists open without a selection.
    m_nCodeIndex = -1;
    m_nParentCodeIndex = -1;
    const std::string stdId = RowText(m_pHeaderRow, mapfield::headStdId);
    // The code list belongs to a standard id. Clearing the name makes the later test look it up
    // again, and that lookup also empties m_codes so that LoadLists reads the new codes.
    if (stdId != m_strCodeListStdId)
        m_strCodeList.clear();
    if (GetWorkRow() == nullptr) {
        CEDIObRow* work = nullptr;
        if (!m_pMappingObject->CreateNewRow(work, FALSE) || work == nullptr)
            return FALSE;
        // From here the dialog owns the work row; later passes reuse the same row and overwrite
        // its content.
        SetOwnedObject(std::unique_ptr<CObject>(work));
    } else {
        // A repeated pass on the open window.
        m_baseNode.SetWindowText("");
        m_node.SetWindowText("");
        for (CCtlBoundComboBox* combo : {&m_code, &m_parentCode, &m_path, &m_fieldHL03})
            combo->SetCurSel(-1);
        m_generic.SetCheck(0);
        m_grid.ClearRows();
        m_table.DeleteAll();
        // SaveQualification hid the controls before asking the page for the next mapping, so they
        // are shown again here.
        ShowControls(TRUE);
        m_baseNode.SetFocus();
    }
    CEDIObRow* work = GetWorkRow();
    if (!work->CopyFrom(*mapping))
        return FALSE;
    // The copy is the starting point, not an edit. The marks are cleared before the path and field
    // below are written, so marks set by those writes survive for CopyIntoMapping.
    work->ClearModified();
    if (!path.empty() && !WriteRowText(work, segPath, path, FALSE))
        return FALSE;
    if (!fieldHL03.empty() && !WriteRowText(work, kHLFieldHL03, fieldHL03, FALSE))
        return FALSE;
    // Only a new mapping gets proposed numbers; an existing one keeps those copied from its row.
    if (m_bNew) {
        std::vector<HLNodeNumbers> numbers;
        for (const CEDIObRow* sibling : m_siblings)
            numbers.push_back(
                {RowInteger(sibling, segHLParentNodeNo, 0), RowInteger(sibling, segHLNodeNo, 0)});
        const HLNodeNumbers proposal = ProposeNodeNumbers(numbers);
        if (!WriteRowInteger(work, segHLParentNodeNo, proposal.base, FALSE) ||
            !WriteRowInteger(work, segHLNodeNo, proposal.node, FALSE))
            return FALSE;
    }
    if (m_strCodeList.empty() && !ReadHL03CodeListName())
        return FALSE;
    // Remembered only after the lookup has succeeded. A failed lookup leaves the name empty, so
    // the next Init tries again.
    m_strCodeListStdId = stdId;
    // These opening values decide for the whole pass whether the path and field lists may be
    // enabled, whatever the user picks in between.
    m_strPathAtOpening = RowText(work, segPath);
    m_strFieldAtOpening = RowText(work, kHLFieldHL03);
    m_bGeneric = m_strPathAtOpening == kGenericPath;
    // Sized before the restore below because Serialize reads as many widths as the vector has
    // entries. An entry of -1 leaves the grid's own width in place.
    if (m_columns.size() != std::size_t(kColumnCount))
        m_columns.assign(kColumnCount, -1);
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    // Registration and restore happen once per dialog object, so a repeated pass does not
    // overwrite the current state with the stored one.
    if (!m_bRegistered && registry != nullptr) {
        if (!registry->RegisterObject(this, kStateKind, kStateName))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

// Looks up the HL03 element for the map's standard and takes the code list name from its row. A
// failed read returns without a message of its own; a missing element and a blank name are each
// reported.
BOOL CDlgMapHL::ReadHL03CodeListName() {
    // Codes read for another list must go, because LoadLists treats a filled m_codes as ready for
    // use.
    m_codes.clear();
    m_descriptions.clear();
    const std::string stdId = RowText(m_pHeaderRow, mapfield::headStdId);
    const std::string element = kHL03Element;
    const std::vector<const void*> values = {&stdId, &element};
    const std::vector<int> kinds = {tcText, tcText};
    CEDIObject* child = nullptr;
    CEDIObRow* row = nullptr;
    CEDIObRow* work = GetWorkRow();
    const BOOL read = work->OpenChildFirstRow(kElementRelation, child, row, FALSE, CEDIObject::opBrowse,
                                              FALSE, &values, &kinds);
    // The name is copied out before the child object is deleted. After that, row is compared with
    // null but not read through.
    const std::string codeList = read && row != nullptr ? RowText(row, kElementCodeListField) : std::string();
    delete work->TakeChildObject(kElementRelation);
    if (!read)
        return FALSE;
    if (row == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoElement, stdId.c_str(), kHL03Element);
        return FALSE;
    }
    if (codeList.find_first_not_of(' ') == std::string::npos) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoCodeList, kHL03Element);
        return FALSE;
    }
    m_strCodeList = codeList;
    return TRUE;
}

// Appends codes and descriptions in step, so the same index in both vectors means the same entry.
// A list without entries is reported and counts as a failure, since there would be nothing to
// choose.
BOOL CDlgMapHL::ReadHL03Codes() {
    const std::vector<const void*> values = {&m_strCodeList};
    const std::vector<int> kinds = {tcText};
    // Only the code and its text are read, in any order: the lists sort what they are given.
    CEDIObject* entries =
        m_pHeaderRow->OpenChildSelecting(kCodeListRelation, CEDIObject::opBrowse, FALSE, &values, &kinds, TRUE,
                                         {kEntryField, kEntryTextField}, ReadOrderFor(m_code));
    if (entries == nullptr)
        return FALSE;
    // One row object serves every entry.
    CEDIObRow* row = nullptr;
    BOOL ok = entries->ReadFirstRow(row, FALSE, FALSE);
    // The texts are copied on each round because the next read reuses the same row object.
    while (ok && row != nullptr && !entries->IsEOF()) {
        m_codes.push_back(RowText(row, kEntryField));
        m_descriptions.push_back(RowText(row, kEntryTextField));
        ok = entries->ReadNextRow(row, FALSE, FALSE);
    }
    // TakeChildObject passes the opened child to the caller, who has to delete it; this happens on
    // a failed read too.
    delete m_pHeaderRow->TakeChildObject(kCodeListRelation);
    if (ok && m_codes.empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoCodes, m_strCodeList.c_str());
        return FALSE;
    }
    return ok;
}

// Fills both code lists from m_codes and then appends the two special parent codes to that vector.
// It must run once after each ReadHL03Codes, since MatchStoredCodes relies on exactly two extra
// entries at the end.
BOOL CDlgMapHL::FillHL03Lists() {
    m_code.ResetContent();
    m_parentCode.ResetContent();
    // Both lists show the codes sorted: the texts are ordered once and each list filled in one step, an
    // entry's data naming its code in m_codes.
    std::vector<std::string> texts;
    texts.reserve(m_codes.size());
    for (std::size_t i = 0; i < m_codes.size(); ++i)
        texts.push_back("\"" + m_codes[i] + "\" - " + m_descriptions[i]);
    // The indexes are sorted rather than the codes, so m_codes keeps its reading order. If it
    // holds S, O, P and the texts sort as O, P, S, order becomes 1, 2, 0 and list item 0 carries
    // data 1, which is O.
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&texts](std::size_t a, std::size_t b) {
        return CompareListTexts(texts[a], texts[b]) < 0;
    });
    std::vector<std::string> sorted;
    sorted.reserve(order.size());
    // Moving the text out is fine because order is a permutation, so each index comes up once.
    for (const std::size_t code : order)
        sorted.push_back(std::move(texts[code]));
    for (CCtlBoundComboBox* combo : {&m_code, &m_parentCode}) {
        BOOL filled = combo->AddStrings(sorted) == int(sorted.size());
        // Item n gets the data order[n], which relies on the list holding the texts in the order
        // they were handed over.
        for (std::size_t item = 0; filled && item < order.size(); ++item)
            filled = combo->SetItemData(int(item), DWORD_PTR(order[item])) >= 0;
        if (!filled) {
            Report(kCreateFailed, kHL03ListsFailed);
            return FALSE;
        }
    }
    // The parent's code may also be blank (a base node) or "0" (a generic qualification).
    const std::array<std::pair<const char*, const char*>, 2> specials = {
        std::pair{"", "<blank> - Base Node"}, std::pair{"0", "0 (zero) - Define a Generic Qualification"}};
    for (int position = 0; position < 2; ++position) {
        // The special codes go to the end of m_codes but to the top of the parent list. With three
        // real codes, the blank has index 3 at position 0 and "0" has index 4 at position 1. The
        // indexes already stored as item data stay valid.
        m_codes.push_back(specials[std::size_t(position)].first);
        const int item = m_parentCode.InsertString(position, specials[std::size_t(position)].second);
        if (item < 0 || m_parentCode.SetItemData(item, DWORD_PTR(m_codes.size() - 1)) < 0) {
            Report(kCreateFailed, kHL03ListsFailed);
            return FALSE;
        }
    }
    // The descriptions served only to build the list texts; later steps work with m_codes alone.
    m_descriptions.clear();
    return TRUE;
}

// Finds the stored codes in m_codes and keeps their indexes for DoDataExchange. A stored code that
// is no longer listed is reported and blanked in the work row.
void CDlgMapHL::MatchStoredCodes() {
    CEDIObRow* work = GetWorkRow();
    // Leaves out the two special entries at the end. Of five entries, HL03 may match indexes 0 to
    // 2, while the parent code may match 0 to 4.
    const std::size_t listed = m_codes.size() - 2;
    const auto match = [&](int field, std::size_t within, int& index) {
        const std::string stored = RowText(work, field);
        const auto found = std::find(m_codes.begin(), m_codes.begin() + std::ptrdiff_t(within), stored);
        index = found != m_codes.begin() + std::ptrdiff_t(within) ? int(found - m_codes.begin()) : -1;
        // A blank value is no lost code, so it gets no message. For HL03 it simply leaves the list
        // unselected; an empty parent code matches its special entry instead.
        if (index < 0 && stored.find_first_not_of(' ') != std::string::npos) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCodeGone, m_strCodeList.c_str(), stored.c_str(),
                                          work->GetFieldCaption(field).c_str());
            WriteRowText(work, field, "", FALSE);
        }
    };
    match(segHL03Code, listed, m_nCodeIndex);
    match(segHLParentHL03, m_codes.size(), m_nParentCodeIndex);
}

// Offers just the generic entry for a generic mapping. Otherwise it offers the mapping's own path,
// if there is one, and on send maps the generic entry as well.
BOOL CDlgMapHL::FillPathList() {
    const auto add = [this](const std::string& text, DWORD data) {
        const int item = m_path.AddString(text);
        return item >= 0 && m_path.SetItemData(item, data) >= 0;
    };
    BOOL ok = TRUE;
    if (m_bGeneric) {
        ok = add(kGenericEntry, kGenericItem);
        // With no remembered path, unticking the generic box later selects nothing instead of
        // showing "&H" as a path.
        m_strPath.clear();
    } else {
        m_strPath = RowText(GetWorkRow(), segPath);
        if (!m_strPath.empty())
            ok = add(m_strPath, kPathItem);
        if (ok && IsSendMap())
            ok = add(kGenericEntry, kGenericItem);
    }
    if (!ok)
        Report(kCreateFailed, kPathListFailed);
    return ok;
}

// Blanks stored fields that cannot apply before it fills the lists: the HL03 field needs a send
// map, and the parent field needs an HL03 field too. It uses m_strPath, so FillPathList has to run
// first.
BOOL CDlgMapHL::FillFieldLists() {
    CEDIObRow* work = GetWorkRow();
    m_strField = RowText(work, kHLFieldHL03);
    if (m_strField.empty() || !IsSendMap()) {
        if (!m_strField.empty())
            WriteRowText(work, kHLFieldHL03, "", FALSE);
        m_strField.clear();
    } else if (!m_strPath.empty()) {
        // The list holds a single entry, the field the mapping came with, so the user can keep it
        // or clear it but not pick another.
        const int item = m_fieldHL03.AddString(m_strField);
        if (item < 0 || m_fieldHL03.SetItemData(item, kPathItem) < 0) {
            Report(kCreateFailed, kFieldListFailed);
            return FALSE;
        }
    }
    m_strParentField = RowText(work, kHLFieldParentHL03);
    if (!m_strParentField.empty() && (m_strField.empty() || !IsSendMap())) {
        WriteRowText(work, kHLFieldParentHL03, "", FALSE);
        m_strParentField.clear();
    }
    if (IsSendMap() && m_bHasFieldNames)
        for (const std::string& name : m_fieldNames)
            if (m_parentField.AddString(name) < 0) {
                Report(kCreateFailed, kParentListFailed);
                return FALSE;
            }
    // A parent field that is not among the candidate names could not be selected, so it is
    // reported and blanked. Without a candidate list m_fieldNames is empty, and any stored parent
    // field ends here.
    if (!m_strParentField.empty() &&
        std::find(m_fieldNames.begin(), m_fieldNames.end(), m_strParentField) == m_fieldNames.end()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kFieldGone,
                                      work->GetFieldCaption(kHLFieldParentHL03).c_str(),
                                      m_strParentField.c_str());
        WriteRowText(work, kHLFieldParentHL03, "", FALSE);
        m_strParentField.clear();
    }
    return TRUE;
}

// Loads the lists in the order they depend on one another, then the table of the loop's mappings.
BOOL CDlgMapHL::LoadLists() {
    // The two code lists survive a repeated pass with the same code list; SetUpPass empties just
    // the other three combos.
    if (m_codes.empty() && (!ReadHL03Codes() || !FillHL03Lists()))
        return FALSE;
    if (!m_bNew)
        MatchStoredCodes();
    if (!FillPathList() || !FillFieldLists())
        return FALSE;
    // The loop's mappings by base node, then node; equal ones keep their order. The keys are read once.
    std::vector<std::pair<std::pair<LONG, LONG>, CEDIObRow*>> keyed;
    keyed.reserve(m_siblings.size());
    for (CEDIObRow* sibling : m_siblings)
        keyed.push_back(
            {{RowInteger(sibling, segHLParentNodeNo, 0), RowInteger(sibling, segHLNodeNo, 0)}, sibling});
    // The pairs compare base first and node second: (2,1), (1,3), (1,2) becomes (1,2), (1,3),
    // (2,1). A blank base is stored as -1 and so comes first.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CEDIObRow*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.push_back(entry.second);
    return m_table.LoadRows(sorted);
}

// Attaches the controls, binds them to the work row and runs the first pass. Init must have
// succeeded, since the work row and the sized m_columns are used without a further test.
BOOL CDlgMapHL::OnInitDialog() {
    BOOL ok =
        m_baseNode.Attach(kBaseNode, this, 0) && m_node.Attach(kNode, this, 0) &&
        m_code.Attach(kCode, this, 0) && m_parentCode.Attach(kParentCode, this, 0) &&
        m_path.Attach(kPath, this, kDeleteClears) && m_fieldHL03.Attach(kFieldHL03, this, kDeleteClears) &&
        m_parentField.Attach(kParentField, this, kDeleteClears) && m_generic.Attach(kGeneric, this, 0) &&
        m_ok.Attach(IDOK, this, 0) && m_repeat.Attach(kRepeatButton, this, 0) &&
        m_cancel.Attach(IDCANCEL, this, 0) && m_grid.AttachToDlgItem(kGrid, this, 4);
    // Called even if a control could not be attached. An exchange started from here has no effect,
    // because m_bLoaded is still FALSE.
    CEDIDialog::OnInitDialog();
    if (ok) {
        auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
        CEDIObRow* work = GetWorkRow();
        m_baseNode.AddBinding(document, m_pMappingObject, work, segHLParentNodeNo, TRUE, TRUE);
        m_node.AddBinding(document, m_pMappingObject, work, segHLNodeNo, TRUE, TRUE);
        const std::pair<CCtlBoundComboBox*, int> combos[] = {{&m_code, segHL03Code},
                                                             {&m_parentCode, segHLParentHL03},
                                                             {&m_path, segPath},
                                                             {&m_fieldHL03, kHLFieldHL03},
                                                             {&m_parentField, kHLFieldParentHL03}};
        for (const auto& [combo, field] : combos)
            combo->SetBinding(document, m_pMappingObject, work, field, TRUE);
        ok = m_grid.SetTable(document, &m_table);
        // A marker that cannot be shown leaves the dialog usable.
        m_baseMarker.Load(kBaseMarker, this);
        m_nodeMarker.Load(kNodeMarker, this);
        m_codeMarker.Load(kCodeMarker, this);
    }
    if (!ok || !SetUpPass()) {
        // Dropping the codes makes a later LoadLists read and fill them again instead of trusting
        // a half-finished setup.
        m_codes.clear();
        m_descriptions.clear();
        End(kSetupFailed);
        return TRUE;
    }
    PlaceWindow();
    // Entry 0 of m_columns belongs to grid column 1. A stored width of 1 is raised to 3, so a
    // column cannot come back too narrow to see.
    for (int column = 0; column < kColumnCount; ++column)
        if (m_columns[std::size_t(column)] != -1)
            m_grid.SetColWidth(column + 1,
                               std::max<int>(int(m_columns[std::size_t(column)]), kMinimumColumnWidth));
    return TRUE;
}

// Shared by the first opening and the repeat button. On FALSE the caller has to end the dialog.
BOOL CDlgMapHL::SetUpPass() {
    for (CCtlBoundComboBox* combo : {&m_path, &m_fieldHL03, &m_parentField})
        combo->ResetContent();
    SetControlStates(m_pMappingObject->IsEditable());
    if (!LoadLists())
        return FALSE;
    // Must be set before UpdateData below, or DoDataExchange would return without showing
    // anything.
    m_bLoaded = TRUE;
    // Showing stored values is no change of them; only what the user picks or types, or what the lists
    // blanked, is copied back.
    CEDIObRow* work = GetWorkRow();
    // Filling bound controls can mark columns as changed. The marks are noted before the exchange
    // and put back after it; otherwise merely opening the dialog could make CopyIntoMapping write
    // to the mapping.
    std::vector<std::pair<int, BOOL>> marks;
    for (const int field : kBoundFields)
        marks.emplace_back(field, work->IsColumnModified(field));
    if (!UpdateData(FALSE)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailed);
        return FALSE;
    }
    for (const auto& [field, mark] : marks)
        work->SetColumnModified(field, mark);
    return TRUE;
}

// Sets visibility by map direction and enabling by the editable flag. Cancel stays enabled so that
// a read-only mapping can still be closed.
void CDlgMapHL::SetControlStates(BOOL editable) {
    const int fieldsShown = IsSendMap() ? SW_SHOW : SW_HIDE;
    for (const int id : {kFieldHL03, kParentField, kGeneric, kFieldLabels[0], kFieldLabels[1]})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(fieldsShown);
    for (int column = 0; column < kColumnCount; ++column)
        m_grid.SetColumnSetting(column, 1);
    m_baseMarker.Show(editable && IsSendMap());
    m_nodeMarker.Show(editable);
    m_codeMarker.Show(editable);
    for (CWnd* control :
         std::initializer_list<CWnd*>{&m_baseNode, &m_node, &m_code, &m_parentCode, &m_ok, &m_repeat})
        control->EnableWindow(editable);
    // A generic mapping opens with "&H" as its path, which is not empty, so m_bGeneric has to be
    // tested as well.
    m_path.EnableWindow(editable && !m_strPathAtOpening.empty() && !m_bGeneric);
    const BOOL fields = editable && IsSendMap() && !m_strFieldAtOpening.empty();
    m_fieldHL03.EnableWindow(fields);
    m_parentField.EnableWindow(fields);
    m_generic.EnableWindow(editable && IsSendMap());
    m_cancel.EnableWindow(TRUE);
}

// Empty text clears the selection. Text that is not found does the same, since FindStringExact
// then returns CB_ERR, which is -1.
void CDlgMapHL::SelectByText(CCtlBoundComboBox& combo, const std::string& text) {
    combo.SetCurSel(text.empty() ? -1 : combo.FindStringExact(-1, text));
}

// Moves values between controls and work row in both directions. List selections travel as item
// data or text, since list positions differ from the indexes in m_codes.
void CDlgMapHL::DoDataExchange(CDataExchange* exchange) {
    if (!m_bLoaded)
        return;
    CEDIObRow* work = GetWorkRow();
    const auto selectByData = [](CCtlBoundComboBox& combo, int data) {
        for (int i = 0; i < combo.GetCount(); ++i)
            if (int(combo.GetItemData(i)) == data)
                combo.SetCurSel(i);
    };
    // Both pointers lead into the work row itself, so an assignment through them changes the row
    // at once.
    auto* base = static_cast<LONG*>(work->GetValue(segHLParentNodeNo));
    auto* node = static_cast<LONG*>(work->GetValue(segHLNodeNo));
    if (!exchange->m_bSaveAndValidate) {
        // A base of -1 stands for blank and is shown as an empty field; the saving branch turns an
        // empty field back into -1.
        m_baseNode.SetWindowText(*base != -1 ? std::to_string(*base) : std::string());
        if (m_nCodeIndex >= 0)
            selectByData(m_code, m_nCodeIndex);
        if (m_nParentCodeIndex >= 0)
            selectByData(m_parentCode, m_nParentCodeIndex);
        if (m_bGeneric)
            selectByData(m_path, int(kGenericItem));
        else
            SelectByText(m_path, RowText(work, segPath));
        m_node.SetWindowText(std::to_string(*node));
        SelectByText(m_fieldHL03, RowText(work, kHLFieldHL03));
        SelectByText(m_parentField, RowText(work, kHLFieldParentHL03));
        m_generic.SetCheck(m_bGeneric ? 1 : 0);
        DDX_EDIEditGrid(exchange, kGrid, &m_table);
        return;
    }
    BOOL stored = TRUE;
    if (m_baseNode.GetWindowText().find_first_not_of(' ') == std::string::npos) {
        if (*base != -1)
            stored = WriteRowInteger(work, segHLParentNodeNo, -1, FALSE);
    } else {
        // DDX_Text works on an int copy. If the typed text is no number, the exchange fails by
        // exception and the row keeps its old base.
        int typed = int(*base);
        DDX_Text(exchange, kBaseNode, typed);
        *base = LONG(typed);
    }
    // Turns the selected item into its code through the index in the item data. No selection gives
    // an empty code, and the parent list's special entries give "" or "0".
    const auto codeOf = [this](CCtlBoundComboBox& combo) {
        const int item = combo.GetCurSel();
        return item < 0 ? std::string() : m_codes.at(std::size_t(combo.GetItemData(item)));
    };
    stored = stored && WriteRowText(work, segHL03Code, codeOf(m_code), FALSE) &&
             WriteRowText(work, segHLParentHL03, codeOf(m_parentCode), FALSE);
    const int pathItem = m_path.GetCurSel();
    if (pathItem < 0) {
        stored = stored && WriteRowText(work, segPath, "", FALSE);
    } else if (m_path.GetItemData(pathItem) == kGenericItem) {
        stored = stored && WriteRowText(work, segPath, kGenericPath, FALSE);
    } else {
        m_path.GetLBText(pathItem, *static_cast<std::string*>(work->GetValue(segPath)));
    }
    if (!stored) {
        // End comes first because Fail does not return: it throws, which makes UpdateData(TRUE)
        // report failure and stops SaveQualification.
        End(kStoreFailed);
        exchange->Fail();
    }
    int typedNode = int(*node);
    DDX_Text(exchange, kNode, typedNode);
    *node = LONG(typedNode);
    // An unselected list stores an empty text, which is how ticking the generic box clears both
    // fields in the row.
    for (const auto& [combo, field] :
         {std::pair{&m_fieldHL03, kHLFieldHL03}, {&m_parentField, kHLFieldParentHL03}}) {
        std::string text;
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        *static_cast<std::string*>(work->GetValue(field)) = text;
    }
    m_bGeneric = m_generic.GetCheck() != 0;
}

// Keeps the generic box and the two field lists in step with the path list. The work row still
// holds the value to compare with, so picking the same path again changes nothing.
void CDlgMapHL::OnSelChangePath() {
    CEDIObRow* work = GetWorkRow();
    const int item = m_path.GetCurSel();
    const BOOL wasGeneric = RowText(work, segPath) == kGenericPath;
    BOOL ok = TRUE;
    // This branch changes the controls and leaves segPath alone; DoDataExchange stores "&H" when
    // the user saves.
    if (item >= 0 && m_path.GetItemData(item) == kGenericItem) {
        if (!wasGeneric) {
            m_generic.SetCheck(1);
            m_bGeneric = TRUE;
            if (IsSendMap())
                for (CCtlBoundComboBox* combo : {&m_fieldHL03, &m_parentField}) {
                    combo->SetCurSel(-1);
                    combo->EnableWindow(FALSE);
                }
        }
    } else if (item >= 0) {
        std::string text;
        m_path.GetLBText(item, text);
        if (wasGeneric || text != RowText(work, segPath)) {
            ok = WriteRowText(work, segPath, text, FALSE);
            m_strPath = text;
            if (IsSendMap()) {
                m_generic.SetCheck(0);
                m_bGeneric = FALSE;
                // The field lists come back only if the mapping opened with an HL03 field, and the
                // parent field only while an HL03 field is remembered.
                if (!m_strFieldAtOpening.empty()) {
                    SelectByText(m_fieldHL03, m_strField);
                    m_fieldHL03.EnableWindow(TRUE);
                    if (!m_strField.empty()) {
                        SelectByText(m_parentField, m_strParentField);
                        m_parentField.EnableWindow(TRUE);
                    }
                }
            }
        }
    } else if (wasGeneric || !RowText(work, segPath).empty()) {
        // No selection means the path was cleared. The fields depend on a path, so their
        // selections go and the lists are disabled.
        ok = WriteRowText(work, segPath, "", FALSE);
        m_strPath.clear();
        if (IsSendMap()) {
            m_generic.SetCheck(0);
            m_bGeneric = FALSE;
            for (CCtlBoundComboBox* combo : {&m_fieldHL03, &m_parentField}) {
                combo->SetCurSel(-1);
                combo->EnableWindow(FALSE);
            }
        }
    }
    if (!ok)
        End(kPathFailed);
}

// The parent field depends on the HL03 field: picking a field enables the parent list with the
// row's stored value, clearing it empties and disables that list.
void CDlgMapHL::OnSelChangeFieldHL03() {
    CEDIObRow* work = GetWorkRow();
    const int item = m_fieldHL03.GetCurSel();
    BOOL ok = TRUE;
    if (item >= 0) {
        std::string text;
        m_fieldHL03.GetLBText(item, text);
        if (text != RowText(work, kHLFieldHL03)) {
            ok = WriteRowText(work, kHLFieldHL03, text, FALSE);
            m_strField = text;
            SelectByText(m_parentField, RowText(work, kHLFieldParentHL03));
            m_parentField.EnableWindow(TRUE);
        }
    } else if (!RowText(work, kHLFieldHL03).empty()) {
        ok = WriteRowText(work, kHLFieldHL03, "", FALSE);
        m_strField.clear();
        m_parentField.SetCurSel(-1);
        m_parentField.EnableWindow(FALSE);
    }
    if (!ok)
        End(kFieldFailed);
}

// Returns early when the text equals the stored one, so an unchanged choice is not written to the
// row.
void CDlgMapHL::OnSelChangeParentField() {
    std::string text;
    if (m_parentField.GetCurSel() >= 0)
        m_parentField.GetLBText(m_parentField.GetCurSel(), text);
    if (text == RowText(GetWorkRow(), kHLFieldParentHL03))
        return;
    m_strParentField = text;
    if (!WriteRowText(GetWorkRow(), kHLFieldParentHL03, text, FALSE))
        End(kStoreFailed);
}

// Mirrors the box into the path and field lists. Ticking it clears selections but not m_strPath,
// m_strField and m_strParentField, so unticking can bring the earlier choices back.
void CDlgMapHL::OnGenericQualification() {
    if (m_generic.GetCheck() != 0) {
        m_bGeneric = TRUE;
        // Setting a selection from code sends no CBN_SELCHANGE, so OnSelChangePath does not run
        // for this change.
        for (int i = 0; i < m_path.GetCount(); ++i)
            if (m_path.GetItemData(i) == kGenericItem)
                m_path.SetCurSel(i);
        m_path.EnableWindow(FALSE);
        for (CCtlBoundComboBox* combo : {&m_fieldHL03, &m_parentField}) {
            combo->SetCurSel(-1);
            combo->EnableWindow(FALSE);
        }
        return;
    }
    m_bGeneric = FALSE;
    SelectByText(m_path, m_strPath);
    // A mapping opened without a path keeps the path and field lists disabled, just as
    // SetControlStates left them.
    if (m_strPathAtOpening.empty())
        return;
    m_path.EnableWindow(TRUE);
    // A mapping that opened as generic gets this far with m_strPath empty: its path list is
    // enabled with nothing selected, and the field lists stay disabled.
    if (m_strFieldAtOpening.empty() || m_strPath.empty())
        return;
    SelectByText(m_fieldHL03, m_strField);
    m_fieldHL03.EnableWindow(TRUE);
    if (!m_strField.empty()) {
        SelectByText(m_parentField, m_strParentField);
        m_parentField.EnableWindow(TRUE);
    }
}

// Compares the work row with the other mappings of the same base, so UpdateData(TRUE) must have
// run first. Within a base, a node number may occur once, and so may a pair of code and parent
// code. With base 1, code O and parent S, a sibling with O and S clashes under base 1 but not
// under base 2.
BOOL CDlgMapHL::CheckSiblings() const {
    const CEDIObRow* work = GetWorkRow();
    const LONG base = RowInteger(work, segHLParentNodeNo, -1);
    const LONG node = RowInteger(work, segHLNodeNo, 0);
    const std::string code = RowText(work, segHL03Code);
    const std::string parentCode = RowText(work, segHLParentHL03);
    for (const CEDIObRow* sibling : m_siblings) {
        // The mapping's own row may be among the siblings and still holds its earlier values, so
        // it must not be compared with itself.
        if (sibling == m_pMappingRow || RowInteger(sibling, segHLParentNodeNo, -1) != base)
            continue;
        if (RowInteger(sibling, segHLNodeNo, 0) == node) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kSameNode, long(base), long(node));
            return FALSE;
        }
        if (RowText(sibling, segHL03Code) == code && RowText(sibling, segHLParentHL03) == parentCode) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kSameLevel, long(base), code.c_str(),
                                          parentCode.c_str());
            return FALSE;
        }
    }
    return TRUE;
}

// Carries just the marked fields over, so an unchanged field is not written to the mapping and
// does not mark it as changed.
BOOL CDlgMapHL::CopyIntoMapping() {
    const CEDIObRow* work = GetWorkRow();
    for (const int field : kBoundFields) {
        if (!work->IsColumnModified(field))
            continue;
        if (!m_pMappingRow->SetValue(field, work->GetColumnType(field), work->GetValue(field), FALSE, FALSE))
            return FALSE;
    }
    // Without any change the other qualification values stay untouched too, and saving leaves the
    // mapping as it was.
    if (!m_pMappingRow->IsModified())
        return TRUE;
    // A hierarchical mapping has no element or occurrence qualification; the repeating element's
    // occurrence is left as it is.
    return WriteRowInteger(m_pMappingRow, segQualElePos, 0, TRUE) &&
           WriteRowInteger(m_pMappingRow, segQualSubElePos, 0, FALSE) &&
           WriteRowText(m_pMappingRow, segLoopQual, "", FALSE) &&
           WriteRowInteger(m_pMappingRow, segQualOccurNo, 0, FALSE);
}

// Works on the work row until the checks have passed, so a rejected entry leaves the mapping
// unchanged and the window open for correction. Result 6 asks for the next mapping; other results
// close the dialog.
void CDlgMapHL::SaveQualification(int result) {
    if (!UpdateData(TRUE))
        return;
    auto* segments = dynamic_cast<CMapSegmentObject*>(m_pMappingObject);
    if (segments == nullptr || !segments->ValidateHLFields(GetWorkRow()) || !CheckSiblings())
        return;
    if (!CopyIntoMapping())
        return;
    if (result == 6 && m_pParentWnd != nullptr) {
        // Hidden before the message because Init, which the page calls while SendMessage is
        // running, shows the controls again for the next mapping.
        ShowControls(FALSE);
        // The page has stored this mapping and called Init on the next one; the window is set up anew.
        if (m_pParentWnd->SendMessage(kRepeatMessage, 0, 0) != 0 && SetUpPass())
            return;
        // Reached when the page returns 0 or the next pass cannot be set up. The mapping just
        // edited has already been copied by then.
        End(kRepeatRefused);
        return;
    }
    End(result);
}

// Hides or shows the dialog's content between two passes while the window itself stays. The
// send-map controls are left out on other maps, so they do not appear there by mistake.
void CDlgMapHL::ShowControls(BOOL show) {
    const int command = show ? SW_SHOW : SW_HIDE;
    std::vector<int> ids = {kBaseNode, kNode, kCode,         kParentCode, kPath,
                            kGrid,     IDOK,  kRepeatButton, IDCANCEL};
    ids.insert(ids.end(), std::begin(kLabels), std::end(kLabels));
    if (IsSendMap())
        ids.insert(ids.end(), {kFieldLabels[0], kFieldLabels[1], kFieldHL03, kParentField, kGeneric});
    for (const int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(command);
    // Markers are only hidden here. Showing them depends on the editable flag, which
    // SetControlStates applies in the next pass.
    if (!show)
        for (CCtlKeyMarker* marker : {&m_baseMarker, &m_nodeMarker, &m_codeMarker})
            marker->Show(FALSE);
}

void CDlgMapHL::End(int result) {
    EndQualificationDialog(*this, result, m_bLoaded);
}

void CDlgMapHL::OnCancel() {
    CancelQualificationDialog(*this, m_bLoaded, m_pManager, m_bWasModified);
}

// Stores the column widths after the base class's data, without a count. Reading therefore needs
// m_columns at the same size as when it was written, which Init ensures with kColumnCount.
void CDlgMapHL::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CEDIDialog::Serialize(ar);
        for (const LONG width : m_columns)
            ar << width;
        return;
    }
    try {
        CEDIDialog::Serialize(ar);
        for (LONG& width : m_columns)
            ar >> width;
    } catch (...) {
        // A read that breaks off may have filled just some widths. Setting them all to -1 makes
        // OnInitDialog use the grid's own widths, and the exception still reaches the caller.
        std::fill(m_columns.begin(), m_columns.end(), -1);
        throw;
    }
}

// Handles the repeat button, the generic box and the three dependent lists; other commands go to
// the base class. The two code lists need no handler here, as their selection is read on saving.
BOOL CDlgMapHL::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = int(LOWORD(DWORD(wParam)));
    const UINT code = HIWORD(DWORD(wParam));
    if (code == BN_CLICKED && (id == kRepeatButton || id == kGeneric)) {
        if (id == kRepeatButton)
            SaveQualification(6);
        else
            OnGenericQualification();
        return TRUE;
    }
    if (code == CBN_SELCHANGE && (id == kPath || id == kFieldHL03 || id == kParentField)) {
        // The base class sees the selection change first, and the handlers below then compare the
        // list with what the work row holds.
        CEDIDialog::OnCommand(wParam, lParam);
        if (id == kPath)
            OnSelChangePath();
        else if (id == kFieldHL03)
            OnSelChangeFieldHL03();
        else
            OnSelChangeParentField();
        return TRUE;
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}
