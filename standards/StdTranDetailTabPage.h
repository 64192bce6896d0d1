// CStdTranDetailTabPage: the Details page (161) of an EDI standard transaction: the grid of its segment
// usages in table and position order. Insert adds a row in the editor's working dictionary and fixes the
// General page's dictionary; a typed segment is looked up; the segment ids are read once per page; the save
// sorts the rows and refuses a structure with misplaced loop levels or two rows at one place.
#pragma once

#include "editor/EDIEditTabPage.h"
#include "editor/EditGrid.h"
#include "standards/StdTXDetailTable.h"

#include <string>
#include <vector>

class CStdTranDetailTabPage : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CStdTranDetailTabPage)

public:
    static constexpr UINT kDialogId = 161;
    enum Control { kGrid = 1621, kInsertButton = 1620, kDeleteButton = 1082, kEditSegmentButton = 1077 };

    CStdTranDetailTabPage();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;

    // "Edit Segment...": one segment editor over the selected rows' segments.
    void OnEditSegments();
    CEDIEditGrid& GetGrid() { return m_grid; }
    CStdTXDetailTable& GetTable() { return m_table; }
    // The segment ids the Segment cells offer, read on first use; nullptr when none can be read.
    const std::vector<std::string>* GetSegmentChoices();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    LRESULT OnNewRow(GridCellRef& cell);
    LRESULT OnChoices(void** answer);
    void OnRowLoaded(int row);
    // Sorts the table by table and position; FALSE when it cannot be reordered.
    BOOL SortByPlace();

    CStdTXDetailTable m_table;
    CEDIEditGrid m_grid;
    std::vector<std::string> m_segmentChoices;
};
