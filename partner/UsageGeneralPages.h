// The General pages of the send usage (dialog 178) and of the receive usage (dialog 298): the map that runs
// for the usage, the trading-partner nicknames of its EDI and application sides, the usage indicator and the
// usage's switches. The lists are read at their first drop-down and again after a partner (or, on the
// receive page, a map) of the same system was written. Markers show what a new usage still needs; the keys
// lock once the usage is stored. The receive page adds the application routing, the envelope profiles of
// the chosen map's standard and the acknowledgment type with its group-level switch.
#pragma once

#include "partner/AckTransactionText.h"
#include "partner/ProfTabPageGeneral.h"
#include "partner/RuleChoiceLists.h"

#include <span>

// What the two pages name alike: the key controls by role (UsageKeyLayout.h) and their fields.
struct UsageGeneralForm {
    int keyControls[3];   // map, EDI-side nickname, application-side nickname
    int markers[3];       // beside each of them
    int fields[3];        // of each of them
    int partnerTypeField; // the type of partner a new usage was made for
    int indicatorField;
    int indicatorRadios[3]; // Test, Production, Information, in the template's order
    int mapFilledControl;   // what choosing a map fills in
    int mapFilledColumn;    // of the map header row
    std::span<const char* const> ediNicknameExtras;
};

class CUsageGeneralPage : public CProfTabPageGeneral {
    DECLARE_DYNAMIC(CUsageGeneralPage)

public:
    BOOL ReleasePage() override;
    void LockKeyFields(BOOL lock) override;

protected:
    CUsageGeneralPage(const ProfPageForm& form, const UsageGeneralForm& usage,
                      CRuleMapList::WorkMaps workMaps);

    void DoDataExchange(CDataExchange* exchange) override;
    void BindPage() override;
    BOOL FillOwnList(int controlId) override;
    void ShowPageMarkers(BOOL editable) override;
    // The page's own controls after the keys were locked or opened; FALSE when a control cannot change.
    virtual BOOL AfterKeyLock(BOOL lock) { return TRUE; }
    // After a map was chosen and its dependent field filled.
    virtual void AfterMapChosen() {}
    BOOL IsNewUsage() const;
    BOOL IsEditable() const { return m_bEditable; }
    BOOL AreKeysLocked() const { return m_bKeysLocked; }

private:
    void OnMapChosen();

    const UsageGeneralForm& m_usage;
    CRuleMapList m_maps;
    BOOL m_bEditable = FALSE;
    BOOL m_bKeysLocked = TRUE;
};

class CTPSendUsgTabPageGen : public CUsageGeneralPage {
    DECLARE_DYNCREATE(CTPSendUsgTabPageGen)

public:
    static constexpr UINT kDialogId = 178;
    enum Control {
        kMapList = 1529,
        kDataFormatEdit = 1530,
        kInternalIdEdit = 1531,
        kReceivingList = 1294,
        kSendingList = 2192,
        kAckExpectedCheck = 1533,
        kLogCheck = 1534,
        kActivateCheck = 1535,
        kTestRadio = 1537,
        kProductionRadio = 1538,
        kInformationRadio = 2056,
        kMapMarker = 1597,
        kReceivingMarker = 1598,
        kSendingMarker = 1599
    };
    static const ProfPageForm kForm;
    static const UsageGeneralForm kUsageForm;

    CTPSendUsgTabPageGen();

protected:
    void ShowPageMarkers(BOOL editable) override;

private:
    void OnInternalIdChanged();
    void OnReceivingChanged(BOOL edited);
};

class CTPRecUsgTabPageGen : public CUsageGeneralPage {
    DECLARE_DYNCREATE(CTPRecUsgTabPageGen)

public:
    static constexpr UINT kDialogId = 298;
    enum Control {
        kMapList = 1556,
        kTransactionEdit = 1564,
        kInternalIdEdit = 1559,
        kSendingList = 1561,
        kReceivingList = 1574,
        kSenderEdit = 1575,
        kReceiverEdit = 1581,
        kReleaseEdit = 1580,
        kVersionEdit = 1579,
        kAgencyEdit = 1577,
        kEnvelopeProfileList = 1582,
        kAckTypeList = 1297,
        kGroupLevelCheck = 1565,
        kLogCheck = 1566,
        kActivateCheck = 1567,
        kTestRadio = 1572,
        kProductionRadio = 1573,
        kInformationRadio = 2057,
        kMapMarker = 1600,
        kSendingMarker = 1601,
        kReceivingMarker = 1603
    };
    static const ProfPageForm kForm;
    static const UsageGeneralForm kUsageForm;

    CTPRecUsgTabPageGen();

    BOOL SavePage() override;
    // The profiles of the envelope type of the chosen map's standard into the profile list, the stored one
    // selected; nothing without a map.
    void LoadEnvelopeProfiles();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void BindPage() override;
    void ShowPageMarkers(BOOL editable) override;
    BOOL AfterKeyLock(BOOL lock) override;
    void AfterMapChosen() override;

private:
    AckTransaction m_ack;
};
