// CStdTranTabPageGeneral: the General page (136) of an EDI standard transaction: dictionary and transaction
// id (the key), description, functional group and purpose.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "standards/StdPartTabPageGeneral.h"

class CStdTranTabPageGeneral : public CStdPartTabPageGeneral {
    DECLARE_DYNCREATE(CStdTranTabPageGeneral)

public:
    static constexpr UINT kDialogId = 136;
    enum Control { kTransactionEdit = 1117, kTransactionMarker = 1092, kFunctionalGroupEdit = 1116 };

    CStdTranTabPageGeneral();

    BOOL OnInitDialog() override;
    void SetEditable(BOOL editable) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL LoadKindFields() override;

private:
    CCtlBoundEdit m_functionalGroupEdit;
};
