/*
 * Reads a map's segment usages and their qualifications from the database and brings them into the
 * form a walk needs. ReadSegmentUsageList merges the usages, each followed by its continuation
 * chain, into the standard's segment list. The loop helpers measure how far a loop reaches in such
 * a list and blank or restore its loop ids in place. ReadQualifications follows the links of one
 * usage and builds an entry for each mapping, plus a separate list of entry numbers that gives
 * their order. Database failures travel in the environment's return code, which is tested after
 * each read.
 */
#include "compile/generator/SegmentUsageList.h"

#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/ServiceWrappers.h"
#include "compile/generator/TextFormat.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace csgen {
namespace {

constexpr int kOneSegmentUsage = 4;
constexpr int kSegmentUsages = 5;
constexpr std::int32_t kReasonNoArea = 32;
constexpr char kContinues = 'Y';
constexpr int kQualificationRecord = 9;
constexpr std::size_t kLoopIdWidth = sizeof(SegmentUsageRecord::loopId);
// Bytes 56-117 of the HL qualification record are an HL loop's qualifying values.
constexpr std::size_t kHlValuesOffset = 56;
constexpr std::size_t kRuleRecordLength = 200;

bool IsBlank(const char* text, std::size_t width) {
    return std::all_of(text, text + width, [](char c) { return c == ' '; });
}

// The significant part of a hierarchical loop id: up to its last character other than "0", and at least
// one character past its leading zeros.
std::size_t SignificantLength(const char* id) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < kLoopIdWidth; ++k)
        if (id[k] != '0')
            last = k + 1;
    std::size_t leadingZeros = 0;
    while (leadingZeros < kLoopIdWidth && id[leadingZeros] == '0')
        ++leadingZeros;
    // The second operand matters only for an id of six zeros: there last is 0 and leadingZeros + 1
    // is 7, which the outer min cuts to 6, so the whole id is compared. With another character
    // present, last is already at least as large.
    return std::min(kLoopIdWidth, std::max(last, leadingZeros + 1));
}

// A short key is filled up with blanks and a long one cut, so the four bytes of the mapping
// number, stored in binary at 120 to 123, fall inside the 184 whatever the caller passes. A
// mapping number already in the key is overwritten.
std::string KeyFor(std::string_view key, std::int32_t mappingNumber) {
    std::string text(key.substr(0, std::min(key.size(), kMapKeyLength)));
    text.resize(kMapKeyLength, ' ');
    std::memcpy(text.data() + kMapKeyMappingNumber, &mappingNumber, sizeof mappingNumber);
    return text;
}

bool ReadUsage(ServiceEnvironment& environment, std::string_view key, std::int32_t mappingNumber,
               SegmentUsageRecord& usage) {
    ReadDatabaseRecord(environment, kOneSegmentUsage, KeyFor(key, mappingNumber),
                       std::span(reinterpret_cast<std::byte*>(&usage), sizeof usage), nullptr);
    return environment.returnCode == kRcOk;
}

// The loop id takes no part, so the same segment used in two loops compares equal; the merge tells
// such usages apart by their order alone.
bool SameSegmentKey(const SegmentUsageRecord& a, const SegmentUsageRecord& b) {
    return std::memcmp(a.segmentId, b.segmentId, sizeof a.segmentId) == 0 &&
           std::memcmp(a.keyCharacters, b.keyCharacters, sizeof a.keyCharacters) == 0;
}

// A usage read and the usages of its continuation chain.
struct ChainedUsage {
    SegmentUsageRecord usage;
    std::vector<SegmentUsageRecord> chain;
};

bool ReadChain(ServiceEnvironment& environment, std::string_view key, SegmentUsageRecord& scratch,
               ChainedUsage& read) {
    // A chain that came back to a usage already in it would never end.
    std::unordered_set<std::int32_t> seen;
    // The caller's scratch record carries the walk: each read replaces it, and its chainLink names
    // the next usage. It is left holding the last usage read.
    for (std::int32_t link = read.usage.chainLink; link != 0; link = scratch.chainLink) {
        // A repeated link ends the chain without an error: links 5, 9, 5 yield the usages 5 and 9.
        if (!seen.insert(link).second)
            break;
        if (!ReadUsage(environment, key, link, scratch))
            return false;
        read.chain.push_back(scratch);
    }
    return true;
}

// Sets the continuation mark afresh, whatever was stored: blank on the usage itself, 'Y' on its
// chain. The area must have room for one record plus the length of the chain.
void Place(SegmentUsageRecord* area, std::int32_t& placed, const ChainedUsage& read) {
    area[placed] = read.usage;
    area[placed++].continuation = ' ';
    for (const SegmentUsageRecord& chained : read.chain) {
        area[placed] = chained;
        area[placed++].continuation = kContinues;
    }
}

// Orders entry numbers by the entries they stand for. The numbers count from 1, so number 3 is the
// entry at byte 2 * 92 = 184. With flag 0, i is a position in the order list; otherwise it is
// already an entry number. A failed copy counts as equal.
std::int32_t CompareQualifyingValues(WorkBuf& order, void* context, std::int32_t i, std::int32_t j,
                                     int flag) {
    auto& entries = *static_cast<WorkBuf*>(context);
    std::int32_t first = i;
    if (flag == 0 && !WorkBufCopyRecord(order, &first, i))
        return 0;
    std::int32_t second = 0;
    if (!WorkBufCopyRecord(order, &second, j))
        return 0;
    char a[kQualifyingValuesLength];
    char b[kQualifyingValuesLength];
    if (!WorkBufCopy(entries, a, (first - 1) * std::int32_t(sizeof(QualificationEntry)), sizeof a) ||
        !WorkBufCopy(entries, b, (second - 1) * std::int32_t(sizeof(QualificationEntry)), sizeof b))
        return 0;
    return std::memcmp(a, b, sizeof a);
}

} // namespace

std::int32_t CountLoopMembers(const SegmentUsageRecord* first, std::int32_t count) {
    return count <= 0 ? 0 : CountLoopMembersOf(first->loopId, sizeof(SegmentUsageRecord), count);
}

std::int32_t CountLoopMembersOf(const char* firstLoopId, std::size_t stride, std::int32_t count) {
    if (count <= 0)
        return 0;
    const char* id = firstLoopId;
    const auto idOf = [&](std::int32_t k) { return firstLoopId + std::size_t(k) * stride; };
    std::int32_t members = 1;
    if (id[0] == '&') {
        // The second character is the nesting level. Deeper levels belong to the loop; a blank or
        // lower level ends it, and so does the same level with other text behind it. From
        // "&2AAAA", the ids "&3BBBB" and "&2AAAA" are still counted and "&2CCCC" ends the loop,
        // giving 3.
        const char level = id[1];
        for (; members < count; ++members) {
            const char* other = idOf(members);
            if (other[1] == ' ' || other[1] < level ||
                (other[1] == level && std::memcmp(other + 2, id + 2, 4) != 0))
                break;
        }
        return members;
    }
    // Trailing zeros are left out so that inner loops match as a prefix: "010200" is compared on
    // "0102", which takes in "010210" and stops at "010300".
    const std::size_t significant = SignificantLength(id);
    while (members < count && std::memcmp(idOf(members), id, significant) == 0)
        ++members;
    return members;
}

// With reset, only the first usage loses its loop id and its repeat count becomes 1. Without it,
// each usage with the first one's id is blanked, the first included, and ids of inner loops stay.
void BlankRepeatedLoopIds(SegmentUsageRecord* usages, std::int32_t count, int reset) {
    if (count <= 0)
        return;
    if (reset) {
        std::memset(usages[0].loopId, ' ', kLoopIdWidth);
        usages[0].repeatCount = 1;
        return;
    }
    // The id is copied because the first pass of the loop blanks the record it comes from.
    char id[kLoopIdWidth];
    std::memcpy(id, usages[0].loopId, kLoopIdWidth);
    for (std::int32_t k = 0; k < count; ++k)
        if (std::memcmp(usages[k].loopId, id, kLoopIdWidth) == 0)
            std::memset(usages[k].loopId, ' ', kLoopIdWidth);
}

// Puts back an id that BlankRepeatedLoopIds removed, but also gives it to usages that were blank
// before. A short id is padded with blanks, a long one cut to six characters.
void FillBlankLoopIds(SegmentUsageRecord* usages, std::int32_t count, std::string_view loopId) {
    char id[kLoopIdWidth];
    std::memset(id, ' ', kLoopIdWidth);
    std::memcpy(id, loopId.data(), std::min(loopId.size(), kLoopIdWidth));
    for (std::int32_t k = 0; k < count; ++k)
        if (IsBlank(usages[k].loopId, kLoopIdWidth))
            std::memcpy(usages[k].loopId, id, kLoopIdWidth);
}

// Counts up to and including the usage with the given mapping sequence; if none has it, the counts
// are those at the end of the list. Either result pointer may be null. The caller's records can
// change on the way.
void CountElementPosition(ElementUsageRecord* usages, std::int32_t count, std::int32_t mappingSequence,
                          std::int32_t* elementPosition, std::int32_t* componentPosition) {
    std::int32_t element = 0;
    std::int32_t component = 0;
    bool afterHeader = false;
    for (std::int32_t k = 0; k < count; ++k) {
        ElementUsageRecord& usage = usages[k];
        if (std::memcmp(usage.elementType, "CD", 2) == 0) {
            afterHeader = true;
        } else {
            // The first usage after a composite header stands for the composite as an element, so
            // its component marks are cleared in the record. A plain element, a header and three
            // components give element 1, nothing for the header, then element 2 with component
            // positions 0, 1 and 2.
            if (afterHeader) {
                usage.compositeMark = ' ';
                usage.positionMark = 0;
                afterHeader = false;
            }
            if (usage.compositeMark != 'S' && usage.positionMark != -1) {
                ++element;
                component = 0;
            } else {
                ++component;
            }
        }
        if (usage.mappingSequence == mappingSequence)
            break;
    }
    if (elementPosition)
        *elementPosition = element;
    if (componentPosition)
        *componentPosition = component;
}

// Returns the number of entries built, or -1 when the first read fails. A read failing later ends
// the walk but keeps what was built: if the third fails, the result is 2.
std::int32_t ReadQualifications(ServiceEnvironment& environment, const SegmentUsageRecord& usage,
                                std::string_view key, int repeatingSegment, WorkBuf& entries,
                                WorkBuf& order) {
    const auto letterOf = [repeatingSegment](const SegmentUsageRecord& u) {
        return repeatingSegment ? u.segmentQualifier : u.loopQualifier;
    };
    const auto valueOf = [repeatingSegment](const SegmentUsageRecord& u) {
        return repeatingSegment ? u.segmentValue : u.loopValue;
    };
    const auto linkOf = [repeatingSegment](const SegmentUsageRecord& u) {
        return repeatingSegment ? u.segmentQualificationLink : u.loopQualificationLink;
    };
    SegmentUsageRecord current = usage;
    bool hierarchical = false;
    if (!repeatingSegment) {
        hierarchical = letterOf(usage) == 'H';
        // An unselected usage may not carry the 'H' itself, so the first linked usage is looked at
        // too. If that one has it, the walk starts there and the given usage gets no entry.
        if (!hierarchical && usage.selected != 'Y' && linkOf(usage) != 0) {
            SegmentUsageRecord linked;
            if (!ReadUsage(environment, key, linkOf(usage), linked))
                return -1;
            if (letterOf(linked) == 'H') {
                hierarchical = true;
                current = linked;
            }
        }
    }
    std::int32_t count = 0;
    int runningPosition = 2;
    for (std::int32_t mapping = current.mappingNumber;;) {
        // The first usage is already in hand, so reading starts with the second.
        if (count > 0 && !ReadUsage(environment, key, mapping, current))
            break;
        QualificationEntry entry;
        // The values are character data and start blank; the mapping number and the bytes after
        // the values start as zeros.
        std::memset(&entry, ' ', kQualifyingValuesLength);
        std::memset(reinterpret_cast<char*>(&entry) + kQualifyingValuesLength, 0,
                    sizeof entry - kQualifyingValuesLength);
        if (hierarchical) {
            char rule[kRuleRecordLength];
            ReadDatabaseRecord(environment, kQualificationRecord, KeyFor(key, mapping),
                               std::span(reinterpret_cast<std::byte*>(rule), sizeof rule), nullptr);
            if (environment.returnCode != kRcOk)
                break;
            std::memcpy(&entry, rule + kHlValuesOffset, kQualifyingValuesLength);
        } else {
            std::memcpy(entry.firstPosition, "00001", 5);
            std::memcpy(entry.elementId, "BB", 2);
            if (letterOf(current) == 'M') {
                std::memcpy(entry.secondPosition, "00001", 5);
                std::memcpy(entry.structureName, valueOf(current), sizeof entry.structureName);
            } else {
                // The number advances only here, so an 'M' entry between two others does not use
                // one up: those two get 2 and 3.
                ToZonedDigits(runningPosition++, entry.secondPosition, sizeof entry.secondPosition);
                std::memcpy(entry.occurrence, "AA", 2);
            }
        }
        entry.mappingNumber = mapping;
        const std::int32_t number = count + 1;
        if (WorkBufPut(entries, &entry, entries.used, sizeof entry) != 0 ||
            WorkBufPutRecord(order, &number, number) != 0)
            break;
        // Raised only after both writes succeed, so an entry without its order number is not
        // counted.
        count = number;
        mapping = linkOf(current);
        if (mapping == 0)
            break;
    }
    // Only the order list is sorted. The entries stay as read, so sorted access has to go through
    // the numbers.
    if (hierarchical && count > 1)
        WorkBufSortRecords(order, &entries, count, CompareQualifyingValues);
    return count == 0 && environment.returnCode != kRcOk ? -1 : count;
}

// Returns null when a read or the allocation fails, with count and size left unset. On success
// count is the records placed, while size is the bytes allocated and can cover more than that.
SegmentUsageRecord* ReadSegmentUsageList(SegmentUsageRecord& scratch, ServiceEnvironment& environment,
                                         std::string_view key, const SegmentUsageRecord* standard,
                                         std::int32_t standardCount, std::int32_t* count,
                                         std::int32_t* size) {
    WorkBuf answers{};
    if (WorkBufInit(environment, answers, 0, ' ', '\0', 4096) != kRcOk)
        return nullptr;
    std::int32_t readCount = 0;
    ReadDatabaseRecordList(environment, kSegmentUsages, KeyFor(key, 0), answers, &readCount);
    std::vector<ChainedUsage> read;
    bool readAll = environment.returnCode == kRcOk;
    for (std::int32_t k = 0; readAll && k < readCount; ++k) {
        ChainedUsage& usage = read.emplace_back();
        readAll = WorkBufCopy(answers, &usage.usage, k * std::int32_t(sizeof(SegmentUsageRecord)),
                              sizeof(SegmentUsageRecord)) != nullptr &&
                  ReadChain(environment, key, scratch, usage);
    }
    // Freed before the result is tested, so the failure return does not leak the buffer.
    WorkBufFree(answers);
    if (!readAll)
        return nullptr;
    std::int32_t chained = 0;
    for (const ChainedUsage& usage : read)
        chained += std::int32_t(usage.chain.size());
    const std::span<const SegmentUsageRecord> entries(standard, standard ? std::size_t(standardCount) : 0);
    // With five standard entries, one of them a continuation, and two usages read, one with a
    // single chained usage, the room is 4 + 2 + 1 = 7 records.
    const std::int32_t entriesOwn =
        std::int32_t(std::count_if(entries.begin(), entries.end(), [](const SegmentUsageRecord& entry) {
            return entry.continuation != kContinues;
        }));
    // Room for every standard entry that is not a continuation as well as every usage read, so that a
    // usage whose entry the standard lacks still has its place.
    const std::int32_t capacity = (standard ? entriesOwn : 0) + readCount + chained;
    void* slots[1] = {};
    // An empty list still asks for one record, so the request is never for zero bytes.
    const std::int32_t sizes[2] = {
        std::max<std::int32_t>(capacity, 1) * std::int32_t(sizeof(SegmentUsageRecord)), 0};
    if (AllocWorkAreas(environment, 0, 0, slots, sizes) != kRcOk) {
        environment.reasonCode = kReasonNoArea;
        return nullptr;
    }
    auto* area = static_cast<SegmentUsageRecord*>(slots[0]);
    std::int32_t placed = 0;
    std::size_t next = 0;
    for (const SegmentUsageRecord& entry : entries) {
        // A single pass over both lists: next moves only on a match, so usages are merged in place
        // only while they come in the standard's order. A continuation entry without a match is
        // dropped, since chains are placed with their usage.
        if (next < read.size() && SameSegmentKey(entry, read[next].usage)) {
            Place(area, placed, read[next++]);
        } else if (entry.continuation != kContinues) {
            // The caller's standard list stays unchanged; the copy's links are cleared so that no
            // chain is followed from an entry without a mapping.
            SegmentUsageRecord copy = entry;
            copy.loopQualificationLink = 0;
            copy.segmentQualificationLink = 0;
            copy.chainLink = 0;
            copy.selected = 'N';
            copy.mapped = 'N';
            area[placed++] = copy;
        }
    }
    // Takes the usages that found no entry, and the whole list when no standard is given.
    for (; next < read.size(); ++next)
        Place(area, placed, read[next]);
    *count = placed;
    *size = sizes[0];
    return area;
}

} // namespace csgen
