// CStdDictTabPageGeneral: the General page (dialog 124) of an EDI standard dictionary (kind 300) and of an
// envelope standard (kind 305, which has no envelope type of its own and no transactions to list). The
// "List Of" buttons show the dictionary's transactions, segments, composites or simple elements in a
// "Query Result" window.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIEditTabPage.h"

class CStdDictTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CStdDictTabPageGeneral)

public:
    static constexpr UINT kDialogId = 124;
    static constexpr UINT kEnvelopeStandardHelpId = 349;
    enum Control {
        kNameEdit = 1162,
        kEnvelopeCombo = 1136,
        kEnvelopeLabel = 1847,
        kDescriptionEdit = 1145,
        kPurposeEdit = 1148,
        kVersionEdit = 1141,
        kReleaseEdit = 1143,
        kIndustryCombo = 1146,
        kAgencyCombo = 1139,
        kNameMarker = 1094,
        kEnvelopeMarker = 1086,
        kTransactionsButton = 1304,
        kSegmentsButton = 1308,
        kCompositesButton = 1312,
        kElementsButton = 1315
    };

    CStdDictTabPageGeneral();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;

    // Opens the list of the button's members of this dictionary.
    void OnListOf(int buttonId);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // A dictionary has an envelope type and transactions; an envelope standard neither.
    BOOL IsDictionary() const;
    // The controls of the key and the others, read-only or not; FALSE when one cannot change.
    BOOL SetKeyReadOnly(BOOL readOnly);
    BOOL SetOthersReadOnly(BOOL readOnly);
    void EnableListButtons(BOOL enable);

    CCtlBoundEdit m_nameEdit;
    CCtlBoundEdit m_descriptionEdit;
    CCtlBoundEdit m_purposeEdit;
    CCtlBoundEdit m_versionEdit;
    CCtlBoundEdit m_releaseEdit;
    CCtlBoundComboBox m_envelopeCombo;
    CCtlBoundComboBox m_industryCombo;
    CCtlBoundComboBox m_agencyCombo;
    CCtlKeyMarker m_nameMarker;
    CCtlKeyMarker m_envelopeMarker;
};
