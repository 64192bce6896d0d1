// CDlgMapQualSegElement: "Qualify a Loop/Segment by Element" (171) of the send/receive map Details page:
// one loop or segment mapping (EDIMAPSEG) qualified by the value of one element of its (first) segment.
// All mappings of a segment qualified by element share the element, and a value qualifies one mapping.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlButton.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIDialog.h"
#include "mapedit/MapElementInfo.h"
#include "mapedit/MapQualifyDialogs.h"

#include <string>
#include <vector>

class CEDIObject;
class CEDIObRow;
class IObjectManager;

class CDlgMapQualSegElement : public CEDIDialog, public IMapQualifyDialog {
    DECLARE_DYNAMIC(CDlgMapQualSegElement)

public:
    static constexpr UINT kTemplateId = 171;
    // End codes of a failure: setting up, choosing an element, storing the value or the repeat number, the
    // page refusing Repeat.
    static constexpr int kSetupFailed = 15661;
    static constexpr int kElementChangeFailed = 15663;
    static constexpr int kStoreFailed = 15664;
    static constexpr int kRepeatRefused = 15665;

    explicit CDlgMapQualSegElement(CWnd* page);
    ~CDlgMapQualSegElement() override;

    // The elements that may qualify, in the page's order; the fixed positions are those of the element that
    // already qualifies other mappings (0 when none).
    BOOL Init(const MapLoopQualifyRequest& request, const std::vector<MapElementInfo>& elements);
    using IMapQualifyDialog::Init;
    BOOL Init(const MapLoopQualifyRequest& request) override;
    INT_PTR DoModal() override { return CEDIDialog::DoModal(); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ReleaseState(BOOL save) override;
    CEDIObRow* GetWorkRow() const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL SetUpPass();
    void SetControlStates(BOOL editable);
    BOOL FillElementList();
    BOOL FillValueList(BOOL store);
    BOOL StoreValueText();
    void OnSelChangeElement();
    void OnSelChangeValue();
    void SaveQualification(int result);
    BOOL CheckValue() const;
    BOOL CopyIntoMapping();
    void ShowControls(BOOL show);
    void End(int result);
    const MapElementInfo* Selected() const;

    CEDIObRow* m_pMappingRow = nullptr;
    CEDIObject* m_pMappingObject = nullptr;
    IObjectManager* m_pManager = nullptr;
    BOOL m_bWasModified = FALSE;
    BOOL m_bLoop = FALSE;
    std::string m_strName;
    std::vector<MapElementInfo> m_elements;
    std::vector<std::string> m_usedValues;
    int m_nSelected = -1;
    BOOL m_bFixed = FALSE;
    std::string m_strValueAtOpening;
    LONG m_nMaxRepeat = 1;
    BOOL m_bLoaded = FALSE;
    CCtlComboBox m_elementList;
    CCtlBoundComboBox m_valueList;
    CCtlBoundEdit m_repeatEdit;
    CCtlButton m_ok;
    CCtlButton m_repeat;
    CCtlButton m_cancel;
    CCtlKeyMarker m_elementMarker;
    CCtlKeyMarker m_valueMarker;
    CCtlKeyMarker m_repeatMarker;
};
