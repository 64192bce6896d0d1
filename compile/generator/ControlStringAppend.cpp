/*
 * Cuts a control string into records of fixed size and passes each to the store through the
 * environment's dispatcher. A caller starts a record once and then appends piece after piece with
 * the same record and `used`, which hold what has not been sent yet; bytes leave only when the
 * record is full or a closing append comes. An append shows errors only in the environment's
 * return code, so the caller has to read it after each one.
 */
#include "compile/generator/ControlStringAppend.h"

#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/ServiceWrappers.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

namespace csgen {

namespace {

void PutBlankPadded(char* field, std::size_t width, std::string_view text) {
    std::memset(field, ' ', width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

// Sends the record filled up to `used` to the control-string store; true when the store took it.
bool WriteRecord(ServiceEnvironment& environment, const ControlStringKey& key, ControlStringRecord& record,
                 std::int32_t used, bool final) {
    if (final) {
        record.continuation = '0';
    }
    // Counted from the 0 of a newly started record, so the first one goes out as number 1.
    ++record.sequenceNumber;
    record.usedLength = used;
    record.dataLength = static_cast<std::int16_t>(used - kControlStringHeaderLength);
    std::memcpy(record.name, key.name, sizeof record.name);
    RSCB control{};
    control.length = sizeof control;
    control.recordGroup = kGroupControlString;
    std::memcpy(control.key, &key, sizeof key);
    ControlStringArea area;
    area.head = RSDB{};
    area.head.length = sizeof area;
    std::memcpy(&area.record, &record, used);
    ServiceEntry& entry = environment.table->entries[kEntryDatabase];
    entry.argumentCount = 5;
    environment.table->dispatcher(entry, environment, MakeFunctionBlock(20),
                                  DatabaseRequest{&control, &area.head});
    return environment.returnCode == kRcOk;
}

} // namespace

std::int32_t StartControlStringRecord(ServiceEnvironment& environment, ControlStringRecord& record,
                                      std::string_view recordType, std::string_view name) {
    std::memset(&record, 0, sizeof record);
    PutBlankPadded(record.recordType, sizeof record.recordType, recordType);
    PutBlankPadded(record.name, sizeof record.name, name);
    // Only a starting value; WriteRecord puts in the length really reached.
    record.usedLength = kControlStringRecordLength;
    record.sequenceNumber = 0;
    record.continuation = '1';
    char time[6];
    const std::int32_t returnCode = GetHostDateTime(environment, &record.generationDate, &time);
    std::memcpy(record.generationTime, time, sizeof record.generationTime);
    record.ready = 'Y';
    return returnCode;
}

void AppendControlStringData(ServiceEnvironment& environment, const ControlStringKey& key,
                             ControlStringRecord& record, std::int32_t& used, std::span<const std::byte> data,
                             std::int16_t last) {
    // Outside this range the copy below would run over the header or past the record. A `used`
    // equal to the record length is allowed: the first pass copies nothing and sends the full
    // record.
    if (used < kControlStringHeaderLength || used > kControlStringRecordLength) {
        environment.returnCode = kRcSevereError;
        environment.reasonCode = kReasonSevere;
        return;
    }
    environment.returnCode = kRcOk;
    auto* recordBytes = reinterpret_cast<std::byte*>(&record);
    std::size_t position = 0;
    while (position < data.size()) {
        const std::size_t chunk =
            std::min<std::size_t>(data.size() - position, kControlStringRecordLength - used);
        std::memcpy(recordBytes + used, data.data() + position, chunk);
        used += static_cast<std::int32_t>(chunk);
        position += chunk;
        // With room for 100 bytes, a piece of 150 sends one full record and keeps 50 for later; on
        // a closing call those 50 go out as well, and only that record is marked final.
        if (used == kControlStringRecordLength || last) {
            if (!WriteRecord(environment, key, record, used, last && position == data.size())) {
                return;
            }
            used = kControlStringHeaderLength;
        }
    }
    // A closing call without bytes still ends the string: the record in hand must not be lost.
    if (last && data.empty() && used > kControlStringHeaderLength &&
        WriteRecord(environment, key, record, used, true)) {
        used = kControlStringHeaderLength;
    }
}

bool DeleteStoredControlString(ServiceEnvironment& environment, const ControlStringKey& key) {
    constexpr int kDeleteRequest = 8;
    ControlStringRecord request{};
    std::memcpy(request.recordType, key.recordType, sizeof key.recordType);
    std::memcpy(request.name, key.name, sizeof key.name);
    ReadDatabaseRecord(environment, kDeleteRequest,
                       std::string_view(reinterpret_cast<const char*>(&key), sizeof key),
                       std::span(reinterpret_cast<std::byte*>(&request), sizeof request), nullptr);
    // Having nothing to delete is a success, and the codes are then cleared so that the caller
    // does not take not found for an error; on a real failure they stay as the service set them.
    if (environment.returnCode != kRcOk && environment.reasonCode != kReasonNotFound)
        return false;
    environment.returnCode = kRcOk;
    environment.reasonCode = 0;
    return true;
}

} // namespace csgen
