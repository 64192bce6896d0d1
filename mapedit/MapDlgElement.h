// CDlgMapElement: the "Mapping Data Element Editor" (281) over one element mapping of a send or receive map.
// It edits a work copy of the mapping row and copies the changed columns back when the mapping is stored
// with OK or Repeat; Repeat asks the Details page to keep the mapping and hand over the next one of the
// same element while the window stays open. Beside it the two attribute windows show the element and the
// mapped field.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlButton.h"
#include "editor/EDIDialog.h"
#include "mapedit/MapElementActionRules.h"
#include "mapedit/MapElementEditorContext.h"
#include "mapedit/MapQualifyDialogs.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class CDlgMapElementAttribWindow;
class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class IObjectManager;

class CDlgMapElement : public CEDIDialog, public IMapQualifyDialog, public IMapElementEditorContext {
    DECLARE_DYNAMIC(CDlgMapElement)

public:
    static constexpr UINT kTemplateId = 281;
    static constexpr const char* kStateName = "DLG_MAP_ELEMENT_EDITOR";
    static constexpr int kPath = 1381;
    static constexpr int kField = 1382;
    static constexpr int kLiteral = 1380;
    static constexpr std::array<int, 4> kAccumulators = {1368, 1369, 1370, 1371};
    static constexpr std::array<int, 4> kActions = {1372, 1373, 1374, 1375};
    static constexpr int kComments = 1376;
    static constexpr int kOpenAutomatically = 1502;
    static constexpr int kSpecialHandling = 1377;
    static constexpr int kElementAttributes = 1378;
    static constexpr int kFieldAttributes = 1379;
    static constexpr int kRepeat = 1008;
    // Values the dialog ends with after a failure; the page takes any value but 1, 2 and 6 as one.
    static constexpr int kSetupFailed = 15461;
    static constexpr int kAccumulatorFailed = 15462;
    static constexpr int kActionFailed = 15463;
    static constexpr int kActionEmptyFailed = 15464;
    static constexpr int kFieldFailed = 15465;
    static constexpr int kRepeatRefused = 15466;

    enum class AttribWindow { element, field };

    explicit CDlgMapElement(CWnd* page);
    ~CDlgMapElement() override;

    using IMapQualifyDialog::Init;
    BOOL Init(const MapElementEditorRequest& request) override;
    INT_PTR DoModal() override { return CEDIDialog::DoModal(); }

    // IMapElementEditorContext
    CWnd* EditorWindow() override { return this; }
    const MapElementInfo& ElementInfo() const override { return m_element; }
    const MapFieldAttributes& FieldAttributes() const override { return m_fieldAttributes; }
    LONG MapType() const override { return m_nMapType; }
    CEDIObRow* WorkRow() override;
    BOOL ElementAttributesAlwaysOpen() const override { return m_bElementAlwaysOpen; }
    BOOL FieldAttributesAlwaysOpen() const override { return m_bFieldAlwaysOpen; }

    // The attribute windows' check boxes and their opening and closing.
    void SetAlwaysOpen(AttribWindow which, BOOL open);
    void OnAttribWindow(AttribWindow which, BOOL open);
    // The open window of the kind, or none.
    CDlgMapElementAttribWindow* OpenAttribWindow(AttribWindow which) const;

    BOOL IsFieldMapped() const { return m_bFieldMapped; }
    // 1-4, or 0 while no slot holds an action that maps.
    int GetMapSlot() const { return m_nMapSlot; }
    CComboBox& ActionList(int slot) { return m_actions[std::size_t(slot - 1)]; }

    BOOL OnInitDialog() override;
    void OnOK() override { SaveMapping(IDOK); }
    void OnCancel() override;
    void ReleaseState(BOOL save) override;
    // Version mark, the two always-open flags, left, top.
    void Serialize(CArchive& ar) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL AttachAndBind();
    void BindControls(CEDIObRow* row);
    void LoadFieldAttributes(CEDIObRow* definition, BOOL fieldIsNew);
    std::optional<std::string> MappedFieldType() const;
    void SetControlStates(BOOL editable);
    BOOL FillFieldList();
    BOOL FillAccumulatorLists();
    BOOL FillActionLists();
    BOOL AddAction(int slot, const AccumulatorAction& action);
    void ShowControls(BOOL show);
    void SetCaption();
    // A text column of the work row takes the value unless it holds it already.
    BOOL StoreText(int field, const std::string& text);

    BOOL OnSelChangeAccumulator(int slot);
    BOOL OnSelChangeAction(int slot);
    BOOL OnSelChangeField();
    BOOL SetAction(int slot, const std::string& code);
    void RemoveMapActions(int slot);
    BOOL RestoreMapActions(int slot);
    void OpenAttribWindowOf(AttribWindow which);
    void OnSpecialHandling();
    void SaveMapping(int result);
    void End(int result);

    CEDIObRow* m_pMappingRow = nullptr;
    CEDIObject* m_pObject = nullptr;
    IObjectManager* m_pManager = nullptr;
    CEDIObRow* m_pHeaderRow = nullptr;
    LONG m_nMapType = 0;
    BOOL m_bWasModified = FALSE;
    BOOL m_bReady = FALSE;
    BOOL m_bInitialised = FALSE;
    BOOL m_bAttached = FALSE;
    BOOL m_bElementAlwaysOpen = FALSE;
    BOOL m_bFieldAlwaysOpen = FALSE;
    BOOL m_bFieldMapped = FALSE;
    ElementActionRights m_rights;
    int m_nMapSlot = 0;
    std::string m_strRememberedPath;
    MapElementInfo m_element;
    BOOL* m_pOpenAutomatically = nullptr;
    MapFieldAttributes m_fieldAttributes;
    std::unique_ptr<CDlgMapElementAttribWindow> m_pElementWindow;
    std::unique_ptr<CDlgMapElementAttribWindow> m_pFieldWindow;
    // A window that closed itself is deleted later, outside its own handler.
    std::unique_ptr<CDlgMapElementAttribWindow> m_pClosedWindow;

    CCtlBoundEdit m_path;
    CCtlBoundEdit m_literal;
    CCtlBoundEdit m_comments;
    CCtlBoundComboBox m_field;
    std::array<CCtlBoundComboBox, 4> m_accumulators;
    std::array<CCtlBoundComboBox, 4> m_actions;
    CCtlButton m_openAutomatically;
    CCtlButton m_special;
    CCtlButton m_elementButton;
    CCtlButton m_fieldButton;
    CCtlButton m_ok;
    CCtlButton m_repeat;
    CCtlButton m_cancel;
};

// Installs the editor in the Details page's dialog seam.
void InstallMapElementEditor();
