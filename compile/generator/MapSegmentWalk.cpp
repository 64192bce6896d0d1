/*
 * Turns the segment usages of a map into instruction records. GenerateSegments walks the usages
 * and sends loops and repeating segments to GenerateLoopGroup, the rest to GenerateSegment. That
 * function interns the segment's key, reads its element usages, writes a 'C' record, walks the
 * elements and flags the last record it wrote. All records written here go through EmitRecord,
 * which keeps walk.lastRecord and stamps the composite and element-started state held in MapWalk.
 * Failures are left as a status in the context, and the loops stop as soon as walk.Failed()
 * reports one.
 */
#include "compile/generator/DataTypeClass.h"
#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/HostNumber.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/MapHostError.h"
#include "compile/generator/MapInstructions.h"
#include "compile/generator/MapLiteralTable.h"
#include "compile/generator/MapWalk.h"
#include "compile/generator/MapWalkBounds.h"
#include "compile/generator/SegmentUsageList.h"
#include "compile/generator/StructureRecord.h"
#include "compile/generator/TextFormat.h"
#include "core/ObjectRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <span>
#include <string_view>

namespace csgen {
namespace {

constexpr int kElementUsagesRequest = 6;
constexpr int kSegmentDescriptionRequest = 23;
constexpr int kElementDescriptionRequest = 12;

constexpr int kSegmentNotMapped = 310; // a warning that ends the generation
constexpr int kFirstLoopSegmentNotMapped = 309;
constexpr int kLoopMappingMissing = 311;
constexpr int kSegmentMappingMissing = 312;
constexpr int kApplicationControlFieldUnknown = 303;
constexpr int kApplicationControlKind = 5501; // the map's application control rows
constexpr int kSecondStructureUnknown = 450;
constexpr int kSecondFieldUnknown = 451;
constexpr int kSecondFieldDiffers = 452;

// These bits are ORed into the 16-bit word at byte 2 of a record. The three low bits apply to
// records of any type, while the high bits depend on the type: 0x8000 is an unmapped segment on
// 'C', a mandatory composite on 'B' and a literal on 'x'.
constexpr std::uint16_t kFirstAfterElementStarted = 0x0001;
constexpr std::uint16_t kLastOfSegment = 0x0002;
constexpr std::uint16_t kInsideComposite = 0x0004;
constexpr std::uint16_t kSegmentUnmapped = 0x8000;
// Contains the 0x8000 of kSegmentUnmapped, so a test for that bit finds both kinds of unmapped
// segment.
constexpr std::uint16_t kRepeatingSegmentUnmapped = 0xA000;
constexpr std::uint16_t kSegmentMandatory = 0x4000;
constexpr std::uint16_t kOneStructure = 0x0200;
constexpr std::uint16_t kMandatoryComposite = 0x8000;
constexpr std::uint16_t kSkipElements = 0x4000;
constexpr std::uint16_t kSkipComponents = 0x2000;
constexpr std::uint16_t kApplicationLiteral = 0x8000;
constexpr std::uint16_t kApplicationVariable = 0x4000;

enum Separator { kElementSeparator = 1, kComponentSeparator = 2, kFirstElement = 3, kEndOfSegment = 4 };

// Blanks and zero bytes both count as empty, because the records may pad with either.
bool IsBlank(const char* text, std::size_t width) {
    return std::all_of(text, text + width, [](char c) { return c == ' ' || c == '\0'; });
}

// Either mark is enough. GenerateSegment also asks whether a composite is in hand before it treats
// the usage as a component.
bool IsComponent(const ElementUsageRecord& usage) {
    return usage.compositeMark == 'S' || usage.positionMark == -1;
}

bool IsCompositeHeader(const ElementUsageRecord& usage) {
    return std::memcmp(usage.elementType, "CD", 2) == 0;
}

// Links the segment chain ('C', 'D', 'E') to the new record.
void Chain(MapWalk& walk, std::int32_t offset) {
    MapGenContext& context = walk.context;
    // chainHead holds the offset plus one, so that zero can mean an empty chain: a record at
    // offset 0 is kept as 1. The link goes forward, from byte 4 of the earlier record to the new
    // one.
    if (context.chainHead > 0)
        PutInt32(RecordAt(walk, context.chainHead - 1), 4, offset);
    context.chainHead = offset + 1;
}

// The receive side's skips: the whole elements and components passed over since the last element that
// was generated.
struct SkipCounter {
    std::int32_t nextElement = 0;   // ordinal of the next whole element expected
    std::int32_t nextComponent = 0; // within the composite in hand
    std::int32_t composite = -1;    // ordinal of the composite whose components are counted

    void Emit(MapWalk& walk, std::uint16_t kind, std::int32_t count) {
        // A count of zero means that nothing was passed over, so elements that follow each other
        // directly get no 'K' record.
        if (count <= 0)
            return;
        if (unsigned char* record = EmitRecord(walk, 'K', 6, kind))
            PutInt16(record, 4, count);
    }
    // Before an element generated at whole ordinal `element` (and component ordinal `component`, -1 for
    // a whole element).
    void Before(MapWalk& walk, std::int32_t element, std::int32_t component) {
        // Suppose whole element 3 was generated last, so nextElement is 4. Component 2 of the
        // composite at ordinal 5 then gives one skipped element (5 - 4) and two skipped
        // components. Component 4 of the same composite adds one component skip (4 - 3). Whole
        // element 6 adds nothing, as nextElement is already 6; components left over at the end of
        // a composite get no record.
        if (component < 0 || composite != element) {
            Emit(walk, kSkipElements, element - nextElement);
            nextElement = component < 0 ? element + 1 : element;
            composite = -1;
        }
        if (component >= 0) {
            if (composite != element) {
                composite = element;
                nextComponent = 0;
                nextElement = element + 1;
            }
            Emit(walk, kSkipComponents, component - nextComponent);
            nextComponent = component + 1;
        }
    }
};

// The element relation list of a mapped segment, as binary data of 16-bit units: per related element
// {letter, number of positions, the positions counted in whole elements}.
void EmitRelationList(MapWalk& walk, const ElementUsageRecord* usages, std::int32_t count, std::int32_t last) {
    // One entry more than there are usages, so that a position counted from 1 can be used as the
    // index. For a whole element, a composite header, two components and a whole element the
    // entries are 0, 1, 2, 2, 2, 3, and position 5 becomes 3.
    std::vector<std::int32_t> wholeBefore(std::size_t(count) + 1, 0); // whole elements among the first p
    bool afterComposite = false;
    std::int32_t whole = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        // The usage right after a composite data element is its first component, marked or not.
        const bool component = IsComponent(usages[k]) || afterComposite;
        if (!component)
            ++whole;
        afterComposite = IsCompositeHeader(usages[k]);
        wholeBefore[std::size_t(k) + 1] = whole;
    }
    std::vector<unsigned char> list;
    // Relations are taken from usages up to the last generated one, but their positions may point
    // beyond it, which is why the table above covers all count usages.
    for (std::int32_t k = 0; k <= last; ++k) {
        const ElementUsageRecord& usage = usages[k];
        const char letter = usage.compositeMark;
        // The same field carries the component mark 'S', which is no relation letter.
        if (letter == ' ' || letter == '\0' || letter == 'S')
            continue;
        std::vector<std::int16_t> positions;
        // The first zero ends the position list. A position beyond the usages read has no
        // translation and goes in unchanged.
        for (const std::int16_t p : usage.relationPositions) {
            if (p == 0)
                break;
            positions.push_back(std::int16_t(p <= count ? wholeBefore[std::size_t(p)] : p));
        }
        unsigned char head[2] = {static_cast<unsigned char>(letter), static_cast<unsigned char>(positions.size())};
        // The literal table converts the entry as 16-bit units; swapping the two head bytes now keeps
        // them in place on the hosts that swap. The entry is binary data to the host: its letters go as
        // the client wrote them, also where texts go in EBCDIC.
        if (walk.context.reversesByteOrder)
            std::swap(head[0], head[1]);
        list.insert(list.end(), head, head + 2);
        for (const std::int16_t p : positions) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
            list.insert(list.end(), bytes, bytes + 2);
        }
    }
    if (list.empty())
        return;
    MapGenContext& context = walk.context;
    // A list that does not fit is left out, not a failure of the map.
    if (context.literalEnd + 4 + std::int32_t(list.size()) + 1 > kMapWorkAreaSizes[kLiteralArea])
        return;
    const std::int32_t offset = InternLiteral(context, std::int32_t(list.size()), list.data(), LiteralKind::Int16Array);
    if (unsigned char* record = EmitRecord(walk, 'A', 8, 0))
        PutInt32(record, 4, offset);
}

// Reads the element usages of a mapped segment into the element usage area.
std::int32_t ReadElementUsages(MapWalk& walk, const SegmentUsageRecord& usage) {
    MapGenContext& context = walk.context;
    std::int32_t count = 0;
    // The element usage area is one shared buffer: each call overwrites the usages of the segment
    // read before, so pointers into it hold for one segment at a time.
    ReadDatabaseRecord(*context.environment, kElementUsagesRequest,
                       MapRequestKey(walk, usage.segmentId, usage.mappingNumber),
                       std::span(reinterpret_cast<std::byte*>(context.areas[kElementUsageArea]),
                                 std::size_t(kMapWorkAreaSizes[kElementUsageArea])),
                       &count);
    if (context.environment->returnCode != kRcOk) {
        if (context.environment->reasonCode == kReasonTooManyRecords)
            SetGenStatus(context, kMapGenAreaFull); // more than the element usage area holds
        else
            ReportHostError(context, kElementMappingReadFailed);
        // Tells a failed read, whose status is already set, from a segment that has no element
        // usages, which gives 0.
        return -1;
    }
    return count;
}

// Where the last element matched in the second data format ended, and what it was.
struct SecondFormatMatch {
    // Stays false until the first match in a segment, so that no gap is computed against an end
    // that was not set. GenerateSegment starts each segment with a fresh one.
    bool matched = false;
    std::int32_t end = 0;
    std::int16_t length = 0;
    std::int16_t typeClass = 0;
};

// Matches a send map's element with the field its description names in the second data format: the same
// type and length, and a 'k' record for the bytes between it and the previous matched field.
void MatchSecondFormatElement(MapWalk& walk, const ElementUsageRecord& element, const SegmentUsageRecord& usage,
                              SecondFormatMatch& match) {
    MapGenContext& context = walk.context;
    char request[40];
    // The parts of the key that are not filled in must be blanks, not whatever was on the stack.
    std::memset(request, ' ', sizeof request);
    std::memcpy(request, element.descriptionKey, 8);
    std::memcpy(request + 24, element.elementId, 8);
    char description[90];
    ReadDatabaseRecord(*context.environment, kElementDescriptionRequest, std::string_view(request, sizeof request),
                       std::span(reinterpret_cast<std::byte*>(description), sizeof description), nullptr);
    if (context.environment->returnCode != kRcOk) {
        ReportHostError(context, kElementDescriptionReadFailed);
        return;
    }
    const char* fieldName = description + 16;
    MapField field;
    const bool found = walk.secondFields.FindField(fieldName, field);
    const char* elementType = description + 66;
    std::int16_t elementLength;
    // Copied bytewise, since the length sits in a character buffer with no alignment promised for
    // a 16-bit number.
    std::memcpy(&elementLength, description + 70, 2);
    // The test of found must come first: the field's record is looked at only after a successful
    // lookup.
    const bool same = found && std::memcmp(field.record->type, elementType, 2) == 0 && field.length == elementLength;
    if (!same) {
        std::memcpy(context.fieldName, fieldName, sizeof context.fieldName);
        const std::string_view name = UpToBlank(fieldName, 16);
        SetGenStatus(context, found ? kSecondFieldDiffers : kSecondFieldUnknown,
                     {name.empty() ? std::string_view("UNKNOWN") : name,
                      UpToBlank(element.elementId, sizeof element.elementId),
                      UpToBlank(usage.segmentId, sizeof usage.segmentId),
                      UpToBlank(context.standardId, sizeof context.standardId),
                      UpToBlank(context.secondFormatName, sizeof context.secondFormatName)});
        return;
    }
    // With a field at position 10 and length 5 the end is 15; a next field at 20 gives a 'k'
    // record of 5, and one at 15 gives none. A field that lies before the end gives a negative
    // distance.
    if (match.matched && field.position != match.end)
        if (unsigned char* gap = EmitRecord(walk, 'k', 8, 0))
            PutInt32(gap, 4, field.position - match.end);
    match.matched = true;
    match.end = field.position + field.length;
    match.length = std::int16_t(field.length);
    // Keeps the part of the classification above its low byte. GenerateSegment writes it into the
    // separator that follows this element.
    match.typeClass = std::int16_t(ClassifyDataType(std::string_view(field.record->type, 2), 0, 0) >> 8);
}

} // namespace

std::string FourDigits(std::int32_t number) {
    char digits[8];
    // The remainder keeps the text to four digits and within the buffer: 7 gives "0007" and 12345
    // gives "2345".
    std::snprintf(digits, sizeof digits, "%04d", int(number % 10000));
    return digits;
}

std::string_view UpToBlank(const char* text, std::size_t width) {
    std::string_view view(text, width);
    // Without a blank or zero byte both searches give npos, and the view covers the full width.
    // The view points into the caller's buffer and must not outlive it.
    return view.substr(0, std::min(view.find(' '), view.find('\0')));
}

bool UsageMapped(const MapWalk& walk, const SegmentUsageRecord& usage) {
    const MapGenContext& context = walk.context;
    // Compliance checking treats every usage as mapped, and so does a send map with standardKindL,
    // even if the usage itself is marked otherwise.
    return usage.mapped == 'Y' || context.complianceChecking || (walk.Send() && context.standardKindL);
}

std::int32_t InternSegmentKey(MapWalk& walk, const SegmentUsageRecord& usage) {
    MapGenContext& context = walk.context;
    // A usage keeps the key it was given first, whatever the walk changes in it later (a key-break block
    // makes its first usage optional), and its description is read once.
    std::string identity(usage.standardKey, sizeof usage.standardKey);
    identity.append(usage.segmentId, sizeof usage.segmentId);
    identity.append(usage.keyCharacters, sizeof usage.keyCharacters);
    const auto known = walk.segmentKeys.find(identity);
    if (known != walk.segmentKeys.end()) {
        // InternLiteral is not called on this path, so the flag has to be set by hand;
        // InternSegmentKeys reads it to avoid counting the same key twice.
        context.literalWasInterned = true;
        return known->second;
    }
    std::string key(UpToBlank(usage.segmentId, sizeof usage.segmentId));
    // A segment id N1 with key characters starting AB gives "N1/AB", or "N1*AB" when the
    // requirement is 'F'. The id is cut at its first blank, but the key characters go in at full
    // width.
    key += usage.requirement == 'F' ? '*' : '/';
    key.append(usage.keyCharacters, sizeof usage.keyCharacters);
    // In this mode the key also names a structure of the second data format. The name comes from
    // the segment description and has to be known to secondFields, or the generation stops with a
    // status; it is appended after a colon.
    if (context.secondFormatMode == 2) {
        char description[66];
        char request[40];
        std::memset(request, ' ', sizeof request);
        std::memcpy(request, usage.standardKey, 8);
        std::memcpy(request + 16, usage.segmentId, 8);
        ReadDatabaseRecord(*context.environment, kSegmentDescriptionRequest, std::string_view(request, sizeof request),
                           std::span(reinterpret_cast<std::byte*>(description), sizeof description), nullptr);
        if (context.environment->returnCode != kRcOk) {
            ReportHostError(context, kSegmentDescriptionReadFailed);
            return -1;
        }
        const char* structure = description + 16;
        if (walk.secondFields.FindStructure(context, structure) < 0) {
            std::memcpy(context.structureName, structure, sizeof context.structureName);
            const std::string_view name = UpToBlank(structure, 16);
            SetGenStatus(context, kSecondStructureUnknown,
                         {name.empty() ? std::string_view("UNKNOWN") : name,
                          UpToBlank(usage.segmentId, sizeof usage.segmentId),
                          UpToBlank(context.standardId, sizeof context.standardId),
                          UpToBlank(context.secondFormatName, sizeof context.secondFormatName)});
            return -1;
        }
        key += ':';
        key += UpToBlank(structure, 16);
    }
    const std::int32_t offset = InternLiteral(context, std::int32_t(key.size()), key.data(), LiteralKind::Text);
    // A failed offset is not remembered, so a hit in segmentKeys gives a usable one.
    if (offset >= 0)
        walk.segmentKeys.emplace(identity, offset);
    return offset;
}

void GenerateSegment(MapWalk& walk, SegmentUsageRecord& usage, bool mapped) {
    MapGenContext& context = walk.context;
    const bool send = walk.Send();
    // A selected mandatory segment without a mapping ends the walk before anything is written for
    // it.
    if (usage.selected == 'Y' && usage.requirement == 'M' && !mapped) {
        SetGenStatus(context, kSegmentNotMapped, {UpToBlank(usage.segmentId, sizeof usage.segmentId)});
        return;
    }
    // On the send side an unmapped segment leaves no trace. On the receive side it still gets a
    // 'C' record, unless it is marked 'N' under standardKindL and is not mandatory.
    if ((!mapped && send) || (usage.mapped == 'N' && context.standardKindL && usage.requirement != 'M'))
        return;
    const std::int32_t keyOffset = InternSegmentKey(walk, usage);
    if (walk.Failed())
        return;
    std::int32_t count = 0;
    std::int32_t last = -1;
    auto* usages = reinterpret_cast<ElementUsageRecord*>(context.areas[kElementUsageArea]);
    if (mapped) {
        count = ReadElementUsages(walk, usage);
        if (count < 0)
            return;
        // The segment's own usages end at the one marked last; the usages of further mappings follow.
        for (std::int32_t k = 0; k < count; ++k)
            if (usages[k].lastMark == 'L') {
                count = k + 1;
                break;
            }
        // count stays the number of the segment's usages, while last is the index of the final one
        // to generate, or -1 if there is none. With eight usages of which 0 and 4 are mapped,
        // count is 8 and last is 4: the walk stops at 4, and the receive side turns 5 to 7 into a
        // trailing skip.
        for (std::int32_t k = 0; k < count; ++k)
            if (context.complianceChecking || usages[k].mapped == 'Y' || usages[k].rules == 'Y')
                last = k;
        // Moves the end of the segment forward to the last generated usage. The search that fills
        // byte 12 of the 'C' record takes the first 'L' it meets, so this mark has to be set
        // before it runs.
        if (send && context.secondFormatMode == 0 && last >= 0)
            usages[last].lastMark = 'L';
    }
    SegmentWalkState segment;
    segment.segmentId = usage.segmentId;
    segment.segmentMapping = usage.mappingNumber;
    const std::string_view id = UpToBlank(usage.segmentId, sizeof usage.segmentId);
    // On the receive side LS opens an explicit loop and LE closes it. Both put their loop record
    // in front of the segment's own 'C' record, and all of them join the same chain.
    if (mapped && !send && (id == "LS" || id == "LE")) {
        if (id == "LS") {
            unsigned char* start = EmitRecord(walk, 'D', 28, 0);
            if (start == nullptr || !PushOpenLoop(context, walk.lastRecord))
                return;
            Chain(walk, walk.lastRecord);
        } else {
            unsigned char* end = EmitRecord(walk, 'E', 16, 0);
            if (end == nullptr)
                return;
            Chain(walk, walk.lastRecord);
            // The 'D' record of the matching LS is patched with the offset just behind the 'E'
            // record, where the 'C' record of LE will start. A negative result means that no loop
            // was open, and nothing is patched.
            const std::int32_t start = PopOpenLoop(context);
            if (start >= 0)
                PutInt32(RecordAt(walk, start), 16, context.instructionEnd);
        }
    }
    std::uint16_t flags = 0;
    if (!mapped)
        flags = usage.repeatCount >= 2 ? kRepeatingSegmentUnmapped : kSegmentUnmapped;
    else if (!send)
        flags = kOneStructure;
    if (usage.requirement == 'M')
        flags |= kSegmentMandatory;
    unsigned char* record = EmitRecord(walk, 'C', 16, flags);
    if (record == nullptr)
        return;
    segment.segmentRecord = walk.lastRecord;
    Chain(walk, walk.lastRecord);
    PutInt32(record, 8, keyOffset);
    for (std::int32_t k = 0; k < count; ++k)
        if (usages[k].lastMark == 'L') {
            PutInt16(record, 12, usages[k].position);
            break;
        }
    // An unmapped segment consists of its 'C' record alone, which is therefore also its last one.
    if (!mapped) {
        AddFlags(RecordAt(walk, walk.lastRecord), kLastOfSegment);
        return;
    }
    // Such a segment has no elements to walk, so the end-of-segment separator follows the 'C'
    // record directly and carries the last-of-segment flag itself.
    if (send && context.standardKindL && count == 0) {
        if (unsigned char* end = EmitRecord(walk, 'S', 6, kLastOfSegment))
            PutInt16(end, 4, kEndOfSegment);
        return;
    }
    segment.elements = std::span<const ElementUsageRecord>(usages, std::size_t(last + 1));
    SkipCounter skips;
    SecondFormatMatch secondMatch;
    // Both ordinals count from 0 and are raised before use. A whole element, a composite header,
    // two components and a whole element get the whole ordinals 0, 1, 1, 1, 2 and the component
    // ordinals -1, -1, 0, 1, -1.
    std::int32_t wholeOrdinal = -1;
    std::int32_t componentOrdinal = -1;
    bool compositeMandatory = false;
    bool componentsWritten = false;
    // Set by a composite header, so that the next usage can enter the composite although
    // insideComposite is still false.
    bool firstComponent = false;
    walk.insideComposite = false;
    const auto closeComposite = [&] {
        // Cleared before the 'B' record is written, or EmitRecord would mark that record as lying
        // inside the composite it closes. A composite whose components wrote nothing gets no 'B'
        // record.
        walk.insideComposite = false;
        if (componentsWritten)
            EmitRecord(walk, 'B', 4, compositeMandatory ? kMandatoryComposite : 0);
        componentsWritten = false;
    };
    for (std::int32_t k = 0; k <= last && !walk.Failed(); ++k) {
        ElementUsageRecord& element = usages[k];
        std::memcpy(context.elementId, element.elementId, sizeof context.elementId);
        const bool component = IsComponent(element) && (walk.insideComposite || firstComponent);
        // A whole element or another header ends the composite in hand. This comes before the new
        // element's separator or skip, so the 'B' record directly follows the composite's own
        // records.
        if (!component && (walk.insideComposite || firstComponent)) {
            firstComponent = false;
            closeComposite();
        }
        if (component) {
            ++componentOrdinal;
            walk.insideComposite = true;
        } else {
            ++wholeOrdinal;
            componentOrdinal = -1;
        }
        if (send) {
            // The separator before a composite's first component is the composite's own.
            const bool firstOfComposite = component && componentOrdinal == 0;
            // On the send side separators are written for unmapped elements too, up to the last
            // generated one, so that later elements keep their place. A whole element, a composite
            // header and two components get the kinds 3, 1, none and 2.
            if (!firstOfComposite) {
                const int kind =
                    component ? kComponentSeparator : (wholeOrdinal == 0 ? kFirstElement : kElementSeparator);
                // With a second data format the separator tells what the element before it was.
                const bool afterMatched = context.secondFormatMode == 2 && secondMatch.matched;
                if (unsigned char* separator = EmitRecord(walk, 'S', afterMatched ? 10 : 6, 0)) {
                    PutInt16(separator, 4, kind);
                    if (afterMatched) {
                        PutInt16(separator, 6, secondMatch.length);
                        PutInt16(separator, 8, secondMatch.typeClass);
                    }
                }
            }
            // A composite header is left out because its components are matched one by one.
            if (context.secondFormatMode == 2 && !IsCompositeHeader(element)) {
                MatchSecondFormatElement(walk, element, usage, secondMatch);
                if (walk.Failed())
                    return;
            }
        }
        if (IsCompositeHeader(element)) {
            // Kept for the 'B' record, which is written when the header is no longer the usage in
            // hand.
            compositeMandatory = element.requirement == 'M';
            firstComponent = true;
            continue;
        }
        // Nothing is counted here for the receive side: SkipCounter sees the gap in the ordinals
        // when the next element is generated.
        if (element.mapped != 'Y' && element.rules != 'Y' && !context.complianceChecking)
            continue;
        if (!send)
            skips.Before(walk, wholeOrdinal, component ? componentOrdinal : -1);
        segment.component = component;
        // Comparing the end of the instructions before and after shows whether the mapping wrote
        // anything, which decides if the composite gets its 'B' record.
        const std::int32_t before = context.instructionEnd;
        GenerateElementMappings(walk, segment, element);
        if (component && context.instructionEnd != before)
            componentsWritten = true;
    }
    if (walk.Failed())
        return;
    // A composite at the end of the segment has no following element to close it.
    if (walk.insideComposite || firstComponent)
        closeComposite();
    if (!send) {
        std::int32_t after = 0;
        // Components are left out, as they belong to a whole element that is counted already.
        // Usages after last that are two whole elements and three components give a skip of 2.
        for (std::int32_t k = last + 1; k < count; ++k)
            after += IsComponent(usages[k]) ? 0 : 1;
        skips.Emit(walk, kSkipElements, after);
    }
    EmitRelationList(walk, usages, count, last);
    if (send)
        if (unsigned char* end = EmitRecord(walk, 'S', 6, 0))
            PutInt16(end, 4, kEndOfSegment);
    // The flag goes to whichever record came last: the end separator on the send side; on the
    // receive side a skip, a relation list, a mapping record or the 'C' record itself.
    if (!walk.Failed())
        AddFlags(RecordAt(walk, walk.lastRecord), kLastOfSegment);
}

unsigned char* EmitRecord(MapWalk& walk, char type, std::uint8_t length, std::uint16_t flags) {
    MapGenContext& context = walk.context;
    // Taken before EmitInstruction moves the end, so that it is the offset of the new record. If
    // no record could be made, lastRecord and elementStarted keep their values.
    const std::int32_t offset = context.instructionEnd;
    unsigned char* record = EmitInstruction(context, type, length);
    if (record == nullptr)
        return nullptr;
    AddFlags(record, std::uint16_t(flags | (walk.insideComposite ? kInsideComposite : 0) |
                                   (walk.elementStarted ? kFirstAfterElementStarted : 0)));
    // The mark is used up by the first record written after it was set; later records of the
    // element do not carry it.
    walk.elementStarted = false;
    walk.lastRecord = offset;
    return record;
}

void PutInt16(unsigned char* record, std::size_t offset, std::int32_t value) {
    // Narrowed without a check, so the caller answers for the range. The value is stored in the
    // byte order of the machine that runs the generator, at any alignment.
    const auto narrow = std::int16_t(value);
    std::memcpy(record + offset, &narrow, 2);
}

void PutInt32(unsigned char* record, std::size_t offset, std::int32_t value) {
    std::memcpy(record + offset, &value, 4);
}

void AddFlags(unsigned char* record, std::uint16_t flags) {
    std::uint16_t current;
    std::memcpy(&current, record + 2, 2);
    // Bits are added and none cleared, so a record can be flagged as last of its segment long
    // after its other flags were set.
    current |= flags;
    std::memcpy(record + 2, &current, 2);
}

unsigned char* RecordAt(MapWalk& walk, std::int32_t offset) {
    return walk.context.areas[kInstructionArea] + offset;
}

std::string MapRequestKey(const MapWalk& walk, const char* segmentId, std::int32_t mappingNumber,
                          std::int32_t elementSequence) {
    // Works on a copy, so the walk's own key stays as it was for the next request. segmentId must
    // point to eight readable characters; they are copied without regard to blanks or zero bytes.
    std::string key = walk.mapKey;
    std::memcpy(key.data() + 32, segmentId, 8);
    std::memcpy(key.data() + kMapKeyMappingNumber, &mappingNumber, 4);
    std::memcpy(key.data() + kMapKeyMappingNumber + 4, &elementSequence, 4);
    return key;
}

void ResolveApplicationControlFields(MapWalk& walk, const char* mapHeader) {
    MapGenContext& context = walk.context;
    constexpr std::size_t kFirstEntry = 96;
    constexpr std::size_t kEntryLength = 18;
    // Summed wider than the 16-bit lengths it adds up, so that a position past its field is seen, not
    // wrapped into another one.
    std::int32_t position = 0;
    for (int k = 0; k < 8 && !walk.Failed(); ++k) {
        // An entry is a 16-character name followed by a 16-bit length. Entry 2, for example,
        // starts at 96 + 36 = 132. The first blank name ends the list before its eight entries are
        // used up.
        const char* entry = mapHeader + kFirstEntry + kEntryLength * std::size_t(k);
        if (IsBlank(entry, 16))
            break;
        std::int16_t length;
        std::memcpy(&length, entry + 16, 2);
        ApplicationControlField& field = walk.applicationControl[std::size_t(walk.applicationControlCount++)];
        std::memcpy(field.name, entry, sizeof field.name);
        field.length = length;
        if (!PutHostNumber(field.position, position, [&] {
                return HostNumberPlace{
                    GetObjectDisplayName(kApplicationControlKind),
                    std::string(context.mapName, TrimmedLengthZ(context.mapName, sizeof context.mapName)) +
                        " " + std::string(entry, TrimmedLengthZ(entry, 16)),
                    "position"};
            })) {
            context.status = kMapGenNumberTooWide;
            break;
        }
        if (entry[0] == '&') {
            // Clearing this bit turns a small ASCII letter into its capital, so 'l' and 'L' are
            // taken alike. A name with '&' and another letter gets no record and no field lookup,
            // but its length still moves the position.
            const char kind = char(entry[1] & ~0x20);
            if (kind == 'L' || kind == 'V') {
                std::string_view text(entry + 5, 11);
                // For an all-blank text find_last_not_of gives npos, and adding one wraps to 0,
                // which leaves an empty literal.
                text = text.substr(0, text.find_last_not_of(' ') + 1);
                const std::int32_t offset =
                    InternLiteral(context, std::int32_t(text.size()), text.data(), LiteralKind::Text);
                if (unsigned char* record =
                        EmitRecord(walk, 'x', 12, kind == 'L' ? kApplicationLiteral : kApplicationVariable)) {
                    PutInt32(record, 4, offset);
                    PutInt16(record, 8, field.position);
                    PutInt16(record, 10, length);
                }
            }
        } else {
            MapField found;
            // The lookup serves as a check that the name exists in the map's fields; what it finds
            // is not used further.
            if (!walk.fields.FindField(entry, found)) {
                std::memcpy(context.fieldName, entry, sizeof context.fieldName);
                SetGenStatus(context, kApplicationControlFieldUnknown, {UpToBlank(entry, 16)});
            }
        }
        // Each entry that gets this far takes up its length, whatever its kind: lengths 10, 5 and
        // 8 give the positions 0, 10 and 15.
        position += length;
    }
    context.usesApplicationControl = true;
}

void InternSegmentKeys(MapWalk& walk, const SegmentUsageRecord* usages, std::int32_t count) {
    for (std::int32_t k = 0; k < count && !walk.Failed(); ++k) {
        InternSegmentKey(walk, usages[k]);
        // Counts distinct keys, not usages: two usages with the same key and a third with another
        // raise the count by 2. It relies on the flag left by the call just above, so nothing that
        // interns a literal may come between them.
        if (!walk.context.literalWasInterned)
            ++walk.context.segmentCount;
    }
}

void GenerateSegments(MapWalk& walk, SegmentUsageRecord* usages, std::int32_t count) {
    MapGenContext& context = walk.context;
    for (std::int32_t k = 0; k < count && !walk.Failed(); ++k) {
        SegmentUsageRecord& usage = usages[k];
        std::memcpy(context.segmentId, usage.segmentId, sizeof context.segmentId);
        // Such a loop id is treated as no loop. It is blanked in the usage itself, so code that
        // reads the usage later sees the same.
        if (usage.loopId[0] == '&' && usage.loopId[1] == '0')
            std::memset(usage.loopId, ' ', sizeof usage.loopId);
        const bool loop = !IsBlank(usage.loopId, sizeof usage.loopId);
        if (!loop && usage.repeatCount <= 1) {
            GenerateSegment(walk, usage, UsageMapped(walk, usage));
            continue;
        }
        // At least one member is assumed, or the index would step back and the walk would not move
        // on. A repeating segment without a loop id forms a group of one, which the last argument
        // of GenerateLoopGroup tells apart.
        const std::int32_t members = loop ? std::max<std::int32_t>(CountLoopMembers(&usage, count - k), 1) : 1;
        GenerateLoopGroup(walk, &usage, members, !loop);
        // The loop's own increment adds the missing one: a group of 3 at index 2 moves k to 4, and
        // the walk goes on at 5.
        k += members - 1;
    }
}

} // namespace csgen
