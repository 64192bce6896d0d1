// The Details pages of segments (CStdSegDetailTabPage, dialog 247: element rows) and composite data elements
// (CStdElemDetailTabPage, dialog 251: member elements). The grid shows the member rows by position; Insert
// adds a row in the editor's working dictionary and locks the General page's dictionary (and, for a
// composite, its type and lengths); a typed element id is looked up in the dictionary; the element choices
// are read once per page; the save refuses two rows at one position.
#pragma once

#include "editor/EDIEditTabPage.h"
#include "editor/EditGrid.h"
#include "standards/StdPartDetailTable.h"

#include <memory>
#include <string>
#include <vector>

class CStdPartDetailTabPage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CStdPartDetailTabPage)

public:
    // What differs between the kinds.
    struct DetailKind {
        int viewRelation;
        UINT repeatedPositionMessage;
        BOOL simpleMembersOnly; // composites may not be members, nor offered
        int itemCount;          // grid columns; the last is the element's description
    };
    enum Control { kGrid = 1621, kInsertButton = 1620, kDeleteButton = 1082, kEditElementButton = 1077 };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;

    // "Edit Element...": one data element editor over the selected rows' elements.
    void OnEditElements();
    CEDIEditGrid& GetGrid() { return m_grid; }
    CStdPartDetailTable& GetTable() { return *m_table; }
    // The element ids the Data Element cells offer, read on first use; nullptr when none can be read.
    const std::vector<std::string>* GetElementChoices();

protected:
    CStdPartDetailTabPage(const DetailKind& kind, std::unique_ptr<CStdPartDetailTable> table);

    void DoDataExchange(CDataExchange* exchange) override;

private:
    LRESULT OnNewRow(GridCellRef& cell);
    LRESULT OnChoices(void** answer);
    // Sorts the table by position; FALSE when it cannot be reordered.
    BOOL SortByPosition();

    const DetailKind& m_kind;
    std::unique_ptr<CStdPartDetailTable> m_table;
    CEDIEditGrid m_grid;
    std::vector<std::string> m_elementChoices;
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
