/*
 * Runs the General page of segment and composite notes, with one set of code driven by a layout of
 * control ids. OnInitDialog attaches the controls and fills the fixed lists, then LoadPage binds
 * them to the row and fills the position lists, which depend on the note's parent. Choosing a
 * position or type writes to the row at once, and the type then decides through ApplyType whether
 * relation and related positions can be chosen. SetEditable and LockKeyFields set which controls
 * are open for new and stored notes.
 */
#include "standards/StdNotesTabPageGen.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"
#include "standards/FieldExchange.h"
#include "standards/NoteNumberList.h"
#include "standards/StdPartFields.h"

#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CStdNotesTabPageGen, CStdNotePage)
IMPLEMENT_DYNCREATE(CStdSegNotesTabPageGen, CStdNotesTabPageGen)
IMPLEMENT_DYNCREATE(CStdCDNotesTabPageGen, CStdNotesTabPageGen)

namespace {
constexpr const char* kModule = "stdnotespage";
constexpr UINT kListFailed = 15405;
constexpr int kListFailedId = 15431;
// These lists end with nullptr, which must stay last when entries are added.
constexpr const char* kTypes[] = {"C", "N", "S", nullptr};
// Includes CM and SE so that a stored note of type C or S finds its relation in the list; the
// shorter list below is for a note whose relation the user picks.
constexpr const char* kAllRelations[] = {"C", "E", "L", "P", "R", "CM", "SE", nullptr};
constexpr const char* kNoteRelations[] = {"C", "E", "L", "P", "R", nullptr};
constexpr const char* kNoPosition = "0";
// Indexes m_markers, so the order must match the marker ids in each layout.
enum Marker { kPositionMarker, kTypeMarker, kRelationMarker };

// Ten related positions for a segment note and five for a composite note; the length of this list
// sets how many combo boxes are made, bound and exchanged.
const CStdNotesTabPageGen::NotesLayout kSegmentNotes{
    2129, 2128, 2130, 2131, {2132, 2133, 2134}, {1796, 1800, 1804, 2135, 2136, 1850, 1801, 1805, 2094, 2093},
    16};
const CStdNotesTabPageGen::NotesLayout kCompositeNotes{
    2138, 2140, 2142, 2148, {2137, 2139, 2141}, {2143, 2144, 2145, 2146, 2147}, 11};
} // namespace

CStdNotesTabPageGen::CStdNotesTabPageGen(const NotesLayout& layout)
    : CStdNotePage(stdpart::kNoteParagraphField), m_layout(layout) {
    // Made before any window exists, in layout order, because OnInitDialog attaches the box at
    // index i to the control id at the same index.
    for (std::size_t i = 0; i < layout.relatedCombos.size(); ++i)
        m_relatedCombos.push_back(std::make_unique<CCtlBoundComboBox>());
    MapCommand(
        layout.positionCombo, [this] { OnPositionDropDown(); }, CBN_DROPDOWN);
    MapCommand(
        layout.positionCombo, [this] { OnPositionChosen(); }, CBN_SELCHANGE);
    MapCommand(
        layout.typeCombo, [this] { OnTypeChosen(); }, CBN_SELCHANGE);
}

CStdSegNotesTabPageGen::CStdSegNotesTabPageGen() : CStdNotesTabPageGen(kSegmentNotes) {}
CStdCDNotesTabPageGen::CStdCDNotesTabPageGen() : CStdNotesTabPageGen(kCompositeNotes) {}

// Each step runs only if the ones before it succeeded. Markers come last, after the base page is
// set up, since a missing one closes the editor.
BOOL CStdNotesTabPageGen::OnInitDialog() {
    BOOL attached = m_relationCombo.Attach(m_layout.relationCombo, this, 0) &&
                    m_positionCombo.Attach(m_layout.positionCombo, this, 0);
    for (std::size_t i = 0; attached && i < m_relatedCombos.size(); ++i)
        attached = m_relatedCombos[i]->Attach(m_layout.relatedCombos[i], this, 0);
    attached = attached && m_typeCombo.Attach(m_layout.typeCombo, this, 0) &&
               m_noteEdit.Attach(m_layout.noteEdit, this, 0) && m_typeCombo.FillFromStrings(kTypes, TRUE) &&
               m_relationCombo.FillFromStrings(kAllRelations, TRUE);
    return attached && CEDIEditTabPage::OnInitDialog() && LoadMarkers(m_layout.markers, kModule);
}

BOOL CStdNotesTabPageGen::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    BOOL bound =
        m_relationCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kNoteRelationField, TRUE) &&
        m_positionCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kNotePositionField, TRUE);
    // Box i belongs to field kNoteFirstRelatedField + i, so the related fields must be numbered
    // without gaps: the fifth box uses the first field plus 4.
    for (std::size_t i = 0; bound && i < m_relatedCombos.size(); ++i)
        bound = m_relatedCombos[i]->SetBinding(m_pDocument, m_pObject, m_pRow,
                                               stdpart::kNoteFirstRelatedField + int(i), TRUE);
    bound = bound && m_typeCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kNoteTypeField, TRUE) &&
            m_noteEdit.AddBinding(m_pDocument, m_pObject, m_pRow, m_layout.noteField, TRUE, TRUE);
    if (!bound)
        return FALSE;
    CCaptureWaitCursor wait;
    if (!FillPositionList(m_positionCombo, stdpart::kNoteParentMembersRelation, stdpart::kMemberPositionField,
                          stdpart::kNotePositionField, TRUE))
        return FALSE;
    // Keeps OnPositionDropDown from filling the list a second time.
    m_bPositionsLoaded = TRUE;
    // Only a new note starts with "0" selected; a stored one gets its selection from its fields in
    // DoDataExchange.
    return FillRelatedLists(m_pDocument->IsNewObject());
}

BOOL CStdNotesTabPageGen::FillRelatedLists(BOOL selectZero) {
    for (auto& combo : m_relatedCombos) {
        if (!FillPositionList(*combo, stdpart::kNoteParentMembersRelation, stdpart::kMemberPositionField,
                              stdpart::kNotePositionField, TRUE))
            return FALSE;
        // The parent's members do not supply the "0" entry for no position, so it is added after
        // they are listed. A negative result is a combo box error, not an index.
        const int zero = combo->AddString(kNoPosition);
        if (zero < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kListFailed, kListFailedId);
            return FALSE;
        }
        if (selectZero)
            combo->SelectString(-1, kNoPosition);
    }
    return TRUE;
}

BOOL CStdNotesTabPageGen::FillPositionList(CCtlComboBox& combo, int relation, int field, int compareField,
                                           BOOL reset) {
    return m_pRow != nullptr && FillNoteNumberList(*m_pRow, combo, relation, field, compareField, reset);
}

void CStdNotesTabPageGen::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    // Empty related positions keep the "0" the page chose.
    ExchangeCombo(exchange, m_layout.positionCombo, stdpart::kNotePositionField, TRUE);
    for (std::size_t i = 0; i < m_layout.relatedCombos.size(); ++i)
        ExchangeCombo(exchange, m_layout.relatedCombos[i], stdpart::kNoteFirstRelatedField + int(i), FALSE);
    ExchangeFieldText(exchange, int(m_layout.noteEdit), m_pRow, m_layout.noteField);
    ExchangeCombo(exchange, m_layout.typeCombo, stdpart::kNoteTypeField, TRUE);
    ExchangeCombo(exchange, m_layout.relationCombo, stdpart::kNoteRelationField, TRUE);
}

// Stores the position as soon as it is chosen, without waiting for the save. The list holds text,
// so "12" is converted to the integer 12 first.
void CStdNotesTabPageGen::OnPositionChosen() {
    if (m_pRow == nullptr || m_positionCombo.GetCurSel() < 0)
        return;
    std::string chosen;
    m_positionCombo.GetLBText(m_positionCombo.GetCurSel(), chosen);
    const LONG position = std::atol(chosen.c_str());
    m_pRow->SetValue(stdpart::kNotePositionField, tcInteger, &position, FALSE, FALSE);
}

// Fills the list on opening only if LoadPage has not done so. After a failure the flag stays unset
// and the editor closes.
void CStdNotesTabPageGen::OnPositionDropDown() {
    if (m_bPositionsLoaded)
        return;
    if (!FillPositionList(m_positionCombo, stdpart::kNoteParentMembersRelation, stdpart::kMemberPositionField,
                          stdpart::kNotePositionField, FALSE)) {
        CloseEditor();
        return;
    }
    m_bPositionsLoaded = TRUE;
}

void CStdNotesTabPageGen::OnTypeChosen() {
    if (m_pRow == nullptr || m_typeCombo.GetCurSel() < 0)
        return;
    std::string type;
    m_typeCombo.GetLBText(m_typeCombo.GetCurSel(), type);
    // Choosing the same type again must stop here, as ApplyType rebuilds the relation list and
    // would drop the relation already chosen.
    if (type == CtlFieldText(m_pRow, stdpart::kNoteTypeField))
        return;
    CCaptureWaitCursor wait;
    // The row takes the type before the controls change, so if it refuses, relation and related
    // positions stay as they were.
    if (!m_pRow->SetValue(stdpart::kNoteTypeField, tcText, &type, FALSE, FALSE))
        return;
    ApplyType(type);
}

void CStdNotesTabPageGen::EnableRelated(BOOL enable) {
    for (auto& combo : m_relatedCombos)
        combo->EnableWindow(enable);
}

// Fits the relation and related positions to the type: S leaves only SE, C only CM, and N offers
// the five relations C, E, L, P and R.
void CStdNotesTabPageGen::ApplyType(const std::string& type) {
    if (type == "S" || type == "C") {
        // A segment or composite note relates to nothing: its relation and related positions are fixed.
        m_relationCombo.ResetContent();
        // The list was just emptied, so the text goes in at index 0 and that index is selected at
        // once.
        m_relationCombo.SetCurSel(m_relationCombo.InsertString(0, type == "S" ? "SE" : "CM"));
        m_relationCombo.EnableWindow(FALSE);
        m_markers[kRelationMarker].Show(FALSE);
        // Set back to "0" before being disabled: DoDataExchange also exchanges disabled boxes, so
        // positions picked under type N would otherwise be stored. The -1 starts the search at the
        // first entry.
        for (auto& combo : m_relatedCombos)
            combo->SelectString(-1, kNoPosition);
        EnableRelated(FALSE);
        return;
    }
    // Undoes the fixed state left by S or C. The related boxes keep their "0" until the user picks
    // a position.
    m_relationCombo.EnableWindow(TRUE);
    m_relationCombo.FillFromStrings(kNoteRelations, TRUE);
    EnableRelated(TRUE);
    m_markers[kRelationMarker].Show(TRUE);
}

// Markers are shown only while the key can be changed. A combo box that cannot switch its
// read-only state closes the editor, so the key is not left half locked.
void CStdNotesTabPageGen::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    for (CCtlKeyMarker& marker : m_markers)
        marker.Show(!lock);
    if (!m_relationCombo.SetReadOnly(lock) || !m_typeCombo.SetReadOnly(lock) ||
        !m_positionCombo.SetReadOnly(lock))
        CloseEditor();
}

void CStdNotesTabPageGen::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_noteEdit.SetReadOnly(!editable) || !m_relationCombo.SetReadOnly(!editable)) {
        CloseEditor();
        return;
    }
    m_markers[kRelationMarker].Show(editable);
    // The key is open only on an editable page whose note is new; without a document, editable
    // alone decides. This call sets all three markers, so the adjustments for a new note have to
    // follow it.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
    if (m_pDocument == nullptr || !m_pDocument->IsNewObject())
        return;
    m_typeCombo.EnableWindow(TRUE);
    m_positionCombo.EnableWindow(TRUE);
    m_markers[kPositionMarker].Show(TRUE);
    m_markers[kTypeMarker].Show(TRUE);
    // Relation and related positions open once a type is chosen.
    const BOOL typed = m_typeCombo.GetCurSel() >= 0;
    m_markers[kRelationMarker].Show(typed);
    m_relationCombo.EnableWindow(typed);
    // Only disables. With a type chosen, the related boxes stay as ApplyType left them, since S
    // and C need them closed.
    if (!typed)
        EnableRelated(FALSE);
}
