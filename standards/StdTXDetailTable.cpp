/*
 * Builds the join rows of the Details grid, keeps dependent cells in step and checks the loop
 * structure. Load and InsertRow bind a usage to section 0 of a row and its description to section
 * 1. After an edit, OnCellChanged either looks up the typed segment, which replaces the
 * description, or updates the other half of a number and box pair. CheckStructure reads the cells
 * back as numbers and needs the rows sorted by table and position.
 */
#include "standards/StdTXDetailTable.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"
#include "standards/StdLevelStack.h"
#include "standards/StdPartFields.h"

#include <map>
#include <utility>

IMPLEMENT_DYNCREATE(CStdTXDetailRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CStdTXDetailTable, CStdMemberJoinTable)

namespace {
constexpr const char* kModule = "stdtxdetail";
constexpr int kUsageSection = 0;
constexpr int kDescribingSection = 1;
constexpr UINT kSegmentLabel = 9547;
constexpr UINT kLoopLevelInvalid = 15207;
constexpr UINT kLoopLevelTooDeep = 15209;
constexpr UINT kRepeatedPlace = 15210;
// The usage view's segment description.
constexpr int kViewDescriptionField = 12;
// The texts that stand for "no maximum": the grid's largest values.
constexpr const char* kUnlimitedUse = "9999";
constexpr const char* kUnlimitedRepeat = "999999";
constexpr const char* kChecked = "1";

using Row = CStdTXDetailRow;

// A usage's place, the key the view's rows are paired by.
std::pair<std::string, std::string> Place(const CEDIObRow* row) {
    // The key is text, so "1" and "01" do not pair.
    return {CtlFieldText(row, stdpart::kUsageTableField), CtlFieldText(row, stdpart::kUsagePositionField)};
}

// A usage row's defaults: table 1, position 1, optional, used once, no loop.
constexpr std::pair<int, const char*> kInsertDefaults[] = {
    {stdpart::kUsageTableField, "1"},           {stdpart::kUsagePositionField, "1"},
    {stdpart::kUsageRequiredField, "O"},        {stdpart::kUsageMaxUseField, "1"},
    {stdpart::kUsageUnlimitedUseField, "0"},    {stdpart::kUsageLoopRepeatField, "0"},
    {stdpart::kUsageUnlimitedRepeatField, "0"}, {stdpart::kUsageLoopLevelField, "0"},
};

// An unlimited number and its ">1" box, which follow each other.
struct UnlimitedPair {
    int numberItem;
    int boxItem;
    const char* unlimited; // the number that means unlimited
    const char* cleared;   // the number a cleared box leaves
};
// For example, checking the Max Use box writes 9999 and clearing it writes 1; clearing the Loop
// Repeat box writes 0.
constexpr UnlimitedPair kUnlimitedPairs[] = {
    {Row::kMaxUseItem, Row::kUnlimitedUseItem, kUnlimitedUse, "1"},
    {Row::kLoopRepeatItem, Row::kUnlimitedRepeatItem, kUnlimitedRepeat, "0"},
};
} // namespace

CStdTXDetailRow::CStdTXDetailRow()
    : CEDIJoinRow(2, kItemCount, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}

void CStdTXDetailRow::BindUsage(CEDIObRow* usage, BOOL editable) {
    AttachSectionRow(kUsageSection, usage, TRUE, editable, TRUE);
    // Items 0 to 9 map to consecutive fields by adding the item number, so the Item enum must keep
    // the order of the usage fields.
    for (int item = kTableItem; item < kDescriptionItem; ++item)
        BindItem(item, kUsageSection, stdpart::kUsageTableField + item, item <= kPositionItem);
}

void CStdTXDetailRow::BindDescription(CEDIObRow* describing, int field) {
    AttachSectionRow(kDescribingSection, describing, FALSE, FALSE, FALSE);
    BindItem(kDescriptionItem, kDescribingSection, field, FALSE);
    SetItemReadOnly(kDescriptionItem, TRUE);
}

std::string CStdTXDetailRow::Text(int item) {
    const std::string* text = GetCellText(item);
    // A missing cell reads as empty text, which Number turns into 0.
    return text != nullptr ? *text : std::string();
}

void CStdTXDetailRow::ShowLocks(BOOL editable) {
    for (const UnlimitedPair& pair : kUnlimitedPairs)
        SetItemReadOnly(pair.numberItem, !editable || Text(pair.boxItem) == kChecked);
}

CStdTXDetailTable::CStdTXDetailTable()
    : CStdMemberJoinTable(kModule, stdkind::kSegment, stdpart::kUsageSegmentField) {}

CStdTXDetailRow* CStdTXDetailTable::GetUsageRow(int i) const {
    return dynamic_cast<CStdTXDetailRow*>(CJoinTable::GetRowAt(i));
}

CEDIObRow* CStdTXDetailTable::GetMemberAt(int i) const {
    const CStdTXDetailRow* row = GetUsageRow(i);
    return row != nullptr ? row->GetUsage() : nullptr;
}

BOOL CStdTXDetailTable::Load(CEDIObRow* transaction, CEDIObject* usages,
                             const std::vector<CEDIObRow*>& usageRows, std::vector<CEDIObRow*> viewRows,
                             BOOL editable) {
    // The view rows are moved into the table here, so the loop below must get them from
    // GetViewRows.
    StartLoad(transaction, usages, std::move(viewRows));
    // Table and position name one usage: they pair a usage with its view row whatever order either came in.
    std::map<std::pair<std::string, std::string>, CEDIObRow*> viewByPlace;
    // When two view rows share a place, emplace keeps the first.
    for (CEDIObRow* view : GetViewRows())
        viewByPlace.emplace(Place(view), view);
    for (CEDIObRow* usage : usageRows) {
        if (!AddRow(RUNTIME_CLASS(CStdTXDetailRow)))
            return FALSE;
        CStdTXDetailRow* row = GetUsageRow(GetLastIndex());
        row->BindUsage(usage, editable);
        const auto view = viewByPlace.find(Place(usage));
        // The segment must match as well as the place. If the usage at table 1, position 2 names
        // another segment than the view row there, its description stays empty instead of showing
        // the wrong one.
        const BOOL paired =
            view != viewByPlace.end() && CtlFieldText(view->second, stdpart::kUsageSegmentField) ==
                                             CtlFieldText(usage, stdpart::kUsageSegmentField);
        row->BindDescription(paired ? view->second : nullptr, kViewDescriptionField);
    }
    return TRUE;
}

int CStdTXDetailTable::InsertRow(const std::string& dictionary) {
    CEDIObRow* usage = AppendNewMember(RUNTIME_CLASS(CStdTXDetailRow));
    if (usage == nullptr)
        return -1;
    CStdTXDetailRow* row = GetUsageRow(GetLastIndex());
    row->BindUsage(usage, TRUE);
    // No segment is chosen yet, so there is nothing to describe. The field number is that of a
    // segment header, not of the usage view, because LookupSegment will supply the describing row.
    row->BindDescription(nullptr, stdpart::kSegmentDescriptionField);
    // Two new rows left at these defaults both sit at table 1, position 1, and CheckStructure
    // refuses the second with 15210 until one is moved.
    for (const auto& [field, text] : kInsertDefaults) {
        const std::string value = text;
        usage->SetValue(field, tcText, &value, TRUE, TRUE);
    }
    // The usage belongs to the dictionary the editor works in.
    usage->SetValue(stdpart::kDictionaryField, tcText, &dictionary, TRUE, TRUE);
    return GetLastIndex();
}

BOOL CStdTXDetailTable::OnCellChanged(int index, int item) {
    CStdTXDetailRow* row = GetUsageRow(index);
    if (row == nullptr || row->GetUsage() == nullptr)
        return TRUE;
    if (item == Row::kSegmentItem) {
        // An emptied cell is not looked up, and a failed lookup does not change the TRUE answer.
        if (!row->Text(item).empty())
            LookupSegment(index);
        return TRUE;
    }
    // Works in both directions: typing 9999 in Max Use checks its box, typing 12 clears it, and a
    // changed box rewrites the number.
    for (const UnlimitedPair& pair : kUnlimitedPairs) {
        if (item == pair.numberItem)
            row->SetCellText(pair.boxItem, row->Text(item) == pair.unlimited ? "1" : "0", TRUE, TRUE);
        else if (item == pair.boxItem)
            row->SetCellText(pair.numberItem, row->Text(item) == kChecked ? pair.unlimited : pair.cleared,
                             TRUE, TRUE);
    }
    return TRUE;
}

BOOL CStdTXDetailTable::LookupSegment(int index) {
    CStdTXDetailRow* row = GetUsageRow(index);
    CEDIObRow* usage = row != nullptr ? row->GetUsage() : nullptr;
    if (usage == nullptr)
        return FALSE;
    const std::string id = TypedId(usage);
    CEDIObRow* header = nullptr;
    // FALSE means the read failed; an id that does not exist is a successful read with a null
    // header, handled below.
    if (!ReadPartHeader(usage, stdpart::kUsageSegmentRelation, CEDIObject::opBrowse, id, header))
        return FALSE;
    // Bound before the null test, so that an unknown id also clears the description of the
    // previous segment.
    row->BindDescription(header, stdpart::kSegmentDescriptionField);
    // Writes the id back in the form it was looked up in, which may differ from what was typed.
    if (header != nullptr)
        return usage->SetValue(stdpart::kUsageSegmentField, tcText, &id, TRUE, TRUE);
    RefuseMissingPart(usage, kSegmentLabel, id);
    return FALSE;
}

BOOL CStdTXDetailTable::CheckStructure() {
    StdLevelStack<const void> levels;
    levels.Start(this);
    CStdTXDetailRow* previous = nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        CStdTXDetailRow* row = GetUsageRow(i);
        // Skipped rows do not become previous, so a deleted row neither blocks its place nor
        // counts as a loop level.
        if (row == nullptr || row->IsRemoved() || !row->IsVisible() || row->GetUsage() == nullptr)
            continue;
        const long table = row->Number(Row::kTableItem);
        const long position = row->Number(Row::kPositionItem);
        const long level = row->Number(Row::kLoopLevelItem);
        // The first test that matches decides the message. After a row at level 1, level 2 passes
        // but level 3 is refused with 15209, since 3 > 1 + 1; going back from 3 to 1 passes that
        // test. The first row has no predecessor, so its depth is judged by the level stack alone.
        // Place comes last because it also records the row on the stack.
        UINT refusal = 0;
        if (!row->Text(Row::kLoopIdItem).empty() && level == 0)
            refusal = kLoopLevelInvalid;
        else if (previous != nullptr && table == previous->Number(Row::kTableItem) &&
                 position == previous->Number(Row::kPositionItem))
            refusal = kRepeatedPlace;
        else if (previous != nullptr && level > 0 && level > previous->Number(Row::kLoopLevelItem) + 1)
            refusal = kLoopLevelTooDeep;
        // What the compiler's tree could not place, the save refuses too.
        else if (levels.Place(level,
                              OpensLoop(row->Number(Row::kLoopRepeatItem),
                                        row->Text(Row::kUnlimitedRepeatItem) == kChecked),
                              row) == nullptr)
            refusal = kLoopLevelInvalid;
        if (refusal != 0) {
            // The check stops at the first refused row and names its table and position.
            GetMessageLog().ReportMessage(kModule, __LINE__, refusal, table, position);
            return FALSE;
        }
        previous = row;
    }
    return TRUE;
}
