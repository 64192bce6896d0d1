// CMapDlgVarProps: "Variable Properties" (394), the modal dialog of the map editor's variable panes. It shows
// one variable of a data transformation map (name, description, scope, data type, maximum length, initial
// value), lets the user change the local variables of an editable map and create new ones, and tells the
// pane of every row it added or changed. It never writes to the database: the rows are written with the map.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIDialog.h"

#include <set>
#include <string>

class CDocumentList;
class CEDIObject;
class CEDIObRow;

// To the owner pane: a new variable row (lParam) was added to the list, or a variable row was changed.
inline constexpr UINT WM_MAPVAR_NEWROW = WM_USER + 141;
inline constexpr UINT WM_MAPVAR_CHANGEDROW = WM_USER + 142;

class CMapDlgVarProps : public CEDIDialog {
    DECLARE_DYNAMIC(CMapDlgVarProps)

public:
    static constexpr UINT kTemplateId = 394;
    static constexpr const char* kLocalKey = "DLG_MAP_VAR_PROP_LCL";
    static constexpr const char* kGlobalKey = "DLG_MAP_VAR_PROP_GBL";
    static constexpr const char* kSpecialKey = "DLG_MAP_VAR_PROP_ATT";
    static constexpr int kMarker = 2311;
    static constexpr int kNameList = 2305;
    static constexpr int kNameTyped = 2307;
    static constexpr int kDescription = 2306;
    static constexpr int kScopeBox = 2314;
    static constexpr int kDocument = 2302;
    static constexpr int kLoop = 2303;
    static constexpr int kSession = 2321;
    static constexpr int kGlobalScopeBox = 2319;
    static constexpr int kGroup = 2328;
    static constexpr int kInterchange = 2329;
    static constexpr int kGlobalSession = 2320;
    static constexpr int kDataType = 2310;
    static constexpr int kMaxLength = 2308;
    static constexpr int kInitialValue = 2309;
    static constexpr int kTrue = 2304;
    static constexpr int kFalse = 2318;
    static constexpr int kAddApply = 3;
    static constexpr int kMapObjectType = 500;
    static constexpr int kDefaultLength = 32;

    explicit CMapDlgVarProps(CWnd* owner);
    ~CMapDlgVarProps() override;

    // The row is the map's row (a new local variable) or the variable's own row; FALSE when the working row
    // cannot be made or the dialog cannot be registered.
    BOOL Open(CEDIObRow* row, CDocumentList* list, BOOL editable, const std::string& caption,
              const std::string& key);
    virtual const std::string& GetRegistrationKey() const { return m_strKey; }

    BOOL HasContextHelp() const override { return FALSE; }
    void ReleaseState(BOOL save) override;
    void PlaceWindow() override;
    void Serialize(CArchive& ar) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CEDIObRow* GetWorkingRow() const { return m_pWorkingRow; }
    CEDIObRow* GetVariableRow() const { return m_pVariableRow; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL IsGlobalKey() const { return m_strKey == kGlobalKey; }
    int NameControl() const { return m_bNew ? kNameTyped : kNameList; }
    BOOL FillCombos();
    // Binds the name, description, maximum-length and initial-value controls to the working row, so that
    // what is typed goes through the fields' rules.
    void BindControls();
    BOOL LoadControls();
    // Writes the controls into the working row through the fields' rules; FALSE leaves the dialog open.
    BOOL SaveControls();
    // The parts of SaveControls: each field's rules also run when the user leaves its control.
    BOOL SaveName();
    BOOL SaveDescription();
    BOOL SaveMaxLength(char dataType, LONG& length);
    BOOL SaveInitialValue(char dataType, LONG length);
    // The user left the control: its field's rules run now, and a refused value keeps the focus there.
    void OnFieldLeft(int id);
    BOOL Validate();
    BOOL SetText(int field, const std::string& text);
    void EnableActions(BOOL enable);
    void ShowValueControls(char dataType, const std::string& value);
    void OnNameChange();
    void OnDataTypeChange();
    void OnAdd();
    void OnApply();
    char SelectedDataType() const;
    // Puts a working row that is no list's back.
    void DropWorkingRow();

    BOOL m_bEditable = FALSE;
    BOOL m_bNew = FALSE;
    BOOL m_bDocumentModified = FALSE;
    BOOL m_bControlsReady = FALSE;
    // A field left is being checked; the focus moving meanwhile (to a message) checks nothing more.
    BOOL m_bCheckingField = FALSE;
    // The controls typed into since they were loaded or last checked: only those are checked on leaving.
    std::set<int> m_typedFields;
    // The working row went to the list (a new variable) or is the variable row itself (read-only).
    BOOL m_bWorkingRowHandedOver = FALSE;
    char m_chDataType = 'C';
    CDocumentList* m_pList = nullptr;
    CEDIObRow* m_pVariableRow = nullptr;
    CEDIObRow* m_pWorkingRow = nullptr;
    CEDIObject* m_pVariables = nullptr;
    CWnd* m_pOwner;
    CCtlKeyMarker m_marker;
    CCtlBoundComboBox m_name;
    CCtlBoundEdit m_description;
    CCtlBoundEdit m_maxLength;
    CCtlBoundEdit m_initialValue;
    std::string m_strCaption = "Variable Properties";
    std::string m_strKey;
};
