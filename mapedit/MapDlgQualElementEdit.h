// CDlgMapQualElementEdit: "Update an Element Qualification" (296), the modal dialog in which the user adds
// qualifying values to an element that qualifies others already. It writes no rows: on OK it hands back the
// values to add, alphabetical. The values and elements stored so far can be looked at beside it in the
// previous-data window, which opens with the dialog when the user asked for it to be always open.
#pragma once

#include "editor/CtlButton.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/CtlListBox.h"
#include "editor/EDIDialog.h"
#include "mapedit/MapDlgQualElementStates.h"
#include "mapedit/MapDlgQualElementValues.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDlgMapQualElementEditPrev;
class CEDIObManager;
struct MapElementInfo;

class CDlgMapQualElementEdit : public CEDIDialog {
    DECLARE_DYNAMIC(CDlgMapQualElementEdit)

public:
    static constexpr UINT kTemplateId = 296;
    static constexpr const char* kStateName = "DLG_MAP_QUALELE_EDIT";
    static constexpr int kQualifyingText = 1632;
    static constexpr int kMarker = 1631;
    static constexpr int kValueEntry = 1508;
    static constexpr int kValues = 1633;
    static constexpr int kValueRight = 1510;
    static constexpr int kValueLeft = 1515;
    static constexpr int kValueAllRight = 1511;
    static constexpr int kValueAllLeft = 1513;
    static constexpr int kPreviousInfo = 1014;

    static constexpr int kSetupFailed = 15801;
    static constexpr int kValueStatesFailed = 15804;
    static constexpr int kValueMoveFailed = 15805;

    CDlgMapQualElementEdit();
    ~CDlgMapQualElementEdit() override;

    BOOL Init(CEDIObManager* document, const MapElementInfo* qualifying,
              const std::vector<const MapElementInfo*>* qualified, const std::vector<std::string>* current,
              std::vector<std::string>* values);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Closes the previous-data window first.
    void ReleaseState(BOOL save) override;
    // Version mark, left, top, then the always-open flag.
    void Serialize(CArchive& ar) override;

    // Told by the previous-data window when it opened (TRUE) or closed (FALSE).
    void SetPrevWindowOpen(BOOL open);
    BOOL& AlwaysOpen() { return m_bAlwaysOpen; }
    CDlgMapQualElementEditPrev* GetPrevWindow() const { return m_pPrev.get(); }
    void OnPreviousInfo();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL Setup();
    BOOL ApplyStates(qualelement::Event event);
    BOOL EnableButton(int id, BOOL enable);
    BOOL IsEditable() const;

    CEDIObManager* m_pDocument = nullptr;
    const MapElementInfo* m_pQualifying = nullptr;
    const std::vector<const MapElementInfo*>* m_pQualified = nullptr;
    const std::vector<std::string>* m_pCurrent = nullptr;
    std::vector<std::string>* m_pValuesOut = nullptr;
    std::string m_qualifyingText;
    BOOL m_bExchange = FALSE;
    BOOL m_bAlwaysOpen = FALSE;
    std::unique_ptr<CDlgMapQualElementEditPrev> m_pPrev;
    // A window that closed itself is deleted only once its own handlers have returned.
    std::unique_ptr<CDlgMapQualElementEditPrev> m_pClosedPrev;

    CCtlEdit m_qualifyingEdit;
    CCtlComboBox m_valueEntry;
    CCtlListBox m_values;
    std::map<int, std::unique_ptr<CCtlButton>> m_buttons;
    CCtlKeyMarker m_marker;
    CQualElementValueLists m_valueLists;
};
