// CProfTPTabPageGeneral: the General page (dialog 152) of a trading partner: nickname (with its key
// marker), description and type, interchange qualifier and ID, network, account and user ID, the masks of
// the control numbers, the network options, and the partner's control numbers listed in a "Query Result"
// window once the partner can be addressed.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlButton.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

class CProfTPTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CProfTPTabPageGeneral)

public:
    static constexpr UINT kDialogId = 152;
    enum Control {
        kNicknameEdit = 1385,
        kDescriptionEdit = 1386,
        kEdiRadio = 1779,
        kApplicationRadio = 1778,
        kBothRadio = 1780,
        kQualifierEdit = 1300,
        kInterchangeIdEdit = 1384,
        kNetworkCombo = 1193,
        kOptionsButton = 1383,
        kAccountEdit = 1399,
        kUserEdit = 1325,
        kInterchangeMaskEdit = 1387,
        kGroupMaskCombo = 1388,
        kTransactionMaskCombo = 1314,
        kControlNumbersButton = 1671,
        kNicknameMarker = 1389
    };

    CProfTPTabPageGeneral();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    // The partner's control numbers in a "Query Result" window.
    void OnControlNumbers();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // Enables the control-number button when the typed texts address the partner.
    void ApplyControlNumberRule();
    BOOL LoadNetworkList();
    void OnNetworkChosen();
    void OnOptions();
    BOOL SetOthersReadOnly(BOOL readOnly);
    void CloseEditorOnFailure();

    CCtlBoundEdit m_nicknameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundEdit m_qualifierEdit;
    CCtlBoundEdit m_interchangeIdEdit;
    CCtlBoundEdit m_accountEdit;
    CCtlBoundEdit m_userEdit;
    CCtlBoundEdit m_interchangeMaskEdit;
    CCtlBoundComboBox m_networkCombo;
    CCtlBoundComboBox m_groupMaskCombo;
    CCtlBoundComboBox m_transactionMaskCombo;
    CCtlButton m_ediRadio;
    CCtlButton m_applicationRadio;
    CCtlButton m_bothRadio;
    CCtlButton m_optionsButton;
    CCtlButton m_controlNumbersButton;
    CCtlKeyMarker m_nicknameMarker;
    // The Network ID list holds the IDs of the network profiles, read once until a profile changes.
    BOOL m_bNetworksLoaded = FALSE;
};
