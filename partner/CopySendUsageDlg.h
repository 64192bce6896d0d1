// The Copy Send Usage dialog (122): the copy takes the data format of the map chosen for it.
#pragma once

#include "partner/CopyUsageDlg.h"

class CCopySendUsageDlg : public CCopyUsageDlg {
public:
    static constexpr UINT kTemplateId = 122;
    enum Control { kMapList = 1529, kInternalIdEdit = 1531, kReceiverList = 1294, kSenderList = 2192 };

    CCopySendUsageDlg();

protected:
    // An empty map, or a name that finds no single map, keeps the dialog open without a message.
    BOOL PrepareCopy() override;
};
