#include "compile/generator/DataTypeClass.h"
#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/MapHostError.h"
#include "compile/generator/MapLiteralTable.h"
#include "compile/generator/MapWalk.h"
#include "compile/generator/MapWalkBounds.h"
#include "compile/generator/SegmentUsageList.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/WorkBuf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace csgen {
namespace {

constexpr int kOneSegmentUsageRequest = 4;
constexpr int kSegmentUsagesRequest = 5;

constexpr int kLoopStructureUnknown = 301;
constexpr int kSegmentStructureUnknown = 302;
constexpr int kLoopElementWithoutValue = 306;
constexpr int kSegmentElementWithoutValue = 307;
constexpr int kFirstLoopSegmentNotMapped = 309;
constexpr int kSegmentNotMapped = 310;
constexpr int kLoopMappingMissing = 311;
constexpr int kSegmentMappingMissing = 312;
constexpr int kMappedFieldUnknown = 300;
constexpr int kBaseNodeWithoutMapping = 400;
constexpr int kGenericMappingLeft = 401;
constexpr int kQualifyingFieldUnknown = 402;
constexpr int kSecondQualifyingFieldUnknown = 403;

// Flags of the 'L' record.
constexpr std::uint16_t kBlockFirstUnmapped = 0x8000;
constexpr std::uint16_t kBlockMandatory = 0x4000;
constexpr std::uint16_t kBlockRepeatingMaximum = 0x0800;
// Flags of the 'H' record.
constexpr std::uint16_t kClosingQualification = 0x8000;
constexpr std::uint16_t kByStructure = 0x8000;
constexpr std::uint16_t kUnmappedInCompliance = 0x0008;
constexpr std::uint16_t kHierarchicalLevel = 0x0020;
constexpr std::uint16_t kHierarchicalStructure = 0x0010;
// Offsets of the 'H' record besides those of its layout: the copied marks and the child structure list.
constexpr std::size_t kCopiedMarks = 14;
constexpr std::size_t kChildList = 24;

constexpr std::size_t kNameWidth = 16;

// One qualification of the group as the walk uses it, with its place among the qualifications of the same
// positions once they are nested.
struct Qualification {
    QualificationEntry entry;
    std::int16_t structureIndex = -1;
    std::int16_t level = 0;
    bool copied = false;               // a send map's copy of a generic HL qualification
    bool genericCopied = false;        // a generic one that some qualification took copies of
    std::vector<std::size_t> children; // collected qualifications nested below this one
    std::vector<std::size_t> siblings; // of the first one of its positions: the others beside it
};

// The records of a group that wait for the offset of the next qualification record: 'H' and 'm' records
// wait for the next 'H', 'M' records for the next 'M'.
struct QualificationLinks {
    std::vector<std::int32_t> waitingForH;
    std::int32_t previousM = -1;
};

bool IsGeneric(const Qualification& q) {
    return std::memcmp(q.entry.structureName, "&H              ", 16) == 0;
}

// The digits of a zoned number field (blanks and other characters skipped).
int ZonedNumber(const char* text, std::size_t width) {
    int number = 0;
    for (std::size_t k = 0; k < width; ++k)
        if (text[k] >= '0' && text[k] <= '9')
            number = number * 10 + (text[k] - '0');
    return number;
}

bool IsBlank(const char* text, std::size_t width) {
    return std::all_of(text, text + width, [](char c) { return c == ' ' || c == '\0'; });
}

std::string_view LoopIdOf(const SegmentUsageRecord& usage) {
    return UpToBlank(usage.loopId, sizeof usage.loopId);
}

void TemporaryName(char (&name)[10], std::int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "VLTEMP%04d", int(number % 10000));
    std::memcpy(name, text, sizeof name);
}

// The block's qualifier structure: its 'L' record takes the index (22) and the structure's occurrences (28).
void TakeQualifierStructure(MapWalk& walk, KeyBreakBlock& block, std::int16_t structureIndex) {
    block.qualifierStructure = structureIndex;
    unsigned char* open = RecordAt(walk, block.openOffset);
    PutInt16(open, 22, structureIndex);
    PutInt32(open, 28, walk.context.format.index[structureIndex].occurrences);
}

// Opens the key-break block of the group with its 'L' record ('b' first at the outermost level after
// &BOUNDARY). Null when a bound is passed.
KeyBreakBlock* OpenBlock(MapWalk& walk, SegmentUsageRecord& first, const char* loopId, std::uint16_t flags) {
    MapGenContext& context = walk.context;
    if (context.boundaryArmed && context.keyBreakDepth == 0 && EmitRecord(walk, 'b', 4, 0) == nullptr)
        return nullptr;
    KeyBreakBlock* block = OpenKeyBreakBlock(context);
    if (block == nullptr)
        return nullptr;
    TemporaryName(block->secondTemporary, ++context.temporaryCounter);
    TemporaryName(block->firstTemporary, ++context.temporaryCounter);
    std::memcpy(block->loopId, loopId, sizeof block->loopId);
    block->maximum = first.maximum;
    block->qualifierStructure = -1;
    const std::int32_t keyOffset = InternSegmentKey(walk, first);
    first.requirement = 'O';
    if (walk.Failed())
        return nullptr;
    unsigned char* record = EmitRecord(walk, 'L', 40, flags);
    if (record == nullptr)
        return nullptr;
    block->openOffset = walk.lastRecord;
    PutInt32(record, 8, keyOffset);
    std::memcpy(record + 16, loopId, 6);
    PutInt16(record, 22, -1);
    PutInt32(record, 24, first.maximum);
    return block;
}

// Closes the innermost block: the links between its 'L' and 'R', the qualifier structures gathered in the
// outermost block, the reset of its saved key when a key-break check used it.
void CloseBlock(MapWalk& walk) {
    MapGenContext& context = walk.context;
    KeyBreakBlock* block = InnermostKeyBreakBlock(context);
    if (block == nullptr)
        return;
    if (block->saveUsed) {
        std::string command = "&SET ";
        command.append(block->secondTemporary, sizeof block->secondTemporary);
        command += " 0";
        const std::int32_t offset = InternLiteral(context, std::int32_t(command.size()), command.data(),
                                                  LiteralKind::Text);
        unsigned char* reset = EmitRecord(walk, 'P', 56, 0);
        if (reset == nullptr)
            return;
        PutInt16(reset, 16, 0x4000);
        PutInt32(reset, 32, offset);
    }
    unsigned char* close = EmitRecord(walk, 'R', 8, 0);
    if (close == nullptr)
        return;
    PutInt32(close, 4, block->openOffset);
    unsigned char* open = RecordAt(walk, block->openOffset);
    PutInt32(open, 4, context.instructionEnd);
    if (context.keyBreakDepth == 1) {
        std::vector<std::int32_t> indexes;
        for (const std::int16_t index : QualifierIndexes(context))
            if (std::find(indexes.begin(), indexes.end(), index) == indexes.end())
                indexes.push_back(index);
        if (!indexes.empty())
            PutInt32(open, 36,
                     InternLiteral(context, std::int32_t(indexes.size() * 4), indexes.data(),
                                   LiteralKind::Int32Array));
        ClearQualifierIndexes(context);
        if (context.boundaryArmed)
            EmitRecord(walk, 'b', 4, 0);
    }
    CloseKeyBreakBlock(context);
}

bool ReadEntries(MapWalk& walk, SegmentUsageRecord& first, bool repeatingSegment,
                 std::vector<Qualification>& qualifications) {
    MapGenContext& context = walk.context;
    ServiceEnvironment& environment = *context.environment;
    WorkBuf entries{};
    WorkBuf order{};
    WorkBufInit(environment, entries, 0, '\0', '\0', 0);
    WorkBufInitRecords(environment, order, 4, 0, '\0', '\0', 0);
    const std::int32_t count = ReadQualifications(environment, first, std::string_view(walk.mapKey),
                                                  repeatingSegment ? 1 : 0, entries, order);
    for (std::int32_t k = 1; k <= count; ++k) {
        std::int32_t number = 0;
        Qualification q;
        if (WorkBufCopyRecord(order, &number, k) &&
            WorkBufCopy(entries, &q.entry, (number - 1) * std::int32_t(sizeof(QualificationEntry)),
                        sizeof q.entry))
            qualifications.push_back(q);
    }
    WorkBufFree(entries);
    WorkBufFree(order);
    if (count > 0)
        return true;
    const bool missing = environment.returnCode == kRcOk || environment.reasonCode == kReasonNotFound;
    const std::string number = FourDigits(first.mappingNumber);
    if (!missing)
        ReportHostError(context, kMapReadFailed);
    else if (repeatingSegment)
        SetGenStatus(context, kSegmentMappingMissing, {number, UpToBlank(first.segmentId, 8)});
    else
        SetGenStatus(context, kLoopMappingMissing, {number, LoopIdOf(first)});
    return false;
}

// The qualifying fields or structure of one qualification looked up; false when one is missing (the status
// is then set).
bool ResolveOne(MapWalk& walk, Qualification& q, bool repeatingSegment, const SegmentUsageRecord& first) {
    MapGenContext& context = walk.context;
    const struct {
        const char* name;
        int status;
    } fields[] = {{q.entry.fieldName, kQualifyingFieldUnknown},
                  {q.entry.secondFieldName, kSecondQualifyingFieldUnknown}};
    bool byField = false;
    for (const auto& field : fields) {
        if (IsBlank(field.name, kNameWidth))
            continue;
        byField = true;
        MapField found;
        if (!walk.fields.FindField(field.name, found)) {
            std::memcpy(context.fieldName, field.name, sizeof context.fieldName);
            SetGenStatus(context, field.status, {UpToBlank(field.name, kNameWidth)});
            return false;
        }
        q.structureIndex = found.structureIndex;
    }
    if (!byField && !IsBlank(q.entry.structureName, kNameWidth) && !IsGeneric(q)) {
        q.structureIndex = walk.fields.FindStructure(context, q.entry.structureName);
        if (q.structureIndex < 0) {
            std::memcpy(context.structureName, q.entry.structureName, sizeof context.structureName);
            SetGenStatus(context, repeatingSegment ? kSegmentStructureUnknown : kLoopStructureUnknown,
                         {UpToBlank(q.entry.structureName, kNameWidth),
                          repeatingSegment ? UpToBlank(first.segmentId, 8) : LoopIdOf(first)});
            return false;
        }
    }
    if (q.structureIndex >= 0)
        q.level = context.format.index[q.structureIndex].level;
    return true;
}

// A send map's qualification of a real occurrence takes copies of the generic qualifications of its element
// id whose occurrence is the base one and whose first position is its own or blank: the copies stand at
// its positions and occurrence.
bool CopyGenericQualifications(MapWalk& walk, std::vector<Qualification>& qualifications,
                               bool repeatingSegment, const SegmentUsageRecord& first) {
    std::vector<Qualification> copies;
    for (const Qualification& q : qualifications) {
        if (q.entry.occurrence[0] == '0' || IsGeneric(q))
            continue;
        for (Qualification& generic : qualifications) {
            if (!IsGeneric(generic) || std::memcmp(generic.entry.occurrence, "0 ", 2) != 0 ||
                std::memcmp(generic.entry.elementId, q.entry.elementId, 2) != 0 ||
                (!IsBlank(generic.entry.firstPosition, 5) &&
                 std::memcmp(generic.entry.firstPosition, q.entry.firstPosition, 5) != 0))
                continue;
            generic.genericCopied = true;
            Qualification copy = generic;
            copy.genericCopied = false;
            copy.copied = true;
            std::memcpy(copy.entry.firstPosition, q.entry.firstPosition, 5);
            std::memcpy(copy.entry.secondPosition, q.entry.secondPosition, 5);
            std::memcpy(copy.entry.occurrence, q.entry.occurrence, 2);
            if (!ResolveOne(walk, copy, repeatingSegment, first))
                return false;
            copies.push_back(copy);
        }
    }
    qualifications.insert(qualifications.end(), copies.begin(), copies.end());
    return true;
}

// The first pass: occurrences made alike, qualifying fields and structures looked up, generic
// qualifications copied.
bool ResolveQualifications(MapWalk& walk, std::vector<Qualification>& qualifications, bool repeatingSegment,
                           const SegmentUsageRecord& first) {
    for (Qualification& q : qualifications) {
        char* occurrence = q.entry.occurrence;
        if ((occurrence[0] == '0' || occurrence[0] == ' ') && (occurrence[1] == '0' || occurrence[1] == ' ') &&
            !(occurrence[0] == ' ' && occurrence[1] == ' '))
            std::memcpy(occurrence, "0 ", 2);
        if (!walk.Send() && std::memcmp(occurrence, "0 ", 2) == 0)
            std::memcpy(occurrence, "  ", 2);
        if (!ResolveOne(walk, q, repeatingSegment, first))
            return false;
    }
    return !walk.Send() || CopyGenericQualifications(walk, qualifications, repeatingSegment, first);
}

// Whether structure `below` lies under structure `above` in the format's index, which lists every
// structure before its members.
bool LiesBelow(const LoadedDataFormat& format, std::int16_t below, std::int16_t above) {
    if (below < 0 || above < 0 || below <= above)
        return false;
    const std::int16_t level = format.index[above].level;
    for (std::int16_t k = std::int16_t(above + 1); k <= below; ++k)
        if (format.index[k].level <= level)
            return false;
    return true;
}

// Qualifications of the same positions nest: a later one below an earlier one's structure is its child,
// else a sibling of the first one of those positions.
void NestQualifications(const LoadedDataFormat& format, std::vector<Qualification>& collected) {
    std::size_t groupStart = 0;
    for (std::size_t j = 0; j < collected.size(); ++j) {
        if (std::memcmp(collected[j].entry.firstPosition, collected[groupStart].entry.firstPosition, 10) != 0)
            groupStart = j;
        if (j == groupStart)
            continue;
        bool child = false;
        for (std::size_t i = j; i-- > groupStart && !child;)
            if (LiesBelow(format, collected[j].structureIndex, collected[i].structureIndex)) {
                collected[i].children.push_back(j);
                child = true;
            }
        if (!child)
            collected[groupStart].siblings.push_back(j);
    }
}

// The second pass: a generic qualification left over fails; the qualified ones, in position order.
std::vector<Qualification> CollectQualified(MapWalk& walk, const std::vector<Qualification>& qualifications) {
    std::vector<Qualification> collected;
    for (const Qualification& q : qualifications) {
        if (IsGeneric(q) && !q.copied && !q.genericCopied) {
            SetGenStatus(walk.context, kGenericMappingLeft,
                         {std::string_view(q.entry.firstPosition, 5), std::string_view(q.entry.secondPosition, 5)});
            return {};
        }
        if (q.entry.occurrence[0] != '0')
            collected.push_back(q);
    }
    std::stable_sort(collected.begin(), collected.end(), [](const Qualification& a, const Qualification& b) {
        const int first = std::memcmp(a.entry.firstPosition, b.entry.firstPosition, 5);
        if (first != 0)
            return first < 0;
        const int second = std::memcmp(a.entry.secondPosition, b.entry.secondPosition, 5);
        if (second != 0)
            return second < 0;
        return a.level < b.level;
    });
    return collected;
}

// The usages of one qualified mapping: the group's own for its own mapping, else those the mapping names.
bool InstanceUsages(MapWalk& walk, SegmentUsageRecord* usages, std::int32_t count, bool repeatingSegment,
                    std::int32_t mapping, std::vector<SegmentUsageRecord>& instance) {
    MapGenContext& context = walk.context;
    if (mapping == usages[0].mappingNumber) {
        instance.assign(usages, usages + count);
        return true;
    }
    std::string key = walk.mapKey;
    std::memcpy(key.data() + kMapKeyMappingNumber, &mapping, 4);
    instance.assign(std::size_t(repeatingSegment ? 1 : kMaxSegmentUsages), SegmentUsageRecord{});
    std::int32_t read = 1;
    ReadDatabaseRecord(*context.environment, repeatingSegment ? kOneSegmentUsageRequest : kSegmentUsagesRequest,
                       key,
                       std::span(reinterpret_cast<std::byte*>(instance.data()),
                                 instance.size() * sizeof(SegmentUsageRecord)),
                       repeatingSegment ? nullptr : &read);
    if (context.environment->returnCode != kRcOk || read <= 0) {
        const std::string number = FourDigits(mapping);
        if (context.environment->returnCode != kRcOk && context.environment->reasonCode != kReasonNotFound)
            ReportHostError(context, kMapReadFailed);
        else if (repeatingSegment)
            SetGenStatus(context, kSegmentMappingMissing, {number, UpToBlank(usages[0].segmentId, 8)});
        else
            SetGenStatus(context, kLoopMappingMissing, {number, LoopIdOf(usages[0])});
        return false;
    }
    instance.resize(std::size_t(repeatingSegment ? 1 : std::max<std::int32_t>(
                                                            CountLoopMembers(instance.data(), read), 1)));
    return true;
}

// Fills the waiting 'H' and 'm' records' links with the offset of the 'H' record just emitted, which then
// waits itself.
void LinkQualification(MapWalk& walk, QualificationLinks& links, std::int32_t offset) {
    for (const std::int32_t waiting : links.waitingForH)
        PutInt32(RecordAt(walk, waiting), 16, offset);
    links.waitingForH.assign(1, offset);
}

// The structure indexes of the qualifications given, as a list of 32-bit values in the literal table; -1
// when none has a structure.
std::int32_t InternStructureList(MapWalk& walk, const std::vector<Qualification>& collected,
                                 const std::vector<std::size_t>& members, const Qualification* head) {
    std::vector<std::int32_t> indexes;
    const auto add = [&indexes](std::int16_t index) {
        if (index >= 0 && std::find(indexes.begin(), indexes.end(), index) == indexes.end())
            indexes.push_back(index);
    };
    if (head != nullptr)
        add(head->structureIndex);
    for (const std::size_t member : members)
        add(collected[member].structureIndex);
    if (indexes.empty())
        return -1;
    return InternLiteral(walk.context, std::int32_t(indexes.size() * 4), indexes.data(),
                         LiteralKind::Int32Array);
}

// The 'M' (by element position) or 'm' (a position with siblings or children) record of a copied
// qualification: its positions, element id, occurrence and structure, and the list of its sibling chain's
// structures.
unsigned char* EmitPositionQualification(MapWalk& walk, char type, const Qualification& q,
                                         std::int32_t list) {
    unsigned char* record = EmitRecord(walk, type, 24, 0);
    if (record == nullptr)
        return nullptr;
    PutInt16(record, 4, ZonedNumber(q.entry.firstPosition, 5));
    PutInt16(record, 6, ZonedNumber(q.entry.secondPosition, 5));
    std::memcpy(record + 8, q.entry.elementId, 2);
    std::memcpy(record + 10, q.entry.occurrence, 2);
    PutInt16(record, 12, q.structureIndex);
    if (list >= 0)
        PutInt32(record, 20, list);
    return record;
}

// The 'X' record of a qualifying field: where the field lies and its type.
bool EmitQualifyingField(MapWalk& walk, const char* name) {
    MapGenContext& context = walk.context;
    MapField field;
    if (!walk.fields.FindField(name, field)) {
        std::memcpy(context.fieldName, name, sizeof context.fieldName);
        SetGenStatus(context, kMappedFieldUnknown, {UpToBlank(name, kNameWidth)});
        return false;
    }
    unsigned char* record = EmitRecord(walk, 'X', 32, 0);
    if (record == nullptr)
        return false;
    const std::int16_t typeClass =
        std::int16_t(ClassifyDataType(std::string_view(field.record->type, 2), 0, 0) >> 8);
    PutInt16(record, 6, typeClass);
    PutInt16(record, 18, typeClass);
    PutInt16(record, 20, field.structureIndex);
    PutInt16(record, 22, std::int16_t(field.length));
    PutInt32(record, 28, field.position);
    return true;
}

// The records that come before the 'H' of a copied qualification: at a new first position an 'M' with
// the 'X' records of its qualifying fields, at a new second position of a send map an 'm' when the
// qualification has more than one sibling or a child.
bool EmitPositionRecords(MapWalk& walk, const std::vector<Qualification>& collected, std::size_t at,
                         QualificationLinks& links) {
    MapGenContext& context = walk.context;
    const Qualification& q = collected[at];
    if (!q.copied)
        return true;
    const Qualification* previous = at > 0 ? &collected[at - 1] : nullptr;
    const bool newFirst =
        previous == nullptr || std::memcmp(previous->entry.firstPosition, q.entry.firstPosition, 5) != 0;
    const bool newSecond =
        newFirst || std::memcmp(previous->entry.secondPosition, q.entry.secondPosition, 5) != 0;
    if (newFirst) {
        if (!IsBlank(q.entry.occurrence, 2)) {
            SetGenStatus(context, kBaseNodeWithoutMapping, {std::string_view(q.entry.firstPosition, 5)});
            return false;
        }
        const std::int32_t list = InternStructureList(walk, collected, q.siblings, &q);
        std::vector<std::int16_t> merged;
        for (const std::size_t member : q.siblings)
            merged.push_back(collected[member].structureIndex);
        merged.push_back(q.structureIndex);
        for (const std::int16_t index : merged) {
            const auto known = QualifierIndexes(context);
            if (index >= 0 && std::find(known.begin(), known.end(), index) == known.end() &&
                !AppendQualifierIndex(context, index))
                return false;
        }
        if (walk.Failed() || EmitPositionQualification(walk, 'M', q, list) == nullptr)
            return false;
        if (links.previousM >= 0)
            PutInt32(RecordAt(walk, links.previousM), 16, walk.lastRecord);
        links.previousM = walk.lastRecord;
        for (const char* name : {q.entry.fieldName, q.entry.secondFieldName})
            if (!IsBlank(name, kNameWidth) && !EmitQualifyingField(walk, name))
                return false;
    } else if (newSecond && walk.Send() && (q.siblings.size() > 1 || !q.children.empty())) {
        const std::int32_t list = InternStructureList(walk, collected, q.siblings, &q);
        if (walk.Failed() || EmitPositionQualification(walk, 'm', q, list) == nullptr)
            return false;
        links.waitingForH.push_back(walk.lastRecord);
    }
    return true;
}

// The 'H' record of one qualified mapping, by the group's qualification letter, with the list of the
// structures nested below its qualification. `mapped` is the instance's own mark: compliance checking walks
// an unmapped instance all the same, and its record tells the host so.
bool EmitQualification(MapWalk& walk, const SegmentUsageRecord& first,
                       const std::vector<Qualification>& collected, std::size_t at, bool repeatingSegment,
                       bool mapped, QualificationLinks& links) {
    MapGenContext& context = walk.context;
    const Qualification& q = collected[at];
    const char letter = repeatingSegment ? first.segmentQualifier : first.loopQualifier;
    const char* value = repeatingSegment ? first.segmentValue : first.loopValue;
    std::uint16_t flags = 0;
    if (!mapped && context.complianceChecking)
        flags = kUnmappedInCompliance;
    else if (letter == 'M')
        flags = kByStructure;
    else if (letter == 'H')
        flags = std::uint16_t(kHierarchicalLevel | (q.structureIndex >= 0 ? kHierarchicalStructure : 0));
    const std::int32_t childList =
        q.children.empty() ? -1 : InternStructureList(walk, collected, q.children, nullptr);
    if (walk.Failed())
        return false;
    unsigned char* record = EmitRecord(walk, 'H', 28, flags);
    if (record == nullptr)
        return false;
    const std::int32_t offset = walk.lastRecord;
    if (letter == 'D') {
        const int occurrence = ZonedNumber(value + 12, 4);
        if (occurrence == 0) {
            std::memcpy(context.elementId, value, sizeof context.elementId);
            SetGenStatus(context, repeatingSegment ? kSegmentElementWithoutValue : kLoopElementWithoutValue,
                         {UpToBlank(value, 8), repeatingSegment ? UpToBlank(first.segmentId, 8) : LoopIdOf(first)});
            return false;
        }
        PutInt16(record, 4, occurrence);
        PutInt32(record, 12, repeatingSegment ? -1 : -2);
        // Unmapped in compliance checking the record is flagged, yet its value at 12 is still the 32-bit
        // one the host reads for an element-value qualification: the conversion must be told.
        if (flags != 0) {
            WideQualificationRecords& wide = *context.wideQualifications;
            wide.offsets[wide.count++] = offset;
        }
    } else if (letter == 'M') {
        PutInt16(record, 12, q.structureIndex);
        KeyBreakBlock* block = InnermostKeyBreakBlock(context);
        if (q.structureIndex >= 0) {
            if (!AppendQualifierIndex(context, q.structureIndex))
                return false;
            if (block != nullptr)
                TakeQualifierStructure(walk, *block, q.structureIndex);
        }
        if (block != nullptr)
            block->waitingQualification = q.structureIndex >= 0 ? 0 : offset + 1;
    } else if (letter == 'H') {
        PutInt16(record, 4, ZonedNumber(q.entry.firstPosition, 5));
        PutInt16(record, 6, q.structureIndex);
        std::memcpy(record + 8, q.entry.elementId, 2);
        std::memcpy(record + 10, q.entry.occurrence, 2);
        if (q.copied)
            record[kCopiedMarks] = record[kCopiedMarks + 1] = 1;
        if (q.structureIndex >= 0 && !AppendQualifierIndex(context, q.structureIndex))
            return false;
    } else if (letter == 'N') {
        PutInt16(record, 4, ZonedNumber(value, 16));
    }
    if (childList >= 0)
        PutInt32(record, kChildList, childList);
    LinkQualification(walk, links, offset);
    return true;
}

// On standard kind 'L' a selected mandatory first usage counts as mapped, elements or not: a standard made
// from a DTD starts each loop with the segment of an element that holds only other elements, so that
// segment has nothing the user could map. The same holds for every instance of the loop; `mandatory` is the
// standard's requirement, which opening the key-break block turns optional in the loop's own usage.
bool FirstUsageMapped(const MapWalk& walk, const SegmentUsageRecord& first, bool mandatory) {
    return UsageMapped(walk, first) || (walk.context.standardKindL && first.selected == 'Y' && mandatory);
}

// Walks the usages of one instance of the group, its first usage a plain segment now.
void WalkInstance(MapWalk& walk, std::vector<SegmentUsageRecord>& instance, bool unmapped) {
    BlankRepeatedLoopIds(instance.data(), std::int32_t(instance.size()), 0);
    BlankRepeatedLoopIds(instance.data(), std::int32_t(instance.size()), 1);
    // The closing pass of a receive map: nothing of it is mapped, and nothing of it is missing either.
    if (unmapped)
        for (SegmentUsageRecord& usage : instance) {
            usage.mapped = 'N';
            usage.selected = 'N';
        }
    GenerateSegments(walk, instance.data(), std::int32_t(instance.size()));
}

} // namespace

void CompleteWaitingQualifications(MapWalk& walk, std::int16_t structureIndex) {
    MapGenContext& context = walk.context;
    if (structureIndex < 0)
        return;
    for (int b = 0; b < context.keyBreakDepth && !walk.Failed(); ++b) {
        KeyBreakBlock& block = context.keyBreaks[b];
        if (block.waitingQualification == 0)
            continue;
        PutInt16(RecordAt(walk, block.waitingQualification - 1), 12, structureIndex);
        block.waitingQualification = 0;
        if (!AppendQualifierIndex(context, structureIndex))
            return;
        TakeQualifierStructure(walk, block, structureIndex);
        const std::int32_t one = structureIndex;
        block.qualifierListOffset = InternLiteral(context, 4, &one, LiteralKind::Int32Array);
        if (block.qualifierListOffset >= 0)
            PutInt32(RecordAt(walk, block.openOffset), 32, block.qualifierListOffset);
    }
}

void GenerateLoopGroup(MapWalk& walk, SegmentUsageRecord* usages, std::int32_t count, bool repeatingSegment) {
    MapGenContext& context = walk.context;
    SegmentUsageRecord& first = usages[0];
    const std::string_view segmentId = UpToBlank(first.segmentId, sizeof first.segmentId);
    std::memcpy(context.loopId, first.loopId, sizeof context.loopId);
    const bool send = walk.Send();
    const bool mandatory = first.requirement == 'M';
    const bool mapped = FirstUsageMapped(walk, first, mandatory);
    const bool qualificationData = first.loopQualificationLink != 0 || first.segmentQualificationLink != 0;
    if (!mapped && !qualificationData && !context.complianceChecking) {
        if (first.selected == 'Y' && mandatory) {
            SetGenStatus(context, kSegmentNotMapped, {segmentId});
            return;
        }
        if (!repeatingSegment && first.selected == 'Y') {
            SetGenStatus(context, kFirstLoopSegmentNotMapped, {segmentId, LoopIdOf(first)});
            return;
        }
        if (repeatingSegment) {
            if (!send)
                GenerateSegment(walk, first, false);
            else if (first.selected == 'Y')
                SetGenStatus(context, kMapGenMissingQualifiedMapping, {FourDigits(first.mappingNumber), segmentId});
            return;
        }
        if (send)
            return;
    }
    std::vector<Qualification> qualifications;
    if (!ReadEntries(walk, first, repeatingSegment, qualifications) ||
        !ResolveQualifications(walk, qualifications, repeatingSegment, first))
        return;
    std::vector<Qualification> collected = CollectQualified(walk, qualifications);
    if (walk.Failed())
        return;
    char loopId[6];
    if (repeatingSegment)
        std::memset(loopId, 'Z', sizeof loopId);
    else
        std::memcpy(loopId, first.loopId, sizeof loopId);
    bool opened = false;
    bool warned = false;
    QualificationLinks links;
    NestQualifications(context.format, collected);
    for (std::size_t at = 0; at < collected.size(); ++at) {
        const Qualification& q = collected[at];
        if (walk.Failed())
            return;
        std::vector<SegmentUsageRecord> instance;
        if (!InstanceUsages(walk, usages, count, repeatingSegment, q.entry.mappingNumber, instance))
            return;
        const bool instanceMapped = FirstUsageMapped(walk, instance[0], mandatory);
        if (!opened) {
            std::uint16_t flags = 0;
            // The flag tells whether the first segment has mappings of its own, whatever counts as mapped.
            if (!UsageMapped(walk, instance[0]))
                flags |= kBlockFirstUnmapped;
            if (mandatory)
                flags |= kBlockMandatory;
            if (repeatingSegment && first.maximum > 0)
                flags |= kBlockRepeatingMaximum;
            if (OpenBlock(walk, first, loopId, flags) == nullptr)
                return;
            opened = true;
            if (!repeatingSegment && !instanceMapped && first.selected == 'Y') {
                SetGenStatus(context, kFirstLoopSegmentNotMapped, {segmentId, LoopIdOf(first)});
                return;
            }
        }
        if (repeatingSegment && instance[0].selected == 'Y' && !instanceMapped && !warned) {
            SetGenStatus(context, kMapGenMissingQualifiedMapping, {FourDigits(q.entry.mappingNumber), segmentId});
            warned = true;
        }
        if (!instanceMapped && !context.complianceChecking && !(send && context.standardKindL))
            continue;
        if (!EmitPositionRecords(walk, collected, at, links) ||
            !EmitQualification(walk, first, collected, at, repeatingSegment, instance[0].mapped == 'Y',
                               links))
            return;
        instance[0].requirement = 'O';
        WalkInstance(walk, instance, false);
    }
    if (walk.Failed())
        return;
    if (!collected.empty()) {
        if (!send) {
            if (EmitRecord(walk, 'M', 24, 0) == nullptr)
                return;
            if (links.previousM >= 0)
                PutInt32(RecordAt(walk, links.previousM), 16, walk.lastRecord);
        }
        if (EmitRecord(walk, 'H', 28, kClosingQualification) == nullptr)
            return;
        LinkQualification(walk, links, walk.lastRecord);
        if (!send) {
            std::vector<SegmentUsageRecord> unmapped(usages, usages + count);
            unmapped[0].requirement = 'O';
            WalkInstance(walk, unmapped, true);
        }
    } else {
        if (EmitRecord(walk, 'H', 28, kClosingQualification) == nullptr)
            return;
        if (repeatingSegment && !send) {
            SegmentUsageRecord single = first;
            single.repeatCount = 1;
            GenerateSegment(walk, single, false);
        }
    }
    if (opened && !walk.Failed())
        CloseBlock(walk);
}

} // namespace csgen
