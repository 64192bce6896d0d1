/*
 * Holds the state shared by the Create a Map pages: the map row, up to two syntax rows, the texts
 * of the lists and the pages themselves. Three pages are made at the start, and the others are
 * added in sets once the choices call for them. Pages ask for lists by kind; a list is read on
 * demand through a relation of the map row or a syntax row, copied as text and dropped again by
 * ClearList. Failures in these steps mostly end in CloseSheet, which closes the wizard by a posted
 * message.
 */
#include "mapedit/MapCreateWizard.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "mapedit/MapCreateChoicePages.h"
#include "mapedit/MapCreatePageConfirm.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "services/RetryLoop.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMapCreateWizard, CEDIWizard)

namespace {
constexpr const char* kModule = "MapCreateWizard.cpp";

// Where each list is read from: a relation of the map row, or (documents of a data transformation map) of
// the syntax row of its side.
struct ListSource {
    int mapRelation;
    int syntaxRelation; // -1: the map row's relation serves every map type
};
// Indexed by the value of MapWizardList, so the rows must stay in the order of that enumeration. A
// data format list, for example, is read through relation 5 of the map row, or through relation 1
// of a syntax row in a data transformation map.
constexpr ListSource kListSources[kMapWizardListCount] = {
    {3, -1},  // all EDIADFDICT
    {9, -1},  // all EDISTDSTH
    {56, -1}, // all EDIXMLDICT
    {5, 1},   // EDIADFHEADER of the chosen dictionary
    {11, 5},  // EDISTDTXH of the chosen dictionary
    {-1, 9},  // EDIDTDHDR of the chosen dictionary
};
// The map row's relations whose child objects hold lists, in the order they are let go.
constexpr int kMapListRelations[] = {3, 9, 56, 5, 11};

// The syntax row's columns that only the wizard sets.
constexpr int kSyntaxUniqueIdField = 1;
constexpr int kSyntaxSeqNoField = 3;

constexpr UINT kMapName = 223;
constexpr UINT kMapType = 222;
constexpr UINT kCompliance = 225;
constexpr UINT kConfirm = 226;

// An id that is not in kPageDialogs gives the index past the end; MakePage and GetPage test for it
// and answer nullptr.
std::size_t SlotOf(UINT dialogId) {
    const auto& dialogs = CMapCreateWizard::kPageDialogs;
    return std::size_t(std::find(dialogs.begin(), dialogs.end(), dialogId) - dialogs.begin());
}

std::unique_ptr<CEDIWizardPage> NewPage(UINT dialogId) {
    switch (dialogId) {
    case kMapName:
        return std::make_unique<CMapCreatePageMapName>();
    case kMapType:
        return std::make_unique<CMapCreatePageMapType>();
    case CMapCreatePageSyntax::kSourceTemplateId:
        return std::make_unique<CMapCreatePageSyntax>(TRUE);
    case CMapCreatePageSyntax::kTargetTemplateId:
        return std::make_unique<CMapCreatePageSyntax>(FALSE);
    case kCompliance:
        return std::make_unique<CMapCreatePageSTDComply>();
    case kConfirm:
        return std::make_unique<CMapCreatePageConfirm>();
    default:
        break;
    }
    // The remaining dialogs are selection pages, which differ only in their kind. An id without a
    // kind gives nullptr.
    const MapSelectKind* kind = FindMapSelectKind(dialogId);
    return kind != nullptr ? std::make_unique<CMapCreatePageSelect>(*kind, dialogId) : nullptr;
}
} // namespace

CMapCreateWizard::CMapCreateWizard(const char* caption, CWnd* parent, UINT firstPage)
    : CEDIWizard(caption, parent, firstPage) {}

CMapCreateWizard::~CMapCreateWizard() {
    // Only the children of the syntax rows are deleted, not the rows themselves. The map row is
    // not deleted either; it was handed in through RunForMap.
    for (CEDIObRow* syntax : m_syntaxRows)
        if (syntax != nullptr)
            syntax->DeleteChildren();
    if (m_pMapRow != nullptr)
        for (int relation : kMapListRelations)
            delete m_pMapRow->TakeChildObject(relation);
    // The pages are destroyed in the destructor's body, while the wizard's members they point to,
    // such as the list slots, still exist.
    for (auto& page : m_pages)
        page.reset();
}

BOOL CMapCreateWizard::RunForMap(CEDIObRow* mapRow) {
    m_pMapRow = mapRow;
    // The map starts as a data transformation map, so the row has a type before any page asks for
    // it.
    if (!WriteMapType(mapRow, mapfield::mapTransformation, FALSE))
        return FALSE;
    return PrepareWizard();
}

CEDIWizardPage* CMapCreateWizard::MakePage(UINT dialogId) {
    const std::size_t slot = SlotOf(dialogId);
    if (slot >= m_pages.size())
        return nullptr;
    // A page is made once and kept, so repeated calls return the same object with its state.
    if (!m_pages[slot])
        RunWithRetry(kModule, __LINE__, [&] {
            m_pages[slot] = NewPage(dialogId);
            // TRUE even when NewPage had no page for the id: that is no reason to try again, and
            // the caller gets the nullptr.
            return TRUE;
        });
    return m_pages[slot].get();
}

CEDIWizardPage* CMapCreateWizard::GetPage(UINT dialogId) const {
    const std::size_t slot = SlotOf(dialogId);
    return slot < m_pages.size() ? m_pages[slot].get() : nullptr;
}

BOOL CMapCreateWizard::CreatePages() {
    for (UINT dialog : {kMapName, kMapType, kConfirm})
        if (MakePage(dialog) == nullptr)
            return FALSE;
    return TRUE;
}

BOOL CMapCreateWizard::AddPages() {
    // GetPage only looks pages up, so CreatePages must have made these three before.
    for (UINT dialog : {kMapName, kMapType, kConfirm})
        AddPage(GetPage(dialog));
    return TRUE;
}

BOOL CMapCreateWizard::OnInitDialog() {
    const BOOL result = CEDIWizard::OnInitDialog();
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowContextHelpId(kCancelHelp);
    return result;
}

BOOL CMapCreateWizard::WriteMapType(CEDIObRow* mapRow, LONG mapType, BOOL markOwner) {
    return mapRow != nullptr &&
           mapRow->SetValue(mapfield::headMapType, tcSmallInt, &mapType, FALSE, markOwner);
}

CEDIObject* CMapCreateWizard::GetMapObject() const {
    return m_pMapRow != nullptr ? m_pMapRow->GetObject() : nullptr;
}

CEDIObManager* CMapCreateWizard::GetMapManager() const {
    CEDIObject* map = GetMapObject();
    return map != nullptr ? dynamic_cast<CEDIObManager*>(map->GetManager()) : nullptr;
}

LONG CMapCreateWizard::GetMapType() const {
    return RowInteger(m_pMapRow, mapfield::headMapType, mapfield::mapTransformation);
}

void CMapCreateWizard::CloseSheet() {
    // Posted, so the code that found the failure can still return through page and wizard before
    // the sheet closes.
    PostMessage(WM_CLOSE);
}

// ---- syntax rows ----

CEDIObRow* CMapCreateWizard::MakeSyntaxRow(BOOL source) {
    CEDIObject* syntax =
        m_pMapRow->GetChild(TRUE, kSyntaxRelation, CEDIObject::opNew, FALSE, nullptr, nullptr);
    CEDIObRow* row = nullptr;
    if (syntax == nullptr || !syntax->CreateNewRow(row, TRUE) || row == nullptr)
        return nullptr;
    // The source row gets unique id 0 and side 0, the target row 1 and 1; both have sequence
    // number 0 and start with syntax "F".
    const LONG uniqueId = source ? 0 : 1;
    const LONG sequence = 0;
    // 0 source, 1 target; the column stores them as "S" and "T".
    const LONG side = source ? 0 : 1;
    const std::string syntaxType = "F";
    const BOOL made = row->SetValue(mapfield::syntaxMapId, m_pMapRow->GetColumnType(mapfield::headMapId),
                                    m_pMapRow->GetValue(mapfield::headMapId), TRUE, TRUE) &&
                      row->SetValue(kSyntaxUniqueIdField, tcInteger, &uniqueId, TRUE, TRUE) &&
                      row->SetValue(mapfield::syntaxType, tcSmallInt, &side, TRUE, TRUE) &&
                      row->SetValue(kSyntaxSeqNoField, tcInteger, &sequence, TRUE, TRUE) &&
                      row->SetValue(mapfield::syntaxSyntax, tcText, &syntaxType, TRUE, TRUE);
    if (made)
        return row;
    // A row that could not be filled completely is deleted here, so the caller gets either a
    // complete row or nullptr.
    delete row;
    return nullptr;
}

CEDIObRow* CMapCreateWizard::GetSyntaxRow(BOOL source) {
    // The source row is kept at index 1 and the target row at index 0, the reverse of the side
    // numbers written into the rows. The reference lets the code below store a new row straight in
    // its slot.
    CEDIObRow*& row = m_syntaxRows[source ? 1 : 0];
    if (row == nullptr && m_pMapRow != nullptr) {
        RunWithRetry(kModule, __LINE__, [&] {
            row = MakeSyntaxRow(source);
            return row != nullptr;
        });
        if (row == nullptr)
            CloseSheet();
    }
    return row;
}

void CMapCreateWizard::DropSyntaxRows() {
    // The document lists read for the syntax rows go with them.
    for (MapWizardList list : {MapWizardList::DataFormats, MapWizardList::Transactions, MapWizardList::DTDs})
        ClearList(list);
    // The pointers are forgotten before the object holding the rows is deleted; GetSyntaxRow would
    // otherwise hand out deleted rows instead of making new ones.
    m_syntaxRows = {};
    if (m_pMapRow != nullptr)
        delete m_pMapRow->TakeChildObject(kSyntaxRelation);
}

// ---- lists ----

BOOL CMapCreateWizard::ReadList(MapWizardList list, BOOL source) {
    // Fills one slot of m_lists with the two fields its selection page shows. The row to read from
    // depends on the map type: transactions come through relation 11 of the map row in a send or
    // receive map, and through relation 5 of the side's syntax row in a data transformation map.
    ListRows& state = m_lists[std::size_t(list)];
    const ListSource& from = kListSources[std::size_t(list)];
    const bool bySyntax = from.syntaxRelation >= 0 && GetMapType() == mapfield::mapTransformation;
    CEDIObRow* owner = bySyntax ? GetSyntaxRow(source) : m_pMapRow;
    const int relation = bySyntax ? from.syntaxRelation : from.mapRelation;
    const auto kinds = MapSelectKinds();
    const auto shown = std::find_if(kinds.begin(), kinds.end(),
                                    [list](const MapSelectKind& kind) { return kind.list == list; });
    // A list without a relation for this map type ends here, such as the DTDs in a send or receive
    // map, whose map relation is -1. The sheet is not closed in this case.
    if (owner == nullptr || relation < 0 || shown == kinds.end())
        return FALSE;
    const std::vector<int> fields = {shown->firstField, shown->secondField};
    CCaptureWaitCursor wait;
    // The pages show two fields of each record and keep the chosen key alone: only the texts of those two
    // are read and kept.
    CEDIObject* child = nullptr;
    std::vector<std::vector<std::string>> records;
    const BOOL read = owner->GetChildColumnTexts(relation, child, fields, records, -1, FALSE, nullptr, nullptr);
    // Emptied before the result is looked at, so a failed read leaves no rows of an earlier one
    // behind.
    state.texts.clear();
    if (read) {
        for (std::vector<std::string>& record : records)
            state.texts.push_back({std::move(record[0]), std::move(record[1])});
    }
    // The captions come from the child object, so they are fetched before it is deleted below. A
    // list without rows gets none, which is why AddColumns insists on rows.
    if (read && !state.texts.empty())
        state.captions = {child->GetFieldCaption(fields[0]), child->GetFieldCaption(fields[1])};
    // The texts have been copied, so the child object is taken off its row and deleted whether or
    // not the read succeeded. The next read then starts from the row's current key.
    delete owner->TakeChildObject(relation);
    if (!read)
        CloseSheet();
    return read;
}

const CMapCreateWizard::ListRows& CMapCreateWizard::GetList(MapWizardList list, BOOL source) {
    ListRows& state = m_lists[std::size_t(list)];
    // An empty slot counts as not read yet, so a list that really has no rows is read again at
    // each call. A failed read shows here only as an empty list; GetListCount tells the two apart.
    if (state.texts.empty())
        ReadList(list, source);
    return state;
}

int CMapCreateWizard::GetListCount(MapWizardList list, BOOL source) {
    ListRows& state = m_lists[std::size_t(list)];
    // Returns -1 when the read failed and 0 when it succeeded but found nothing; GetNextPage
    // treats the two differently.
    if (state.texts.empty() && !ReadList(list, source))
        return -1;
    return int(state.texts.size());
}

void CMapCreateWizard::ClearList(MapWizardList list) {
    m_lists[std::size_t(list)] = ListRows();
}

// ---- page sets ----

BOOL CMapCreateWizard::AddPageSet(std::initializer_list<UINT> dialogs) {
    for (UINT dialog : dialogs) {
        // A page that exists was added earlier, so a set can be asked for again after the user
        // went back and forth.
        if (GetPage(dialog) != nullptr)
            continue;
        CEDIWizardPage* page = MakePage(dialog);
        auto* selection = dynamic_cast<CMapCreatePageSelect*>(page);
        // Dictionary pages are set up now, which also reads their list. Document pages wait until
        // GetNextPage of their dictionary page, when a dictionary has been chosen.
        const bool ready =
            page != nullptr &&
            (selection == nullptr || !selection->GetKind().IsDictionaryPage() || selection->Init(*this));
        if (!ready) {
            CloseSheet();
            return FALSE;
        }
        AddPage(page);
    }
    return TRUE;
}

BOOL CMapCreateWizard::AddSendPages() {
    // The order here is not the path the user takes: each page names its successor by dialog id.
    return AddPageSet({227, 229, 232, 234});
}

BOOL CMapCreateWizard::AddReceivePages() {
    return AddPageSet({231, 233, kCompliance, 228, 230});
}

BOOL CMapCreateWizard::AddTransformationPages() {
    return AddPageSet({CMapCreatePageSyntax::kSourceTemplateId, CMapCreatePageSyntax::kTargetTemplateId});
}

BOOL CMapCreateWizard::AddSyntaxPages(BOOL source, char syntax) {
    // Each syntax's dictionary page, then its document page.
    switch (syntax) {
    case 'F':
        return source ? AddPageSet({332, 341}) : AddPageSet({356, 342});
    case 'E':
        return source ? AddPageSet({344, 357}) : AddPageSet({345, 358});
    // Every syntax other than 'F' and 'E' is handled as XML, the same fallback AppendSide uses for
    // the summary.
    default:
        return source ? AddPageSet({317, 322}) : AddPageSet({304, 320});
    }
}
