#include "compile/generator/MapDataFormat.h"

#include "compile/generator/MapGenStatus.h"
#include "compile/generator/ServiceWrappers.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/StructureTable.h"

#include <cstring>

namespace csgen {
namespace {

constexpr int kIncompleteStructure = 482;

bool IsStructure(const StructureRecordShort& record) {
    return std::memcmp(record.type, "ST", 2) == 0;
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
    if (status != kLoadComplete) {
        WorkBufFree(records);
        return status;
    }
    void* areas[2] = {};
    const std::int32_t sizes[3] = {(count + 1) * std::int32_t(sizeof(StructureRecordShort)),
                                   (structures + 1) * std::int32_t(sizeof(MapStructureIndexEntry)), 0};
    if (AllocWorkAreas(environment, 0, 0, areas, sizes) != kRcOk) {
        AllocWorkAreas(environment, 1, 0, areas, sizes);
        WorkBufFree(records);
        return kGenFormatNoStorage;
    }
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
        if (record.occurrences == 0) {
            SetGenStatus(context, kIncompleteStructure);
            return kGenFormatLoaded;
        }
        MapStructureIndexEntry& entry = format.index[format.indexCount++];
        std::memcpy(entry.name, record.name, sizeof entry.name);
        std::memcpy(entry.secondName, record.secondName, sizeof entry.secondName);
        entry.length = record.length;
        entry.position = record.position;
        entry.occurrences = record.occurrences;
        entry.level = record.level;
        entry.flags = record.repeating != 0 ? kMapIndexRepeating : 0;
    }
    if (format.indexCount > 0) {
        format.index[format.indexCount - 1].flags |= kMapIndexLast;
        format.index[0].flags |= kMapIndexFirst;
    }
    return kGenFormatLoaded;
}

void FreeGenDataFormat(MapGenContext& context, LoadedDataFormat& format) {
    void* areas[2] = {format.table, format.index};
    const std::int32_t sizes[3] = {format.tableBytes, format.indexBytes, 0};
    AllocWorkAreas(*context.environment, 1, 0, areas, sizes);
    format = LoadedDataFormat{};
}

} // namespace csgen
