#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/MapHostError.h"
#include "compile/generator/MapLiteralTable.h"
#include "compile/generator/MapWalk.h"
#include "compile/generator/MapWalkBounds.h"
#include "compile/generator/SegmentUsageList.h"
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

constexpr std::size_t kNameWidth = 16;
constexpr char kGenericHierarchical[] = "&H              ";

// One qualification of the group as the walk uses it.
struct Qualification {
    QualificationEntry entry;
    std::int16_t structureIndex = -1;
    std::int16_t level = 0;
};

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

// The first pass: occurrences made alike, qualifying fields and structures looked up.
bool ResolveQualifications(MapWalk& walk, std::vector<Qualification>& qualifications, bool repeatingSegment,
                           const SegmentUsageRecord& first) {
    MapGenContext& context = walk.context;
    for (Qualification& q : qualifications) {
        char* occurrence = q.entry.occurrence;
        if ((occurrence[0] == '0' || occurrence[0] == ' ') && (occurrence[1] == '0' || occurrence[1] == ' ') &&
            !(occurrence[0] == ' ' && occurrence[1] == ' '))
            std::memcpy(occurrence, "0 ", 2);
        if (!walk.Send() && std::memcmp(occurrence, "0 ", 2) == 0)
            std::memcpy(occurrence, "  ", 2);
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
        if (!byField && !IsBlank(q.entry.structureName, kNameWidth) &&
            std::memcmp(q.entry.structureName, kGenericHierarchical, kNameWidth) != 0) {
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
    }
    return true;
}

// The second pass: a generic qualification left over fails; the qualified ones, in position order.
std::vector<Qualification> CollectQualified(MapWalk& walk, const std::vector<Qualification>& qualifications) {
    std::vector<Qualification> collected;
    for (const Qualification& q : qualifications) {
        if (std::memcmp(q.entry.structureName, kGenericHierarchical, kNameWidth) == 0) {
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

// The 'H' record of one qualified mapping, by the group's qualification letter.
bool EmitQualification(MapWalk& walk, const SegmentUsageRecord& first, const Qualification& q,
                       bool repeatingSegment, bool mapped, std::int32_t& previousQualification) {
    MapGenContext& context = walk.context;
    const char letter = repeatingSegment ? first.segmentQualifier : first.loopQualifier;
    const char* value = repeatingSegment ? first.segmentValue : first.loopValue;
    std::uint16_t flags = 0;
    if (!mapped && context.complianceChecking)
        flags = kUnmappedInCompliance;
    else if (letter == 'M')
        flags = kByStructure;
    unsigned char* record = EmitRecord(walk, 'H', 28, flags);
    if (record == nullptr)
        return false;
    const std::int32_t offset = walk.lastRecord;
    if (letter == 'D') {
        int occurrence = 0;
        for (int k = 12; k < 16; ++k)
            if (value[k] >= '0' && value[k] <= '9')
                occurrence = occurrence * 10 + (value[k] - '0');
        if (occurrence == 0) {
            std::memcpy(context.elementId, value, sizeof context.elementId);
            SetGenStatus(context, repeatingSegment ? kSegmentElementWithoutValue : kLoopElementWithoutValue,
                         {UpToBlank(value, 8), repeatingSegment ? UpToBlank(first.segmentId, 8) : LoopIdOf(first)});
            return false;
        }
        PutInt16(record, 4, occurrence);
        PutInt32(record, 12, repeatingSegment ? -1 : -2);
    } else if (letter == 'M') {
        PutInt16(record, 12, q.structureIndex);
        if (q.structureIndex >= 0) {
            AppendQualifierIndex(context, q.structureIndex);
            if (KeyBreakBlock* block = InnermostKeyBreakBlock(context)) {
                block->qualifierStructure = q.structureIndex;
                unsigned char* open = RecordAt(walk, block->openOffset);
                PutInt16(open, 22, q.structureIndex);
                PutInt32(open, 28, context.format.index[q.structureIndex].occurrences);
            }
        }
    } else if (letter == 'N') {
        int occurrence = 0;
        for (int k = 0; k < 16; ++k)
            if (value[k] >= '0' && value[k] <= '9')
                occurrence = occurrence * 10 + (value[k] - '0');
        PutInt16(record, 4, occurrence);
    }
    if (previousQualification >= 0)
        PutInt32(RecordAt(walk, previousQualification), 16, offset);
    previousQualification = offset;
    return true;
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

void GenerateLoopGroup(MapWalk& walk, SegmentUsageRecord* usages, std::int32_t count, bool repeatingSegment) {
    MapGenContext& context = walk.context;
    SegmentUsageRecord& first = usages[0];
    const std::string_view segmentId = UpToBlank(first.segmentId, sizeof first.segmentId);
    std::memcpy(context.loopId, first.loopId, sizeof context.loopId);
    const bool send = walk.Send();
    bool mapped = UsageMapped(walk, first);
    if (context.standardKindL && first.selected == 'Y' && first.requirement == 'M')
        mapped = true;
    const bool qualificationData = first.loopQualificationLink != 0 || first.segmentQualificationLink != 0;
    if (!mapped && !qualificationData && !context.complianceChecking) {
        if (first.selected == 'Y' && first.requirement == 'M') {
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
    const std::vector<Qualification> collected = CollectQualified(walk, qualifications);
    if (walk.Failed())
        return;
    char loopId[6];
    if (repeatingSegment)
        std::memset(loopId, 'Z', sizeof loopId);
    else
        std::memcpy(loopId, first.loopId, sizeof loopId);
    bool opened = false;
    bool warned = false;
    std::int32_t previousQualification = -1;
    for (const Qualification& q : collected) {
        if (walk.Failed())
            return;
        std::vector<SegmentUsageRecord> instance;
        if (!InstanceUsages(walk, usages, count, repeatingSegment, q.entry.mappingNumber, instance))
            return;
        const bool instanceMapped = UsageMapped(walk, instance[0]);
        if (!opened) {
            std::uint16_t flags = 0;
            if (!instanceMapped)
                flags |= kBlockFirstUnmapped;
            if (first.requirement == 'M')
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
        if (!EmitQualification(walk, first, q, repeatingSegment, instanceMapped, previousQualification))
            return;
        instance[0].requirement = 'O';
        WalkInstance(walk, instance, false);
    }
    if (walk.Failed())
        return;
    if (!collected.empty()) {
        if (!send && EmitRecord(walk, 'M', 24, 0) == nullptr)
            return;
        unsigned char* closing = EmitRecord(walk, 'H', 28, kClosingQualification);
        if (closing == nullptr)
            return;
        if (previousQualification >= 0)
            PutInt32(RecordAt(walk, previousQualification), 16, walk.lastRecord);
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
