/*
 * Lets the user give a mapped element one special treatment and a substring position and length.
 * Init must run first and builds a private work row from the editor's row. OnInitDialog attaches
 * the controls, derives the current kind from that row and fills the list. Later choices go into
 * the work row at once; OnOK validates it and copies the modified columns to the editor's row.
 * While m_bReady is FALSE, the button and list handlers do nothing. For kinds with names, loading
 * normally fetches just the current name, and the others follow when the list drops down.
 */
#include "mapedit/MapDlgElementSpecial.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlMessages.h"
#include "mapedit/DateEditFormats.h"
#include "mapedit/MapElementEditorContext.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapRowValues.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

IMPLEMENT_DYNAMIC(CDlgMapElementSpecial, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgElementSpecial.cpp";
constexpr UINT kCannotCreate = 15521;
constexpr UINT kCannotLoad = 15523;
constexpr UINT kNoLongerExists = 15525;
constexpr UINT kLengthNotANumber = 15526;
// Internal errors of 15521: the built-in exits, the date formats, a related row's name.
constexpr int kBuiltInExitFailed = 15551;
constexpr int kDateEditFailed = 15552;
constexpr int kNameFailed = 15553;
constexpr int kNotPlaced = -30000;

using Kind = SpecialHandlingKind;

// The relations of the element mapping object that the lists come from.
constexpr int kCurrentUserExit = 1;
constexpr int kAllUserExits = 3;
constexpr int kCurrentCodeList = 4;
constexpr int kAllCodeLists = 6;
constexpr int kCurrentForwardTable = 7;
constexpr int kCurrentReverseTable = 8;
constexpr int kAllForwardTables = 11;
constexpr int kAllReverseTables = 12;
// Fields of the related rows: the name first; the lengths of code lists and translation tables.
constexpr int kNameField = 0;
constexpr int kFirstLengthField = 7;
constexpr int kSecondLengthField = 9;
constexpr int kNoLengthFilter = -1;

// The translator's own field exits, offered before those defined in the system.
constexpr std::array<const char*, 3> kBuiltInExits = {"EDICHKI", "EDICHKU", "EDIQQF"};

// Each kind: its radio button, its column, and for the kinds with names the relations of the current value
// and of every name. A forward table's value is its second field, a reverse table's its first.
struct KindSetting {
    Kind kind;
    int button;
    // -1 marks the kind that stores nothing; EmptyCurrentColumn relies on it.
    int column;
    std::array<int, 2> currentRelations;
    std::array<int, 2> allRelations;
    std::array<int, 2> lengthFields;
    // Tells how many entries of the three arrays count; the others are zero fillers. Translation
    // tables use two, forward and reverse, code lists and field exits one, and 0 means there is no
    // relation to read.
    int relationCount;
    // The stored value is looked for whatever its length: a table chosen for this mapping stays chosen when
    // the element's length range no longer covers it.
    BOOL currentAnyLength;
};
// The order must follow the numbers of SpecialHandlingKind, because SettingOf uses the kind as an
// index: translationTable is 3 and has to stay at index 3.
constexpr std::array<KindSetting, 5> kKindSettings = {{
    {Kind::none, CDlgMapElementSpecial::kNone, -1, {}, {}, {}, 0, FALSE},
    {Kind::dateEdit,
     CDlgMapElementSpecial::kDateEdit,
     CMapElementObject::kDateEditField,
     {},
     {},
     {},
     0,
     FALSE},
    {Kind::codeList,
     CDlgMapElementSpecial::kCodeList,
     CMapElementObject::kCodeListField,
     {kCurrentCodeList, 0},
     {kAllCodeLists, 0},
     {kFirstLengthField, 0},
     1,
     FALSE},
    {Kind::translationTable,
     CDlgMapElementSpecial::kTranslationTable,
     CMapElementObject::kTranslationTableField,
     {kCurrentForwardTable, kCurrentReverseTable},
     {kAllForwardTables, kAllReverseTables},
     {kSecondLengthField, kFirstLengthField},
     2,
     TRUE},
    {Kind::fieldExit,
     CDlgMapElementSpecial::kFieldExit,
     CMapElementObject::kFieldExitField,
     {kCurrentUserExit, 0},
     {kAllUserExits, 0},
     {kNoLengthFilter, 0},
     1,
     FALSE},
}};

const KindSetting& SettingOf(Kind kind) {
    return kKindSettings[std::size_t(kind)];
}

// These kinds keep a name as text in their column, while a date edit keeps an integer code.
BOOL HasNames(Kind kind) {
    return kind == Kind::codeList || kind == Kind::translationTable || kind == Kind::fieldExit;
}

// A length as the tables store it (text); none when it is not a whole number.
std::optional<long> LengthOf(const std::string& text) {
    const std::string trimmed = str::Trim(text);
    // An empty text needs its own test: strtol would return 0 for it with end at the terminator,
    // and it would pass as a length of 0.
    if (trimmed.empty())
        return std::nullopt;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error has to be
    // wiped first. "12" gives 12, "12a" stops at the a and gives none, and a number too big for a
    // long gives none.
    errno = 0;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0')
        return std::nullopt;
    return value;
}

// The line logged is the one in this function, so the internal number is what tells the failing
// steps apart.
void Report(UINT message, int internal) {
    GetMessageLog().ReportMessage(kModule, __LINE__, message, internal);
}
} // namespace

// The order of the tests decides when a row holds more than one value: a date edit code other than
// 0 wins over a code list name, for example. A name made only of blanks counts as absent.
SpecialHandlingKind SpecialHandlingKindOf(const CEDIObRow* row) {
    if (RowInteger(row, CMapElementObject::kDateEditField, 0) != 0)
        return Kind::dateEdit;
    for (Kind kind : {Kind::codeList, Kind::translationTable, Kind::fieldExit})
        if (!str::Trim(RowText(row, SettingOf(kind).column)).empty())
            return kind;
    return Kind::none;
}

CDlgMapElementSpecial::CDlgMapElementSpecial(IMapElementEditorContext& owner)
    : CEDIDialog(kTemplateId, owner.EditorWindow()), m_owner(owner) {
    m_nNoPosition = kNotPlaced;
    m_nStoredLeft = kNotPlaced;
    m_nStoredTop = kNotPlaced;
    // Each lambda holds its own copy of the kind, so one handler serves all the radio buttons.
    for (const KindSetting& setting : kKindSettings)
        MapCommand(
            UINT(setting.button), [this, kind = setting.kind] { OnKindButton(kind); }, BN_CLICKED);
    MapCommand(
        UINT(kList), [this] { OnDropDownList(); }, CBN_DROPDOWN);
    MapCommand(
        UINT(kList), [this] { OnSelChangeList(); }, CBN_SELCHANGE);
}

// This also runs after OnOK, OnCancel or Fail has released the state, so ReleaseState must bear
// being called twice.
CDlgMapElementSpecial::~CDlgMapElementSpecial() {
    ReleaseState(FALSE);
}

// The cast relies on Init, which hands over a CEDIObRow as the owned object. Before that there is
// no work row, and OnInitDialog checks for this.
CEDIObRow* CDlgMapElementSpecial::GetWorkRow() const {
    return static_cast<CEDIObRow*>(GetOwnedObject());
}

BOOL CDlgMapElementSpecial::IsEditable() const {
    return m_pObject != nullptr && m_pObject->IsEditable();
}

BOOL CDlgMapElementSpecial::Init(CEDIObRow* editorWorkRow) {
    m_pEditorRow = editorWorkRow;
    m_pObject = editorWorkRow != nullptr ? editorWorkRow->GetObject() : nullptr;
    if (m_pObject == nullptr)
        return FALSE;
    IObjectManager* manager = m_pObject->GetManager();
    m_pDocument = dynamic_cast<CEDIObManager*>(manager);
    // The flag is noted before the dialog changes anything, so that OnCancel can tell whether the
    // document was already modified.
    m_bDocumentModified = m_pDocument != nullptr && m_pDocument->IsModified();
    CEDIObject* map = manager != nullptr ? manager->GetObject() : nullptr;
    m_pHeaderRow = map != nullptr ? map->GetCurrentRow() : nullptr;
    m_nMapType = m_owner.MapType();
    CEDIObRow* work = nullptr;
    if (!m_pObject->CreateNewRow(work, FALSE) || work == nullptr)
        return FALSE;
    // Ownership passes to the dialog before the copy is made, so the early return after a failed
    // CopyFrom does not leak the row.
    SetOwnedObject(std::unique_ptr<CObject>(work));
    if (!work->CopyFrom(*editorWorkRow))
        return FALSE;
    // Copying may mark columns as modified. Clearing the marks makes the copy the baseline, and
    // OnOK then transfers only what was changed in this dialog.
    work->ClearModified();
    // A substring is ruled out only when the field and the element both have type "DT"; with "DT"
    // on one side alone it stays allowed.
    m_bSubstringAllowed = !(m_owner.FieldAttributes().texts[MapFieldAttributes::dataType] == "DT" &&
                            m_owner.ElementInfo().dataType == "DT");
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    // A second Init does not register again. A refused registration makes Init fail, but a missing
    // registry does not.
    if (!m_bRegistered && registry != nullptr) {
        if (!registry->RegisterObject(this, kStateKind, kStateKey))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

void CDlgMapElementSpecial::ReleaseState(BOOL save) {
    // The flag drops first, so messages that arrive during the release find the handlers idle. The
    // edits then let go of the work row before the base class releases the rest.
    m_bReady = FALSE;
    for (CCtlBoundEdit* edit : {&m_position, &m_length})
        edit->AddBinding(nullptr, nullptr, nullptr, 0, FALSE, TRUE);
    CEDIDialog::ReleaseState(save);
}

void CDlgMapElementSpecial::Fail(int result) {
    ReleaseState(TRUE);
    EndDialog(result);
}

BOOL CDlgMapElementSpecial::OnInitDialog() {
    // The controls are attached before the base class initializes the dialog. m_bReady is still
    // FALSE at that point, so a data exchange started there leaves them alone.
    const BOOL attached = m_list.Attach(kList, this, 0) && m_position.Attach(kPosition, this, 0) &&
                          m_length.Attach(kLength, this, 0);
    CEDIDialog::OnInitDialog();
    CEDIObRow* work = GetWorkRow();
    // The chain stops at the first failure, so LoadHandling runs only with a work row and both
    // edits bound.
    BOOL ready = attached && work != nullptr &&
                 m_position.AddBinding(m_pDocument, m_pObject, work,
                                       CMapElementObject::kSubstringPositionField, FALSE, TRUE) &&
                 m_length.AddBinding(m_pDocument, m_pObject, work, CMapElementObject::kSubstringLengthField,
                                     FALSE, TRUE) &&
                 LoadHandling();
    if (ready) {
        SetControlStates(IsEditable());
        // The flag must be set after LoadHandling, where FALSE makes FillNames load just the
        // current name, and before UpdateData, which would otherwise skip every control of this
        // dialog.
        m_bReady = TRUE;
        if (!UpdateData(FALSE)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotLoad);
            ready = FALSE;
        }
    }
    if (!ready) {
        Fail(kInitFailed);
        return TRUE;
    }
    PlaceWindow();
    return TRUE;
}

void CDlgMapElementSpecial::PlaceWindow() {
    // The first time over the middle of the element editor; afterwards where the user left it.
    if (m_nStoredLeft == m_nNoPosition) {
        CRect own;
        GetWindowRect(&own);
        CRect editor;
        if (CWnd* window = m_owner.EditorWindow())
            window->GetWindowRect(&editor);
        else
            editor = CRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // Half the difference in size is added to the editor's corner: an editor at 100 and 600
        // wide with a dialog 400 wide gives 100 + 200 / 2 = 200. A dialog wider than the editor
        // gets a negative offset and sticks out equally on both sides.
        m_nStoredLeft = editor.left + (editor.Width() - own.Width()) / 2;
        m_nStoredTop = editor.top + (editor.Height() - own.Height()) / 2;
    }
    CEDIDialog::PlaceWindow();
}

BOOL CDlgMapElementSpecial::LoadHandling() {
    CCaptureWaitCursor wait;
    SetDlgItemText(kGroup, m_nMapType == 0 ? "Concatenation" : "Substring");
    CEDIObRow* work = GetWorkRow();
    m_kind = SpecialHandlingKindOf(work);
    m_nColumn = SettingOf(m_kind).column;
    m_nPosition = int(RowInteger(work, CMapElementObject::kSubstringPositionField, 0));
    m_nLength = int(RowInteger(work, CMapElementObject::kSubstringLengthField, 0));
    m_strListText.clear();
    // FillDateEdits sets the list text itself, because the row holds a code while the list shows
    // the format. For the other kinds the column's text is also the list's text.
    if (m_kind == Kind::dateEdit)
        return FillDateEdits();
    if (HasNames(m_kind)) {
        m_strListText = RowText(work, m_nColumn);
        return FillNames(m_kind);
    }
    return TRUE;
}

void CDlgMapElementSpecial::SetControlStates(BOOL editable) {
    for (const KindSetting& setting : kKindSettings)
        if (CWnd* button = GetDlgItem(setting.button))
            button->EnableWindow(editable);
    m_list.EnableWindow(editable && m_kind != Kind::none);
    // A date edit excludes a substring, so both edits are locked for it. ChangeKind applies the
    // same rule after a switch, and the two must stay in step.
    const BOOL placed = editable && m_kind != Kind::dateEdit && m_bSubstringAllowed;
    m_position.EnableWindow(placed);
    m_length.EnableWindow(placed);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(editable);
    // Cancel stays usable when the mapping cannot be changed.
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(TRUE);
}

void CDlgMapElementSpecial::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    if (!m_bReady)
        return;
    // The radio state goes through a local copy, so saving never alters m_kind; a switch has to
    // pass through ChangeKind, which also clears the old column.
    int kind = int(m_kind);
    DDX_CtlRadio(exchange, kNone, kind);
    if (m_kind != Kind::none) {
        // Only the very text is selected: a prefix match would show the first entry for an emptied value
        // (and a date edit would store that entry's code on OK) though nothing was chosen.
        const int exact = m_list.FindStringExact(-1, m_strListText);
        // Saving reads the text from the list. Loading selects the exact entry; an empty text
        // without a match passes -1, which clears the selection. A text that the list does not
        // hold is left to DDX_CtlCBString.
        if (exchange->m_bSaveAndValidate || (exact < 0 && !m_strListText.empty()))
            DDX_CtlCBString(exchange, kList, m_strListText);
        else
            m_list.SetCurSel(exact);
    }
    if (exchange->m_bSaveAndValidate && m_kind == Kind::dateEdit) {
        // The code comes from the entry's item data, not from its text. With nothing selected, the
        // code in the row stays as it is.
        const int at = m_list.GetCurSel();
        if (at >= 0 && !StoreInteger(CMapElementObject::kDateEditField, LONG(m_list.GetItemData(at))))
            exchange->Fail();
    }
    DDX_Text(exchange, kPosition, m_nPosition);
    DDX_Text(exchange, kLength, m_nLength);
    // The numbers are stored only after DDX_Text has read them. A value that cannot be stored
    // fails the exchange, so OnOK stops at its UpdateData.
    if (exchange->m_bSaveAndValidate &&
        (!StoreInteger(CMapElementObject::kSubstringPositionField, m_nPosition) ||
         !StoreInteger(CMapElementObject::kSubstringLengthField, m_nLength)))
        exchange->Fail();
}

// An equal text is not written, so the column does not become modified and OnOK does not copy it.
BOOL CDlgMapElementSpecial::StoreText(int field, const std::string& text) {
    CEDIObRow* work = GetWorkRow();
    if (RowText(work, field) == text)
        return TRUE;
    return work->SetValue(field, tcText, &text, TRUE, FALSE);
}

BOOL CDlgMapElementSpecial::StoreInteger(int field, LONG value) {
    CEDIObRow* work = GetWorkRow();
    // A blank column also reads as 0 through the default, so the text is checked too: storing 0
    // over a blank writes an explicit 0, while storing 0 over "0" changes nothing.
    if (RowInteger(work, field, 0) == value && !RowText(work, field).empty())
        return TRUE;
    return work->SetValue(field, tcInteger, &value, TRUE, FALSE);
}

BOOL CDlgMapElementSpecial::FillDateEdits() {
    const LONG current = RowInteger(GetWorkRow(), CMapElementObject::kDateEditField, 0);
    for (const DateEditFormat& format : DateEditFormats) {
        // The map type picks the direction, and a code of 0 means that the format is not offered
        // there.
        const int code = m_nMapType == 0 ? format.sendCode : format.receiveCode;
        if (code == 0)
            continue;
        // The index is used at once to attach the code, because the list sorts and the next entry
        // may shift it.
        const int at = m_list.AddString(format.format);
        if (at < 0 || m_list.SetItemData(at, DWORD_PTR(code)) < 0) {
            Report(kCannotCreate, kDateEditFailed);
            return FALSE;
        }
        // When no code matches, m_strListText stays empty and nothing is selected later.
        if (code == current)
            m_strListText = format.format;
    }
    m_bListLoaded = TRUE;
    return TRUE;
}

BOOL CDlgMapElementSpecial::AddNames(const std::vector<std::string>& names) {
    // Having no names counts as success, so the list is not asked to add nothing.
    if (names.empty() || m_list.AddStrings(names) >= 0)
        return TRUE;
    Report(kCannotCreate, kNameFailed);
    return FALSE;
}

BOOL CDlgMapElementSpecial::AddBuiltInExits() {
    // Entries in the list mean that the built-in exits are there already: they go in before any
    // other exit, and ChangeKind empties the list.
    if (m_list.GetCount() > 0)
        return TRUE;
    for (const char* exit : kBuiltInExits)
        if (m_list.AddString(exit) < 0) {
            Report(kCannotCreate, kBuiltInExitFailed);
            return FALSE;
        }
    return TRUE;
}

BOOL CDlgMapElementSpecial::FillNames(Kind kind) {
    // The short form below is meant for loading only; once the dialog is ready, the full list is
    // wanted.
    if (m_bReady)
        return FillAllNames(kind);
    const KindSetting& setting = SettingOf(kind);
    CEDIObRow* work = GetWorkRow();
    const std::string current = RowText(work, setting.column);
    std::vector<std::string> names;
    BOOL found = FALSE;
    // When the stored value is a built-in exit, found becomes TRUE and the loop below reads no
    // relation.
    if (kind == Kind::fieldExit) {
        if (!AddBuiltInExits())
            return FALSE;
        for (const char* exit : kBuiltInExits)
            found = found || current == exit;
    }
    // A forward table is looked for first; a reverse one only where the mapping can be changed.
    const int relations = kind == Kind::translationTable && !IsEditable() ? 1 : setting.relationCount;
    for (int i = 0; !found && i < relations; ++i) {
        // A translation table is searched without a length filter. A stored code list whose length
        // lies outside the element's range is not found here and is treated as gone.
        const int lengthField =
            setting.currentAnyLength ? kNoLengthFilter : setting.lengthFields[std::size_t(i)];
        if (!FillFromRelation({setting.currentRelations[std::size_t(i)], lengthField}, current, FALSE, names))
            return FALSE;
        found = !names.empty();
    }
    // m_bListLoaded stays FALSE, which lets OnDropDownList fetch the remaining names when the user
    // opens the list.
    if (found)
        return AddNames(names);
    // On a mapping that cannot be changed, a missing name is neither reported nor removed from the
    // row.
    if (!IsEditable())
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kNoLongerExists, work->GetFieldCaption(setting.column),
                                  current);
    // The column is emptied before the full load, so the lost name is no longer the current value
    // there.
    if (!StoreText(setting.column, ""))
        return FALSE;
    m_strListText.clear();
    return FillAllNames(kind);
}

BOOL CDlgMapElementSpecial::FillAllNames(Kind kind) {
    const KindSetting& setting = SettingOf(kind);
    if (kind == Kind::fieldExit && !AddBuiltInExits())
        return FALSE;
    const std::string current = RowText(GetWorkRow(), setting.column);
    // What the list shows already (the current value, the built-in exits) is not added a second time.
    const BOOL skipCurrent = m_list.GetCount() > 0;
    std::vector<std::string> names;
    for (int i = 0; i < setting.relationCount; ++i)
        if (!FillFromRelation({setting.allRelations[std::size_t(i)], setting.lengthFields[std::size_t(i)]},
                              current, skipCurrent, names))
            return FALSE;
    // Names from all relations are gathered first, so a failed read leaves the list without a
    // partial addition.
    if (!AddNames(names))
        return FALSE;
    m_bListLoaded = TRUE;
    return TRUE;
}

BOOL CDlgMapElementSpecial::FillFromRelation(const NameSource& source, const std::string& current,
                                             BOOL skipCurrent, std::vector<std::string>& names) {
    CEDIObRow* work = GetWorkRow();
    CEDILogicalDB* system = m_pObject->GetLogicalDB();
    if (system == nullptr || !system->CheckConnection())
        return FALSE;
    long minimum = -1;
    long maximum = -1;
    if (source.lengthField != kNoLengthFilter) {
        minimum = std::atol(m_owner.ElementInfo().minLength.c_str());
        maximum = std::atol(m_owner.ElementInfo().maxLength.c_str());
    }
    // The length column is requested only when the filter will read it.
    std::vector<int> fields = {kNameField};
    if (source.lengthField != kNoLengthFilter)
        fields.push_back(source.lengthField);
    // The combo box sorts what it is given, so the rows may come in any order.
    CEDIObject* related = work->OpenChildSelecting(source.relation, CEDIObject::opBrowse, FALSE, nullptr,
                                                   nullptr, TRUE, fields, ListOrder::any);
    if (related == nullptr)
        return FALSE;
    // Starting as TRUE when no skip is wanted switches off the comparison with the current name
    // further down.
    BOOL skipped = !skipCurrent;
    std::string badLengths;
    CEDIObRow* row = nullptr;
    BOOL ok = related->ReadFirstRow(row, FALSE, FALSE);
    while (ok && row != nullptr && !related->IsEOF()) {
        const std::string name = RowText(row, kNameField);
        BOOL keep = TRUE;
        // Both limits stay -1 without a filter, and then every row passes. With a range of 2 to 5,
        // lengths 2, 3 and 5 are kept and 6 is dropped.
        if (minimum >= 0 && maximum >= 0) {
            // One damaged table must not take the others away from the user: it is left out and named.
            const std::optional<long> length = LengthOf(RowText(row, source.lengthField));
            // insert reports TRUE only for a new name, so a bad length is named once per dialog,
            // though its row is left out on each load. Names A and B are joined as "A", "B".
            if (!length && m_badLengthsReported.insert(name).second)
                badLengths += (badLengths.empty() ? "\"" : ", \"") + name + "\"";
            keep = length && *length >= minimum && *length <= maximum;
        }
        // Only the first match in this relation is left out; a later row with the same name is
        // kept.
        if (keep && !skipped && name == current) {
            skipped = TRUE;
            keep = FALSE;
        }
        if (keep)
            names.push_back(name);
        // A failed read ends the loop and makes the result FALSE; the callers then do not use the
        // names collected so far.
        ok = related->ReadNextRow(row, FALSE, FALSE);
    }
    // The row is freed before the object that read it. Taking the child away from the work row
    // ends its hold on it, and a later load opens the relation anew.
    delete row;
    delete work->TakeChildObject(source.relation);
    if (!badLengths.empty())
        GetMessageLog().ReportMessage(kModule, __LINE__, kLengthNotANumber, badLengths.c_str());
    return ok;
}

// m_nColumn must still belong to the kind being left. A date edit is emptied with 0, which
// SpecialHandlingKindOf reads as no date edit; the others get an empty text.
BOOL CDlgMapElementSpecial::EmptyCurrentColumn() {
    if (m_nColumn < 0)
        return TRUE;
    if (m_nColumn == CMapElementObject::kDateEditField)
        return StoreInteger(m_nColumn, 0);
    return StoreText(m_nColumn, "");
}

BOOL CDlgMapElementSpecial::ChangeKind(Kind kind) {
    CCaptureWaitCursor wait;
    m_list.ShowDropDown(FALSE);
    m_list.ResetContent();
    m_bListLoaded = FALSE;
    // The old value is removed before the new kind stores anything, which keeps the row to one
    // treatment.
    if (!EmptyCurrentColumn())
        return FALSE;
    const KindSetting& setting = SettingOf(kind);
    m_strListText.clear();
    BOOL openList = kind != Kind::none;
    if (kind == Kind::dateEdit) {
        if (!StoreInteger(CMapElementObject::kSubstringPositionField, 0) ||
            !StoreInteger(CMapElementObject::kSubstringLengthField, 0))
            return FALSE;
        // The row, the members and the visible texts are all set to zero together; otherwise the
        // next data exchange would read the old numbers back from the edits.
        m_nPosition = m_nLength = 0;
        m_position.SetWindowText("0");
        m_length.SetWindowText("0");
        if (!FillDateEdits())
            return FALSE;
        // Nothing has been chosen yet after a switch, so the list opens without a text.
        m_strListText.clear();
    } else if (kind == Kind::codeList) {
        // The element's own code list is the likely choice: it is taken at once when the list offers it.
        m_strListText = m_owner.ElementInfo().codeList;
        if (!m_strListText.empty() && !StoreText(setting.column, m_strListText))
            return FALSE;
        // The list was emptied above, so the code list just stored is not skipped and the search
        // below can find it.
        if (!FillAllNames(kind))
            return FALSE;
        if (!m_strListText.empty()) {
            openList = FALSE;
            const int at = m_list.FindStringExact(-1, m_strListText);
            m_list.SetCurSel(at);
            // The element's code list may be missing or outside the length range. The selection is
            // then empty, and the column is emptied again to match it.
            if (at < 0) {
                m_strListText.clear();
                if (!StoreText(setting.column, ""))
                    return FALSE;
            }
        }
    } else if (HasNames(kind) && !FillAllNames(kind)) {
        return FALSE;
    }
    // Kind and column change only after every step has succeeded, because EmptyCurrentColumn
    // needed the old column. After a failure OnKindButton ends the dialog.
    m_kind = kind;
    m_nColumn = setting.column;
    m_list.EnableWindow(kind != Kind::none);
    const BOOL placed = kind != Kind::dateEdit && m_bSubstringAllowed;
    m_position.EnableWindow(placed);
    m_length.EnableWindow(placed);
    if (openList)
        m_list.ShowDropDown(TRUE);
    return TRUE;
}

void CDlgMapElementSpecial::OnKindButton(Kind kind) {
    // A click on the kind already chosen is ignored, since ChangeKind would discard its value.
    if (!m_bReady || kind == m_kind)
        return;
    if (!ChangeKind(kind))
        Fail(kKindFailed);
}

void CDlgMapElementSpecial::OnDropDownList() {
    // Date edits are loaded completely from the start, so only kinds with names can have entries
    // left to fetch.
    if (!m_bReady || m_bListLoaded || !HasNames(m_kind))
        return;
    CCaptureWaitCursor wait;
    CEDILogicalDB* system = m_pObject->GetLogicalDB();
    // The count is taken before the read and compared afterwards to notice a log-on in between.
    const int logons = system != nullptr ? system->GetLogonCount() : 0;
    if (!FillAllNames(m_kind)) {
        Fail(kListFailed);
        return;
    }
    // The added names can shift the sorted entries, so the current text is searched for and
    // selected again.
    m_list.SetCurSel(m_list.FindStringExact(-1, m_strListText));
    // A log-on during the read took the list's focus away: it opens again.
    if (system != nullptr && system->GetLogonCount() > logons)
        m_list.PostMessage(kCtlReopenList, 1);
}

void CDlgMapElementSpecial::OnSelChangeList() {
    if (!m_bReady)
        return;
    const int at = m_list.GetCurSel();
    if (at < 0)
        return;
    // The text is kept up to date because the data exchange looks for m_strListText in the list to
    // restore the selection.
    m_list.GetLBText(at, m_strListText);
    BOOL stored = TRUE;
    // The item data carries the code to store; the text shown is only its format.
    if (m_kind == Kind::dateEdit)
        stored = StoreInteger(CMapElementObject::kDateEditField, LONG(m_list.GetItemData(at)));
    else if (HasNames(m_kind))
        stored = StoreText(m_nColumn, m_strListText);
    if (!stored)
        Fail(kChoiceFailed);
}

void CDlgMapElementSpecial::OnOK() {
    if (!UpdateData(TRUE))
        return;
    CEDIObRow* work = GetWorkRow();
    auto* mappings = dynamic_cast<CMapElementObject*>(m_pObject);
    const MapFieldAttributes& field = m_owner.FieldAttributes();
    const MapElementInfo& element = m_owner.ElementInfo();
    // Without a mapped field the type stays absent, which the validation can tell apart from a
    // field whose type text is empty.
    std::optional<std::string> fieldType;
    if (!field.texts[MapFieldAttributes::field].empty())
        fieldType = field.texts[MapFieldAttributes::dataType];
    // An object of another class gives null from the cast. In that case, or when validation
    // refuses the row, the dialog stays open and the editor's row is untouched.
    if (mappings == nullptr || !mappings->ValidateSpecialHandling(work, int(m_nMapType), fieldType,
                                                                  element.dataType, element.maxLength))
        return;
    // Only columns changed since Init are transferred, so the other values in the editor's row are
    // not rewritten.
    for (int column = 0; column < m_pObject->GetFieldCount(); ++column)
        if (work->IsColumnModified(column) && !m_pEditorRow->SetValue(column, m_pObject->GetFieldType(column),
                                                                      work->GetValue(column), FALSE, TRUE))
            return;
    m_bReady = FALSE;
    // The state is saved before EndDialog, while the window can still tell its place.
    ReleaseState(TRUE);
    EndDialog(IDOK);
}

void CDlgMapElementSpecial::OnCancel() {
    ReleaseState(TRUE);
    // The flag is taken back only if the document was unmodified when the dialog was set up;
    // earlier changes keep it set. The editor's row needs no undo, as only OnOK writes to it.
    if (!m_bDocumentModified && m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(FALSE);
    EndDialog(IDCANCEL);
}
