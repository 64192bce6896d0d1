/*
 * Compiles one envelope standard into its stored "EV  " control string. Run reads the standard
 * record through the DATABASE service, follows its six envelope segments down to elements and
 * components, and gathers a 28-byte entry for each simple element or component, already in the
 * platform's character set and byte order. It notes the offset at which each section starts and,
 * once the whole standard has been read, deletes the stored rows and writes header, section table,
 * entries and standard record. The requests share one key and the entries are never cleared, so an
 * object serves a single run.
 */
#include "compile/generator/EnvelopeControlString.h"

#include "compile/generator/ControlStringAppend.h"
#include "compile/generator/HostConversion.h"
#include "compile/generator/ServiceDispatcher.h"
#include "compile/generator/TextFormat.h"
#include "compile/standard/StandardHostRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <vector>

namespace csgen {
namespace {

constexpr std::int16_t kUsageAreaLength = 4016;
constexpr std::int32_t kEntryAreaLength = 17824;
constexpr std::int32_t kHeaderLength = 256;
constexpr int kSectionCount = 6;
// Entries begin behind the header and a table of seven offsets, one per section plus the end: 256
// + 7 * 4 = 284.
constexpr std::int32_t kEntriesStart = kHeaderLength + (kSectionCount + 1) * 4;
// The 40-byte usage records that fit behind the RSDB of a usage area. A larger count is refused,
// since RecordOf would read past the area.
constexpr std::int32_t kMostUsages = (kUsageAreaLength - std::int32_t(sizeof(RSDB))) / 40;

#pragma pack(push, 1)
// Goes byte for byte into the control string, so packing and field order are part of the stored
// form. The text fields fill the first 24 bytes, which lets one call convert them without touching
// the two lengths.
struct ElementEntry {
    char requirement;
    char name[8];
    char segment[8];
    char position[4];
    char mark;
    char dataType[2];
    std::int16_t minimumLength;
    std::int16_t maximumLength;
};
#pragma pack(pop)
static_assert(sizeof(ElementEntry) == 28 && offsetof(ElementEntry, minimumLength) == 24);
constexpr std::size_t kEntryTextLength = offsetof(ElementEntry, minimumLength);

// The segment of each section, as its field of the standard record: interchange, group and transaction
// headers, then the trailers from the innermost out.
using SegmentField = char (stdrec::StandardRecord::*)[8];
// The index is the section number and the slot in the section table. The interchange header has to
// stay at 0, because Run looks for the receiver only after that section.
constexpr std::array<SegmentField, kSectionCount> kSectionSegments{
    &stdrec::StandardRecord::interchangeHeader, &stdrec::StandardRecord::groupHeader,
    &stdrec::StandardRecord::transactionHeader, &stdrec::StandardRecord::interchangeTrailer,
    &stdrec::StandardRecord::groupTrailer,      &stdrec::StandardRecord::transactionTrailer};

// By envelope type, the receiver element and the qualifier element that says what kind of id it holds
// (segment id and position as an entry spells them).
struct ReceiverRule {
    char envelopeType;
    const char* receiver;
    const char* qualifier;
};
// Each text is exactly 12 characters, eight for the blank-padded segment id and four for the
// position, because it is compared with those two adjacent entry fields at once.
constexpr std::array<ReceiverRule, 4> kReceiverRules{{
    {'E', "UNB     0006", "UNB     0007"},
    {'I', "ICS     0007", "ICS     0006"},
    {'R', "UIB     0024", "UIB     0025"},
    {'X', "ISA     0008", "ISA     0007"},
}};

// The standard record's text fields, converted before the record is appended (the delimiters are not).
struct TextRange {
    std::size_t offset;
    std::size_t length;
};
constexpr std::array<TextRange, 5> kStandardRecordTexts{{{0, 63}, {63, 1}, {67, 1}, {70, 8}, {78, 48}}};

// ReverseBytes also serves as the 16-bit conversion because the generator passes it one two-byte
// field at a time; over an array it would reverse the order of the elements too. Any other letter,
// 0 included, leaves the bytes unchanged.
HostConversions ConversionsOf(std::int16_t letter) {
    switch (letter) {
    case 'H':
    case 'K':
        return {TranslateToEbcdic, ReverseBytes, ReverseBytes};
    case 'O':
        return {CopyBytes, ReverseBytes, ReverseBytes};
    default:
        return {CopyBytes, CopyBytes, CopyBytes};
    }
}

class EnvelopeGenerator {
public:
    EnvelopeGenerator(ServiceEnvironment& environment, HostConversions convert, char envelopeType)
        : m_environment(environment), m_convert(convert), m_envelopeType(envelopeType) {
        std::memset(m_key, ' ', sizeof m_key);
        m_key[0] = envelopeType;
    }

    int Run();

private:
    // Sends the group-16 request with the key into the area (its first word its length); false when the
    // environment's return code tells a failure.
    bool Request(std::int16_t function, std::vector<char>& area);
    bool ListElements(const char (&segment)[8]);
    bool ListComponents(const char (&segment)[8], const char (&composite)[8]);
    bool AddEntry(const stdrec::MemberUsageRecord& usage, const stdrec::ElementRecord& definition,
                  const char (&segment)[8], char mark, int position);
    void MarkReceiverQualifier(std::int32_t sectionEnd);
    bool Write(const ControlStringKey& key, const stdrec::StandardRecord& standard,
               const std::array<std::int32_t, kSectionCount + 1>& sections);

    std::int32_t Int32(std::int32_t value) const {
        std::int32_t converted;
        m_convert.int32(&converted, &value, sizeof value);
        return converted;
    }

    ServiceEnvironment& m_environment;
    HostConversions m_convert;
    char m_envelopeType;
    // The search key of the requests: envelope type at 0, segment or composite id at 16, element
    // id at 24, blanks elsewhere.
    char m_key[40];
    // Separate from m_componentUsages because ListElements goes on reading its usages after
    // ListComponents has filled the other area.
    std::vector<char> m_segmentUsages;
    std::vector<char> m_componentUsages;
    std::vector<char> m_definition;
    std::vector<std::byte> m_entries;
    int m_position = 0; // of the last element entry of the segment in hand
};

bool EnvelopeGenerator::Request(std::int16_t function, std::vector<char>& area) {
    RSCB control;
    std::memset(&control, ' ', sizeof control);
    control.length = sizeof control;
    control.negativeIndex = 0;
    std::memcpy(control.eyeCatcher, "RSCB    ", sizeof control.eyeCatcher);
    control.recordGroup = kGroupStandard;
    std::memcpy(control.key, m_key, sizeof m_key);
    // The area must hold at least an RSDB, and its size must fit the 16-bit length. Resetting the
    // head drops the count of the request before.
    auto* head = reinterpret_cast<RSDB*>(area.data());
    *head = RSDB{};
    head->length = std::int16_t(area.size());
    std::memcpy(head->eyeCatcher, "RSDB    ", sizeof head->eyeCatcher);
    // Cleared first so that the test below sees this request's outcome and not an earlier failure.
    m_environment.returnCode = kRcOk;
    m_environment.reasonCode = 0;
    fxxzc(MakeServiceEntry("DATABASE", 5), m_environment, MakeFunctionBlock(function),
          DatabaseRequest{&control, head});
    return m_environment.returnCode == kRcOk;
}

// Copies the record out, so it needs no alignment in the area and stays valid when the next
// request refills it. Index 2 of a 40-byte type is read 80 bytes past the RSDB.
template <class Record> Record RecordOf(const std::vector<char>& area, std::size_t index = 0) {
    Record record;
    std::memcpy(&record, area.data() + sizeof(RSDB) + index * sizeof record, sizeof record);
    return record;
}

std::int32_t CountOf(const std::vector<char>& area) {
    return reinterpret_cast<const RSDB*>(area.data())->recordCount;
}

bool EnvelopeGenerator::AddEntry(const stdrec::MemberUsageRecord& usage,
                                 const stdrec::ElementRecord& definition, const char (&segment)[8], char mark,
                                 int position) {
    // The limit admits 636 entries: 636 * 28 = 17808 fits in 17824, and one more would need 17836.
    if (std::int32_t(m_entries.size() + sizeof(ElementEntry)) > kEntryAreaLength)
        return false;
    ElementEntry entry;
    entry.requirement = usage.requirement;
    std::memcpy(entry.name, definition.codeList, sizeof entry.name);
    std::memcpy(entry.segment, segment, sizeof entry.segment);
    ToZonedDigits(position, entry.position, sizeof entry.position);
    entry.mark = mark;
    std::memcpy(entry.dataType, definition.dataType, sizeof entry.dataType);
    m_convert.text(&entry, &entry, kEntryTextLength);
    // Only a usage marked 'M' keeps the minimum: a definition of 3 to 35 under another requirement
    // is written as 0 to 35.
    const std::int16_t minimum = usage.requirement == 'M' ? definition.minimumLength : std::int16_t(0);
    m_convert.int16(&entry.minimumLength, &minimum, sizeof minimum);
    m_convert.int16(&entry.maximumLength, &definition.maximumLength, sizeof definition.maximumLength);
    const auto* bytes = reinterpret_cast<const std::byte*>(&entry);
    m_entries.insert(m_entries.end(), bytes, bytes + sizeof entry);
    return true;
}

// The elements of the segment in order, numbered from 1; a composite lists its components in its place,
// under the segment that holds it.
bool EnvelopeGenerator::ListElements(const char (&segment)[8]) {
    std::memcpy(m_key + 16, segment, 8);
    if (!Request(7, m_segmentUsages))
        return false;
    const std::int32_t count = CountOf(m_segmentUsages);
    if (count < 0 || count > kMostUsages)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto usage = RecordOf<stdrec::MemberUsageRecord>(m_segmentUsages, std::size_t(i));
        std::memcpy(m_key + 24, usage.element, 8);
        if (!Request(4, m_definition))
            return false;
        const auto definition = RecordOf<stdrec::ElementRecord>(m_definition);
        // A composite gets no entry and no number of its own. A simple element, a composite of two
        // components and another simple element yield the positions 1, then 2 and 3, then 4.
        if (std::memcmp(definition.dataType, "CD", 2) == 0) {
            if (!ListComponents(segment, usage.element))
                return false;
        } else if (!AddEntry(usage, definition, segment, usage.relationCode, ++m_position)) {
            return false;
        }
    }
    return true;
}

bool EnvelopeGenerator::ListComponents(const char (&segment)[8], const char (&composite)[8]) {
    std::memcpy(m_key + 16, composite, 8);
    if (!Request(17, m_componentUsages))
        return false;
    const std::int32_t count = CountOf(m_componentUsages);
    if (count < 0 || count > kMostUsages)
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto usage = RecordOf<stdrec::MemberUsageRecord>(m_componentUsages, std::size_t(i));
        std::memcpy(m_key + 24, usage.element, 8);
        if (!Request(4, m_definition))
            return false;
        const auto definition = RecordOf<stdrec::ElementRecord>(m_definition);
        // The first component carries its own relation code, later ones 'S'. The entry names the
        // outer segment although the key holds the composite's id by now.
        if (!AddEntry(usage, definition, segment, i == 0 ? usage.relationCode : 'S', ++m_position))
            return false;
    }
    return true;
}

// Once the receiver entry of type "IR" is met after its qualifier entry, the qualifier becomes "RQ".
void EnvelopeGenerator::MarkReceiverQualifier(std::int32_t sectionEnd) {
    const auto rule = std::find_if(kReceiverRules.begin(), kReceiverRules.end(),
                                   [&](const ReceiverRule& r) { return r.envelopeType == m_envelopeType; });
    if (rule == kReceiverRules.end())
        return;
    char receiver[12];
    char qualifier[12];
    char identifierType[2] = {'I', 'R'};
    char qualifierType[2] = {'R', 'Q'};
    // The entries were converted when they were added, so the rule's texts and both type codes
    // need the same conversion to match them.
    m_convert.text(receiver, rule->receiver, sizeof receiver);
    m_convert.text(qualifier, rule->qualifier, sizeof qualifier);
    m_convert.text(identifierType, identifierType, sizeof identifierType);
    m_convert.text(qualifierType, qualifierType, sizeof qualifierType);
    ElementEntry* qualifierEntry = nullptr;
    auto* entries = reinterpret_cast<ElementEntry*>(m_entries.data());
    // The byte offset gives the number of entries, 448 / 28 = 16. For type 'X', entry ISA 0007 is
    // remembered; when ISA 0008 follows with type "IR", 0007 is retyped "RQ" and the search ends.
    for (std::int32_t i = 0; i < sectionEnd / std::int32_t(sizeof(ElementEntry)); ++i) {
        ElementEntry& entry = entries[i];
        if (std::memcmp(entry.segment, qualifier, sizeof qualifier) == 0)
            qualifierEntry = &entry;
        if (std::memcmp(entry.segment, receiver, sizeof receiver) == 0 &&
            std::memcmp(entry.dataType, identifierType, 2) == 0 && qualifierEntry != nullptr) {
            std::memcpy(qualifierEntry->dataType, qualifierType, 2);
            return;
        }
    }
}

bool EnvelopeGenerator::Write(const ControlStringKey& key, const stdrec::StandardRecord& standard,
                              const std::array<std::int32_t, kSectionCount + 1>& sections) {
    ControlStringRecord record;
    const std::string_view name(key.name, 1);
    if (StartControlStringRecord(m_environment, record, "EV  ", name) != kRcOk)
        return false;
    std::byte header[kHeaderLength] = {};
    header[0] = std::byte(4);
    header[1] = std::byte(1);
    header[3] = std::byte('S');
    m_convert.text(&header[3], &header[3], 1);
    // Offsets count from the start of the 256-byte header and are converted only after the sum is
    // made. With ten entries the standard record lies at 284 + 280 = 564.
    const std::int32_t standardOffset = Int32(kEntriesStart + std::int32_t(m_entries.size()));
    const std::int32_t sectionTableOffset = Int32(kHeaderLength);
    std::memcpy(&header[20], &standardOffset, 4);
    std::memcpy(&header[24], &sectionTableOffset, 4);
    std::memcpy(record.data, header, sizeof header);
    std::int32_t used = kControlStringHeaderLength + kHeaderLength;
    std::array<std::int32_t, kSectionCount + 1> table;
    std::transform(sections.begin(), sections.end(), table.begin(), [&](std::int32_t v) { return Int32(v); });
    stdrec::StandardRecord converted = standard;
    auto* raw = reinterpret_cast<char*>(&converted);
    for (const TextRange& range : kStandardRecordTexts)
        m_convert.text(raw + range.offset, raw + range.offset, range.length);
    const auto bytes = [](const void* data, std::size_t length) {
        return std::span(static_cast<const std::byte*>(data), length);
    };
    // The order of the three appends must match the offsets in the header. Each later one runs
    // only while the return code is good, so nothing is added after a failed piece.
    AppendControlStringData(m_environment, key, record, used, bytes(table.data(), sizeof table), 0);
    if (m_environment.returnCode == kRcOk)
        AppendControlStringData(m_environment, key, record, used, bytes(m_entries.data(), m_entries.size()),
                                0);
    if (m_environment.returnCode == kRcOk)
        AppendControlStringData(m_environment, key, record, used, bytes(&converted, sizeof converted), 1);
    return m_environment.returnCode == kRcOk;
}

int EnvelopeGenerator::Run() {
    try {
        m_segmentUsages.assign(kUsageAreaLength, '\0');
        m_componentUsages.assign(kUsageAreaLength, '\0');
        m_definition.assign(sizeof(RSDB) + sizeof(stdrec::ElementRecord), '\0');
        // With the full limit reserved here, the inserts of AddEntry never reallocate, and a
        // shortage of memory for the entries becomes a status.
        m_entries.reserve(kEntryAreaLength);
    } catch (const std::bad_alloc&) {
        return kEnvelopeNoWorkArea;
    }
    std::vector<char> standardArea(sizeof(RSDB) + sizeof(stdrec::StandardRecord), '\0');
    if (!Request(1, standardArea))
        return kEnvelopeNotReadable;
    const auto standard = RecordOf<stdrec::StandardRecord>(standardArea);
    std::array<std::int32_t, kSectionCount + 1> sections{};
    for (int section = 0; section < kSectionCount; ++section) {
        // Set before the blank test, so a segment left out still gets an offset; it equals the
        // next one, which makes the section empty.
        sections[std::size_t(section)] = std::int32_t(m_entries.size());
        const char(&segment)[8] = standard.*kSectionSegments[std::size_t(section)];
        if (std::all_of(std::begin(segment), std::end(segment), [](char c) { return c == ' '; })) {
            // Only a type "R" envelope may go without a segment.
            if (m_envelopeType == 'R')
                continue;
            return kEnvelopeNotReadable;
        }
        m_position = 0;
        if (!ListElements(segment))
            return kEnvelopeNotReadable;
        if (section == 0)
            MarkReceiverQualifier(std::int32_t(m_entries.size()));
    }
    // The seventh offset closes the last section: section i runs from sections[i] to sections[i +
    // 1].
    sections[kSectionCount] = std::int32_t(m_entries.size());
    ControlStringKey key;
    std::memset(&key, ' ', sizeof key);
    std::memcpy(key.recordType, "EV  ", 4);
    key.name[0] = m_envelopeType;
    key.zero[0] = key.zero[1] = '\0';
    // Rows are deleted only after everything has been read, so a standard that cannot be read
    // leaves the stored control string in place.
    if (!DeleteStoredControlString(m_environment, key))
        return kEnvelopeDeleteFailed;
    return Write(key, standard, sections) ? 0 : kEnvelopeWriteFailed;
}

} // namespace

// A null or empty name gives 0, which selects unchanged bytes; "HPX" gives 'H' and so EBCDIC.
EnvelopePlatformBlock MakeEnvelopePlatformBlock(const char* platform) {
    EnvelopePlatformBlock block{};
    block.platformLetter = platform == nullptr ? 0 : std::int16_t(static_cast<unsigned char>(platform[0]));
    return block;
}

void CompileEnvelopeControlString(void* /*unused*/, ServiceEnvironment& environment,
                                  const EnvelopePlatformBlock& platform, const char* envelopeId) {
    const char envelopeType = envelopeId == nullptr || envelopeId[0] == '\0' ? ' ' : envelopeId[0];
    EnvelopeGenerator generator(environment, ConversionsOf(platform.platformLetter), envelopeType);
    const int status = generator.Run();
    // Replaces whatever codes the services left during the run.
    environment.returnCode = status == 0 ? kRcOk : kRcSevereError;
    environment.reasonCode = status;
}

} // namespace csgen
