// CStdTranDetailTabPage: the Details page (161) of an EDI standard transaction: the grid of its segment
// usages in table and position order. A typed segment is looked up; Max Use and Loop Repeat are locked row
// by row; the save refuses a structure with misplaced loop levels or two rows at one place.
#pragma once

#include "standards/StdMemberGridTabPage.h"
#include "standards/StdTXDetailTable.h"

#include <string>
#include <vector>

class CStdTranDetailTabPage : public CStdMemberGridTabPage {
    DECLARE_DYNCREATE(CStdTranDetailTabPage)

public:
    static constexpr UINT kDialogId = 161;
    static constexpr UINT kEditSegmentButton = kEditMemberButton;

    CStdTranDetailTabPage();

    // "Edit Segment...": one segment editor over the selected rows' segments.
    void OnEditSegments() { OnEditMembers(); }
    CStdTXDetailTable& GetTable() { return m_table; }
    // The segment ids the Segment cells offer, read on first use; nullptr when none can be read.
    const std::vector<std::string>* GetSegmentChoices() { return GetMemberChoices(); }

protected:
    BOOL LoadTable(CEDIObject* usages, const std::vector<CEDIObRow*>& usageRows, std::vector<CEDIObRow*> viewRows,
                   BOOL editable) override;
    int InsertTableRow(const std::string& dictionary) override { return m_table.InsertRow(dictionary); }
    BOOL OnCellChanged(int row, int item) override { return m_table.OnCellChanged(row, item); }
    void EditTableRows(const std::vector<UINT>& rows) override { m_table.EditMembers(rows); }
    void DeleteTableRows() override { m_table.DeleteAll(); }
    BOOL CheckSortedRows() override { return m_table.CheckStructure(); }
    void OnRowLoaded(int row) override;

private:
    CStdTXDetailTable m_table;
};
