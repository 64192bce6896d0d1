/*
 * Turns a loaded data format into one stored control string: header, special field block,
 * structure index and structure table. One work context carries the data from step to step, and a
 * step that fails puts its code in the context's status and returns false, which ends the chain.
 * The order is fixed: special fields are resolved while the index and the table still hold client
 * byte order and record numbers; both are then rewritten in place for the host, after which they
 * are only fit to be sent. The work areas are released after a failed compile too.
 */
#include "compile/generator/ADFControlString.h"

#include "compile/generator/ADFControlStringLayout.h"
#include "compile/generator/ControlStringAppend.h"
#include "compile/generator/DataTypeClass.h"
#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/HostConversion.h"
#include "compile/generator/HostErrorReport.h"
#include "compile/generator/ServiceWrappers.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/StructureTable.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>

namespace csgen {
namespace {

constexpr std::int32_t kHeaderAndBlock = sizeof(ADFControlStringHeader) + sizeof(ADFSpecialFieldBlock);
constexpr int kDeleteRequest = 8;
constexpr std::uint8_t kStructureMark = 0xFF;

// The work context of one compile. While loaded, references are record numbers from 1 (index entries are
// counted from 0); the table is written with byte offsets.
struct AdfGenContext {
    ServiceEnvironment* environment;
    CSGCB* control;
    StructureRecordLong* table; // recordCount records and a zeroed end record
    std::int32_t tableBytes;
    std::int32_t recordCount;
    StructureIndexEntry* index; // indexCount entries and a zeroed end entry
    std::int32_t indexBytes;
    std::int32_t indexCount;
    // 0 until a step fails. Nothing here sets it, the counts or the pointers to 0 at the start, so
    // the context relies on its work area arriving zeroed.
    int status;
    char adfName[16];
    char header[kLongHeaderLength];
    std::int16_t beginStructure;
    std::int16_t endStructure;
    ADFSpecialField special[kSpecialFieldCount];
    HostConversions convert;
};

// Cuts trailing blanks and nulls and returns a view into the caller's bytes. The length of 2 is
// given because a plain literal would end at its null and leave only the blank in the set.
std::string_view Trimmed(const char* text, std::size_t width) {
    std::string_view view(text, width);
    const std::size_t end = view.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1);
}

std::int16_t HeaderInt16(const AdfGenContext& context, std::size_t offset) {
    std::int16_t value;
    std::memcpy(&value, context.header + offset, sizeof value);
    return value;
}

// Leaves the status's value in the control block's text area for the driver's host message.
void SetMessageValue(AdfGenContext& context, std::string_view value) {
    CSGCB& control = *context.control;
    if (control.textArea) {
        std::memset(control.textArea, ' ', CSGCB::kTextAreaLength);
        std::memcpy(control.textArea, value.data(),
                    std::min<std::size_t>(value.size(), CSGCB::kTextAreaLength));
    }
    control.textValueCount = value.empty() ? 0 : 1;
}

bool Fail(AdfGenContext& context, int status) {
    context.status = status;
    return false;
}

// Loads the table, copies it into its own area and builds the index of the "ST" records.
bool LoadFormat(AdfGenContext& context) {
    ServiceEnvironment& environment = *context.environment;
    WorkBuf records{};
    int loadStatus = kLoadComplete;
    std::int32_t structures = 0;
    std::int32_t recordLength = 0;
    const std::int32_t count =
        LoadStructureTableLong(environment, Trimmed(context.adfName, sizeof context.adfName), records,
                               context.header, &loadStatus, &structures, &recordLength);
    bool loaded = loadStatus == kLoadComplete;
    if (loadStatus == kLoadSizeOverflow)
        Fail(context, kAdfTooLarge);
    else if (loadStatus != kLoadComplete) {
        Fail(context, kAdfNotDefined);
        SetMessageValue(context, Trimmed(context.adfName, sizeof context.adfName));
    }
    // Counted in 64 bits, each with one more element for the zeroed end, so the check below sees
    // the true sum before the sizes are narrowed to the 32 bits that the header's offsets have.
    const std::int64_t tableBytes = (std::int64_t(count) + 1) * std::int64_t(sizeof(StructureRecordLong));
    const std::int64_t indexBytes =
        (std::int64_t(structures) + 1) * std::int64_t(sizeof(StructureIndexEntry));
    if (loaded && (tableBytes + indexBytes + kHeaderAndBlock > std::numeric_limits<std::int32_t>::max()))
        loaded = Fail(context, kAdfTooLarge);
    if (loaded) {
        void* areas[2] = {};
        const std::int32_t sizes[3] = {std::int32_t(tableBytes), std::int32_t(indexBytes), 0};
        if (AllocWorkAreas(environment, 0, 0, areas, sizes) != kRcOk) {
            // The code is taken before the release call, which uses the same environment. The
            // context's pointers stay null, so the release at the end of the compile does not get
            // these areas again.
            loaded = Fail(context, environment.returnCode);
            AllocWorkAreas(environment, 1, 0, areas, sizes);
        } else {
            context.table = static_cast<StructureRecordLong*>(areas[0]);
            context.tableBytes = sizes[0];
            context.index = static_cast<StructureIndexEntry*>(areas[1]);
            context.indexBytes = sizes[1];
        }
    }
    for (std::int32_t k = 0; loaded && k < count; ++k)
        if (!WorkBufCopyRecord(records, &context.table[k], k + 1))
            loaded = Fail(context, kAdfNotDefined);
    // The table has its own copy by now, and a failed load leaves just below, so the buffer is
    // freed before either way out.
    WorkBufFree(records);
    if (!loaded)
        return false;
    context.recordCount = count;
    for (std::int32_t k = 0; k < count; ++k) {
        const StructureRecordLong& record = context.table[k];
        if (std::memcmp(record.type, "ST", 2) != 0)
            continue;
        // PrepareTable tells a structure from a field by a nonzero occurrence count; a structure
        // with 0 would go out as a field, so it is refused here.
        if (record.occurrences == 0)
            return Fail(context, kAdfIncompleteStructure);
        StructureIndexEntry& entry = context.index[context.indexCount++];
        std::memcpy(entry.name, record.name, sizeof entry.name);
        std::memcpy(entry.shortName, record.shortName, sizeof entry.shortName);
        entry.length = record.length;
        entry.position = record.position;
        entry.occurrences = record.occurrences;
        entry.level = record.level;
        entry.flags = record.repeating != 0 ? kIndexRepeating : 0;
    }
    // With a single structure one entry takes both marks, 0x4001, or 0xC001 when it repeats. An
    // empty index has no entry to mark.
    if (context.indexCount > 0) {
        context.index[context.indexCount - 1].flags |= kIndexLast;
        context.index[0].flags |= kIndexFirstOrUsed;
    }
    return true;
}

// The index entry of the named structure (-1 for a blank or unknown name); the entries up to it are marked
// used.
std::int16_t FindStructure(AdfGenContext& context, std::size_t nameOffset) {
    const char* name = context.header + nameOffset;
    if (Trimmed(name, adfheader::kNameWidth).empty())
        return -1;
    for (std::int32_t k = 0; k < context.indexCount; ++k) {
        if (std::memcmp(context.index[k].name, name, adfheader::kNameWidth) != 0)
            continue;
        // A match at entry 2 marks entries 0, 1 and 2. This has to happen before ConvertIndex,
        // while the flags are in the client's byte order.
        for (std::int32_t above = 0; above <= k; ++above)
            context.index[above].flags |= kIndexFirstOrUsed;
        return std::int16_t(k);
    }
    return -1;
}

// The index entry of the structure that holds record `number`.
std::int32_t StructureOf(const AdfGenContext& context, std::int32_t number) {
    // Counts the "ST" records up to and including `number` and takes one off. With the records ST,
    // field, field, ST, field, number 4 gives entry 1 and number 3 gives entry 0; number 0 gives
    // -1.
    std::int32_t entry = -1;
    for (std::int32_t k = 0; k < number && k < context.recordCount; ++k)
        if (std::memcmp(context.table[k].type, "ST", 2) == 0)
            ++entry;
    return entry;
}

// The nearest entry before `entry` one level up, or -1 when none precedes it.
std::int32_t EnclosingEntry(const AdfGenContext& context, std::int32_t entry) {
    // For levels 1, 2, 3, 2 the search from the last entry passes over the two before it and finds
    // entry 0.
    for (std::int32_t k = entry - 1; k >= 0; --k)
        if (context.index[k].level == context.index[entry].level - 1)
            return k;
    return -1;
}

bool ResolveSpecialFields(AdfGenContext& context) {
    context.beginStructure = context.endStructure = -1;
    // This header value is also the record ID's length. At 0 or less nothing is resolved, and
    // BuildSpecialFieldBlock writes an all-zero block instead of the -1 values set above.
    if (HeaderInt16(context, adfheader::kSpecialFieldCount) <= 0)
        return true;
    context.beginStructure = FindStructure(context, adfheader::kBeginStructure);
    context.endStructure = FindStructure(context, adfheader::kEndStructure);
    for (int s = 0; s < kSpecialFieldCount; ++s) {
        ADFSpecialField& special = context.special[s];
        special = ADFSpecialField{-1, 0, 0};
        const char* name = context.header + adfheader::kSpecialFieldNames[s];
        if (Trimmed(name, adfheader::kNameWidth).empty())
            continue;
        const StructureRecordLong* begin = context.table;
        const StructureRecordLong* end = context.table + context.recordCount;
        // Structure records are passed over, so a structure with the same name is not taken for
        // the field; the first field of that name wins.
        const StructureRecordLong* field =
            std::find_if(begin, end, [name](const StructureRecordLong& record) {
                return std::memcmp(record.type, "ST", 2) != 0 &&
                       std::memcmp(record.name, name, adfheader::kNameWidth) == 0;
            });
        if (field == end) {
            SetMessageValue(context, Trimmed(name, adfheader::kNameWidth));
            return Fail(context, kAdfSpecialFieldUnknown);
        }
        std::int32_t entry = StructureOf(context, field->parent);
        std::int64_t position = field->position;
        // From the third field on the position counts from the outermost structure that does not repeat
        // on its own.
        if (s >= 2 && entry >= 0) {
            position += context.index[entry].position;
            // A field at 5 in a repeating level 3 structure at 20, inside a level 2 structure at
            // 100 that does not repeat: 5 + 20 = 25, then 125, and the entry stored is the level 2
            // one. The climb also ends at level 1 or where no enclosing entry is found.
            while ((context.index[entry].flags & kIndexRepeating) != 0 && context.index[entry].level > 1) {
                const std::int32_t outer = EnclosingEntry(context, entry);
                if (outer < 0)
                    break;
                entry = outer;
                position += context.index[entry].position;
            }
        }
        special = ADFSpecialField{std::int16_t(entry), std::int16_t(field->length), std::int32_t(position)};
    }
    return true;
}

// Works in place, so it must run once and after the last search through the index. The zeroed end
// entry is left out because it is not sent.
void ConvertIndex(AdfGenContext& context) {
    const HostConversions& convert = context.convert;
    for (std::int32_t k = 0; k < context.indexCount; ++k) {
        StructureIndexEntry& entry = context.index[k];
        ToHostText(convert, entry.name);
        ToHostText(convert, entry.shortName);
        ToHostInt(convert, entry.length);
        ToHostInt(convert, entry.position);
        ToHostInt(convert, entry.occurrences);
        ToHostInt(convert, entry.level);
        ToHostInt(convert, entry.flags);
    }
}

// Record 1 gives 0 and record 3 twice the record size; a number of 0 or less gives 0 too.
std::int32_t RecordOffset(std::int32_t number) {
    return number > 0 ? (number - 1) * std::int32_t(sizeof(StructureRecordLong)) : 0;
}

void PrepareTable(AdfGenContext& context) {
    const HostConversions& convert = context.convert;
    // Runs one past the last record, because the zeroed end record is sent with the table.
    for (std::int32_t k = 0; k <= context.recordCount; ++k) {
        StructureRecordLong& record = context.table[k];
        // The offsets are worked out first: once converted for the host, the numbers can no longer
        // be calculated with.
        record.parent = RecordOffset(record.parent);
        record.nextStructure = RecordOffset(record.nextStructure);
        record.nextMember = RecordOffset(record.nextMember);
        // Decided by the occurrence count, not by the type text, and kept because the count itself
        // is converted below.
        const bool structure = record.occurrences != 0;
        if (structure) {
            record.type[0] = char(kStructureMark);
        } else if (k < context.recordCount) {
            // The code takes the place of the two type letters. The end record gets neither mark
            // nor code and keeps its zero bytes.
            const std::int16_t typeCode = HostTypeCode(std::string_view(record.type, 2));
            std::memcpy(record.type, &typeCode, sizeof typeCode);
        }
        ToHostText(convert, record.name);
        ToHostText(convert, record.secondName);
        ToHostText(convert, record.shortName);
        for (std::int32_t* value :
             {&record.parent, &record.position, &record.length, &record.occurrences, &record.nextStructure,
              &record.nextMember, &record.reserved[0], &record.reserved[1], &record.reserved[2]})
            ToHostInt(convert, *value);
        if (structure) {
            // Only the second byte is still text; the mark in the first must stay 0xFF and not
            // pass through the character conversion. "ST" thus ends as 0xFF and the host's T.
            convert.text(&record.type[1], &record.type[1], 1);
        } else {
            std::int16_t typeCode;
            std::memcpy(&typeCode, record.type, sizeof typeCode);
            ToHostInt(convert, typeCode);
            std::memcpy(record.type, &typeCode, sizeof typeCode);
        }
        ToHostInt(convert, record.repeating);
        ToHostInt(convert, record.level);
        ToHostInt(convert, record.repeatingContent);
    }
}

ControlStringKey MakeKey(const AdfGenContext& context) {
    ControlStringKey key;
    std::memcpy(key.recordType, "DF  ", sizeof key.recordType);
    std::memcpy(key.name, context.adfName, sizeof key.name);
    key.zero[0] = key.zero[1] = '\0';
    return key;
}

bool DeleteStoredRows(AdfGenContext& context, const ControlStringKey& key) {
    ServiceEnvironment& environment = *context.environment;
    ControlStringRecord request{};
    std::memcpy(request.recordType, key.recordType, sizeof key.recordType);
    std::memcpy(request.name, key.name, sizeof key.name);
    ReadDatabaseRecord(environment, kDeleteRequest,
                       std::string_view(reinterpret_cast<const char*>(&key), sizeof key),
                       std::span(reinterpret_cast<std::byte*>(&request), sizeof request), nullptr);
    // A format compiled for the first time has no stored rows, so not found counts as done.
    if (environment.returnCode == kRcOk ||
        (environment.returnCode == kRcRecordError && environment.reasonCode == kReasonNotFound))
        return true;
    ReportDeleteFailed(environment, Trimmed(context.adfName, sizeof context.adfName));
    return Fail(context, environment.returnCode);
}

ADFSpecialFieldBlock BuildSpecialFieldBlock(const AdfGenContext& context) {
    ADFSpecialFieldBlock block{};
    if (HeaderInt16(context, adfheader::kSpecialFieldCount) <= 0)
        return block;
    const HostConversions& convert = context.convert;
    block.beginStructure = context.beginStructure;
    block.endStructure = context.endStructure;
    block.first = context.special[0];
    std::copy(context.special + 1, context.special + kSpecialFieldCount, block.others);
    block.recordIdPosition = HeaderInt16(context, adfheader::kRecordIdPosition);
    block.recordIdLength = HeaderInt16(context, adfheader::kSpecialFieldCount);
    block.recordIdTypeClass = std::int16_t(
        ClassifyDataType(std::string_view(context.header + adfheader::kRecordIdType, 2), 0, 0) >> 8);
    ToHostInt(convert, block.beginStructure);
    ToHostInt(convert, block.endStructure);
    ToHostInt(convert, block.recordIdPosition);
    ToHostInt(convert, block.recordIdLength);
    ToHostInt(convert, block.recordIdTypeClass);
    const auto convertField = [&convert](ADFSpecialField& field) {
        ToHostInt(convert, field.structureIndex);
        ToHostInt(convert, field.length);
        ToHostInt(convert, field.position);
    };
    convertField(block.first);
    for (ADFSpecialField& field : block.others)
        convertField(field);
    return block;
}

ADFControlStringHeader BuildHeader(const AdfGenContext& context, std::int32_t indexBytes) {
    ADFControlStringHeader header{};
    header.version[0] = 4;
    header.version[1] = 1;
    header.pageSize = 4096;
    // With 3 structures the index takes 216 bytes: it starts at 332, the table at 332 + 216 = 548,
    // and the string ends at 548 plus the table's bytes, end record included.
    header.indexOffset = kHeaderAndBlock;
    header.tableOffset = kHeaderAndBlock + indexBytes;
    header.endOffset = header.tableOffset + context.tableBytes;
    std::memcpy(&header.columnDelimiter, context.header + adfheader::kColumnDelimiter, 1);
    std::memcpy(header.recordDelimiter, context.header + adfheader::kColumnDelimiter + 1, 2);
    std::memcpy(header.codePage, context.header + adfheader::kColumnDelimiter + 3, 16);
    const HostConversions& convert = context.convert;
    // Converted last, since endOffset is worked out from tableOffset.
    ToHostInt(convert, header.pageSize);
    ToHostInt(convert, header.endOffset);
    ToHostInt(convert, header.tableOffset);
    ToHostInt(convert, header.indexOffset);
    convert.text(&header.columnDelimiter, &header.columnDelimiter, 1);
    ToHostText(convert, header.recordDelimiter);
    ToHostText(convert, header.codePage);
    return header;
}

bool WriteControlString(AdfGenContext& context) {
    ServiceEnvironment& environment = *context.environment;
    const ControlStringKey key = MakeKey(context);
    // Comes before the first new record, because the new rows are stored under the same key that
    // the delete goes by.
    if (!DeleteStoredRows(context, key))
        return false;
    // The index goes out without its zeroed end entry, the table with its zeroed end record.
    const std::int32_t indexBytes = context.indexCount * std::int32_t(sizeof(StructureIndexEntry));
    const ADFControlStringHeader header = BuildHeader(context, indexBytes);
    const ADFSpecialFieldBlock block = BuildSpecialFieldBlock(context);
    ControlStringRecord record;
    if (StartControlStringRecord(environment, record, "DF  ",
                                 Trimmed(context.adfName, sizeof context.adfName)) != kRcOk)
        return Fail(context, environment.returnCode);
    // The header is copied straight into the empty record; `used` counts from the start of the
    // record, so it includes the record's own header.
    std::memcpy(record.data, &header, sizeof header);
    std::int32_t used = kControlStringHeaderLength + std::int32_t(sizeof header);
    const auto bytes = [](const void* data, std::size_t length) {
        return std::span(static_cast<const std::byte*>(data), length);
    };
    AppendControlStringData(environment, key, record, used, bytes(&block, sizeof block), 0);
    // An append returns nothing and sets the code back to kRcOk when it starts, so each one must
    // be checked before the next or a failure would be lost.
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used, bytes(context.index, std::size_t(indexBytes)),
                                0);
    // The last argument of 1 closes the string and sends the record in hand. The table has at
    // least its end record, so this call has bytes to send.
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used,
                                bytes(context.table, std::size_t(context.tableBytes)), 1);
    if (environment.returnCode == kRcOk)
        return true;
    // Kept before the report, so that the status is the store's code whatever the report leaves in
    // the environment.
    const std::int32_t failed = environment.returnCode;
    ReportStoreFailed(environment, Trimmed(context.adfName, sizeof context.adfName));
    return Fail(context, failed);
}

} // namespace

int CompileADFControlString(ServiceEnvironment& environment, void* /*unused*/, CSGCB& control) {
    void* contextArea[1] = {};
    const std::int32_t contextSize[2] = {sizeof(AdfGenContext), 0};
    if (AllocWorkAreas(environment, 0, 0, contextArea, contextSize) != kRcOk)
        return kAdfNoContext;
    auto& context = *static_cast<AdfGenContext*>(contextArea[0]);
    context.environment = &environment;
    context.control = &control;
    std::memcpy(context.adfName, control.name, sizeof context.adfName);
    context.convert = SelectHostConversions(Trimmed(control.platform, sizeof control.platform));
    if (LoadFormat(context) && ResolveSpecialFields(context)) {
        ConvertIndex(context);
        PrepareTable(context);
        WriteControlString(context);
    }
    void* areas[2] = {context.table, context.index};
    const std::int32_t sizes[3] = {context.tableBytes, context.indexBytes, 0};
    AllocWorkAreas(environment, 1, 0, areas, sizes);
    // Read out before the context that holds it is released.
    const int status = context.status;
    AllocWorkAreas(environment, 1, 0, contextArea, contextSize);
    return status;
}

} // namespace csgen
