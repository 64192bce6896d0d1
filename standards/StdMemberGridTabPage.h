// CStdMemberGridTabPage: the Details page of a standard part whose members fill a grid (a transaction's
// segment usages, a segment's or composite's elements). Insert adds a row in the editor's working dictionary
// and fixes the General page's dictionary; the ids the member cells offer are read once per page; the save
// stores the cell being typed, sorts the rows by place and lets the kind check them. The kinds say which
// rows are read, which ids are offered, how the rows sort and what the save refuses.
#pragma once

#include "editor/EDIEditTabPage.h"
#include "editor/EditGrid.h"
#include "standards/StdColumnQuery.h"

#include <string>
#include <vector>

class CEDIJoinTable;
class CEDIObRow;
class CEDIObject;

class CStdMemberGridTabPage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CStdMemberGridTabPage)

public:
    // What differs between the kinds' grids.
    struct GridKind {
        int membersRelation;
        int viewRelation;
        int choiceKind;                   // the object type whose ids the member cells offer
        int choiceItem;                   // the item whose cells offer them
        int sortColumns[3];  // the grid columns of the rows' place, -1 for an unused key
        int lockedOnLoad[3]; // items that never take text or take it row by row, -1 for none
        int itemCount;
    };
    enum Control { kGrid = 1621, kInsertButton = 1620, kDeleteButton = 1082, kEditMemberButton = 1077 };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;

    // The edit button: one editor over the selected rows' members.
    void OnEditMembers();
    CEDIEditGrid& GetGrid() { return m_grid; }
    // The ids the member cells offer, read on first use; nullptr when none can be read.
    const std::vector<std::string>* GetMemberChoices();

protected:
    // The kind outlives the page; the table is a member of the derived page, used only after construction.
    CStdMemberGridTabPage(const GridKind& kind, CEDIJoinTable& table);

    void DoDataExchange(CDataExchange* exchange) override;

    // The table's own steps.
    virtual BOOL LoadTable(CEDIObject* members, const std::vector<CEDIObRow*>& memberRows,
                           std::vector<CEDIObRow*> viewRows, BOOL editable) = 0;
    virtual int InsertTableRow(const std::string& dictionary) = 0;
    virtual BOOL OnCellChanged(int row, int item) = 0;
    virtual void EditTableRows(const std::vector<UINT>& rows) = 0;
    virtual void DeleteTableRows() = 0;
    // After the rows are sorted: FALSE (reported) refuses the save.
    virtual BOOL CheckSortedRows() = 0;
    // The conditions beyond the dictionary that the offered ids meet.
    virtual void AddChoiceConditions(std::vector<ColumnCondition>&) const {}
    virtual void OnRowLoaded(int) {}

private:
    LRESULT OnNewRow(GridCellRef& cell);
    LRESULT OnChoices(void** answer);
    // Sorts the table by place; FALSE when it cannot be reordered.
    BOOL SortByPlace();

    const GridKind& m_kind;
    CEDIJoinTable& m_table;
    CEDIEditGrid m_grid;
    std::vector<std::string> m_memberChoices;
};
