/*
 * Checks the routines that work on lists of segment usages: counting the members of a loop,
 * blanking and filling loop ids, finding element positions, following qualification links and
 * merging a map's usages with a standard's list. The first three tests run on arrays built in
 * place. The others read through FakeMap, which a test fills before the call: it finds a record by
 * the mapping number in the key, and the link in that record names the next mapping until a link
 * of 0 ends the chain.
 */
#include "compile/generator/SegmentUsageList.h"

#include "compile/generator/RecordHandlers.h"
#include "compile/generator/ServiceWrappers.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace csgen::test {
namespace {

// A short or empty id leaves the rest of the field blank, and a longer one is cut to the field.
// The repeat count of 3 lets LoopIdsBlankedAndFilled see it change.
SegmentUsageRecord Usage(std::string_view loopId) {
    SegmentUsageRecord usage;
    std::memset(&usage, ' ', sizeof usage);
    std::memcpy(usage.loopId, loopId.data(), std::min(loopId.size(), sizeof usage.loopId));
    // After the blank fill these numbers would read as large nonzero values, and the links among
    // them would be followed as mapping numbers.
    usage.mappingNumber = 0;
    usage.loopQualificationLink = usage.segmentQualificationLink = usage.chainLink = 0;
    usage.repeatCount = 3;
    return usage;
}

std::vector<SegmentUsageRecord> Usages(std::initializer_list<const char*> ids) {
    std::vector<SegmentUsageRecord> usages;
    for (const char* id : ids)
        usages.push_back(Usage(id));
    return usages;
}

// CountLoopMembers counts from the first usage up to the one that ends its loop. In ids such as
// &1AAAA the character after & is the level: deeper usages, and those of the same level and name,
// belong to the loop. In numeric ids the trailing zeros are dropped and the rest is a prefix the
// members share: 110000 gives 11, which 111000 and 112300 have and 120000 lacks, so the count is
// 3. For 000000 nothing would remain, so the whole id is compared.
TEST(SegmentUsageListTest, LoopMembersByLevelAndByHierarchicalNumber) {
    const struct {
        std::vector<SegmentUsageRecord> usages;
        std::int32_t members;
        const char* why;
    } cases[] = {
        {Usages({"&1AAAA", "&2BBBB", "&2CCCC", "&1AAAA", "&1DDDD"}), 4, "same level, other name ends it"},
        {Usages({"&2BBBB", "&2BBBB", "&1AAAA", "&2BBBB"}), 2, "a lower level ends it"},
        {Usages({"&1AAAA", "", "&2BBBB"}), 1, "a blank level ends it"},
        {Usages({"&1AAAA", "&ABBBB"}), 2, "letters come after digits"},
        {Usages({"110000", "111000", "112300", "120000"}), 3, "members start with 11"},
        {Usages({"010000", "015000", "020000"}), 2, "leading zeros count"},
        {Usages({"000000", "000000", "000100"}), 2, "all zeros: the whole id"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountLoopMembers(c.usages.data(), std::int32_t(c.usages.size())), c.members) << c.why;
}

TEST(SegmentUsageListTest, LoopIdsBlankedAndFilled) {
    std::vector<SegmentUsageRecord> usages = Usages({"&1AAAA", "&2BBBB", "&1AAAA"});
    // With 0 as the last argument both usages with the id &1AAAA are blanked, the first one
    // included.
    BlankRepeatedLoopIds(usages.data(), 3, 0);
    EXPECT_EQ(std::string(usages[0].loopId, 6) + std::string(usages[1].loopId, 6) +
                  std::string(usages[2].loopId, 6),
              "      &2BBBB      ");
    FillBlankLoopIds(usages.data(), 3, "&9ZZZZ");
    EXPECT_EQ(std::string(usages[2].loopId, 6), "&9ZZZZ");
    // With 1, the first usage ends blank with a repeat count of 1, while the id just filled into
    // the third stays.
    BlankRepeatedLoopIds(usages.data(), 3, 1);
    EXPECT_EQ(std::string(usages[0].loopId, 6), "      ");
    EXPECT_EQ(usages[0].repeatCount, 1);
    EXPECT_EQ(std::string(usages[2].loopId, 6), "&9ZZZZ");
}

TEST(SegmentUsageListTest, ElementAndComponentPositions) {
    const auto element = [](std::int32_t sequence, char mark, std::int16_t position,
                            const char* type = "AN") {
        ElementUsageRecord usage;
        std::memset(&usage, ' ', sizeof usage);
        usage.mappingSequence = sequence;
        usage.compositeMark = mark;
        usage.positionMark = position;
        std::memcpy(usage.elementType, type, 2);
        return usage;
    };
    // Usage 2 is a composite and 3 to 5 are its components, marked S. Elements count from 1, and
    // components do not advance that count; components count from 0. So sequence 5 gives element 2
    // and component 2, and sequence 6 gives element 3.
    const std::vector<ElementUsageRecord> list = {
        element(1, ' ', 0),  element(2, ' ', 0, "CD"), element(3, 'S', -1),
        element(4, 'S', -1), element(5, 'S', -1),      element(6, ' ', 0),
    };
    const struct {
        std::int32_t sequence, element, component;
    } cases[] = {{1, 1, 0}, {3, 2, 0}, {5, 2, 2}, {6, 3, 0}};
    for (const auto& c : cases) {
        std::vector<ElementUsageRecord> usages = list;
        std::int32_t elementPosition = -1;
        std::int32_t componentPosition = -1;
        CountElementPosition(usages.data(), std::int32_t(usages.size()), c.sequence, &elementPosition,
                             &componentPosition);
        EXPECT_EQ(elementPosition, c.element) << c.sequence;
        EXPECT_EQ(componentPosition, c.component) << c.sequence;
    }
}

// Answers one segment usage (function 7) and the HL qualification record (29) by the key's mapping number.
class FakeMap : public CMapRecordHandler {
public:
    BOOL rtprstp(ServiceEnvironment& e, RSCB&, RSDB&) override { return Fail(e); }
    // The list form: every usage of `list` into the answer's work buffer.
    BOOL rtprasu(ServiceEnvironment& e, RSCB&, RSDB& data) override {
        // The caller passes the list form of the answer block, which also carries the work buffer.
        // Usages go in back to back, and the record count is set once all are stored. With usages
        // to hand over, a missing buffer or a failed put is answered as a failure.
        auto& answer = reinterpret_cast<RSDBList&>(data);
        for (std::size_t n = 0; n < list.size(); ++n)
            if (answer.workBuf == nullptr ||
                WorkBufPut(*answer.workBuf, &list[n], std::int32_t(n * sizeof list[n]), sizeof list[n]) != 0)
                return Fail(e);
        data.recordCount = std::int32_t(list.size());
        return TRUE;
    }
    BOOL rtpradu(ServiceEnvironment& e, RSCB&, RSDB&) override { return Fail(e); }
    BOOL rtprssu(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, usages); }
    BOOL rtprsdd(ServiceEnvironment& e, RSCB&, RSDB&) override { return Fail(e); }
    BOOL rtprrul(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, rules); }
    CDataFormatRecordHandler* GetAdf() override { return nullptr; }

    std::map<std::int32_t, std::string> usages;
    std::map<std::int32_t, std::string> rules;
    std::vector<SegmentUsageRecord> list;

private:
    static BOOL Fail(ServiceEnvironment& e) {
        e.returnCode = 8;
        e.reasonCode = 4;
        return FALSE;
    }
    static BOOL Answer(ServiceEnvironment& e, RSCB& control, RSDB& data,
                       const std::map<std::int32_t, std::string>& records) {
        // The mapping number lies at byte 120 of the key. It is copied out because a position in a
        // character array need not be aligned for an integer.
        std::int32_t mapping;
        std::memcpy(&mapping, control.key + 120, sizeof mapping);
        const auto found = records.find(mapping);
        if (found == records.end())
            return Fail(e);
        // The record goes directly behind the RSDB, so the caller's area must have room for it
        // there.
        std::memcpy(reinterpret_cast<char*>(&data) + sizeof(RSDB), found->second.data(),
                    found->second.size());
        data.recordCount = 1;
        return TRUE;
    }
};

std::string Record(const SegmentUsageRecord& usage) {
    return std::string(reinterpret_cast<const char*>(&usage), sizeof usage);
}

class QualificationTest : public ::testing::Test {
protected:
    // entries is addressed by byte offset, and order by record, each 4 bytes long and holding one
    // entry number. The destructor body frees both while the environment still exists.
    QualificationTest() : e(nullptr, &map) {
        WorkBufInit(e.env, entries, 0, '\0', '\0', 0);
        WorkBufInitRecords(e.env, order, 4, 0, '\0', '\0', 0);
    }
    ~QualificationTest() override {
        WorkBufFree(entries);
        WorkBufFree(order);
    }
    // Mapping `number` with the qualification letter, value and link of a loop.
    SegmentUsageRecord Mapping(std::int32_t number, char letter, std::string_view value, std::int32_t link) {
        // The record is stored under its number and also returned, since ReadQualifications takes
        // the first usage from its caller and reads the linked ones. The value must fit loopValue.
        SegmentUsageRecord usage = Usage("&1LOOP");
        usage.mappingNumber = number;
        usage.loopQualifier = letter;
        std::memcpy(usage.loopValue, value.data(), value.size());
        usage.loopQualificationLink = link;
        map.usages[number] = Record(usage);
        return usage;
    }
    // The entries in the order of the record numbers: their first 30 bytes and mapping numbers.
    std::vector<std::string> Ordered(std::int32_t count) {
        std::vector<std::string> texts;
        for (std::int32_t k = 1; k <= count; ++k) {
            std::int32_t number = 0;
            // The numbers in order count from 1, so number 2 stands for the entry that starts at
            // sizeof entry.
            WorkBufCopyRecord(order, &number, k);
            QualificationEntry entry;
            WorkBufCopy(entries, &entry, (number - 1) * std::int32_t(sizeof entry), sizeof entry);
            std::string text(entry.firstPosition, 30);
            texts.push_back(text.substr(0, text.find_last_not_of(' ') + 1) + " #" +
                            std::to_string(entry.mappingNumber));
        }
        return texts;
    }

    FakeMap map;
    Environment e;
    WorkBuf entries{};
    WorkBuf order{};
    const std::string key = std::string(184, ' ');
};

TEST_F(QualificationTest, HierarchicalQualificationsAreOrderedByTheirValues) {
    const SegmentUsageRecord first = Mapping(10, 'H', "", 20);
    Mapping(20, 'H', "", 30);
    Mapping(30, 'H', "", 0);
    const auto rule = [](const char* values) {
        std::string record(200, ' ');
        record.replace(56, std::strlen(values), values);
        return record;
    };
    // The values start at byte 56 of a rule record. The chain runs 10, 20, 30, but the result
    // follows the values: 20 has the lowest, and 30 comes before 10 because its tenth digit is 0
    // and not 1.
    map.rules[10] = rule("00002000010101");
    map.rules[20] = rule("00001000010101");
    map.rules[30] = rule("00002000000101");
    ASSERT_EQ(ReadQualifications(e.env, first, key, 0, entries, order), 3);
    EXPECT_EQ(Ordered(3),
              (std::vector<std::string>{"00001000010101 #20", "00002000000101 #30", "00002000010101 #10"}));
}

TEST_F(QualificationTest, OtherLoopsNumberTheirQualificationsInOrder) {
    // No rule records are set up: the digits are assigned, not read. M gets number 1 and the two X
    // qualifications get 2 and 3, yet the entries keep the order of the chain, so the result is
    // not sorted by text.
    const SegmentUsageRecord first = Mapping(10, 'X', "", 20);
    Mapping(20, 'M', "PARTY", 30);
    Mapping(30, 'X', "", 0);
    ASSERT_EQ(ReadQualifications(e.env, first, key, 0, entries, order), 3);
    EXPECT_EQ(Ordered(3), (std::vector<std::string>{"0000100002BBAA #10", "0000100001BB  PARTY #20",
                                                    "0000100003BBAA #30"}));
}

TEST_F(QualificationTest, AnUnselectedLoopTakesTheHierarchyOfItsLinkedMapping) {
    // The usage has no qualifier letter of its own, so mapping 40 supplies the entry, and 40 is
    // the number reported, not 5.
    SegmentUsageRecord usage = Usage("&1LOOP");
    usage.mappingNumber = 5;
    usage.loopQualificationLink = 40;
    Mapping(40, 'H', "", 0);
    map.rules[40] = std::string(56, ' ') + "00007" + std::string(139, ' ');
    ASSERT_EQ(ReadQualifications(e.env, usage, key, 0, entries, order), 1);
    EXPECT_EQ(Ordered(1), (std::vector<std::string>{"00007 #40"}));
    usage.loopQualificationLink = 99;
    EXPECT_EQ(ReadQualifications(e.env, usage, key, 0, entries, order), -1) << "the first read fails";
}

// The map's usages ST/001 and REF/003, REF continued by the usages of mappings 30 and 31, read with and
// without the standard's list ST/001 N1/002 REF/003 (and an entry continuing it) SE/004: merged, the
// entries the map lacks take their places unselected and unmapped, without qualification data or chain; the
// chain follows its usage marked as continuing it.
using MapSegmentListTest = QualificationTest;

TEST_F(MapSegmentListTest, UsagesMergedWithTheStandardsListAndTheirChains) {
    const auto segment = [](const char* id, const char* sequence, std::int32_t mapping, std::int32_t link) {
        SegmentUsageRecord usage = Usage("");
        std::memcpy(usage.segmentId, id, std::strlen(id));
        std::memcpy(usage.keyCharacters, sequence, 3);
        usage.mappingNumber = mapping;
        usage.chainLink = link;
        usage.loopQualificationLink = usage.segmentQualificationLink = mapping;
        usage.selected = usage.mapped = 'Y';
        return usage;
    };
    // The list holds the first REF alone; 30 and 31 are reached through chainLink, one read each.
    map.list = {segment("ST", "001", 1, 0), segment("REF", "003", 3, 30)};
    map.usages[30] = Record(segment("REF", "003", 30, 31));
    map.usages[31] = Record(segment("REF", "003", 31, 0));
    // N1 and SE have no counterpart in the map. Their links and marks must come out cleared,
    // though their mapping numbers 7 and 8 stay. The second REF, marked as a continuation below,
    // does not appear in the result.
    std::vector<SegmentUsageRecord> standard = {segment("ST", "001", 0, 0), segment("N1", "002", 7, 9),
                                                segment("REF", "003", 0, 0), segment("REF", "003", 0, 0),
                                                segment("SE", "004", 8, 0)};
    standard[3].continuation = 'Y';
    // Each placed usage: segment, mapping, links at 20, 24 and 28, selected and mapped, continuation mark.
    const auto shown = [](const SegmentUsageRecord* usages, std::int32_t count) {
        std::vector<std::string> lines;
        for (std::int32_t k = 0; k < count; ++k) {
            const SegmentUsageRecord& u = usages[k];
            lines.push_back(std::string(u.segmentId, 3) + std::string(u.keyCharacters, 3) + " #" +
                            std::to_string(u.mappingNumber) + " " + std::to_string(u.loopQualificationLink) +
                            "/" + std::to_string(u.segmentQualificationLink) + "/" +
                            std::to_string(u.chainLink) + " " + u.selected + u.mapped + " [" +
                            u.continuation + "]");
        }
        return lines;
    };
    // Without a standard the map's usages and their chains come back alone; the count of 5 that is
    // still passed has no effect.
    const struct {
        const SegmentUsageRecord* standard;
        std::vector<std::string> expected;
    } cases[] = {
        {standard.data(),
         {"ST 001 #1 1/1/0 YY [ ]", "N1 002 #7 0/0/0 NN [ ]", "REF003 #3 3/3/30 YY [ ]",
          "REF003 #30 30/30/31 YY [Y]", "REF003 #31 31/31/0 YY [Y]", "SE 004 #8 0/0/0 NN [ ]"}},
        {nullptr,
         {"ST 001 #1 1/1/0 YY [ ]", "REF003 #3 3/3/30 YY [ ]", "REF003 #30 30/30/31 YY [Y]",
          "REF003 #31 31/31/0 YY [Y]"}},
    };
    for (const auto& c : cases) {
        SegmentUsageRecord scratch{};
        std::int32_t count = -1;
        std::int32_t size = 0;
        SegmentUsageRecord* usages = ReadSegmentUsageList(scratch, e.env, key, c.standard,
                                                          std::int32_t(standard.size()), &count, &size);
        ASSERT_NE(usages, nullptr) << e.env.returnCode << "/" << e.env.reasonCode;
        EXPECT_EQ(shown(usages, count), c.expected);
        EXPECT_GE(size, count * std::int32_t(sizeof(SegmentUsageRecord)));
        // The returned area is the caller's to release (first argument 1), and its size goes with
        // it. The 0 ends the list of sizes.
        void* slots[1] = {usages};
        const std::int32_t sizes[2] = {size, 0};
        EXPECT_EQ(AllocWorkAreas(e.env, 1, 0, slots, sizes), kRcOk);
    }
}

TEST_F(MapSegmentListTest, AChainThatCannotBeReadFailsTheList) {
    // The usage itself is listed, but its chain leads to mapping 40, which FakeMap does not hold.
    // One missing link costs the whole list: the answer is null, not the part already read.
    SegmentUsageRecord usage = Usage("");
    usage.chainLink = 40;
    map.list = {usage};
    SegmentUsageRecord scratch{};
    std::int32_t count = 0;
    std::int32_t size = 0;
    EXPECT_EQ(ReadSegmentUsageList(scratch, e.env, key, nullptr, 0, &count, &size), nullptr);
    EXPECT_EQ(e.env.reasonCode, kReasonNotFound);
}

} // namespace
} // namespace csgen::test
