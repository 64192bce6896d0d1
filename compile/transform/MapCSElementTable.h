// The element records of one document side: nine 32-bit words each, in the host's byte order.
#pragma once

#include "compile/transform/MapCSByteBuffer.h"

#include <cstdint>

class CMapCSElementTable {
public:
    static constexpr int kRecordSize = 36;

    // Returns the record's index, the count before the call. The document position is at hand for the
    // writer but the host's record keeps that word zero.
    int32_t AddElementRecord(int32_t nameOffset, int32_t documentPosition, int32_t parentIndex,
                             int32_t firstChildIndex, int32_t nextSiblingIndex, int32_t position,
                             int32_t dataTypeCode, int32_t kindFlags);

    // Room for this many records in all.
    void Reserve(int32_t records) { m_records.Reserve(static_cast<std::size_t>(records) * kRecordSize); }

    int32_t GetCount() const { return m_count; }
    const CMapCSByteBuffer& GetRecords() const { return m_records; }

private:
    int32_t m_count = 0;
    CMapCSByteBuffer m_records;
};
