// The General pages of code lists (CCodeListTabPage, dialog 141), forward translation tables
// (CForwardXLationTabPage, 142) and reverse translation tables (CReverseXLationTabPage, 143): the table's
// name, description, the type and length of its two fields, and the grid of its entries. Choosing a length
// keeps the record within 68 characters and the grid's cells within the lengths; once an entry is inserted
// the types and lengths stay as they are. A system table opens read-only.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"
#include "editor/EditGrid.h"
#include "standards/XLationDetailRows.h"
#include "standards/XLationLengths.h"

#include <array>
#include <memory>

class CXLationTabPage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CXLationTabPage)

public:
    enum Control {
        kNameEdit = 1649,
        kDescriptionEdit = 1217,
        kFirstTypeCombo = 1651,
        kFirstLengthCombo = 1653,
        kSecondTypeCombo = 1654,
        kSecondLengthCombo = 1657,
        kGrid = 1621,
        kInsertButton = 1620,
        kDeleteButton = 1082,
        kNameMarker = 1648
    };

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

    // The length combo boxes' choice gives the lengths: stored in the row, shown, and applied to the grid.
    void OnLengthChosen();
    CEDIEditGrid& GetGrid() { return m_grid; }
    CXLationDetailTable& GetTable() { return *m_table; }
    const XLationTableKind& GetTableKind() const { return m_kind; }

protected:
    CXLationTabPage(int kind, std::unique_ptr<CXLationDetailTable> table);

    void DoDataExchange(CDataExchange* exchange) override;

private:
    // New tables get the kind's lengths; stored ones show theirs, and a system table turns read-only.
    BOOL SetUpLengths();
    BOOL StoreLengths(const XLationLengths& lengths);
    void ShowLengths(const XLationLengths& lengths);
    // The lengths the row holds now.
    XLationLengths StoredLengths() const;
    // The combo boxes of the fields' types and lengths this page has.
    std::vector<CCtlBoundComboBox*> LayoutCombos();
    LRESULT OnNewRow(GridCellRef& cell);
    LRESULT OnCellStored(const GridCellRef& cell);

    const XLationTableKind& m_kind;
    std::unique_ptr<CXLationDetailTable> m_table;
    CEDIObject* m_pEntries = nullptr; // the table's entries, a child of the row (not owned)
    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundComboBox m_firstTypeCombo;
    CCtlBoundComboBox m_firstLengthCombo;
    CCtlBoundComboBox m_secondTypeCombo;
    CCtlBoundComboBox m_secondLengthCombo;
    // The name's, then the first field's type and length, then the second field's (translation tables).
    std::array<CCtlKeyMarker, 5> m_markers;
    CEDIEditGrid m_grid;
    BOOL m_bSystemTable = FALSE;
    BOOL m_bEntryInserted = FALSE;
};

class CCodeListTabPage : public CXLationTabPage {
    DECLARE_DYNCREATE(CCodeListTabPage)

public:
    static constexpr UINT kDialogId = 141;
    CCodeListTabPage();
};

class CForwardXLationTabPage : public CXLationTabPage {
    DECLARE_DYNCREATE(CForwardXLationTabPage)

public:
    static constexpr UINT kDialogId = 142;
    CForwardXLationTabPage();
};

class CReverseXLationTabPage : public CXLationTabPage {
    DECLARE_DYNCREATE(CReverseXLationTabPage)

public:
    static constexpr UINT kDialogId = 143;
    CReverseXLationTabPage();
};
