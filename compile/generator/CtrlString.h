// The abstract compile driver as the control-string store: it answers DATABASE group 64 by adding one row
// per control-string record to the set its key selects (function 20), or by marking every row of that set
// deleted (function 40). The driver saves the sets when its compile ends.
#pragma once

#include "compile/generator/ControlStringRecord.h"
#include "compile/generator/RecordHandlers.h"
#include "platform/base/Object.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace csgen {

// The columns of one control-string detail row.
struct ControlStringRow {
    std::string mapId;   // MAPID, trailing blanks removed
    std::string genDate; // GENDATE
    std::string genTime; // GENTIME
    std::int32_t csBytes = 0;
    std::int16_t csLinum = 0;
    std::string csCont; // "1" or "0"
    std::string csType; // CSTYPE, 4 characters
    std::vector<std::byte> strings;
};

// The rows of a control-string detail table that one key selects.
class CControlStringSet {
public:
    virtual ~CControlStringSet() = default;
    // Appends a new row with these column values (set without validation and marked modified).
    virtual bool AddRow(const ControlStringRow& row) = 0;
    // The rows stored under the set's key are replaced by the rows added; false when that cannot be done.
    virtual bool MarkAllRowsDeleted() = 0;
};

class CCtrlString : public CObject, public CRecordHandler {
    DECLARE_DYNAMIC(CCtrlString)

public:
    // The set whose rows receive the records of the key, or null.
    virtual CControlStringSet* GetCtrlStrSet(const ControlStringKey& key) = 0;

    // Group 64 function 20: stores the record of the data block as a new row. On failure return code 8
    // (reason kept) and FALSE.
    BOOL rcsisrt(ServiceEnvironment& environment, RSCB& control, RSDB& data);
    // Group 64 function 40: marks every row of the key's set deleted; TRUE also when there are none. When
    // the rows cannot be read: return code 12, reason -1, FALSE.
    BOOL rcsdlet(ServiceEnvironment& environment, RSCB& control, RSDB& data);
};

} // namespace csgen
