#include "compile/transform/MapCSVariableTable.h"

#include "compile/transform/TargetPlatform.h"

#include <cstring>

int CMapCSVariableTable::AddVariableRecord(const std::string& name, int dataTypeCode, int storageClass,
                                           int length) {
    // Filled in place: the name's units, two zero bytes, the three words, four zero bytes.
    uint8_t* record = m_records.Extend(kRecordSize);
    CopyTextToTarget16(name, record, kNameUnits);
    std::memset(record + 2 * kNameUnits, 0, 64 - 2 * kNameUnits);
    const TargetOrder order;
    order.Put32(record + 64, dataTypeCode);
    order.Put32(record + 68, storageClass);
    order.Put32(record + 72, length);
    std::memset(record + 76, 0, kRecordSize - 76);
    return m_count++;
}
