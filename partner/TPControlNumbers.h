// CTPControlNumbers: the one page (dialog 217) of a control-numbers record: the partner nickname, chosen from
// the application-side partners, the receiver's qualifier and ID, the transaction, the interchange control
// number and the group and transaction masks. The nickname is the only key the page locks: it is fixed once
// the record is stored and also while the editor works for one partner (the partner type, field 7, set by
// the partner's list); the qualifier and ID stay writable while the record is editable.
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CTPControlNumbers : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CTPControlNumbers)

public:
    static constexpr UINT kDialogId = 217;
    enum Control {
        kNicknameList = 1385,
        kQualifierEdit = 1783,
        kIDEdit = 1782,
        kTransactionEdit = 1806,
        kInterchangeEdit = 1387,
        kGroupMaskList = 1388,
        kTransactionMaskList = 1314,
        kKeyMarker = 1389
    };
    static const ProfPageForm kForm;

    CTPControlNumbers();

    void LockKeyFields(BOOL lock) override;

protected:
    void BindPage() override;

private:
    // Non-zero while the editor works for one application-side partner.
    LONG PartnerType() const;
};
