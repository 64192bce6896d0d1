// The envelope standard X compiled by its compile driver into its stored rows (EDIENVCSTDET) and header row
// (EDIENVCSTHDR), on SQLite and PostgreSQL: the string's layout, the receiver's qualifier, the platforms,
// the envelope types that may go without segments, and what a failed compile leaves.
#include "compile/StdEnvCtrlStrGen.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "tests/compile/StandardCsDbTest.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr int kEnvelopeStandardKind = 305;
constexpr int kEntriesStart = 284;
constexpr int kEntryLength = 28;

class EnvelopeControlStringDbTest : public stdcs::StandardCsDbTest {
protected:
    void UsePlatform(const std::string& platform) {
        m_system = std::make_unique<CEDILogicalDB>();
        ASSERT_TRUE(m_system->SetDefinition("SYSA", m_db->DataSource(), m_db->Qualifier(), platform))
            << m_messages->AllTexts();
        TakeMessages();
    }

    // Compiles the envelope standard; the driver's state.
    int Compile(const std::string& name, bool* compiled = nullptr) {
        // As the Compile action holds it: the row read for editing.
        auto manager = Selected(kEnvelopeStandardKind, name);
        EXPECT_TRUE(manager && manager->GetObject()->OpenForEdit()) << m_messages->AllTexts();
        if (!manager || manager->GetObject()->GetCurrentRow() == nullptr)
            return -1;
        CStdEnvCtrlStrGen driver;
        const BOOL ok = driver.Compile(m_system.get(), manager->GetObject()->GetCurrentRow());
        if (compiled)
            *compiled = ok != FALSE;
        return driver.GetState();
    }

    // The stored string of the envelope, its rows joined.
    std::string Stored(const std::string& name) {
        std::vector<StoredControlStringRow> rows;
        std::string error;
        EXPECT_TRUE(ReadControlStringRows(*m_system, "EDIENVCSTDET", name, "EV", rows, error)) << error;
        std::string bytes;
        for (const StoredControlStringRow& row : rows)
            bytes.append(reinterpret_cast<const char*>(row.strings.data()), row.strings.size());
        return bytes;
    }

    static std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    }
};

TEST_P(EnvelopeControlStringDbTest, TheStringHoldsTheSectionsEntriesAndStandardRecord) {
    UsePlatform("Windows");
    bool compiled = false;
    ASSERT_EQ(Compile("X", &compiled), 0) << m_messages->AllTexts();
    EXPECT_TRUE(compiled);
    const std::string s = Stored("X");
    ASSERT_GE(s.size(), 284u);
    EXPECT_EQ(s.substr(0, 4), std::string("\x04\x01\x00S", 4));
    EXPECT_EQ(Int32At(s, 24), 256);
    // ISA 8, GS 1 + 3 components, ST, SE, GE, IEA 1 each.
    const std::int32_t entries = (8 + 4 + 4) * kEntryLength;
    EXPECT_EQ(Int32At(s, 20), kEntriesStart + entries);
    const std::int32_t sections[7] = {0, 8, 12, 13, 14, 15, 16};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Int32At(s, 256 + 4 * std::size_t(i)), sections[i] * kEntryLength) << "section " << i + 1;
    EXPECT_EQ(Int32At(s, 256 + 24), Int32At(s, 20) - kEntriesStart);
    auto entry = [&](int index) { return s.substr(std::size_t(kEntriesStart + index * kEntryLength), 24); };
    // requirement, name, segment, position, mark, type.
    EXPECT_EQ(entry(0), "MNAME1   ISA     0001 AN");
    EXPECT_EQ(entry(6), "MNAME7   ISA     0007 RQ") << "the receiver's qualifier";
    EXPECT_EQ(entry(7), "MNAME8   ISA     0008 IR");
    EXPECT_EQ(entry(8), "MGROUPNO GS      0001 N0");
    EXPECT_EQ(entry(9), "MFIRST   GS      0002PAN");
    EXPECT_EQ(entry(10), "OSECOND  GS      0003SAN");
    EXPECT_EQ(entry(11), "OTHIRD   GS      0004SAN");
    EXPECT_EQ(entry(13), "OCOUNT   IEA     0001 N0") << "the interchange trailer comes fourth";
    EXPECT_EQ(entry(15), "MCOUNT   SE      0001 N0") << "the transaction trailer last";
    std::int16_t lengths[2];
    std::memcpy(lengths, s.data() + kEntriesStart + 9 * kEntryLength + 24, 4);
    EXPECT_EQ(lengths[0], 1) << "a mandatory component keeps its minimum";
    EXPECT_EQ(lengths[1], 5);
    std::memcpy(lengths, s.data() + kEntriesStart + 10 * kEntryLength + 24, 4);
    EXPECT_EQ(lengths[0], 0) << "an optional one has none";
    const std::string standard = s.substr(std::size_t(kEntriesStart + entries));
    ASSERT_EQ(standard.size(), 126u);
    EXPECT_EQ(standard.substr(0, 13), "X       0040X");
    EXPECT_EQ(standard.substr(78), "ISA     GS      ST      SE      GE      IEA     ");
    // The header row, listed and exported with the string.
    EXPECT_EQ(Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTHDR"),
              Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTDET", " WHERE CSLINUM = 1"));
    EXPECT_EQ(Rows("COUNT(*)", "EDIENVCSTHDR"), (TextRows{{"1"}}));

    // Compiled again: the rows replaced, the header row kept as one.
    ASSERT_EQ(Compile("X"), 0);
    EXPECT_EQ(Stored("X"), s);
    EXPECT_EQ(Rows("COUNT(*)", "EDIENVCSTHDR"), (TextRows{{"1"}}));
}

TEST_P(EnvelopeControlStringDbTest, AHostPlatformGetsItsCharacterSetAndByteOrder) {
    UsePlatform("KTPS");
    ASSERT_EQ(Compile("X"), 0) << m_messages->AllTexts();
    const std::string k = Stored("X");
    EXPECT_EQ(k.substr(0, 4), std::string("\x04\x01\x00\xE2", 4));
    EXPECT_EQ(k.substr(24, 4), std::string("\x00\x00\x01\x00", 4));
    const std::string isa = k.substr(kEntriesStart + 9, 3);
    EXPECT_EQ(isa, std::string("\xC9\xE2\xC1", 3));
    EXPECT_EQ(k.substr(kEntriesStart + 24, 4), std::string("\x00\x02\x00\x0F", 4));

    UsePlatform("OVX");
    ASSERT_EQ(Compile("X"), 0) << m_messages->AllTexts();
    const std::string o = Stored("X");
    EXPECT_EQ(o.substr(0, 4), std::string("\x04\x01\x00S", 4));
    EXPECT_EQ(o.substr(24, 4), std::string("\x00\x00\x01\x00", 4));
    EXPECT_EQ(o.substr(kEntriesStart + 9, 3), "ISA");
}

TEST_P(EnvelopeControlStringDbTest, OnlyTypeRGoesWithoutSegments) {
    UsePlatform("Windows");
    ASSERT_EQ(Compile("R"), 0) << m_messages->AllTexts();
    const std::string r = Stored("R");
    ASSERT_EQ(r.size(), 284u + 126u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Int32At(r, 256 + 4 * std::size_t(i)), 0);
}

// The stored rows through the decoder read the same on every platform: the values worked out by hand.
TEST_P(EnvelopeControlStringDbTest, TheDecodedStringIsTheSameOnEveryPlatform) {
    std::ifstream in(std::string(VL_TEST_DATA) + "/controlstrings/env-x.txt", std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(golden.empty());
    for (const char* platform : {"Windows", "OVX", "KTPS"}) {
        UsePlatform(platform);
        ASSERT_EQ(Compile("X"), 0) << platform;
        std::vector<StoredControlStringRow> rows;
        std::string text;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*m_system, "EDIENVCSTDET", "X", "EV", rows, error)) << error;
        EXPECT_TRUE(DumpControlString("EV  ", rows, platform, text, error)) << platform << ": " << error;
        EXPECT_EQ(text, golden) << platform;
    }
}

// A compile that fails stores nothing and leaves the string compiled before.
TEST_P(EnvelopeControlStringDbTest, AFailedCompileLeavesTheOldString) {
    UsePlatform("Windows");
    ASSERT_EQ(Compile("X"), 0);
    const TextRows before = Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET");
    const TextRows header = Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTHDR");
    // Type X may not go without its group header.
    Execute("UPDATE " + Qualified("EDISTDENV") + " SET GROUPHDR = '' WHERE STDID = 'X'");
    bool compiled = true;
    EXPECT_EQ(Compile("X", &compiled), 2);
    EXPECT_FALSE(compiled);
    EXPECT_EQ(Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET"), before);
    EXPECT_EQ(Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTHDR"), header);
}

STANDARDS_DB_TEST_SUITE(EnvelopeControlStringDbTest);

} // namespace
