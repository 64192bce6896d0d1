// The element records of one document side: nine 32-bit words each, in the host's byte order.
#pragma once

#include "compile/transform/MapCSByteBuffer.h"
#include "compile/transform/TargetPlatform.h"

#include <cstdint>

class CMapCSElementTable {
public:
    static constexpr int kRecordSize = 36;

    // Returns the record's index, the count before the call. The document position is at hand for the
    // writer but the host's record keeps that word zero. Inline: the builder writes one record per element
    // and would otherwise pass its nine words through the stack.
    int32_t AddElementRecord(int32_t nameOffset, int32_t /*documentPosition*/, int32_t parentIndex,
                             int32_t firstChildIndex, int32_t nextSiblingIndex, int32_t position,
                             int32_t dataTypeCode, int32_t kindFlags) {
        // Field by field straight from the arguments: gathering them in a local table first costs a store
        // and a load per word.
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

    // Room for this many records in all.
    void Reserve(int32_t records) { m_records.Reserve(static_cast<std::size_t>(records) * kRecordSize); }

    int32_t GetCount() const { return m_count; }
    const CMapCSByteBuffer& GetRecords() const { return m_records; }

private:
    int32_t m_count = 0;
    CMapCSByteBuffer m_records;
};
