// CADFRecordTabPageGeneral: the General page of a record (dialog 275). Its Record ID is typed only while
// the record's record-ID info reads raw data (or names no stored info): a C&D one identifies records by
// itself. The rule follows the record-ID info chosen on the page at once.
#pragma once

#include "dataformat/ADFTabPageGeneral.h"

class CADFRecordTabPageGeneral : public CADFTabPageGeneral {
    DECLARE_DYNCREATE(CADFRecordTabPageGeneral)

public:
    CADFRecordTabPageGeneral();

protected:
    void ExchangeKindFields(CDataExchange* exchange) override;
    void OnKindControlChanged(int controlId) override;

private:
    // Reads the record's record-ID info and sets the Record ID and its marker; FALSE after closing the editor.
    BOOL FollowRecordIdInfo();
};
