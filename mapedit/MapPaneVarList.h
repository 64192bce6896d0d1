// CMapPaneVarList and its three kinds: the variable panes of a data transformation map's Details page,
// filled from the page's variable lists. The local variables are created, changed and deleted here and
// stored with the map; the global variables are objects of their own, opened and created in their own
// editors, and the list follows the changes saved there; the special variables are only shown. What differs
// between the kinds is one row of settings (MapVariableListSettings).
#pragma once

#include "mapedit/MapPaneVar.h"

#include <string>
#include <vector>

class CDocumentList;
class CEDIObRow;

struct MapVariableListSettings {
    int kind;
    const char* nameTitle;
    int menuId;
    int keyField;
    int nameField;
    const char* propertiesCaption;
    const char* propertiesKey;
    BOOL listEditable;
    BOOL canDrag;
};

class CMapPaneVarList : public CMapPaneVar {
    DECLARE_DYNCREATE(CMapPaneVarList)

public:
    // The context-menu commands of the variable lists.
    static constexpr UINT kNew = 32841;
    static constexpr UINT kDelete = 32842;
    static constexpr UINT kProperties = 32844;
    static constexpr UINT kOpen = 32845;
    static constexpr UINT kRefresh = 32846;
    static constexpr UINT kSpecialProperties = 32847;
    static constexpr int kGlobalVariableRelation = 33;
    // A global variable's relation to itself, by VARNAME.
    static constexpr int kOwnVariableRelation = 0;
    static constexpr const char* kNewLocalCaption = "Create New Local Variable";

    CMapPaneVarList();

    // Whether the command of a list of the kind is enabled, for a right click on a line (`row` 0 or more) or
    // off the lines, in a pane that is editable or not.
    static BOOL CommandEnabled(int kind, UINT command, int row, BOOL editable);

    BOOL FillList(CDocumentList* list) override;
    BOOL OnDoubleClick(int row) override;
    BOOL GetDataType(int row, char& type) override;
    BOOL GetMaxLength(int row, int& length) override;
    BOOL GetInitialValue(int row, std::string& value) override;
    BOOL IsCommandEnabled(UINT command, int row) override;
    BOOL Release() override;
    BOOL CanDrag(int row) override;
    virtual BOOL IsListEditable() const;

    CDocumentList* GetVariableList() const { return m_pVariables; }
    // The variable row of the selected line; nullptr when there is none or it is not in the list.
    CEDIObRow* SelectedVariable();

protected:
    explicit CMapPaneVarList(const MapVariableListSettings& settings);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ListMessages();
    CEDIObRow* VariableOfLine(int row) const;
    // Appends a line for the row; FALSE (the line removed) when a column cannot be set.
    BOOL AppendLine(CEDIObRow* row);
    void KeepLoadOrder();
    // The line of a variable just added, in its place, selected and scrolled into view.
    void ShowNewLine(const CEDIObRow* row);
    BOOL SetLineColumns(int line, CEDIObRow* row);
    // The column ids of a line in the order the line's values are made.
    std::vector<UINT> LineColumnIds() const;
    void OnNew();
    void OnDelete();
    void OnProperties();
    void OnOpen();
    void OnRefresh();
    // A line for a new variable row or the line of a changed one.
    BOOL AddOrUpdateLine(CEDIObRow* row, BOOL newRow);
    void OnObjectNotice(LPARAM notice);

    CDocumentList* m_pVariables = nullptr; // the page's
    std::string m_strPropertiesCaption = "Variable Properties";
    std::string m_strPropertiesKey;
    BOOL m_bListEditable = FALSE;
    BOOL m_bCanDrag = TRUE;
};

class CMapPaneVarLocal : public CMapPaneVarList {
    DECLARE_DYNCREATE(CMapPaneVarLocal)

public:
    CMapPaneVarLocal();
};

class CMapPaneVarGlobal : public CMapPaneVarList {
    DECLARE_DYNCREATE(CMapPaneVarGlobal)

public:
    CMapPaneVarGlobal();
};

class CMapPaneVarSpecial : public CMapPaneVarList {
    DECLARE_DYNCREATE(CMapPaneVarSpecial)

public:
    CMapPaneVarSpecial();
};
