// CDlgMapHL: "Qualify a Hierarchical Loop " (237) of the send/receive map Details page: the hierarchical
// qualification of one mapping (EDIMAPSEG) of an HL loop: base node and node number, its HL03 code and its
// parent's from the standard's code list of element 735, the data-format path or the generic "&H", and on
// send maps the fields holding both codes. A grid shows the loop's other mappings.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlButton.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIDialog.h"
#include "editor/EditGrid.h"
#include "mapedit/MapDlgHLGrid.h"
#include "mapedit/MapQualifyDialogs.h"

#include <string>
#include <vector>

class CEDIObject;
class CEDIObRow;
class IObjectManager;

// The node numbers a new HL mapping starts with.
struct HLNodeNumbers {
    LONG base = 1;
    LONG node = 1;
};
// The largest base node number of the loop's mappings (at least 1), and the node after their largest.
HLNodeNumbers ProposeNodeNumbers(const std::vector<HLNodeNumbers>& siblings);

class CDlgMapHL : public CEDIDialog, public IMapQualifyDialog {
    DECLARE_DYNAMIC(CDlgMapHL)

public:
    static constexpr UINT kTemplateId = 237;
    static constexpr int kColumnCount = 5;
    // End codes of a failure: setting up, changing the path, the HL03 field, the parent field or storing, the
    // generic check box, the page refusing Repeat.
    static constexpr int kSetupFailed = 15741;
    static constexpr int kPathFailed = 15743;
    static constexpr int kFieldFailed = 15744;
    static constexpr int kStoreFailed = 15745;
    static constexpr int kGenericFailed = 15746;
    static constexpr int kRepeatRefused = 15747;

    explicit CDlgMapHL(CWnd* page);
    ~CDlgMapHL() override;

    // The path and HL03 field replace the row's when not empty; the field names are offered for the
    // parent's HL03 field; a new qualification is proposed node numbers.
    BOOL Init(CEDIObRow* mapping, const std::vector<CEDIObRow*>& siblings, const std::string& path,
              const std::string& fieldHL03, const std::vector<std::string>* fieldNames, BOOL isNew);
    // From the page's seam: the page's path, HL03 field and the fields beside it (the row's own when empty).
    using IMapQualifyDialog::Init;
    BOOL Init(const MapLoopQualifyRequest& request) override;
    INT_PTR DoModal() override { return CEDIDialog::DoModal(); }

    BOOL OnInitDialog() override;
    void OnOK() override { SaveQualification(IDOK); }
    void OnCancel() override;
    void ReleaseState(BOOL save) override;
    // Marker, left, top, then the five grid column widths (-1 unset).
    void Serialize(CArchive& ar) override;

    CEDIObRow* GetWorkRow() const;
    const std::vector<LONG>& GetColumnWidths() const { return m_columns; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL ReadHL03CodeListName();
    BOOL ReadHL03Codes();
    BOOL FillHL03Lists();
    void MatchStoredCodes();
    BOOL FillPathList();
    BOOL FillFieldLists();
    BOOL LoadLists();
    BOOL SetUpPass();
    void SetControlStates(BOOL editable);
    void OnSelChangePath();
    void OnSelChangeFieldHL03();
    void OnSelChangeParentField();
    void OnGenericQualification();
    void SaveQualification(int result);
    BOOL CheckSiblings() const;
    BOOL CopyIntoMapping();
    void ShowControls(BOOL show);
    void End(int result);
    BOOL IsSendMap() const { return m_nMapType == 0; }
    void SelectByText(CCtlBoundComboBox& combo, const std::string& text);
    void Report(UINT message, int internal) const;

    CEDIObRow* m_pMappingRow = nullptr;
    CEDIObject* m_pMappingObject = nullptr;
    IObjectManager* m_pManager = nullptr;
    CEDIObRow* m_pHeaderRow = nullptr;
    LONG m_nMapType = 0;
    std::vector<CEDIObRow*> m_siblings;
    std::vector<std::string> m_fieldNames;
    BOOL m_bHasFieldNames = FALSE;
    BOOL m_bNew = FALSE;
    BOOL m_bGeneric = FALSE;
    std::vector<std::string> m_codes;
    std::vector<std::string> m_descriptions;
    std::string m_strCodeList;
    std::string m_strCodeListStdId;
    std::string m_strPathAtOpening;
    std::string m_strFieldAtOpening;
    std::string m_strPath;
    std::string m_strField;
    std::string m_strParentField;
    int m_nCodeIndex = -1;
    int m_nParentCodeIndex = -1;
    BOOL m_bWasModified = FALSE;
    BOOL m_bLoaded = FALSE;
    std::vector<LONG> m_columns;
    CDlgMapHLGridTable m_table;
    CEDIEditGrid m_grid;
    CCtlBoundEdit m_baseNode;
    CCtlBoundEdit m_node;
    CCtlBoundComboBox m_code;
    CCtlBoundComboBox m_parentCode;
    CCtlBoundComboBox m_path;
    CCtlBoundComboBox m_fieldHL03;
    CCtlBoundComboBox m_parentField;
    CCtlButton m_generic;
    CCtlButton m_ok;
    CCtlButton m_repeat;
    CCtlButton m_cancel;
    CCtlKeyMarker m_baseMarker;
    CCtlKeyMarker m_nodeMarker;
    CCtlKeyMarker m_codeMarker;
};
