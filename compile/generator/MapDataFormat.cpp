/*
 * Loads a data format into a table of records and an index of its structures, and later rewrites
 * both in place for the host. Loading keeps links as record numbers in client byte order, which is
 * what the rest of the generator works on; preparing turns them into byte offsets and converts the
 * fields, so it must come last and run once per load. The loaded areas belong to the
 * LoadedDataFormat until FreeGenDataFormat returns them.
 */
#include "compile/generator/MapDataFormat.h"

#include "compile/generator/DataTypeClass.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/ServiceWrappers.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/StructureTable.h"

#include <cstring>

namespace csgen {
namespace {

constexpr int kIncompleteStructure = 482;
constexpr unsigned char kStructureMark = 0xFF;
// The five 32-bit values from 56 on: the two links and three the host keeps for itself.
constexpr std::size_t kTrailingInt32Offsets[] = {56, 60, 64, 68, 72};

bool IsStructure(const StructureRecordShort& record) {
    return std::memcmp(record.type, "ST", 2) == 0;
}

std::int32_t RecordOffset(std::int32_t number) {
    // Numbers start at 1, so record 3 lies two record sizes into the table. No link (0) and record
    // 1 both give offset 0.
    return number > 0 ? (number - 1) * std::int32_t(sizeof(StructureRecordShort)) : 0;
}

void ConvertRecord(const HostConversions& convert, StructureRecordShort& record) {
    ToHostText(convert, record.name);
    ToHostText(convert, record.secondName);
    ToHostInt(convert, record.parent);
    ToHostInt(convert, record.position);
    ToHostInt(convert, record.length);
    // A marked structure keeps its 0xFF byte, and just the second character is converted as text.
    // Otherwise the two bytes already hold a numeric type code and are converted as a 16-bit
    // number.
    if (static_cast<unsigned char>(record.type[0]) == kStructureMark)
        convert.text(&record.type[1], &record.type[1], 1);
    else
        convert.int16(record.type, record.type, 2);
    ToHostInt(convert, record.repeating);
    ToHostInt(convert, record.occurrences);
    ToHostInt(convert, record.level);
    ToHostInt(convert, record.repeatingContent);
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (const std::size_t offset : kTrailingInt32Offsets)
        convert.int32(bytes + offset, bytes + offset, 4);
}

} // namespace

int LoadGenDataFormat(MapGenContext& context, LoadedDataFormat& format, std::string_view name, char* header) {
    ServiceEnvironment& environment = *context.environment;
    WorkBuf records{};
    int status = kLoadComplete;
    std::int32_t structures = 0;
    std::int32_t recordLength = 0;
    std::int32_t depth = 0;
    const std::int32_t count =
        LoadStructureTable(environment, name, records, header, &status, &structures, &recordLength, &depth);
    // A failed load passes the loader's own status on to the caller, after freeing the work
    // buffer.
    if (status != kLoadComplete) {
        WorkBufFree(records);
        return status;
    }
    void* areas[2] = {};
    // One record and one index entry more than needed are allocated, so a format without any still
    // gets areas of nonzero size.
    const std::int32_t sizes[3] = {(count + 1) * std::int32_t(sizeof(StructureRecordShort)),
                                   (structures + 1) * std::int32_t(sizeof(MapStructureIndexEntry)), 0};
    if (AllocWorkAreas(environment, 0, 0, areas, sizes) != kRcOk) {
        AllocWorkAreas(environment, 1, 0, areas, sizes);
        WorkBufFree(records);
        return kGenFormatNoStorage;
    }
    // From here the format owns both areas, so even a return below leaves them for
    // FreeGenDataFormat to release.
    format.table = static_cast<StructureRecordShort*>(areas[0]);
    format.tableBytes = sizes[0];
    format.index = static_cast<MapStructureIndexEntry*>(areas[1]);
    format.indexBytes = sizes[1];
    bool copied = true;
    for (std::int32_t k = 0; copied && k < count; ++k)
        copied = WorkBufCopyRecord(records, &format.table[k], k + 1) != nullptr;
    WorkBufFree(records);
    if (!copied)
        return kGenFormatNotDefined;
    format.recordCount = count;
    for (std::int32_t k = 0; k < count; ++k) {
        const StructureRecordShort& record = format.table[k];
        if (!IsStructure(record))
            continue;
        // The failure travels in the context's status while the result still says loaded, so
        // callers must check both. Zero occurrences cannot be let through, since the host
        // preparation recognises structures by a nonzero count.
        if (record.occurrences == 0) {
            SetGenStatus(context, kIncompleteStructure);
            return kGenFormatLoaded;
        }
        // Appends at the format's current count, so the format must come in empty.
        MapStructureIndexEntry& entry = format.index[format.indexCount++];
        std::memcpy(entry.name, record.name, sizeof entry.name);
        std::memcpy(entry.secondName, record.secondName, sizeof entry.secondName);
        entry.length = record.length;
        entry.position = record.position;
        entry.occurrences = record.occurrences;
        entry.level = record.level;
        entry.flags = record.repeating != 0 ? kMapIndexRepeating : 0;
    }
    // The marks are added after the loop because it assigns the flags afresh; a single structure
    // carries both first and last.
    if (format.indexCount > 0) {
        format.index[format.indexCount - 1].flags |= kMapIndexLast;
        format.index[0].flags |= kMapIndexFirst;
    }
    return kGenFormatLoaded;
}

void PrepareGenDataFormatForHost(const MapGenContext& context, LoadedDataFormat& format) {
    const HostConversions& convert = context.convert;
    // Runs one past the count to include the spare record, which is stored too but gets no type
    // code.
    for (std::int32_t k = 0; k <= format.recordCount; ++k) {
        StructureRecordShort& record = format.table[k];
        record.parent = RecordOffset(record.parent);
        record.nextStructure = RecordOffset(record.nextStructure);
        record.nextMember = RecordOffset(record.nextMember);
        // The occurrences must be read before ConvertRecord changes their byte order. A
        // structure's "ST" becomes 0xFF followed by 'T'.
        if (record.occurrences != 0) {
            record.type[0] = char(kStructureMark);
        } else if (k < format.recordCount) {
            const std::int16_t typeCode = HostTypeCode(std::string_view(record.type, 2));
            std::memcpy(record.type, &typeCode, sizeof typeCode);
        }
        ConvertRecord(convert, record);
    }
    for (std::int32_t k = 0; k < format.indexCount; ++k) {
        MapStructureIndexEntry& entry = format.index[k];
        ToHostText(convert, entry.name);
        ToHostText(convert, entry.secondName);
        ToHostInt(convert, entry.length);
        ToHostInt(convert, entry.position);
        ToHostInt(convert, entry.occurrences);
        ToHostInt(convert, entry.level);
        ToHostInt(convert, entry.flags);
    }
}

void FreeGenDataFormat(MapGenContext& context, LoadedDataFormat& format) {
    void* areas[2] = {format.table, format.index};
    const std::int32_t sizes[3] = {format.tableBytes, format.indexBytes, 0};
    AllocWorkAreas(*context.environment, 1, 0, areas, sizes);
    // Clearing the pointers and counts prevents a second release and lets the object be loaded
    // again.
    format = LoadedDataFormat{};
}

} // namespace csgen
