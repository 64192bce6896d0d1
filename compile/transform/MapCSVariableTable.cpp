#include "compile/transform/MapCSVariableTable.h"

#include "compile/transform/TargetPlatform.h"

int CMapCSVariableTable::AddVariableRecord(const std::string& name, int dataTypeCode, int storageClass,
                                           int length) {
    uint8_t record[kRecordSize] = {};
    CopyTextToTarget16(name, record, kNameUnits);
    PutTargetInt32(record + 64, dataTypeCode);
    PutTargetInt32(record + 68, storageClass);
    PutTargetInt32(record + 72, length);
    m_records.Append(record, sizeof record);
    return m_count++;
}
