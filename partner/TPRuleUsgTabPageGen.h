// CTPRuleUsgTabPageGen: the General page (dialog 432) of a map rule: the map (a data transformation map,
// never a "$" work map; choosing one fills syntax, document and dictionary from its base document), the
// usage indicator, either the process or the pair of trading partners the rule serves, the rule's
// properties, its output file and acknowledgment type.
#pragma once

#include "partner/ProfTabPageGeneral.h"
#include "partner/RuleChoiceLists.h"

class CTPRuleUsgTabPageGen : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CTPRuleUsgTabPageGen)

public:
    static constexpr UINT kDialogId = 432;
    enum Control {
        kMapList = 2348,
        kDictionaryEdit = 2349,
        kDocumentEdit = 2350,
        kDescriptionEdit = 2388,
        kTestRadio = 2356,
        kProductionRadio = 2357,
        kInformationRadio = 2358,
        kProcessRadio = 2407,
        kPartnersRadio = 2409,
        kProcessEdit = 2389,
        kSendingList = 2352,
        kReceivingList = 2351,
        kAckExpectedCheck = 2353,
        kLogInboundCheck = 2354,
        kLogOutboundCheck = 2363,
        kActivateCheck = 2355,
        kGroupLevelCheck = 2391,
        kFileNameEdit = 2383,
        kFileTypeList = 2384,
        kAckTypeList = 2422,
        kMapMarker = 2359,
        kProcessMarker = 2365,
        kReceivingMarker = 2360,
        kSendingMarker = 2361
    };
    static const ProfPageForm kForm;

    CTPRuleUsgTabPageGen();

    BOOL ReleasePage() override;
    // Whether the page stands for a process (else for a pair of trading partners).
    BOOL IsProcessMode() const { return m_bProcessMode; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void BindPage() override;
    BOOL FillOwnList(int controlId) override;
    void ShowPageMarkers(BOOL editable) override;

private:
    void OnMapChosen();
    void OnProcessMode();
    void OnPartnersMode();
    // The association controls and markers of the current mode; FALSE when a control cannot change.
    BOOL ShowMode();
    void CheckModeRadios();
    void MarkAssociationModified();

    CRuleMapList m_maps;
    BOOL m_bProcessMode = TRUE;
};
