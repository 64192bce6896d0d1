// CDlgMapQualElementEditPrev: "Previous Element Qualification Data" (297), the modeless window beside the
// update dialog that shows what a qualification holds already: the qualifying element, the elements it
// qualifies and the values stored so far. It changes nothing but the update dialog's always-open flag.
#pragma once

#include "editor/CtlButton.h"
#include "editor/CtlEdit.h"
#include "editor/CtlListBox.h"
#include "editor/EDIDialog.h"

#include <string>
#include <vector>

class CDlgMapQualElementEdit;
struct MapElementInfo;

class CDlgMapQualElementEditPrev : public CEDIDialog {
    DECLARE_DYNAMIC(CDlgMapQualElementEditPrev)

public:
    static constexpr UINT kTemplateId = 297;
    static constexpr const char* kStateName = "DLG_MAP_QUALELE_EDIT_PREV";
    static constexpr int kQualifyingText = 1646;
    static constexpr int kElements = 1519;
    static constexpr int kValues = 1647;
    static constexpr int kAlwaysOpen = 1520;
    static constexpr int kClose = 1023;

    explicit CDlgMapQualElementEditPrev(CDlgMapQualElementEdit* owner);
    ~CDlgMapQualElementEditPrev() override;

    BOOL Open(const MapElementInfo* qualifying, const std::vector<const MapElementInfo*>* qualified,
              const std::vector<std::string>* values);

    BOOL OnInitDialog() override;
    void PlaceWindow() override;
    void OnCancel() override;
    // The closing steps, also when the owner closes the window.
    void OnClose();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL FillLists();

    CDlgMapQualElementEdit* m_pOwner;
    const MapElementInfo* m_pQualifying = nullptr;
    const std::vector<const MapElementInfo*>* m_pQualified = nullptr;
    const std::vector<std::string>* m_pValues = nullptr;
    std::string m_qualifyingText;
    BOOL m_bClosed = FALSE;
    CCtlEdit m_qualifyingEdit;
    CCtlListBox m_elements;
    CCtlListBox m_valueList;
    CCtlButton m_alwaysOpen;
    CCtlButton m_close;
};
