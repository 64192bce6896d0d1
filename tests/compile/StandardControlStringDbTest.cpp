// Standard transactions of XA compiled into their "STD " strings in EDICSTX on SQLite and PostgreSQL: the
// header, the segment table with its loop links, the element table of the distinct segments with their
// composites, the class byte of BIN, and the host messages of what cannot be read.
#include "compile/generator/StandardControlString.h"
#include "tests/compile/StandardCsDbTest.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kSegmentTable = 64;
constexpr std::size_t kSegmentLength = 40;
constexpr std::size_t kElementLength = 72;

class StandardControlStringDbTest : public stdcs::StandardCsDbTest {
protected:
    int Compile(const std::string& transaction, const char* platform = "Windows") {
        return stdcs::CompileTransaction(*m_system, stdcs::kDictionary, transaction, platform);
    }

    std::string Stored(const std::string& transaction) {
        std::vector<StoredControlStringRow> rows;
        std::string error;
        EXPECT_TRUE(ReadControlStringRows(*m_system, "EDICSTX", std::string(stdcs::kDictionary) + transaction,
                                          "STD", rows, error))
            << error;
        std::string bytes;
        for (const StoredControlStringRow& row : rows)
            bytes.append(reinterpret_cast<const char*>(row.strings.data()), row.strings.size());
        return bytes;
    }

    template <class T> static T At(const std::string& bytes, std::size_t offset) {
        T value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
};

TEST_P(StandardControlStringDbTest, SegmentsLoopsAndElementsOfATransaction) {
    ASSERT_EQ(Compile(stdcs::kTransaction), 0) << m_messages->AllTexts();
    const std::string s = Stored(stdcs::kTransaction);
    const std::size_t segments = 8 * kSegmentLength;
    const std::size_t elements = 9 * kElementLength;
    ASSERT_EQ(s.size(), 104 + segments + elements + 72);
    EXPECT_EQ(s.substr(0, 3), std::string("\x04\x01\x00", 3));
    EXPECT_EQ(At<std::int32_t>(s, 4), 4096);
    EXPECT_EQ(At<std::int32_t>(s, 16), std::int32_t(s.size()));
    EXPECT_EQ(s[36], '\0') << "XA's empty envelope type";
    EXPECT_EQ(s.substr(44, 12), "0041PO      ");
    EXPECT_EQ(At<std::int32_t>(s, 56), 64);
    EXPECT_EQ(At<std::int32_t>(s, 60), std::int32_t(104 + segments));
    struct Segment {
        const char* text; // id, letter
        const char* loop;
        std::int32_t position, loopStart, maximumUse, next, afterLoop;
    };
    const Segment expected[] = {
        {"ST      M", "      ", 1, 0, 1, 40, 0},         {"BEG     M", "      ", 2, 0, 1, 80, 0},
        {"N1      O", "&1N1  ", 3, 200, 1, 120, 160},    {"N3      O", "&1N1  ", 4, 0, 2, 0, 0},
        {"PO1     M", "&1PO1 ", 5, 100000, 1, 200, 240}, {"PID     O", "&1PO1 ", 6, 0, 9999, 0, 0},
        {"CTT     O", "      ", 7, 0, 1, 280, 0},        {"SE      M", "      ", 8, 0, 1, 0, 0},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = kSegmentTable + i * kSegmentLength;
        const Segment& e = expected[i];
        EXPECT_EQ(s.substr(at, 9), e.text) << i;
        EXPECT_EQ(s.substr(at + 16, 6), e.loop) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 12), e.position) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 24), e.loopStart) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 28), e.maximumUse) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 32), e.next) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 36), e.afterLoop) << i;
    }
    EXPECT_EQ(s.substr(kSegmentTable + segments, kSegmentLength), std::string(kSegmentLength, '\0'));
    struct Element {
        const char* segment;
        std::int32_t position, component;
        const char* text; // requirement, name (16), mark
        std::int16_t typeClass;
        std::int32_t minimum, maximum;
    };
    const Element table[] = {
        {"BEG     ", 1, 0, "MPURPOSE          ", 2 * 256, 1, 2},
        {"BEG     ", 2, 0, "O                 ", 2 * 256, 0, 0},
        {"BEG     ", 2, 1, "MUNIT             ", 2 * 256, 2, 2},
        {"BEG     ", 2, 2, "OEXPONENT         ", 4 * 256, 1, 15},
        {"BEG     ", 2, 3, "OMULTIPLY         ", 3 * 256 + 2, 1, 10},
        {"N1      ", 1, 0, "ML98             R", 2 * 256, 2, 3},
        {"N1      ", 2, 0, "XNAME             ", 2 * 256, 1, 60},
    };
    const std::size_t elementTable = 104 + segments;
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const std::size_t at = elementTable + i * kElementLength;
        const Element& e = table[i];
        EXPECT_EQ(s.substr(at, 8), e.segment) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 8), e.position) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 12), e.component) << i;
        EXPECT_EQ(s.substr(at + 16, 18), e.text) << i;
        EXPECT_EQ(At<std::int16_t>(s, at + 56), e.typeClass) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 60), e.minimum) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 64), e.maximum) << i;
    }
    // N1's first member carries its note's relation.
    EXPECT_EQ(At<std::int32_t>(s, elementTable + 5 * kElementLength + 36), 2);
    EXPECT_EQ(At<std::int32_t>(s, elementTable + 5 * kElementLength + 40), 3);
    EXPECT_EQ(s.substr(s.size() - 72), std::string(72, '\0'));
}

// The members, notes and elements come from one statement per table, however many elements there are.
TEST_P(StandardControlStringDbTest, EachDefinitionTableIsReadOnce) {
    m_statements.clear();
    ASSERT_EQ(Compile(stdcs::kTransaction), 0) << m_messages->AllTexts();
    for (const char* table : {"EDISTDSGD ", "EDISTDSGN ", "EDISTDDED ", "EDISTDCDN ", "EDISTDDEH "})
        EXPECT_EQ(std::count_if(m_statements.begin(), m_statements.end(),
                                [table](const std::string& sql) {
                                    return sql.starts_with("SELECT") && sql.find(table) != std::string::npos;
                                }),
                  1)
            << table;
}

TEST_P(StandardControlStringDbTest, ASegmentUsedTwiceListsItsElementsOnce) {
    ASSERT_EQ(Compile("840"), 0) << m_messages->AllTexts();
    EXPECT_EQ(Stored("840").size(), 104 + 2 * kSegmentLength + 4 * kElementLength + 72);
}

TEST_P(StandardControlStringDbTest, TheClassByteOfBinPositionTwoIsTwelveOnEveryPlatform) {
    for (const char* platform : {"Windows", "KTPS"}) {
        ASSERT_EQ(Compile("820", platform), 0) << platform << m_messages->AllTexts();
        const std::string s = Stored("820");
        const std::size_t elementTable = 104 + kSegmentLength;
        EXPECT_EQ(s[elementTable + kElementLength + 56], 12) << platform;
        std::vector<StoredControlStringRow> rows;
        std::string text;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*m_system, "EDICSTX", "XA820", "STD", rows, error)) << error;
        EXPECT_TRUE(DumpControlString("STD ", rows, platform, text, error)) << platform << ": " << error;
        EXPECT_NE(text.find("segment[0] @0.id = \"BIN\"\nsegment[0] @0.letter = \"M\"\n"), std::string::npos)
            << text;
        EXPECT_NE(text.find("element[0].class = 0x0200\n"), std::string::npos) << text;
        // Position 1 keeps its class: AN, 2 x 256, byte-swapped on KTPS.
        EXPECT_EQ(s.substr(elementTable + 56, 2),
                  std::string(platform[0] == 'K' ? "\x02\x00" : "\x00\x02", 2))
            << platform;
    }
}

TEST_P(StandardControlStringDbTest, WhatCannotBeReadIsReportedAndStoresNothing) {
    EXPECT_EQ(Compile("830"), csgen::kStdElementUnreadable) << "a composite of 100 components";
    EXPECT_EQ(Rows("COUNT(*)", "EDICSTX"), (TextRows{{"0"}}));
    TakeMessages();
    // The loader takes a transaction without rows; the transaction record is what is missing.
    EXPECT_EQ(Compile("999"), csgen::kStdTransactionUnreadable);
    const std::string texts = m_messages->AllTexts();
    EXPECT_NE(texts.find("transaction \"XA999\" which is defined in EDI standard \"XA\""), std::string::npos)
        << texts;
    EXPECT_NE(texts.find("\"999\""), std::string::npos) << texts;
}

STANDARDS_DB_TEST_SUITE(StandardControlStringDbTest);

} // namespace
