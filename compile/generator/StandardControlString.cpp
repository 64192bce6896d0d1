/*
 * Reads a transaction's segment usages, turns them into a segment table linked by byte offsets and
 * an element table, and stores both behind a 64-byte header. Run sets the order: BuildSegments
 * walks the usages, recursing for loops, and calls ListElements, which has AddElement append the
 * elements and their components. The reads share m_key, whose segment and element parts are
 * overwritten as the walk goes down. The tables stay in native form until the walk is done,
 * because ConvertTables changes them in place just before Write. A failure leaves its number in
 * m_status, which is what the caller gets.
 */
#include "compile/generator/StandardControlString.h"

#include "compile/generator/ControlStringAppend.h"
#include "compile/generator/DataTypeClass.h"
#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/HostConversion.h"
#include "compile/generator/HostErrorReport.h"
#include "compile/generator/SegmentUsageList.h"
#include "compile/generator/TextFormat.h"
#include "compile/standard/StandardHostRecords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace csgen {
namespace {

// The requests share one 40-byte key and differ in how far it must be filled: standard and
// transaction for 21, 22 and 28, also the segment for 26, also the element for 12 and 27.
constexpr int kStandardRequest = 21;
constexpr int kTransactionRequest = 22;
constexpr int kSegmentUsagesRequest = 28;
constexpr int kElementUsagesRequest = 26;
constexpr int kComponentUsagesRequest = 27;
constexpr int kDefinitionRequest = 12;
constexpr std::size_t kUsageAreaLength = 3960;
constexpr std::size_t kSegmentUsageAreaLength = 17600;
constexpr std::int32_t kHeaderLength = 64;
constexpr std::size_t kLoopIdWidth = 6;
// The element position of the segment whose class byte the host reads as 12.
constexpr std::string_view kBinSegment = "BIN     ";
constexpr std::int32_t kBinPosition = 2;
constexpr std::size_t kClassByte = 56;

#pragma pack(push, 1)
// One 40-byte row of the stored segment table. next and afterLoop are byte offsets from the start
// of that table, so the fourth row is at 120.
struct SegmentEntry {
    char segment[8];
    char letter;
    char unused[3];
    std::int32_t position;
    char loopId[kLoopIdWidth];
    char unused2[2];
    std::int32_t loopStart;
    std::int32_t maximumUse;
    std::int32_t next;
    // Set in the first row of a loop: the offset just past the loop's rows, nested loops included.
    // Other rows keep 0.
    std::int32_t afterLoop;
};
// One 72-byte row of the element table. The parts of a composite follow it, repeat its position
// and carry their own number in component, which is 0 for the composite itself.
struct ElementEntry {
    char segment[8];
    std::int32_t position;
    std::int32_t component;
    char requirement;
    char name[16];
    char mark;
    char unused[2];
    std::int32_t relations[5];
    std::int16_t typeClass;
    char unused2[2];
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t maximumUse;
};
#pragma pack(pop)
static_assert(sizeof(SegmentEntry) == 40 && offsetof(SegmentEntry, loopId) == 16 &&
              offsetof(SegmentEntry, loopStart) == 24 && offsetof(SegmentEntry, next) == 32);
static_assert(sizeof(ElementEntry) == 72 && offsetof(ElementEntry, name) == 17 &&
              offsetof(ElementEntry, relations) == 36 && offsetof(ElementEntry, typeClass) == kClassByte &&
              offsetof(ElementEntry, maximumUse) == 68);

// Classes of the host's standard string: 1 "A ", 2 AN, 3 N?, 4 R?, 5 DT, 6 TM; any other 2.
constexpr std::string_view kStandardClassList = "A ANN?R?DTTM";

// Packs the class in the high byte and the digit of the type code in the low one. "N2", when its
// alias group is "N?", matches the third pair and gives 3 * 256 + 2 = 770.
std::int16_t StandardTypeClass(const char (&code)[2]) {
    const std::string_view type(code, 2);
    // "CH" skips the alias lookup, matches no pair and so keeps class 2.
    const std::string_view group = type == "CH" ? type : TypeAliasGroup(type);
    int typeClass = 2;
    for (std::size_t i = 0; i + 1 < kStandardClassList.size(); i += 2)
        if (kStandardClassList.substr(i, 2) == group)
            typeClass = int(i / 2) + 1;
    const int decimals = code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0;
    return std::int16_t(typeClass * 256 + decimals);
}

std::string Trimmed(const char* field, std::size_t width) {
    return std::string(field, TrimmedLengthZ(field, width));
}

bool IsBlank(const char* field, std::size_t width) {
    return std::all_of(field, field + width, [](char c) { return c == ' '; });
}

class StandardGenerator {
public:
    // The ids keep their padding in the key, where fields have fixed places, but are trimmed in
    // m_name: padded "ABC" and "850" become "ABC850".
    StandardGenerator(ServiceEnvironment& environment, const StandardControlBlock& control)
        : m_environment(environment), m_convert(SelectHostConversions(Trimmed(control.platform, 12))) {
        std::memcpy(m_standardId, control.standardId, 8);
        std::memcpy(m_transactionId, control.transactionId, 8);
        m_name = Trimmed(control.standardId, 8) + Trimmed(control.transactionId, 8);
        std::memset(m_key, ' ', sizeof m_key);
        std::memcpy(m_key, m_standardId, 8);
        std::memcpy(m_key + 8, m_transactionId, 8);
    }

    int Run();

private:
    // Sends the key as it stands, so the caller sets the segment or element part first. A record
    // that is not found counts as a failure here.
    bool Read(int request, std::span<std::byte> records, std::int32_t* count) {
        ReadDatabaseRecord(m_environment, request, std::string_view(m_key, sizeof m_key), records, count);
        return m_environment.returnCode == kRcOk;
    }
    int Report(int status, const char* third);
    bool BuildSegments(std::size_t begin, std::size_t end, const char (&currentLoop)[kLoopIdWidth]);
    bool ListElements(const char (&segment)[8]);
    bool AddElement(const char (&segment)[8], const stdrec::MemberUsageRecord& usage, std::int32_t position,
                    std::int32_t component);
    void ConvertTables();
    bool Write(const stdrec::StandardRecord& standard, const stdrec::TransactionRecord& transaction);

    ServiceEnvironment& m_environment;
    HostConversions m_convert;
    char m_standardId[8];
    char m_transactionId[8];
    std::string m_name;
    // Blank-padded fields of eight bytes: standard at 0, transaction at 8, segment at 16, element
    // at 24. The last eight stay blank.
    char m_key[40];
    int m_status = 0;
    std::string m_segment;
    // The element looked up last, a component included, so that ListElements can name it when
    // AddElement fails.
    std::string m_element;
    std::vector<stdrec::SegmentUsageRecord> m_usages;
    std::vector<SegmentEntry> m_segments;
    std::vector<ElementEntry> m_elements;
    std::unordered_set<std::string> m_listed;
};

// Status 32 becomes "CS0032", which with its terminator fills the seven bytes. A later report
// replaces m_status: a failed delete followed by a failed store ends as 10.
int StandardGenerator::Report(int status, const char* third) {
    char id[7];
    std::snprintf(id, sizeof id, "CS%04d", status);
    const std::string values[] = {m_name, Trimmed(m_standardId, 8), third};
    ReportHostErrorValues(m_environment, id, values);
    m_status = status;
    return status;
}

// Adds the row of one usage and, for a composite, calls itself for the parts. A composite at
// position 3 with parts 1 and 2 yields position and component (3,0), (3,1), (3,2). On false,
// ListElements does the reporting.
bool StandardGenerator::AddElement(const char (&segment)[8], const stdrec::MemberUsageRecord& usage,
                                   std::int32_t position, std::int32_t component) {
    std::memcpy(m_key + 24, usage.element, 8);
    m_element = Trimmed(usage.element, 8);
    stdrec::ElementRecord definition;
    if (!Read(kDefinitionRequest, std::span(reinterpret_cast<std::byte*>(&definition), sizeof definition),
              nullptr))
        return false;
    ElementEntry entry{};
    std::memcpy(entry.segment, segment, 8);
    entry.position = position;
    entry.component = component;
    entry.requirement = usage.requirement;
    // The definition's name field: the 16 bytes from its offset 72.
    std::memcpy(entry.name, reinterpret_cast<const char*>(&definition) + 72, sizeof entry.name);
    entry.mark = usage.relationCode;
    for (int i = 0; i < 5; ++i)
        entry.relations[i] = usage.relatedPositions[i];
    entry.typeClass = StandardTypeClass(definition.dataType);
    entry.minimum = definition.minimumLength;
    entry.maximum = definition.maximumLength;
    entry.maximumUse = usage.maximumUse;
    m_elements.push_back(entry);
    // Parts are looked up for a type CD element whose id starts with C or S. A nonzero component
    // number stops the recursion at the parts.
    if (component != 0 || std::memcmp(definition.dataType, "CD", 2) != 0 ||
        (definition.element[0] != 'C' && definition.element[0] != 'S'))
        return true;
    // Local to this call, so the recursive calls can overwrite the element part of the key while
    // the loop still reads the parts.
    std::vector<stdrec::MemberUsageRecord> components(kUsageAreaLength / sizeof(stdrec::MemberUsageRecord));
    std::int32_t count = 0;
    std::memcpy(m_key + 24, definition.element, 8);
    ReadDatabaseRecord(m_environment, kComponentUsagesRequest, std::string_view(m_key, sizeof m_key),
                       std::as_writable_bytes(std::span(components)), &count);
    // A composite without recorded parts is accepted. The codes are cleared so that this is not
    // left in the shared environment as an error.
    if (m_environment.returnCode == kRcRecordError && m_environment.reasonCode == kReasonNotFound) {
        m_environment.returnCode = kRcOk;
        m_environment.reasonCode = 0;
        return true;
    }
    if (m_environment.returnCode != kRcOk)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        const stdrec::MemberUsageRecord& componentUsage = components[std::size_t(i)];
        if (!AddElement(segment, componentUsage, position, componentUsage.position))
            return false;
    }
    return true;
}

// Each segment's elements appear once, however often the transaction uses it.
bool StandardGenerator::ListElements(const char (&segment)[8]) {
    // A failed read ends the run, so noting the id before the read loses nothing.
    if (!m_listed.insert(std::string(segment, 8)).second)
        return true;
    m_segment = Trimmed(segment, 8);
    std::memcpy(m_key + 16, segment, 8);
    std::vector<stdrec::MemberUsageRecord> usages(kUsageAreaLength / sizeof(stdrec::MemberUsageRecord));
    std::int32_t count = 0;
    if (!Read(kElementUsagesRequest, std::as_writable_bytes(std::span(usages)), &count)) {
        Report(kStdSegmentUnreadable, m_segment.c_str());
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const stdrec::MemberUsageRecord& usage = usages[std::size_t(i)];
        if (!AddElement(segment, usage, usage.position, 0)) {
            Report(kStdElementUnreadable, m_element.c_str());
            return false;
        }
    }
    return true;
}

// Appends the rows of one loop level and links them. With A before a loop of B and C, and D after
// it, the rows lie at 0, 40, 80 and 120: A's next is 40, B's next is 80 and its afterLoop 120,
// while C and D end their levels with 0. currentLoop is the loop id given to rows added directly
// at this level.
bool StandardGenerator::BuildSegments(std::size_t begin, std::size_t end,
                                      const char (&currentLoop)[kLoopIdWidth]) {
    std::size_t lastItem = m_segments.size();
    for (std::size_t i = begin; i < end;) {
        stdrec::SegmentUsageRecord& usage = m_usages[i];
        if (std::memcmp(usage.loopKey, "&0", 2) == 0)
            std::memset(usage.loopKey, ' ', kLoopIdWidth);
        // A loop opens at a usage that has both a loop key and a repeat count; with a repeat of 0
        // the usage becomes a plain row.
        if (!IsBlank(usage.loopKey, kLoopIdWidth) && usage.loopRepeat != 0) {
            const std::size_t members = std::size_t(
                CountLoopMembersOf(usage.loopKey, sizeof(stdrec::SegmentUsageRecord), std::int32_t(end - i)));
            char loop[kLoopIdWidth];
            // Copied first, because the blanking below also clears usage.loopKey itself.
            std::memcpy(loop, usage.loopKey, kLoopIdWidth);
            // The recursion starts at this same usage. With its key still set it would open the
            // same loop again without end.
            for (std::size_t k = i; k < end; ++k)
                if (std::memcmp(m_usages[k].loopKey, loop, kLoopIdWidth) == 0)
                    std::memset(m_usages[k].loopKey, ' ', kLoopIdWidth);
            // Rows are remembered by index, since appending can move the vector's storage.
            const std::size_t first = m_segments.size();
            if (!BuildSegments(i, i + members, loop))
                return false;
            // For a loop that closes the table this equals the table's length, where Write leaves
            // a zeroed row.
            m_segments[first].afterLoop = std::int32_t(m_segments.size() * sizeof(SegmentEntry));
            lastItem = first;
            i += members;
            continue;
        }
        SegmentEntry entry{};
        std::memcpy(entry.segment, usage.segment, 8);
        entry.letter = usage.requirement;
        // "020" gives 0 * 100 + 2 * 10 + 0 = 20; the sequence must consist of digits.
        entry.position =
            (usage.sequence[0] - '0') * 100 + (usage.sequence[1] - '0') * 10 + (usage.sequence[2] - '0');
        std::memcpy(entry.loopId, currentLoop, kLoopIdWidth);
        entry.loopStart = usage.loopRepeat;
        entry.maximumUse = usage.maximumUse;
        lastItem = m_segments.size();
        m_segments.push_back(entry);
        if (!ListElements(usage.segment))
            return false;
        m_segments[lastItem].next = std::int32_t(m_segments.size() * sizeof(SegmentEntry));
        ++i;
    }
    if (lastItem < m_segments.size())
        m_segments[lastItem].next = 0;
    return true;
}

// Must run once and after the walk, since it replaces native integers and text with the platform's
// form. The lengths 9 and 18 span adjacent packed fields: segment with letter, and requirement
// with the 16-byte name and mark.
void StandardGenerator::ConvertTables() {
    for (SegmentEntry& entry : m_segments) {
        m_convert.text(entry.segment, entry.segment, 9);
        m_convert.text(entry.loopId, entry.loopId, kLoopIdWidth);
        for (std::int32_t* value :
             {&entry.position, &entry.loopStart, &entry.maximumUse, &entry.next, &entry.afterLoop})
            m_convert.int32(value, value, 4);
    }
    for (ElementEntry& entry : m_elements) {
        // Decided before the conversions, which can change both the text and the number compared
        // here.
        const bool bin = std::string_view(entry.segment, 8) == kBinSegment && entry.position == kBinPosition;
        m_convert.text(entry.segment, entry.segment, 8);
        m_convert.text(&entry.requirement, &entry.requirement, 18);
        for (std::int32_t* value :
             {&entry.position, &entry.component, &entry.minimum, &entry.maximum, &entry.maximumUse})
            m_convert.int32(value, value, 4);
        for (std::int32_t& value : entry.relations)
            m_convert.int32(&value, &value, 4);
        // Comes before the BIN byte is set, as a conversion afterwards could move that byte within
        // the pair.
        m_convert.int16(&entry.typeClass, &entry.typeClass, 2);
        // The host takes this byte, as stored, for the element's class on every platform.
        if (bin)
            reinterpret_cast<char*>(&entry)[kClassByte] = 12;
    }
}

// Lays out header, segment table, 40 zero bytes, element table and 72 zero bytes, each gap being
// the size of one row. With 3 segments and 5 elements the tables take 120 and 360 bytes, so the
// element table starts at 104 + 120 = 224 and the whole is 104 + 120 + 360 + 72 = 656 bytes from
// the header's start.
bool StandardGenerator::Write(const stdrec::StandardRecord& standard,
                              const stdrec::TransactionRecord& transaction) {
    const std::int32_t segmentBytes = std::int32_t(m_segments.size() * sizeof(SegmentEntry));
    const std::int32_t elementBytes = std::int32_t(m_elements.size() * sizeof(ElementEntry));
    std::array<std::byte, kHeaderLength> header{};
    header[0] = std::byte(4);
    header[1] = std::byte(1);
    const auto putInt = [&](std::size_t offset, std::int32_t value) {
        m_convert.int32(&header[offset], &value, 4);
    };
    const auto putText = [&](std::size_t offset, const char* text, std::size_t length) {
        m_convert.text(&header[offset], text, length);
    };
    putInt(4, 4096);
    putInt(16, 104 + segmentBytes + elementBytes + 72);
    putText(36, &standard.envelopeType, 1);
    putText(44, standard.version, 2);
    putText(46, standard.release, 2);
    putText(48, transaction.functionalGroup, 8);
    putInt(56, kHeaderLength);
    putInt(60, 104 + segmentBytes);
    ControlStringKey key;
    std::memset(&key, ' ', sizeof key);
    std::memcpy(key.recordType, "STD ", 4);
    std::memcpy(key.name, m_name.data(), std::min(m_name.size(), sizeof key.name));
    key.zero[0] = key.zero[1] = '\0';
    ControlStringRecord record;
    // Comes ahead of the delete, so a failure here returns before DeleteStoredControlString is
    // called.
    if (StartControlStringRecord(m_environment, record, "STD ", m_name) != kRcOk) {
        Report(kStdStoreFailed, "");
        return false;
    }
    std::memcpy(record.data, header.data(), header.size());
    std::int32_t used = kControlStringHeaderLength + kHeaderLength;
    // A failed delete is reported and the string written all the same.
    if (!DeleteStoredControlString(m_environment, key)) {
        Report(kStdDeleteFailed, "");
        // The test after the append reads this same code. m_status keeps 11, so the caller still
        // learns of the failed delete.
        m_environment.returnCode = kRcOk;
        m_environment.reasonCode = 0;
    }
    std::vector<std::byte> tables(std::size_t(segmentBytes + 40 + elementBytes + 72));
    std::memcpy(tables.data(), m_segments.data(), std::size_t(segmentBytes));
    std::memcpy(tables.data() + segmentBytes + 40, m_elements.data(), std::size_t(elementBytes));
    AppendControlStringData(m_environment, key, record, used, tables, 1);
    if (m_environment.returnCode != kRcOk) {
        Report(kStdStoreFailed, "");
        return false;
    }
    return true;
}

int StandardGenerator::Run() {
    stdrec::StandardRecord standard;
    stdrec::TransactionRecord transaction;
    if (!Read(kStandardRequest, std::span(reinterpret_cast<std::byte*>(&standard), sizeof standard),
              nullptr) ||
        !Read(kTransactionRequest, std::span(reinterpret_cast<std::byte*>(&transaction), sizeof transaction),
              nullptr))
        return Report(kStdTransactionUnreadable, Trimmed(m_transactionId, 8).c_str());
    // Sized for the largest reply, then cut to the records returned; a negative count is taken as
    // an empty list.
    m_usages.resize(kSegmentUsageAreaLength / sizeof(stdrec::SegmentUsageRecord));
    std::int32_t count = 0;
    if (!Read(kSegmentUsagesRequest, std::as_writable_bytes(std::span(m_usages)), &count))
        return Report(kStdSegmentUnreadable, "");
    m_usages.resize(std::size_t(std::max(count, 0)));
    // BuildSegments blanks "&0" too, but the key is copied to firstLoop before that and would
    // label the top-level rows.
    if (!m_usages.empty() && std::memcmp(m_usages[0].loopKey, "&0", 2) == 0)
        std::memset(m_usages[0].loopKey, ' ', kLoopIdWidth);
    char firstLoop[kLoopIdWidth];
    std::memset(firstLoop, ' ', kLoopIdWidth);
    if (!m_usages.empty())
        std::memcpy(firstLoop, m_usages[0].loopKey, kLoopIdWidth);
    if (!BuildSegments(0, m_usages.size(), firstLoop))
        return m_status;
    ConvertTables();
    // The result can be ignored because Write puts its failures in m_status.
    Write(standard, transaction);
    return m_status;
}

} // namespace

int CompileStandardControlString(ServiceEnvironment& environment, void* /*unused*/,
                                 const StandardControlBlock& control) {
    StandardGenerator generator(environment, control);
    return generator.Run();
}

} // namespace csgen
