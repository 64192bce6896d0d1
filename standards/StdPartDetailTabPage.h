// The Details pages of segments (CStdSegDetailTabPage, dialog 247: element rows) and composite data elements
// (CStdElemDetailTabPage, dialog 251: member elements). The grid shows the member rows by position; Insert
// also locks (for a composite) the General page's type and lengths; a typed element id is looked up in the
// dictionary; the save refuses two rows at one position.
#pragma once

#include "standards/StdMemberGridTabPage.h"
#include "standards/StdPartDetailTable.h"

#include <memory>
#include <string>
#include <vector>

class CStdPartDetailTabPage : public CStdMemberGridTabPage {
    DECLARE_DYNAMIC(CStdPartDetailTabPage)

public:
    // What differs between the kinds beyond their grids.
    struct DetailKind {
        GridKind grid;
        UINT repeatedPositionMessage;
        BOOL simpleMembersOnly; // composites may not be members, nor offered
    };
    static constexpr UINT kEditElementButton = kEditMemberButton;

    // "Edit Element...": one data element editor over the selected rows' elements.
    void OnEditElements() { OnEditMembers(); }
    CStdPartDetailTable& GetTable() { return *m_table; }
    // The element ids the Data Element cells offer, read on first use; nullptr when none can be read.
    const std::vector<std::string>* GetElementChoices() { return GetMemberChoices(); }

protected:
    CStdPartDetailTabPage(const DetailKind& kind, std::unique_ptr<CStdPartDetailTable> table);

    BOOL LoadTable(CEDIObject* members, const std::vector<CEDIObRow*>& memberRows,
                   std::vector<CEDIObRow*> viewRows, BOOL editable) override;
    int InsertTableRow(const std::string& dictionary) override { return m_table->InsertRow(dictionary); }
    BOOL OnCellChanged(int row, int item) override { return m_table->OnCellChanged(row, item); }
    void EditTableRows(const std::vector<UINT>& rows) override { m_table->EditMembers(rows); }
    void DeleteTableRows() override { m_table->DeleteAll(); }
    BOOL CheckSortedRows() override;
    void AddChoiceConditions(std::vector<ColumnCondition>& conditions) const override;

private:
    const DetailKind& m_kind;
    std::unique_ptr<CStdPartDetailTable> m_table;
};

class CStdSegDetailTabPage : public CStdPartDetailTabPage {
    DECLARE_DYNCREATE(CStdSegDetailTabPage)

public:
    static constexpr UINT kDialogId = 247;
    CStdSegDetailTabPage();
};

class CStdElemDetailTabPage : public CStdPartDetailTabPage {
    DECLARE_DYNCREATE(CStdElemDetailTabPage)

public:
    static constexpr UINT kDialogId = 251;
    CStdElemDetailTabPage();
};
