#include "compile/transform/MapCSElementTable.h"

#include "compile/transform/TargetPlatform.h"

int32_t CMapCSElementTable::AddElementRecord(int32_t nameOffset, int32_t /*documentPosition*/,
                                             int32_t parentIndex, int32_t firstChildIndex,
                                             int32_t nextSiblingIndex, int32_t position, int32_t dataTypeCode,
                                             int32_t kindFlags) {
    // Field by field straight from the arguments: gathering them in a local table first costs a store and
    // a load per word.
    const TargetOrder order;
    uint8_t* record = m_records.Extend(kRecordSize);
    order.Put32(record, nameOffset);
    order.Put32(record + 4, 0);
    order.Put32(record + 8, parentIndex);
    order.Put32(record + 12, firstChildIndex);
    order.Put32(record + 16, nextSiblingIndex);
    order.Put32(record + 20, position);
    order.Put32(record + 24, dataTypeCode);
    order.Put32(record + 28, kindFlags);
    order.Put32(record + 32, 0);
    static_assert(kRecordSize == 36);
    return m_count++;
}
