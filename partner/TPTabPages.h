// The trading partner's pages beside General and Contacts: "Company Info" (158), "EDI Options" (159) with the
// network security profiles read at the first drop-down of their list, "VL Proc Options" (160) with the
// partner's six separators named by its system's platform, its interchange passwords (shown as dots, stored
// as typed) and the partner's control numbers behind a button, and "User Fields" (157), whose ten labels
// are the displayed labels of screen "TPUF", read at every load.
#pragma once

#include "partner/ProfTabPageGeneral.h"

VL_DECLARE_FORM_PAGE(CTPTabPageCoInfo)
VL_DECLARE_FORM_PAGE(CTPTabPageEDIOpt)

class CTPTabPageVLProc : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CTPTabPageVLProc)

public:
    static const ProfPageForm kForm;
    enum Control {
        kSegmentIdSeparatorList = 1329,
        kRepetitionSeparatorList = 2291,
        kSegmentDelimiterList = 1498,
        kElementDelimiterList = 1499,
        kSubelementDelimiterList = 1500,
        kReleaseCharacterList = 1426,
        kDecimalNotationList = 1466,
        kFunctionalGroupsCheck = 1419,
        kSendPasswordEdit = 1467,
        kReceivePasswordEdit = 1051,
        kProcessEdit = 2339,
        kControlNumbersButton = 2340
    };

    CTPTabPageVLProc();

    void SetEditable(BOOL editable) override;

private:
    // The partner's control numbers in their dialog; they are saved with the partner.
    void OnEditControlNumbers();
};

class CTPTabPageUser : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CTPTabPageUser)

public:
    static const ProfPageForm kForm;
    // The label controls in the order the "TPUF" rows name them: user fields 1, 10, 2, 3 ... 9.
    static const int kLabelOrder[10];

    CTPTabPageUser();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void ReadLabels();
};
