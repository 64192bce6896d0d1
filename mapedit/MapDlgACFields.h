// CDlgMapACFields: "Application Control Fields" (254), the modal dialog that lists a send or receive map's
// application control fields (data-format fields, "&LIT " literals and "&VAR " variables) in a grid and lets
// the user add literals and variables, edit them, change lengths and delete entries. It works on copies of
// the page's rows and writes back only on OK; rows it creates join the page's list only then.
#pragma once

#include "editor/CtlButton.h"
#include "editor/EditGrid.h"
#include "mapedit/MapDlgACFieldsGrid.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <string>
#include <vector>

class CEDIObject;
class CEDIObManager;
class CEDIObRow;

class CDlgMapACFields : public CDialog {
    DECLARE_DYNAMIC(CDlgMapACFields)

public:
    static constexpr UINT kTemplateId = 254;
    static constexpr const char* kStateName = "DLG_MAP_APPLCNTL";
    static constexpr int kGrid = 1424;
    static constexpr int kAddLiteral = 1011;
    static constexpr int kAddVariable = 1012;
    static constexpr int kEdit = 1013;
    static constexpr int kDelete = 1010;
    static constexpr int kColumnCount = 4;

    // One entry: its working row, longest length, place in the page's list (-1: made here) and whether
    // it is a number.
    struct Entry {
        CEDIObRow* row;
        int maxLength;
        int source;
        BOOL numeric;
    };

    explicit CDlgMapACFields(CWnd* parent = nullptr);
    ~CDlgMapACFields() override;

    // Takes the application control field object and the page's list of its rows, with the path and name of
    // a dropped field (or empty); FALSE keeps the dialog from being shown.
    BOOL Open(CEDIObject* object, std::vector<CEDIObRow*>* rows, const std::string& path,
              const std::string& field);
    // Adds a field, literal or variable entry; TRUE also when the field is listed already.
    BOOL AddApplControlField(const std::string& path, const std::string& field, LONG length);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void Serialize(CArchive& ar) override;

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    CEDIEditGrid& GetGrid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL AddExistingEntry(CEDIObRow* row, int index);
    BOOL AddFieldEntry(CEDIObRow* row, int index);
    BOOL AddSpecialEntry(CEDIObRow* row, int index, int maxLength);
    BOOL AddEntry(CEDIObRow* row, int index, int maxLength, BOOL numeric);
    int LiveEntryCount() const;
    BOOL IsEditable() const;

    void SetControlStates(BOOL editable);
    BOOL LoadGrid();
    void AppendGridRow(const Entry& entry);
    void UpdateEditDeleteButtons();
    void UpdateAddButtons();
    void ApplyLayout();
    void PlaceWindow();

    void OnAddSpecial(BOOL variable);
    void OnEdit();
    void EditSpecial(Entry& entry, int gridRow, BOOL variable);
    void OnDelete();
    LRESULT OnColumnResized(int column, int width);
    LRESULT OnRowResized(int row, int height);
    // The entry shown on a data row of the grid.
    Entry* EntryOfDataRow(UINT dataRow);
    std::vector<UINT> SelectedDataRows() const;

    void ReleaseEntries(BOOL save);

    CEDIObject* m_pObject = nullptr;
    std::vector<CEDIObRow*>* m_pRows = nullptr;
    CEDIObRow* m_pMapRow = nullptr;
    int m_nMapType = 0;
    CEDIObManager* m_pDocument = nullptr;
    BOOL m_bWasModified = FALSE;
    CWnd* m_pParent;
    BOOL m_bRegistered = FALSE;
    BOOL m_bReady = FALSE;
    BOOL m_bHandedOver = FALSE;
    std::vector<Entry> m_entries;
    CDlgMapACFieldsGridTable m_table;
    CEDIEditGrid m_grid;
    // The per-user layout.
    int m_nStoredLeft = kNoPosition;
    int m_nStoredTop = kNoPosition;
    int m_nRowHeight = 20;
    int m_nHeaderHeight = 20;
    std::vector<int> m_columnWidths;
    static constexpr int kNoPosition = -30000;

    CCtlButton m_addLiteral;
    CCtlButton m_addVariable;
    CCtlButton m_edit;
    CCtlButton m_delete;
    CCtlButton m_ok;
    CCtlButton m_cancel;
};
