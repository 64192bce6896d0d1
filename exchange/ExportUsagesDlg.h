// CExportUsagesDlg: dialog 201 "Export Usages". The stored usage query lists, in a list grid, the usages of
// one kind that belong to the exported object, and the user selects those that are exported with it. It
// closes by itself when the list is empty (5) or cannot be made (3).
#pragma once

#include "editor/ListGrid.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CEDILogicalDB;
class CQuery;

class CExportUsagesDlg : public CDialog {
    DECLARE_DYNAMIC(CExportUsagesDlg)

public:
    static constexpr UINT kTemplateId = 201;
    static constexpr int kGrid = 1655;
    // Answers besides IDOK and IDCANCEL.
    static constexpr int kListFailed = IDABORT;
    static constexpr int kNoUsages = IDIGNORE;

    CExportUsagesDlg();

    // The system to query, the usage list query (the caller's), the exported object's key text, the key
    // index (-1: the query's first condition takes the key; else the key names either partner) and the
    // title. Before DoModal.
    void SetQuery(CEDILogicalDB* system, CQuery* query, const std::string& keyText, int keyIndex,
                  const std::string& title);
    // After IDOK: the zero-based rows of the list the user selected.
    const std::vector<UINT>& GetSelectedRows() const { return m_selectedRows; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    CListGrid& GetGrid() { return m_grid; }

private:
    // The answer when the list cannot be shown, or 0 when it is.
    int FillList();
    // The key restricts the list to the usages naming it as either partner; FALSE when the user gave up
    // after running out of memory.
    BOOL RestrictToPartner();

    CListGrid m_grid;
    CEDILogicalDB* m_pSystem = nullptr;
    CQuery* m_pQuery = nullptr;
    std::string m_strKeyText;
    int m_nKeyIndex = -1;
    std::string m_strTitle;
    std::vector<UINT> m_selectedRows;
};
