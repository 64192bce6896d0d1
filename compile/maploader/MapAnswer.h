// How the map loader's services read a request and answer one record: the request key inside the control
// block, and a copy of the record after the data block's head, never past the caller's block.
#pragma once

#include "compile/generator/HostMsgLog.h"
#include "compile/generator/ServiceEnvironment.h"
#include "compile/maploader/MapHostRecords.h"
#include "platform/base/Types.h"

#include <cstring>

namespace maprec {

inline const RequestKey& KeyOf(const csgen::RSCB& control) {
    return *reinterpret_cast<const RequestKey*>(control.key);
}

// Not found without a record; a record error when the block cannot hold it. The count is 1 either way.
template <class Record>
BOOL AnswerRecord(csgen::ServiceEnvironment& environment, csgen::RSDB& data, const Record* record) {
    data.recordCount = 1;
    if (record == nullptr) {
        csgen::CHostMsgLog::edirser(environment, csgen::kErrorNotFound);
        return FALSE;
    }
    if (data.length < 0 || std::size_t(data.length) < sizeof(csgen::RSDB) + sizeof(Record)) {
        csgen::CHostMsgLog::edirser(environment, csgen::kErrorRecord);
        return FALSE;
    }
    std::memcpy(reinterpret_cast<char*>(&data) + sizeof(csgen::RSDB), record, sizeof(Record));
    return TRUE;
}

} // namespace maprec
