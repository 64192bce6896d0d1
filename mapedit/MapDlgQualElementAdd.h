// CDlgMapQualElementAdd: "Add an Element Qualification" (127), the two-step dialog of a receive map in which
// the user picks the elements of a segment that an element will qualify, then the values of that element
// that trigger their mappings. It writes no rows: on Finish it hands back the chosen elements (the
// qualifying one first, the others in segment order) and the values (alphabetical) for the page to map.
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

class CEDIObManager;
struct MapElementInfo;

class CDlgMapQualElementAdd : public CEDIDialog {
    DECLARE_DYNAMIC(CDlgMapQualElementAdd)

public:
    static constexpr UINT kTemplateId = 127;
    static constexpr const char* kStateName = "DLG_MAP_QUALELE_ADD";
    // Both steps.
    static constexpr int kQualifyingText = 1623;
    // Step 1.
    static constexpr int kElements = 1642;
    static constexpr int kChosen = 1624;
    static constexpr int kElementAllRight = 1517;
    static constexpr int kElementRight = 1625;
    static constexpr int kElementLeft = 1626;
    static constexpr int kElementAllLeft = 1514;
    static constexpr int kBackDisabled = 1638;
    static constexpr int kNext = 1512;
    // Step 2.
    static constexpr int kValueEntry = 1629;
    static constexpr int kValues = 1630;
    static constexpr int kValueAllRight = 1518;
    static constexpr int kValueRight = 1627;
    static constexpr int kValueLeft = 1628;
    static constexpr int kValueAllLeft = 1516;
    static constexpr int kBack = 1645;
    static constexpr int kFinish = 1509;

    // Ends other than OK and Cancel.
    static constexpr int kSetupFailed = 15781;
    static constexpr int kElementStatesFailed = 15782;
    static constexpr int kElementMoveFailed = 15783;
    static constexpr int kValueStatesFailed = 15784;
    static constexpr int kValueMoveFailed = 15785;

    CDlgMapQualElementAdd();
    ~CDlgMapQualElementAdd() override;

    BOOL Init(CEDIObManager* document, const MapElementInfo* qualifying,
              const std::vector<const MapElementInfo*>* candidates, std::vector<UINT>* chosen,
              std::vector<std::string>* values);

    // An element as the lists show it: id, position and sub-position, description.
    static std::string ElementText(const MapElementInfo& element);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    int GetStep() const { return m_nStep; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL Setup();
    BOOL LoadElementList();
    void ShowStep(int step);
    BOOL MoveElements(BOOL toChosen, BOOL all);
    // Enables the buttons of the event's list as the state table says; FALSE when one could not be set.
    BOOL ApplyStates(qualelement::Event event);
    void OnFinish();
    void Fail(int end);
    BOOL EnableButton(int id, BOOL enable);

    CEDIObManager* m_pDocument = nullptr;
    const MapElementInfo* m_pQualifying = nullptr;
    const std::vector<const MapElementInfo*>* m_pCandidates = nullptr;
    std::vector<UINT>* m_pChosenOut = nullptr;
    std::vector<std::string>* m_pValuesOut = nullptr;
    int m_nQualifyingIndex = -1;
    std::string m_qualifyingText;
    BOOL m_bExchange = FALSE;
    int m_nStep = 1;

    CCtlEdit m_qualifyingEdit;
    CCtlListBox m_elements;
    CCtlListBox m_chosen;
    CCtlComboBox m_valueEntry;
    CCtlListBox m_values;
    std::map<int, std::unique_ptr<CCtlButton>> m_buttons;
    CCtlKeyMarker m_elementMarker;
    CCtlKeyMarker m_valueMarker;
    CQualElementValueLists m_valueLists;
};
