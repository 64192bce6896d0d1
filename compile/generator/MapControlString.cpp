/*
 * Compiles one map in stages: it reads the map, dictionary and transaction records, loads one or
 * two data formats, resolves the special fields, copies the segment usages and lets the map walk
 * fill the instruction and literal areas before anything is stored. The stages share one
 * MapGenContext, and a nonzero status in it or a false result ends the run. Tables stay in the
 * client's byte order until WriteControlStrings converts them in place, so lengths and the second
 * format's block have to be taken before that. The entry point opens and closes the context and
 * turns the outcome into a result code.
 */
#include "compile/generator/MapControlString.h"

#include "compile/generator/ADFControlStringLayout.h"
#include "compile/generator/ControlStringAppend.h"
#include "compile/generator/DataTypeClass.h"
#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/MapDataFormat.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/MapHeaderBuilder.h"
#include "compile/generator/MapHostError.h"
#include "compile/generator/MapInstructions.h"
#include "compile/generator/MapLiteralTable.h"
#include "compile/generator/MapWalk.h"
#include "compile/generator/SegmentUsageList.h"
#include "compile/generator/ServiceWrappers.h"
#include "compile/generator/StructureRecord.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace csgen {
namespace {

constexpr int kMapHeaderRequest = 2;
constexpr int kDictionaryRequest = 21;
constexpr int kTransactionRequest = 22;

constexpr int kSpecialFieldUnknown = 305;
constexpr int kNoSegments = 318;
constexpr int kFormatTooLarge = 316;
constexpr int kFormatNotDefined = 319;
constexpr int kNothingMapped = 320;

constexpr std::size_t kMapHeaderLength = 264;
constexpr std::size_t kDictionaryLength = 126;
constexpr std::size_t kTransactionLength = 75;
constexpr std::size_t kFormatHeaderLength = 352;
constexpr std::size_t kNameWidth = 16;
constexpr std::int32_t kSpecialBlockLength = 76;
// Equals sizeof(MapControlStringHeader), so data appended after it starts right behind the copied
// header.
constexpr std::int32_t kHeaderLength = 256;
constexpr std::int16_t kNotFound = -1;

// Offsets of the data format header record.
constexpr std::size_t kRecordIdPosition = 106;
constexpr std::size_t kSpecialFieldCountAt = 108;
constexpr std::size_t kRecordIdType = 110;
constexpr std::size_t kFirstSpecialField = 112;
constexpr std::size_t kBeginStructure = 128;
constexpr std::size_t kEndStructure = 144;
// The order decides the slot: the name at 112 fills the block's first entry, the one at 161 fills
// others[0], and so on. The spacing is uneven, so the offsets cannot be computed from an index.
constexpr std::size_t kSpecialFieldNames[8] = {112, 161, 200, 216, 232, 248, 264, 280};
constexpr std::uint32_t kSecondFormatField = 0x0001; // bit 0 of the record's value at 72

std::string_view Trimmed(const char* text, std::size_t width) {
    // Record fields have a fixed width and no terminator. Trailing blanks and NULs are cut,
    // leading blanks stay, and a field of nothing else gives an empty view. The result points into
    // the caller's buffer.
    std::string_view view(text, width);
    const std::size_t end = view.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1);
}

std::int16_t Int16At(const char* record, std::size_t offset) {
    // Copied bytewise because the offset into a character record need not be aligned for a 16-bit
    // read.
    std::int16_t value;
    std::memcpy(&value, record + offset, 2);
    return value;
}

// The special field block has the layout of the data-format control string's.
using SpecialFieldEntry = ADFSpecialField;
using SpecialFieldBlock = ADFSpecialFieldBlock;
// The block is appended to the string as raw bytes, so padding or a changed member would shift the
// index and table behind it.
static_assert(sizeof(SpecialFieldBlock) == kSpecialBlockLength);

// Everything one compile reads besides the context.
struct MapCompile {
    // The walk and this struct refer to the same context, so the object has to be gone before that
    // context is closed. The record buffers start zeroed.
    explicit MapCompile(MapGenContext& compiled) : context(compiled), walk(compiled) {}

    MapGenContext& context;
    MapWalk walk;
    char mapHeader[kMapHeaderLength]{};
    char dictionary[kDictionaryLength]{};
    char transaction[kTransactionLength]{};
    char formatHeader[kFormatHeaderLength]{};
    char secondFormatHeader[kFormatHeaderLength]{};
    SpecialFieldBlock special{};
};

bool ReadRecord(MapGenContext& context, int request, std::string_view key, char* record, std::size_t length) {
    ReadDatabaseRecord(*context.environment, request, key,
                       std::span(reinterpret_cast<std::byte*>(record), length), nullptr);
    // The outcome is taken from the environment's return code, which the read leaves there;
    // callers then choose the error that names the record.
    return context.environment->returnCode == kRcOk;
}

bool ReadDefinitions(MapCompile& compile) {
    MapGenContext& context = compile.context;
    if (!ReadRecord(context, kMapHeaderRequest, compile.walk.mapKey, compile.mapHeader, kMapHeaderLength)) {
        ReportHostError(context, kMapReadFailed);
        return false;
    }
    // The names are copied at their full width without a terminator, which is why later uses pass
    // them through Trimmed or compare them by width.
    std::memcpy(context.standardId, compile.mapHeader + 16, 8);
    std::memcpy(context.transactionId, compile.mapHeader + 24, 8);
    std::memcpy(context.dataFormatName, compile.mapHeader + 32, 16);
    char standardKey[40];
    // The 40-character key is the standard id in 0-7, the transaction id in 8-15 and blanks in the
    // rest. The same key serves both the dictionary and the transaction read.
    std::memset(standardKey, ' ', sizeof standardKey);
    std::memcpy(standardKey, context.standardId, 8);
    std::memcpy(standardKey + 8, context.transactionId, 8);
    const std::string_view key(standardKey, sizeof standardKey);
    if (!ReadRecord(context, kDictionaryRequest, key, compile.dictionary, kDictionaryLength)) {
        ReportHostError(context, kDictionaryReadFailed);
        return false;
    }
    const char kind = compile.dictionary[mapheader::kDictionaryKind];
    // The mode is 0 without a second format and 1 when the dictionary asks for one. LoadFormats
    // raises it to 2 once that format is loaded, which it tries for send maps alone, so a receive
    // map stays at 1 and later tests for 2 skip it.
    context.secondFormatMode = kind == 'F' ? 1 : 0;
    context.standardKindL = kind == 'L';
    if (!ReadRecord(context, kTransactionRequest, key, compile.transaction, kTransactionLength)) {
        ReportHostError(context, kTransactionReadFailed);
        return false;
    }
    // Any letter other than 'S' counts as receive. Compliance checking depends on the direction
    // just set: a send map with 'Y' at 240 still gets false.
    context.direction = compile.mapHeader[48] == 'S' ? 1 : 0;
    context.complianceChecking = context.direction == 0 && compile.mapHeader[240] == 'Y';
    return true;
}

bool LoadFormats(MapCompile& compile) {
    MapGenContext& context = compile.context;
    const int loaded = LoadGenDataFormat(context, context.format,
                                         Trimmed(context.dataFormatName, kNameWidth), compile.formatHeader);
    if (loaded == kGenFormatTooLarge)
        SetGenStatus(context, kFormatTooLarge);
    else if (loaded == kGenFormatNoStorage)
        context.status = kMapGenNoStorage;
    else if (loaded != kGenFormatLoaded)
        SetGenStatus(context, kFormatNotDefined, {Trimmed(context.dataFormatName, kNameWidth)});
    // The status is tested rather than the load result, because LoadGenDataFormat also answers
    // kGenFormatLoaded for a format with an incomplete structure and signals that through the
    // status.
    if (context.status != 0)
        return false;
    compile.walk.fields.Build(context.format, true);
    if (context.secondFormatMode == 1 && context.direction == 1) {
        std::memcpy(context.secondFormatName, compile.dictionary + mapheader::kDictionarySecondFormat, 16);
        const int second = LoadGenDataFormat(context, context.secondFormat,
                                             Trimmed(context.secondFormatName, kNameWidth),
                                             compile.secondFormatHeader);
        if (second == kGenFormatLoaded)
            context.secondFormatMode = 2;
        else if (second == kGenFormatTooLarge)
            SetGenStatus(context, kFormatTooLarge);
        else if (second == kGenFormatNotDefined || second == kGenFormatNotFound)
            // A target format that is not there is as undefined as one that cannot be read: going on
            // without it would store the map as though its standard named none.
            SetGenStatus(context, kFormatNotDefined, {Trimmed(context.secondFormatName, kNameWidth)});
        else if (second == kGenFormatNoStorage)
            context.status = kMapGenNoStorage;
        // Tests the mode just raised, so the second field list is built from a loaded table. An
        // incomplete structure in that format still reaches this point and is caught by the status
        // in the return below.
        if (context.secondFormatMode == 2)
            compile.walk.secondFields.Build(context.secondFormat, false);
    }
    return context.status == 0;
}

SpecialFieldEntry SpecialField(const MapField& field) {
    return {field.structureIndex, std::int16_t(field.length), field.position};
}

// The begin and end structures and the eight special fields of a data format that counts them.
bool ResolveSpecialFields(MapCompile& compile) {
    MapGenContext& context = compile.context;
    SpecialFieldBlock& block = compile.special;
    const char* header = compile.formatHeader;
    // The value at 108 is both the switch for this block and, further down, the record id length.
    // At zero or less the block stays all zeros and the call still succeeds.
    if (Int16At(header, kSpecialFieldCountAt) <= 0)
        return true;
    block.beginStructure = compile.walk.fields.FindStructure(context, header + kBeginStructure);
    block.endStructure = compile.walk.fields.FindStructure(context, header + kEndStructure);
    SpecialFieldEntry* entries[kSpecialFieldCount] = {&block.first};
    for (int k = 1; k < kSpecialFieldCount; ++k)
        entries[k] = &block.others[k - 1];
    // A blank name leaves its entry at structure index -1 with zero length and position, which
    // differs from the all-zero entries of a format without special fields. A name that is given
    // but not found ends the compile with status 305.
    for (int k = 0; k < kSpecialFieldCount; ++k) {
        const char* name = header + kSpecialFieldNames[k];
        *entries[k] = {kNotFound, 0, 0};
        if (Trimmed(name, kNameWidth).empty())
            continue;
        MapField field;
        if (!compile.walk.fields.FindField(name, field)) {
            std::memcpy(context.fieldName, name, kNameWidth);
            SetGenStatus(context, kSpecialFieldUnknown, {Trimmed(name, kNameWidth)});
            return false;
        }
        *entries[k] = SpecialField(field);
    }
    block.recordIdPosition = Int16At(header, kRecordIdPosition);
    block.recordIdLength = Int16At(header, kSpecialFieldCountAt);
    // Keeps the part of the class above its low byte: a class of 0x0203 would be stored as 2.
    block.recordIdTypeClass =
        std::int16_t(ClassifyDataType(std::string_view(header + kRecordIdType, 2), 0, 0) >> 8);
    return true;
}

bool ReadSegmentUsages(MapCompile& compile, std::int32_t& count) {
    MapGenContext& context = compile.context;
    ServiceEnvironment& environment = *context.environment;
    SegmentUsageRecord scratch{};
    std::int32_t size = 0;
    SegmentUsageRecord* usages =
        ReadSegmentUsageList(scratch, environment, compile.walk.mapKey, nullptr, 0, &count, &size);
    // A null list has two meanings, told apart by the reason code: no usages at all, which is
    // status 318, or a failed read, which is reported as a host error. There is nothing to release
    // in either case.
    if (usages == nullptr) {
        if (environment.reasonCode == kReasonNotFound)
            SetGenStatus(context, kNoSegments);
        else
            ReportHostError(context, kMapReadFailed);
        return false;
    }
    // The number of whole records that fit the fixed area; the count is checked against it before
    // the copy, which would otherwise run past the area's end.
    const std::int32_t capacity =
        kMapWorkAreaSizes[kSegmentUsageArea] / std::int32_t(sizeof(SegmentUsageRecord));
    if (count == 0)
        SetGenStatus(context, kNoSegments);
    else if (count > capacity)
        SetGenStatus(context, kMapGenAreaFull); // more usages than the segment usage area holds
    else
        std::memcpy(context.areas[kSegmentUsageArea], usages,
                    std::size_t(count) * sizeof(SegmentUsageRecord));
    // The list is released after a full, empty or oversized result alike, so an early return must
    // not be added between the read and this call. The generator works on the copy in the segment
    // usage area from here on.
    void* slots[1] = {usages};
    const std::int32_t sizes[2] = {size, 0};
    AllocWorkAreas(environment, 1, 0, slots, sizes);
    return context.status == 0;
}

ControlStringKey MakeKey(const char* type, const char* name) {
    ControlStringKey key;
    // Copies the full width of both key members, so the arguments must be at least that long; the
    // blank-padded "AD  " and "MP  " meet this for the type.
    std::memcpy(key.recordType, type, sizeof key.recordType);
    std::memcpy(key.name, name, sizeof key.name);
    key.zero[0] = key.zero[1] = '\0';
    return key;
}

std::span<const std::byte> Bytes(const void* data, std::int32_t length) {
    return {static_cast<const std::byte*>(data), std::size_t(length)};
}

bool DeleteOldRows(MapGenContext& context, const ControlStringKey& key) {
    // True means the way is clear for new rows. Callers stop on false, so new rows are not added
    // to old ones left under the same key.
    if (DeleteStoredControlString(*context.environment, key))
        return true;
    ReportHostError(context, kDeleteFailed);
    return false;
}

bool StoreFailed(MapGenContext& context) {
    // True means failure, the reverse of DeleteOldRows, so functions that answer true for success
    // return its negation.
    if (context.environment->returnCode == kRcOk)
        return false;
    ReportHostError(context, kStoreFailed);
    return true;
}

std::int32_t IndexLength(const LoadedDataFormat& format) {
    // Counts the filled entries. The format's indexBytes is larger, since LoadGenDataFormat
    // allocates one spare entry.
    return format.indexCount * std::int32_t(sizeof(MapStructureIndexEntry));
}

void ConvertSpecialFieldBlock(const HostConversions& convert, SpecialFieldBlock& block) {
    ToHostInt(convert, block.beginStructure);
    ToHostInt(convert, block.endStructure);
    ToHostInt(convert, block.recordIdPosition);
    ToHostInt(convert, block.recordIdLength);
    ToHostInt(convert, block.recordIdTypeClass);
    // Both the first entry and the array entries go through this one conversion, so a member added
    // to the entry needs converting here once.
    const auto entry = [&convert](SpecialFieldEntry& field) {
        ToHostInt(convert, field.structureIndex);
        ToHostInt(convert, field.length);
        ToHostInt(convert, field.position);
    };
    entry(block.first);
    for (SpecialFieldEntry& field : block.others)
        entry(field);
}

// The data-format part of a format whose table and index are already converted for the host; its first
// structure's length is taken before that.
bool WriteDataFormatPart(MapCompile& compile, const LoadedDataFormat& format, std::int32_t firstLength,
                         const char* name, SpecialFieldBlock block) {
    // The block arrives by value, so converting it below leaves the caller's copy in client order.
    // The first length must also be in client order, because the header builder is handed the
    // conversions.
    MapGenContext& context = compile.context;
    ServiceEnvironment& environment = *context.environment;
    const ControlStringKey key = MakeKey("AD  ", name);
    if (!DeleteOldRows(context, key))
        return false;
    ConvertSpecialFieldBlock(context.convert, block);
    const MapControlStringHeader header =
        BuildDataFormatPartHeader(context.direction, firstLength, IndexLength(format), context.convert);
    ControlStringRecord record;
    if (StartControlStringRecord(environment, record, "AD  ", Trimmed(name, kNameWidth)) != kRcOk)
        return !StoreFailed(context);
    // The header goes straight into the record, and the running length starts behind it. The
    // block, the index and the table follow in that order; the last argument is 1 for the closing
    // piece and 0 before it.
    std::memcpy(record.data, &header, sizeof header);
    std::int32_t used = kControlStringHeaderLength + kHeaderLength;
    AppendControlStringData(environment, key, record, used, Bytes(&block, sizeof block), 0);
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used, Bytes(format.index, IndexLength(format)), 0);
    // Each append runs only while the return code is still good, so the first failure is the one
    // StoreFailed reports. The table is written with its spare last record, which tableBytes
    // includes.
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used, Bytes(format.table, format.tableBytes), 1);
    return !StoreFailed(context);
}

// The second data format's block: only its first special field, which it marks with its structure.
SpecialFieldBlock SecondFormatBlock(MapCompile& compile) {
    SpecialFieldBlock block{};
    MapField field;
    // If the field is missing, the block stays zeroed and no record is marked. This must run
    // before the second table is prepared for the host, because afterwards the parent is a byte
    // offset and the value at 72 is in host order.
    if (compile.walk.secondFields.FindField(compile.secondFormatHeader + kFirstSpecialField, field)) {
        block.first = SpecialField(field);
        // The lookup hands out a const record, but it lies in the format's own table, which is
        // written out later; setting the bit there is what carries the mark into the stored
        // string.
        auto* record = const_cast<StructureRecordShort*>(field.record);
        const auto mark = [](StructureRecordShort& marked) {
            auto* bytes = reinterpret_cast<unsigned char*>(&marked);
            std::uint32_t value;
            std::memcpy(&value, bytes + 72, 4);
            value |= kSecondFormatField;
            std::memcpy(bytes + 72, &value, 4);
        };
        mark(*record);
        // Record numbers start at 1, so parent 3 is table[2]. Zero means no parent, and the upper
        // bound keeps a bad number from writing outside the table.
        if (record->parent > 0 && record->parent <= compile.context.secondFormat.recordCount)
            mark(compile.context.secondFormat.table[record->parent - 1]);
    }
    return block;
}

std::int32_t FirstStructureLength(const LoadedDataFormat& format) {
    // A format without records gives 0 instead of reading an entry that holds no structure.
    return format.recordCount > 0 ? format.table[0].length : 0;
}

void WriteControlStrings(MapCompile& compile, std::int32_t instructionLength) {
    MapGenContext& context = compile.context;
    ServiceEnvironment& environment = *context.environment;
    const LoadedDataFormat& format = context.format;
    // Read in the client's order, before the tables are converted in place.
    const std::int32_t firstLength = FirstStructureLength(format);
    const std::int32_t secondFirstLength = FirstStructureLength(context.secondFormat);
    // Measured while the literal table is still unconverted; the header and the later append both
    // use this one value, so they agree.
    const std::int32_t literalLength = LiteralTableLength(context);
    const MapHeaderSource source{context.direction,
                                 context.segmentCount,
                                 instructionLength,
                                 literalLength,
                                 IndexLength(format),
                                 firstLength,
                                 context.options,
                                 compile.dictionary,
                                 compile.transaction,
                                 compile.formatHeader,
                                 context.secondFormatMode == 2};
    const MapControlStringHeader header = BuildMapHeader(source, context.convert);
    ControlStringRecord record;
    if (StartControlStringRecord(environment, record, "MP  ", Trimmed(context.mapName, kNameWidth)) != kRcOk) {
        StoreFailed(context);
        return;
    }
    std::memcpy(record.data, &header, sizeof header);
    // Checked before the old rows are deleted: a map that produced no element mapping ends with
    // status 320 and its stored strings remain as they were.
    if (!context.elementMappingGenerated) {
        SetGenStatus(context, kNothingMapped);
        return;
    }
    const ControlStringKey key = MakeKey("MP  ", context.mapName);
    if (!DeleteOldRows(context, key))
        return;
    // Converts the instruction area in place, so nothing after this may read it as client data.
    // The recorded offsets of wide qualifications are passed along because the conversion needs
    // them beside the instructions.
    ConvertInstructionsForHost(
        context.convert, context.areas[kInstructionArea], instructionLength,
        std::span(context.wideQualifications->offsets, std::size_t(context.wideQualifications->count)));
    std::int32_t used = kControlStringHeaderLength + kHeaderLength;
    AppendControlStringData(environment, key, record, used, Bytes(context.areas[kInstructionArea], instructionLength), 0);
    ConvertLiteralTableForHost(context);
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used, Bytes(context.areas[kLiteralArea], literalLength),
                                0);
    // The special field block is built from the index and table as the client reads them.
    SpecialFieldBlock second{};
    if (context.secondFormatMode == 2)
        second = SecondFormatBlock(compile);
    // Done once for both uses of this table, in the map string and in its data-format part. A
    // second call would take the byte offsets for record numbers and multiply them again.
    PrepareGenDataFormatForHost(context, context.format);
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used, Bytes(format.index, IndexLength(format)), 0);
    if (environment.returnCode == kRcOk)
        AppendControlStringData(environment, key, record, used, Bytes(format.table, format.tableBytes), 1);
    // The data-format parts are written only after the map string has been stored without error.
    if (StoreFailed(context))
        return;
    if (!WriteDataFormatPart(compile, format, firstLength, context.dataFormatName, compile.special))
        return;
    // With equal names both parts would share one key, and writing the second would first delete
    // the rows just stored for the first.
    if (context.secondFormatMode == 2 &&
        std::memcmp(context.secondFormatName, context.dataFormatName, kNameWidth) != 0) {
        PrepareGenDataFormatForHost(context, context.secondFormat);
        WriteDataFormatPart(compile, context.secondFormat, secondFirstLength, context.secondFormatName, second);
    }
}

void Generate(MapCompile& compile) {
    MapGenContext& context = compile.context;
    MapWalk& walk = compile.walk;
    // The order matters: loading needs the format name from the map header, and resolving needs
    // the field list built by the loading. The first false skips the rest.
    if (!ReadDefinitions(compile) || !LoadFormats(compile) || !ResolveSpecialFields(compile))
        return;
    std::int32_t count = 0;
    if (!ReadSegmentUsages(compile, count))
        return;
    auto* usages = reinterpret_cast<SegmentUsageRecord*>(context.areas[kSegmentUsageArea]);
    InternSegmentKeys(walk, usages, count);
    // A blank or NUL at 96 means there are no control fields to resolve. InternSegmentKeys returns
    // nothing, so its failure can be seen only in the status, which is tested before each later
    // step.
    if (compile.mapHeader[96] != ' ' && compile.mapHeader[96] != '\0' && context.status == 0)
        ResolveApplicationControlFields(walk, compile.mapHeader);
    if (context.status == 0)
        GenerateSegments(walk, usages, count);
    if (context.status != 0)
        return;
    const std::int32_t instructionLength = CloseInstructionArea(context);
    // A negative length signals failure and must not reach the append, where it would become a
    // huge unsigned size.
    if (instructionLength < 0)
        return;
    WriteControlStrings(compile, instructionLength);
}

} // namespace

int CompileMapControlString(ServiceEnvironment& environment, void* /*unused*/, CSGCB& control) {
    MapGenContext* context = OpenMapGenContext(environment, control);
    if (context == nullptr)
        return kMapGenNoStorage;
    std::memcpy(context->mapName, control.name, sizeof context->mapName);
    {
        // The inner block ends the life of the walk and its field lists before the context they
        // refer to is closed.
        MapCompile compile(*context);
        compile.walk.mapKey.assign(kMapKeyLength, ' ');
        std::memcpy(compile.walk.mapKey.data(), context->mapName, sizeof context->mapName);
        // The key is blank-filled, starts with the map name and has eight zero bytes at the
        // mapping number, so those bytes are binary zeros and not blanks.
        std::memset(compile.walk.mapKey.data() + kMapKeyMappingNumber, 0, 8);
        Generate(compile);
    }
    // The status is copied out because the context is not to be used once it is closed.
    int status = context->status;
    // Both success codes apply only to a clean status, and the warning wins: a map with a warning
    // and no application control returns 321, not 70. A failed close replaces any of these with
    // 17.
    if (status == 0 && context->warning)
        status = kMapGenQualifiedMappingMissing;
    if (status == 0 && !context->usesApplicationControl)
        status = kMapGenNoApplicationControl;
    if (!CloseMapGenContext(context))
        return kMapGenNoStorage;
    return status;
}

} // namespace csgen
