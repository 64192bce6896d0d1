// The variable records of the data transformation control string: 80 bytes each, in the host's form.
#pragma once

#include "compile/transform/MapCSByteBuffer.h"

#include <cstdint>
#include <string>

class CMapCSVariableTable {
public:
    static constexpr int kRecordSize = 80;
    static constexpr int kNameUnits = 31;

    virtual ~CMapCSVariableTable() = default;

    // The name (31 units, cut or zero-padded), then data type code, storage class and length; returns
    // the record's index, the count before the call. The command processor's tests replace it by a
    // recorder.
    virtual int AddVariableRecord(const std::string& name, int dataTypeCode, int storageClass, int length);

    // Room for this many records in all.
    void Reserve(int32_t records) { m_records.Reserve(static_cast<std::size_t>(records) * kRecordSize); }

    int32_t GetCount() const { return m_count; }
    const CMapCSByteBuffer& GetRecords() const { return m_records; }

private:
    int32_t m_count = 0;
    CMapCSByteBuffer m_records;
};
