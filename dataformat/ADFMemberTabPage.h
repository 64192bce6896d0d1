// The Details pages of the editors of formats (CADFHeaderTabPageRecords, dialog 265), loops
// (CADFLoopTabPageRecords, 274), records (CADFRecordTabPageStructures, 276) and structures
// (CADFStructureTabPageFields, 271): the owner's dictionary and name above a grid of its members, with
// Insert, Delete and Edit.... The grid stands on the page's member table; the page offers the names of the
// loops, records, structures and fields of the dictionary as choices (read once per page until the keys on
// the General page or a saved change of that kind make them stale), keeps the cells of a referenced object
// editable only while that object is new, and follows renames and deletions saved in other editors. Record
// and structure pages also offer the data types and, for a structure member, the field members its
// occurrences may depend on.
#pragma once

#include "dataformat/ADFMemberDetTables.h"
#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"
#include "editor/EditGrid.h"

#include <memory>
#include <string>
#include <vector>

class CObjectChange;

struct MemberPageLayout {
    UINT ownerEdit;
    int ownerNameField;
    UINT grid;
    const CRuntimeClass* tableClass;
    int firstNamesRelation;  // the names offered for a member of the table's first type
    int secondNamesRelation; // and of its second type
    int namesField;
    BOOL fieldMembers; // records and structures: occurs rules, data types
    int lastTypedItem; // items 3 to this one are typed in while the page is editable
    int itemCount;     // the items after it show the referenced object
    BOOL closeOnRuleFailure;
};

class CADFMemberTabPage : public CEDIEditTabPage {
    DECLARE_DYNAMIC(CADFMemberTabPage)

public:
    enum Control {
        kDictionaryEdit = 1341,
        kRecordIdInfoCombo = 1658, // on the General pages of formats and loops
        kInsertButton = 1328,
        kDeleteButton = 1335,
        kEditButton = 1344
    };
    // Data items of the record and structure grids.
    static constexpr int kOccursItem = 5;
    static constexpr int kOccursDependingItem = 6;
    static constexpr int kDataTypeItem = 7;
    static constexpr int kFieldLengthItem = 8;

    ~CADFMemberTabPage() override;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    LRESULT OnPageActivated();
    LRESULT OnKeysChanged();
    void OnEdit();
    LRESULT OnCellStored(const GridCellRef& cell);
    LRESULT OnCreateRow(GridCellRef& cell);
    LRESULT OnGetChoices(void** answer);
    LRESULT OnGetListChoices(void** answer);
    LRESULT OnRowLoading(const GridCellRef& cell);

    CEDIEditGrid& GetGrid() { return m_grid; }
    CADFMemberDetTable& GetTable() { return *m_table; }

protected:
    explicit CADFMemberTabPage(const MemberPageLayout& layout);

    void DoDataExchange(CDataExchange* exchange) override;

private:
    struct NameCache {
        std::vector<std::string> names;
        BOOL loaded = FALSE;
        void Clear() {
            names.clear();
            loaded = FALSE;
        }
    };

    void CloseEditor();
    // The items that show the referenced object, read-only but while it is new.
    std::vector<int> ReferencedItems() const;
    void SetReferencedColumnsReadOnly();
    void UpdateReferencedStates(int index);
    void UpdateOccursStates(int index);
    void SetCellState(int index, int item, BOOL readOnly);
    const std::vector<std::string>* OccursDependingChoices();
    // The names of the member type's kind; nullptr after a failed read (the editor closes).
    const std::vector<std::string>* NamesFor(int typeIndex);
    void ApplyNotice(const CObjectChange& change, LONG operation);

    const MemberPageLayout& m_layout;
    std::unique_ptr<CADFMemberDetTable> m_table;
    CCtlBoundEdit m_dictionaryEdit;
    CCtlBoundEdit m_ownerEdit;
    CEDIEditGrid m_grid;
    std::string m_dictionary;
    std::string m_recordIdInfo;
    std::string m_ownerName;
    NameCache m_names[2];
    std::vector<std::string> m_occursDepending;
    BOOL m_bRebuildOccursDepending = TRUE;
};

class CADFHeaderTabPageRecords : public CADFMemberTabPage {
    DECLARE_DYNCREATE(CADFHeaderTabPageRecords)

public:
    static constexpr UINT kDialogId = 265;
    CADFHeaderTabPageRecords();
};

class CADFLoopTabPageRecords : public CADFMemberTabPage {
    DECLARE_DYNCREATE(CADFLoopTabPageRecords)

public:
    static constexpr UINT kDialogId = 274;
    CADFLoopTabPageRecords();
};

class CADFRecordTabPageStructures : public CADFMemberTabPage {
    DECLARE_DYNCREATE(CADFRecordTabPageStructures)

public:
    static constexpr UINT kDialogId = 276;
    CADFRecordTabPageStructures();
};

class CADFStructureTabPageFields : public CADFMemberTabPage {
    DECLARE_DYNCREATE(CADFStructureTabPageFields)

public:
    static constexpr UINT kDialogId = 271;
    CADFStructureTabPageFields();
};
