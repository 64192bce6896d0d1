// CADFHeaderTabPageGeneral: the General page of a data format (dialog 264). Beside the form it shows the
// record delimiter by its text and stores its code, allows comma-delimited fields only with a delimiter,
// offers Where Used only once the format has a dictionary and a name, and lists there the maps that use it
// (the stored query "Maps that use a given Data Format").
#pragma once

#include "dataformat/ADFTabPageGeneral.h"

class CADFHeaderTabPageGeneral : public CADFTabPageGeneral {
    DECLARE_DYNCREATE(CADFHeaderTabPageGeneral)

public:
    enum Control { kCommaDelimitedCheck = 1660, kRecordDelimiterCombo = 1661, kFileTypeCombo = 1319 };
    static constexpr const char* kMapsQuery = "Maps that use a given Data Format";
    static constexpr int kMapKind = 500;

    CADFHeaderTabPageGeneral();

    void LockKeyFields(BOOL lock) override;
    void OnWhereUsed() override;
    void OnSelChangeRecordDelimiter();

protected:
    void ExchangeKindFields(CDataExchange* exchange) override;

private:
    BOOL IsNoDelimiterShown();
    void AllowCommaDelimited(BOOL allow);
};
