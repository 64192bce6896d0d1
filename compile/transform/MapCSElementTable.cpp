#include "compile/transform/MapCSElementTable.h"

#include "compile/transform/TargetPlatform.h"

int32_t CMapCSElementTable::AddElementRecord(int32_t nameOffset, int32_t /*documentPosition*/,
                                             int32_t parentIndex, int32_t firstChildIndex,
                                             int32_t nextSiblingIndex, int32_t position, int32_t dataTypeCode,
                                             int32_t kindFlags) {
    const int32_t words[] = {
        nameOffset, 0, parentIndex, firstChildIndex, nextSiblingIndex, position, dataTypeCode, kindFlags, 0};
    static_assert(sizeof words == kRecordSize);
    const TargetOrder order;
    uint8_t* record = m_records.Extend(kRecordSize);
    for (std::size_t k = 0; k < std::size(words); ++k)
        order.Put32(record + 4 * k, words[k]);
    return m_count++;
}
