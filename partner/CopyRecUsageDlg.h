// The Copy Receive Usage dialog (123): the copy's routing key is rebuilt from its edited routing fields.
#pragma once

#include "partner/CopyUsageDlg.h"

class CCopyRecUsageDlg : public CCopyUsageDlg {
public:
    static constexpr UINT kTemplateId = 123;
    enum Control {
        kMapList = 1556,
        kInternalIdEdit = 1559,
        kSenderList = 1561,
        kReceiverList = 1574,
        kSenderEdit = 1575,
        kReceiverEdit = 1581,
        kReleaseEdit = 1580,
        kVersionEdit = 1579,
        kAgencyEdit = 1577
    };

    CCopyRecUsageDlg();

protected:
    // A key that does not fit (15302, from the usage) keeps the dialog open.
    BOOL PrepareCopy() override;
};
