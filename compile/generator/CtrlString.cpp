/*
 * Turns group 64 requests into changes on a set of control-string rows. Both operations take the
 * key out of the control block and ask GetCtrlStrSet for the set it selects. An insert then
 * converts the record in the data block to a row and adds it, while a delete needs only the key
 * and ignores the data block. Failures are told through the environment's codes as well as by
 * FALSE; success leaves the codes alone.
 */
#include "compile/generator/CtrlString.h"

#include <algorithm>
#include <cstring>

namespace csgen {

IMPLEMENT_DYNAMIC(CCtrlString, CObject)

namespace {

// A fixed-width text without its trailing blanks and zero bytes.
std::string TrimmedField(const char* field, std::size_t width) {
    std::size_t length = width;
    while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0')) {
        --length;
    }
    return std::string(field, length);
}

ControlStringKey KeyOf(const RSCB& control) {
    ControlStringKey key;
    std::memcpy(&key, control.key, sizeof key);
    return key;
}

// The row of a record, or false when its lengths do not describe a record.
bool RowOf(const ControlStringRecord& record, ControlStringRow& row) {
    // Only the data length is checked, because it bounds the copy out of `data`; zero is valid and
    // gives an empty `strings`. usedLength goes into the row unchecked.
    if (record.dataLength < 0 || record.dataLength > kControlStringDataLength) {
        return false;
    }
    row.mapId = TrimmedField(record.name, sizeof record.name);
    row.genDate = TrimmedField(record.generationDate, sizeof record.generationDate);
    row.genTime = TrimmedField(record.generationTime, sizeof record.generationTime);
    row.csBytes = record.usedLength;
    row.csLinum = record.sequenceNumber;
    row.csCont = record.continuation == '1' ? "1" : "0";
    row.csType.assign(record.recordType, sizeof record.recordType);
    row.strings.assign(record.data, record.data + record.dataLength);
    return true;
}

} // namespace

BOOL CCtrlString::rcsisrt(ServiceEnvironment& environment, RSCB& control, RSDB& data) {
    ControlStringRow row;
    CControlStringSet* set = GetCtrlStrSet(KeyOf(control));
    // The order matters: the stated length must cover all 4060 bytes before the block is read as a
    // ControlStringArea.
    if (!set || data.length < static_cast<std::int16_t>(sizeof(ControlStringArea)) ||
        !RowOf(reinterpret_cast<const ControlStringArea&>(data).record, row) || !set->AddRow(row)) {
        environment.returnCode = kRcRecordError;
        return FALSE;
    }
    return TRUE;
}

BOOL CCtrlString::rcsdlet(ServiceEnvironment& environment, RSCB& control, RSDB& data) {
    CControlStringSet* set = GetCtrlStrSet(KeyOf(control));
    if (!set || !set->MarkAllRowsDeleted()) {
        environment.returnCode = kRcSevereError;
        environment.reasonCode = kReasonSevere;
        return FALSE;
    }
    return TRUE;
}

} // namespace csgen
