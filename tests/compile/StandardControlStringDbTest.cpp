// Standard transactions of XA compiled into their "STD " strings in EDICSTX on SQLite and PostgreSQL: the
// header, the segment table with its loop links, the element table of the distinct segments with their
// composites, the class byte of BIN, and the host messages of what cannot be read.
#include "compile/generator/StandardControlString.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/StandardCsDbTest.h"
#include "tests/compile/TooWideNumberMessage.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using csgen::test::Field;
using csgen::test::Kind;

// The first segment entry follows a 64-byte header. Both tables close with a zeroed entry, so the
// sizes below count 104 fixed bytes, 64 + 40, before the elements and 72 more after them.
constexpr std::size_t kSegmentTable = 64;
constexpr std::size_t kSegmentLength = 40;
constexpr std::size_t kElementLength = 72;

// Compiles a transaction of XA and reads its string back from EDICSTX, so the tests check the
// stored bytes and not something held in memory.
class StandardControlStringDbTest : public stdcs::StandardCsDbTest {
protected:
    // Returns the compile's code: 0 on success, otherwise one of the csgen message numbers that
    // the failure tests compare with.
    int Compile(const std::string& transaction, const char* platform = "Windows") {
        return stdcs::CompileTransaction(*m_system, stdcs::kDictionary, transaction, platform);
    }

    // Joins the rows in the order the reader gives them, so offsets count from the start of the
    // whole string. With no rows the result is empty, which is why a test checks the size or the
    // compile's code before it indexes.
    std::string Stored(const std::string& transaction) {
        std::string bytes;
        for (const StoredControlStringRow& row : StoredRows(transaction))
            bytes.append(reinterpret_cast<const char*>(row.strings.data()), row.strings.size());
        return bytes;
    }

    // Uses EXPECT_TRUE because the ASSERT macros can't be used in a function that returns a value.
    // After a failed read the caller goes on with whatever rows were filled in.
    std::vector<StoredControlStringRow> StoredRows(const std::string& transaction) {
        std::vector<StoredControlStringRow> rows;
        std::string error;
        // The key is the dictionary followed directly by the transaction, as in "XA820".
        EXPECT_TRUE(ReadControlStringRows(*m_system, "EDICSTX", std::string(stdcs::kDictionary) + transaction,
                                          "STD", rows, error))
            << error;
        return rows;
    }

    // Copies the bytes because an offset into a string need not be aligned for T. The number is
    // read in the byte order of the machine running the test, so this suits strings compiled for
    // Windows on a little-endian machine. Nothing checks the bounds: offset + sizeof(T) must lie
    // within the string.
    template <class T> static T At(const std::string& bytes, std::size_t offset) {
        T value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
};

TEST_P(StandardControlStringDbTest, SegmentsLoopsAndElementsOfATransaction) {
    ASSERT_EQ(Compile(stdcs::kTransaction), 0) << m_messages->AllTexts();
    const std::string s = Stored(stdcs::kTransaction);
    // One entry for each usage in the transaction, ST to SE.
    const std::size_t segments = 8 * kSegmentLength;
    // Five entries for BEG, whose composite takes one of its own plus three components, and four
    // for N1.
    const std::size_t elements = 9 * kElementLength;
    // 104 + 320 + 648 + 72 = 1144 bytes. This is an ASSERT because the reads below index by fixed
    // offsets and would run past a shorter string.
    ASSERT_EQ(s.size(), 104 + segments + elements + 72);
    // The explicit length keeps the third byte, a zero, which would otherwise end the literal.
    EXPECT_EQ(s.substr(0, 3), std::string("\x04\x01\x00", 3));
    EXPECT_EQ(At<std::int32_t>(s, 4), 4096);
    // The int32 at 16 is the end of the string, both zeroed end entries included.
    EXPECT_EQ(At<std::int32_t>(s, 16), std::int32_t(s.size()));
    EXPECT_EQ(s[36], '\0') << "XA's empty envelope type";
    // Three fields side by side: two characters, two characters, and an eight-character one padded
    // with blanks.
    EXPECT_EQ(s.substr(44, 12), "0041PO      ");
    EXPECT_EQ(At<std::int32_t>(s, 56), 64);
    // 104 + 320 = 424: the element table starts right after the segment table's zeroed entry.
    EXPECT_EQ(At<std::int32_t>(s, 60), std::int32_t(104 + segments));
    // The links next and afterLoop are byte offsets from the start of the segment table, not of
    // the string, so entry i is at i * 40. Zero means no link. Despite its name, loopStart holds
    // the loop's repeat count, and it is zero on a usage that opens no loop.
    struct Segment {
        const char* text; // id, letter
        const char* loop;
        std::int32_t position, loopStart, maximumUse, next, afterLoop;
    };
    // N1 is entry 2, at 80. Its next is 120, N3 inside the loop, and its afterLoop is 160, PO1,
    // where the top level goes on. N3 ends the loop and has next 0. In the same way PO1 leads to
    // PID at 200 and past its loop to CTT at 240. The repeat of 100000 needs the full int32.
    const Segment expected[] = {
        {"ST      M", "      ", 1, 0, 1, 40, 0},         {"BEG     M", "      ", 2, 0, 1, 80, 0},
        {"N1      O", "&1N1  ", 3, 200, 1, 120, 160},    {"N3      O", "&1N1  ", 4, 0, 2, 0, 0},
        {"PO1     M", "&1PO1 ", 5, 100000, 1, 200, 240}, {"PID     O", "&1PO1 ", 6, 0, 9999, 0, 0},
        {"CTT     O", "      ", 7, 0, 1, 280, 0},        {"SE      M", "      ", 8, 0, 1, 0, 0},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        // Entry 2, for example, is at 64 + 2 * 40 = 144 in the string, although links to it read
        // 80.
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
    // The zeroed entry that ends the table, at 64 + 320 = 384.
    EXPECT_EQ(s.substr(kSegmentTable + segments, kSegmentLength), std::string(kSegmentLength, '\0'));
    // A component of 0 marks a simple element or the composite's own entry. Components count from
    // 1 and repeat the position of their composite.
    struct Element {
        const char* segment;
        std::int32_t position, component;
        const char* text; // requirement, name (16), mark
        std::int16_t typeClass;
        std::int32_t minimum, maximum;
    };
    // The first seven of the nine entries. BEG position 2 is the composite: its own entry has a
    // blank name and lengths of 0, and its three components follow. The class is written as high
    // byte * 256 + low byte, so 3 * 256 + 2 is 0x0302.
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
        // Eighteen characters cover three fields at once: the requirement at 16, the name at 17 to
        // 32 and the mark at 33.
        EXPECT_EQ(s.substr(at + 16, 18), e.text) << i;
        EXPECT_EQ(At<std::int16_t>(s, at + 56), e.typeClass) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 60), e.minimum) << i;
        EXPECT_EQ(At<std::int32_t>(s, at + 64), e.maximum) << i;
    }
    // N1's first member carries its note's relation.
    EXPECT_EQ(At<std::int32_t>(s, elementTable + 5 * kElementLength + 36), 2);
    // Index 5 is N1 position 1, the entry after BEG's five, and the one with the mark R in the
    // table above.
    EXPECT_EQ(At<std::int32_t>(s, elementTable + 5 * kElementLength + 40), 3);
    // The zeroed entry that ends the element table is also the end of the string.
    EXPECT_EQ(s.substr(s.size() - 72), std::string(72, '\0'));
}

// The members, notes and elements come from one statement per table, however many elements there are.
TEST_P(StandardControlStringDbTest, EachDefinitionTableIsReadOnce) {
    // Drops the statements recorded so far, so the counts cover this compile alone.
    m_statements.clear();
    ASSERT_EQ(Compile(stdcs::kTransaction), 0) << m_messages->AllTexts();
    // The blank after each name keeps a longer table name with the same beginning from matching.
    for (const char* table : {"EDISTDSGD ", "EDISTDSGN ", "EDISTDDED ", "EDISTDCDN ", "EDISTDDEH "})
        EXPECT_EQ(std::count_if(m_statements.begin(), m_statements.end(),
                                [table](const std::string& sql) {
                                    // Looks for the table anywhere in a SELECT, so a statement
                                    // that joins two of these tables counts for both.
                                    return sql.starts_with("SELECT") && sql.find(table) != std::string::npos;
                                }),
                  1)
            << table;
}

TEST_P(StandardControlStringDbTest, ASegmentUsedTwiceListsItsElementsOnce) {
    ASSERT_EQ(Compile("840"), 0) << m_messages->AllTexts();
    // Both usages keep their segment entries, while the four element entries are stored once for
    // the segment: 104 + 80 + 288 + 72 = 544 bytes.
    EXPECT_EQ(Stored("840").size(), 104 + 2 * kSegmentLength + 4 * kElementLength + 72);
}

TEST_P(StandardControlStringDbTest, TheClassByteOfBinPositionTwoIsTwelveOnEveryPlatform) {
    for (const char* platform : {"Windows", "KTPS"}) {
        ASSERT_EQ(Compile("820", platform), 0) << platform << m_messages->AllTexts();
        const std::string s = Stored("820");
        // The transaction has a single segment usage, so the elements start at 144.
        const std::size_t elementTable = 104 + kSegmentLength;
        // Position 2 is the second entry, so its byte 56 is at 144 + 72 + 56 = 272. The 12 is set
        // as a byte and not as part of the 16-bit number, so it is not swapped on KTPS.
        EXPECT_EQ(s[elementTable + kElementLength + 56], 12) << platform;
        std::vector<StoredControlStringRow> rows;
        std::string text;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*m_system, "EDICSTX", "XA820", "STD", rows, error)) << error;
        // The decoder has to be given the platform the string was compiled for, as that decides
        // the byte order it reads numbers in.
        EXPECT_TRUE(DumpControlString("STD ", rows, platform, text, error)) << platform << ": " << error;
        EXPECT_NE(text.find("segment[0] @0.id = \"BIN\"\nsegment[0] @0.letter = \"M\"\n"), std::string::npos)
            << text;
        // The decoded class is the same on both platforms even though its stored bytes differ.
        EXPECT_NE(text.find("element[0].class = 0x0200\n"), std::string::npos) << text;
        // Position 1 keeps its class: AN, 2 x 256, byte-swapped on KTPS.
        EXPECT_EQ(s.substr(elementTable + 56, 2),
                  std::string(platform[0] == 'K' ? "\x02\x00" : "\x00\x02", 2))
            << platform;
    }
}

TEST_P(StandardControlStringDbTest, WhatCannotBeReadIsReportedAndStoresNothing) {
    EXPECT_EQ(Compile("830"), csgen::kStdElementUnreadable) << "a composite of 100 components";
    // Each limit has its own code, so the caller can tell too many components from too many
    // usages.
    EXPECT_EQ(Compile("899"), csgen::kStdSegmentUnreadable) << "100 segment usages";
    EXPECT_EQ(Rows("COUNT(*)", "EDICSTX"), (TextRows{{"0"}}));
    // The loader takes a transaction without rows, where the transaction record is what is missing; and a
    // standard whose header row went after the load: both the transaction's message.
    const struct {
        const char* transaction;
        const char* dropped; // the table whose XA rows go between load and compile
    } unreadable[] = {{"999", nullptr}, {"850", "EDISTDSTH"}};
    for (const auto& c : unreadable) {
        TakeMessages();
        // Does nothing for a case without a table. The deleted rows are not put back, so a case
        // added after 850 would find XA without its header.
        const auto drop = [&] {
            if (c.dropped)
                Execute("DELETE FROM " + Qualified(c.dropped) + " WHERE STDID = 'XA'");
        };
        EXPECT_EQ(stdcs::CompileTransaction(*m_system, stdcs::kDictionary, c.transaction, "Windows", drop),
                  csgen::kStdTransactionUnreadable)
            << c.transaction;
        const std::string texts = m_messages->AllTexts();
        const std::string joined = std::string("XA") + c.transaction;
        EXPECT_NE(texts.find("transaction \"" + joined + "\" which is defined in EDI standard \"XA\""),
                  std::string::npos)
            << texts;
        EXPECT_NE(texts.find("\"" + std::string(c.transaction) + "\""), std::string::npos) << texts;
    }
    EXPECT_EQ(Rows("COUNT(*)", "EDICSTX"), (TextRows{{"0"}}));
}

// A stored number its 16-bit field of the control string cannot hold stops the compile, naming the row, the
// column and the number, and nothing is stored; PostgreSQL's small-integer columns cannot hold one at all.
TEST_P(StandardControlStringDbTest, AStoredNumberTooWideForItsFieldStopsTheCompile) {
    // 40000 is above 32767, the largest value of a PostgreSQL smallint, so there the UPDATE itself
    // would fail. SQLite does not enforce the declared width of an integer column.
    const bool smallIntegersHoldIt = TestDriver() != ScratchDatabase::Driver::PostgreSQL;
    const struct {
        const char* table;
        const char* column;
        const char* where;
        const char* named; // the column, the row's kind and its key
        // True where the column takes 40000 on both databases; the other case is skipped on
        // PostgreSQL.
        bool integerColumn;
    } cases[] = {
        {"EDISTDTXD", "MAXUSE", "TRNID = '850' AND SEGID = 'N3'",
         "\"MAXUSE\" in EDI Standard Transaction Detail \"XA 850 1 40\"", true},
        {"EDISTDDEH", "MAXLEN", "DEID = '93'", "\"MAXLEN\" in EDI Standard Data Element \"XA 93\"", true},
        {"EDISTDSGD", "MAXUSE", "SEGID = 'N1' AND POSNO = 2",
         "\"MAXUSE\" in EDI Standard Segment Details \"XA N1 2\"", false},
    };
    for (const auto& c : cases) {
        if (!c.integerColumn && !smallIntegersHoldIt)
            continue;
        // Names the table in each failure reported during this pass.
        SCOPED_TRACE(c.table);
        TakeMessages();
        const std::string where = std::string(" WHERE STDID = 'XA' AND ") + c.where;
        const auto store = [&](const std::string& number) {
            Execute("UPDATE " + Qualified(c.table) + " SET " + c.column + " = " + number + where);
        };
        // Kept so the row can be restored. at() throws if the clause matches no row, and the
        // clause must match just one, since a single value is written back to whatever it matches.
        const std::string before = Rows(c.column, c.table, where).at(0).at(0);
        store("40000");
        EXPECT_NE(Compile(stdcs::kTransaction), 0);
        const std::string texts = m_messages->AllTexts();
        EXPECT_NE(texts.find(TooWideNumberMessage("40000", c.named)), std::string::npos) << texts;
        EXPECT_EQ(Rows("COUNT(*)", "EDICSTX"), (TextRows{{"0"}}));
        // Without this the next case would still meet the earlier bad number, and the compile
        // after the loop would fail.
        store(before);
    }
    // With the numbers restored the same transaction compiles, so the failures above came from the
    // stored numbers alone.
    ASSERT_EQ(Compile(stdcs::kTransaction), 0) << m_messages->AllTexts();
}

// The string of XA 856 worked out from the layouts: 6 segment entries (240 bytes) and 12 element entries
// (864 bytes: BIN 2, N1 4, REF 1 and its composite of 4 with the composite's own entry), 104 + 240 + 864 + 72
// = 1280 bytes.
const std::vector<Field> kStandardHeader = {
    {0, 1, Kind::byte, 4, "", "0 byte 4"},
    {1, 1, Kind::byte, 1, "", "1 byte 1"},
    {2, 1, Kind::byte, 0, "", "2 byte 0"},
    {3, 1, Kind::zero, 0, "", "other header bytes"},
    {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
    {8, 8, Kind::zero, 0, "", "other header bytes"},
    {16, 4, Kind::integer, 1280, "", "16 end: 104 + 240 + 864 + 72"},
    {20, 16, Kind::zero, 0, "", "other header bytes"},
    {36, 1, Kind::zero, 0, "", "36 standard record byte 12: XA's empty ENVNAME"},
    {37, 7, Kind::zero, 0, "", "other header bytes"},
    {44, 2, Kind::text, 0, "00", "44 standard record bytes 8-9"},
    {46, 2, Kind::text, 0, "41", "46 standard record bytes 10-11"},
    {48, 8, Kind::text, 0, "SH", "48 transaction record bytes 16-23"},
    {56, 4, Kind::integer, 64, "", "56 offset of the segment table"},
    {60, 4, Kind::integer, 344, "", "60 offset of the element table: 104 + 240"},
};

// ST, the first usage: its "&0" loop id blanked.
const std::vector<Field> kFirstSegmentEntry = {
    {0, 8, Kind::text, 0, "ST", "0 segment id"},
    {8, 1, Kind::text, 0, "M", "8 the usage's letter at 27"},
    {9, 3, Kind::zero, 0, "", "unused"},
    {12, 4, Kind::integer, 1, "", "12 position"},
    {16, 6, Kind::text, 0, "", "16 loop id: blank at the top level"},
    {22, 2, Kind::zero, 0, "", "unused"},
    {24, 4, Kind::integer, 0, "", "24 the usage's int32 at 40"},
    {28, 4, Kind::integer, 1, "", "28 the usage's int16 at 30"},
    {32, 4, Kind::integer, 40, "", "32 next entry: BIN"},
    {36, 4, Kind::integer, 0, "", "36 opens no loop"},
};

// N1, the third entry: the first of its loop.
const std::vector<Field> kLoopSegmentEntry = {
    {0, 8, Kind::text, 0, "N1", "0 segment id"},
    {8, 1, Kind::text, 0, "O", "8 the usage's letter at 27"},
    {12, 4, Kind::integer, 3, "", "12 position"},
    {16, 6, Kind::text, 0, "&1N1", "16 id of the loop that holds it"},
    {24, 4, Kind::integer, 200, "", "24 the usage's int32 at 40: loop repeat"},
    {28, 4, Kind::integer, 1, "", "28 the usage's int16 at 30"},
    {32, 4, Kind::integer, 120, "", "32 next entry: N3"},
    {36, 4, Kind::integer, 160, "", "36 the entry after the loop: REF"},
};

// BIN position 1, element 98 (ID 2-3, code list L98), no note.
const std::vector<Field> kFirstElementEntry = {
    {0, 8, Kind::text, 0, "BIN", "0 segment id"},
    {8, 4, Kind::integer, 1, "", "8 element position"},
    {12, 4, Kind::integer, 0, "", "12 component position: a simple element"},
    {16, 1, Kind::text, 0, "M", "16 requirement"},
    {17, 16, Kind::text, 0, "L98", "17 element name: definition bytes 72-87"},
    {33, 1, Kind::text, 0, "", "33 the usage's mark: no note"},
    {34, 2, Kind::zero, 0, "", "unused"},
    {36, 4, Kind::integer, 0, "", "36 the usage's int16 at 28"},
    {40, 4, Kind::integer, 0, "", "40 the usage's int16 at 30"},
    {44, 4, Kind::integer, 0, "", "44 the usage's int16 at 32"},
    {48, 4, Kind::integer, 0, "", "48 the usage's int16 at 34"},
    {52, 4, Kind::integer, 0, "", "52 the usage's int16 at 36"},
    {56, 2, Kind::integer, 0x0200, "", "56 class of ID: its group AN, 2 x 256"},
    {58, 2, Kind::zero, 0, "", "unused"},
    {60, 4, Kind::integer, 2, "", "60 minimum length"},
    {64, 4, Kind::integer, 3, "", "64 maximum length"},
    {68, 4, Kind::integer, 1, "", "68 the usage's int16 at 38"},
};

// The stored rows read back through the decoder as worked out by hand, every field of the first record of
// each kind, and the bytes as first stored (regression only).
TEST_P(StandardControlStringDbTest, TheGoldenTransactionReadsBackAsWorkedOutOnEachPlatform) {
    const std::string folder = std::string(VL_TEST_DATA) + "/controlstrings/";
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        ASSERT_EQ(Compile(stdcs::kGoldenTransaction, platform.name), 0)
            << platform.name << m_messages->AllTexts();
        const std::vector<StoredControlStringRow> rows = StoredRows(stdcs::kGoldenTransaction);
        // The table is not emptied between platforms, so a single row also shows that a compile
        // replaces the earlier string instead of adding to it. The span below relies on this row
        // being there.
        ASSERT_EQ(rows.size(), 1u) << platform.name;
        std::string text;
        std::string error;
        EXPECT_TRUE(DumpControlString("STD ", rows, platform.name, text, error)) << platform.name << error;
        // Byte 56 of BIN position 2 is the class's low byte on Windows and its high byte on the hosts.
        const std::string golden = csgen::test::ReadFile(
            folder + (platform.bigEndian ? "std-xa856-host.txt" : "std-xa856-windows.txt"));
        // Stops at an empty golden file, which would otherwise match an empty dump.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(text, golden) << platform.name;

        // A view into rows[0], not a copy: rows must outlive it.
        const std::span<const std::byte> data(rows[0].strings);
        csgen::test::ExpectFields(data, 0, kStandardHeader, platform, "header");
        csgen::test::ExpectFields(data, 64, kFirstSegmentEntry, platform, "segment entry 0");
        // Entry 2 is at 64 + 80 = 144.
        csgen::test::ExpectFields(data, 64 + 2 * kSegmentLength, kLoopSegmentEntry, platform,
                                  "segment entry 2");
        // 304 is 64 + 6 * 40, and the 40 zero bytes end at 344, where the elements begin.
        csgen::test::ExpectFields(data, 304, {{0, 40, Kind::zero, 0, "", "zeroed end entry"}}, platform,
                                  "segment table end");
        csgen::test::ExpectFields(data, 344, kFirstElementEntry, platform, "element entry 0");
        // The class of 0x0200 is stored as 00 02 on Windows and 02 00 on the hosts. Setting the
        // first byte to 12 gives 0C 02 and 0C 00, so the other byte stays 2 on Windows but is 0 on
        // the hosts.
        csgen::test::ExpectFields(
            data, 344 + kElementLength,
            {{56, 1, Kind::byte, 12, "", "56 set to 12 for BIN position 2"},
             {57, 1, Kind::byte, platform.bigEndian ? 0 : 2, "", "57 the class's other byte"}},
            platform, "element entry 1");
        // 344 + 12 * 72 = 1208, and 72 zero bytes bring the string to its 1280.
        csgen::test::ExpectFields(data, 1208, {{0, 72, Kind::zero, 0, "", "zeroed end entry"}}, platform,
                                  "element table end");

        csgen::test::ExpectAsFirstStored(folder + "std-xa856", platform, data);
    }
}

// TEST_P bodies run only for the parameters a suite is instantiated with, so without this line
// none of the tests above would run.
STANDARDS_DB_TEST_SUITE(StandardControlStringDbTest);

} // namespace
