// CStdTXDetailTable: the segment usages of a transaction's Details grid. Each CStdTXDetailRow joins a usage
// row (section 0, owned; items Table to Loop Level) with the row that describes its segment (section 1: the
// usage view's row of the same table and position, or a looked-up segment header; item Segment
// Description). A maximum of 9999 and a loop repeat of 999999 mean unlimited: their ">1" boxes follow them
// and lock them. The save's check refuses a structure the compiler could not place.
#pragma once

#include "editor/EDIJoinRow.h"
#include "standards/StdMemberJoinTable.h"

#include <cstdlib>
#include <string>
#include <vector>

class CEDIObRow;
class CEDIObject;

class CStdTXDetailRow : public CEDIJoinRow {
    DECLARE_DYNCREATE(CStdTXDetailRow)

public:
    enum Item {
        kTableItem = 0,
        kPositionItem = 1,
        kSegmentItem = 2,
        kRequiredItem = 3,
        kMaxUseItem = 4,
        kUnlimitedUseItem = 5,
        kLoopIdItem = 6,
        kLoopRepeatItem = 7,
        kUnlimitedRepeatItem = 8,
        kLoopLevelItem = 9,
        kDescriptionItem = 10,
        kItemCount = 11
    };

    CStdTXDetailRow();

    // The usage row goes to section 0; items 0 to 9 follow its fields Table to Loop Level.
    void BindUsage(CEDIObRow* usage, BOOL editable);
    // The description item shows the field of the describing row (none: an empty cell).
    void BindDescription(CEDIObRow* describing, int field);
    CEDIObRow* GetUsage() const { return GetObject(kTableItem); }
    std::string Text(int item);
    long Number(int item) { return std::atol(Text(item).c_str()); }
    // Max Use and Loop Repeat are locked while their ">1" boxes are checked (and always when not editable).
    void ShowLocks(BOOL editable);
};

class CStdTXDetailTable : public CStdMemberJoinTable {
    DECLARE_DYNCREATE(CStdTXDetailTable)

public:
    CStdTXDetailTable();

    // One join row per usage row, each with the view row of its table and position. The table keeps the view
    // rows; FALSE when a row cannot be made.
    BOOL Load(CEDIObRow* transaction, CEDIObject* usages, const std::vector<CEDIObRow*>& usageRows,
              std::vector<CEDIObRow*> viewRows, BOOL editable);
    // A new usage row in the dictionary with the defaults of a plain segment, appended; its index, or -1.
    int InsertRow(const std::string& dictionary);
    // After a cell was stored: a typed segment is looked up, and an unlimited maximum or repeat and its box
    // follow each other. Always TRUE (the grid reloads the row).
    BOOL OnCellChanged(int row, int item);
    // Upper-cases the typed id and shows its description; an id the dictionary lacks is reported and
    // emptied (FALSE).
    BOOL LookupSegment(int row);
    // The rows in table order, not deleted: a loop level without a loop, two rows at one place, a level more
    // than one deeper than the row above, or a row that no open loop can take is reported (15207, 15210,
    // 15209) and answers FALSE.
    BOOL CheckStructure();
    CStdTXDetailRow* GetUsageRow(int i) const;

protected:
    CEDIObRow* GetMemberAt(int i) const override;
};
