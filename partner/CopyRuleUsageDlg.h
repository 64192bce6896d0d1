// The Copy Data Transformation Map Rule dialog (433): the copy's map and either its process or its pair of
// trading partners, edited in the copy's row. Choosing a map fills syntax, document and dictionary from the
// map's base document; OK runs the copy-key sequence with the rule's process/partner check.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/EDIDialog.h"
#include "partner/RuleChoiceLists.h"

class CEDIObManager;
class CEDIObject;
class CEDIObRow;

class CCopyRuleUsageDlg : public CEDIDialog {
public:
    static constexpr UINT kTemplateId = 433;
    enum Control {
        kMapList = 2412,
        kProcessRadio = 2413,
        kProcessEdit = 2415,
        kPartnersRadio = 2416,
        kReceivingList = 2418,
        kSendingList = 2420
    };

    CCopyRuleUsageDlg();
    // The copy's row; its object and that object's document come with it.
    void SetObject(CEDIObRow* row);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BOOL AttachControls();
    void ShowMode(BOOL processMode);
    void OnProcessMode();
    void OnPartnersMode();
    void OnMapDropDown();
    void OnPartnerDropDown();
    void OnMapChosen();
    // The association and map as the controls show them, into the row.
    BOOL StoreControls();

    CEDIObManager* m_pDocument = nullptr; // not owned
    CEDIObject* m_pObject = nullptr;      // not owned
    CEDIObRow* m_pRow = nullptr;          // not owned
    CCtlBoundComboBox m_map;
    CCtlBoundEdit m_process;
    CCtlBoundComboBox m_receiving;
    CCtlBoundComboBox m_sending;
    CRuleMapList m_maps;
    BOOL m_bMapsLoaded = FALSE;
    BOOL m_bPartnersLoaded = FALSE;
};
