// The send/receive map compile driver on SQLite and PostgreSQL over maps saved through the map objects: the
// rows it stores (the map string, the data format's part, the control-string header row) and the states
// that store nothing, with the host message each reports.
#include "compile/MapCtrlStrGenSR.h"
#include "compile/generator/MapControlString.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/compile/HostFieldTable.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using maploader::ElementMapping;
using maploader::MapDefinition;
using maploader::SegmentMapping;

constexpr int kMapKind = 500;

const ElementMapping kEl4Qty{
    .table = 1, .position = 30, .occurrence = 1, .elementPosition = 1, .path = "ORDTRL", .field = "QTY"};
const SegmentMapping kEl4{.table = 1, .position = 30, .occurrence = 1};
// ST of T05 is mandatory; mapped without elements it is selected but not mapped.
const SegmentMapping kSt{.table = 1, .position = 10, .occurrence = 1};

class MapCtrlStrGenSRDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        maploader::WriteStandards(m_db->Direct(), m_db->Qualifier());
    }

    void UsePlatform(const std::string& platform) {
        m_system = std::make_unique<CEDILogicalDB>();
        ASSERT_TRUE(m_system->SetDefinition("SYSA", m_db->DataSource(), m_db->Qualifier(), platform))
            << m_messages->AllTexts();
        TakeMessages();
    }

    struct Outcome {
        bool compiled;
        int state;
        bool wrote;
    };

    // Saves the map (unless it is there already) and compiles it.
    Outcome Compile(const MapDefinition& map, bool save = true) {
        if (save)
            EXPECT_TRUE(maploader::SaveMap(*m_system, map)) << m_messages->AllTexts();
        TakeMessages();
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kMapKind, {map.name}, row);
        EXPECT_NE(row, nullptr) << m_messages->AllTexts();
        if (row == nullptr)
            return {false, -1, false};
        const std::size_t stored = Rows("EDIMAPCSTDET", map.name, "MP");
        CMapCtrlStrGenSR driver;
        const BOOL ok = driver.Compile(m_system.get(), row);
        EXPECT_EQ(Rows("EDIMAPCSTDET", map.name, "MP"), stored) << "nothing is written before the map's save";
        // The map header's save writes what the compile kept, in its own transaction.
        if (ok && driver.WroteControlString()) {
            EXPECT_TRUE(m_system->BeginTrans());
            EXPECT_TRUE(driver.PrepareSaveObjects(FALSE)) << m_messages->AllTexts();
            EXPECT_TRUE(m_system->CommitTrans());
        }
        return {ok != FALSE, driver.GetState(), driver.WroteControlString() != FALSE};
    }

    std::size_t Rows(const std::string& table, const std::string& name, const std::string& type) {
        std::vector<StoredControlStringRow> rows;
        std::string error;
        EXPECT_TRUE(ReadControlStringRows(*m_system, table, name, type, rows, error)) << error;
        return rows.size();
    }
    std::string HeaderRows(const std::string& name) {
        return Query("SELECT COUNT(*) FROM " + Qualified("EDIMAPCSTHDR") + " WHERE MAPID = '" + name + "'")[0][0];
    }
};

TEST_P(MapCtrlStrGenSRDbTest, ASendMapStoresItsStringItsFormatsPartAndItsHeaderRow) {
    UsePlatform("Windows");
    const Outcome outcome = Compile({.name = "MS1", .segments = {kEl4}, .elements = {kEl4Qty}});
    EXPECT_TRUE(outcome.compiled) << m_messages->AllTexts();
    EXPECT_EQ(outcome.state, csgen::kMapGenNoApplicationControl);
    EXPECT_TRUE(outcome.wrote);
    EXPECT_EQ(Rows("EDIMAPCSTDET", "MS1", "MP"), 1u);
    EXPECT_EQ(Rows("EDIADFCSTDET", "ORDERS", "AD"), 1u);
    EXPECT_EQ(HeaderRows("MS1"), "1");
}

// The states that store nothing, each with its host message and the values the generator left.
TEST_P(MapCtrlStrGenSRDbTest, StatesThatStoreNothing) {
    const std::string format = Qualified("EDIADFHEADER");
    const struct {
        const char* what;
        std::function<void()> setUp;
        MapDefinition map;
        Outcome expected;
        std::string message;
    } cases[] = {
        {"nothing mapped",
         [] {},
         {.name = "MS2", .segments = {kEl4}},
         {false, 320, false},
         "This transaction has not been mapped."},
        {"a selected mandatory segment without mapping",
         [] {},
         {.name = "MS3", .segments = {kSt, kEl4}, .elements = {kEl4Qty}},
         {true, 310, false},
         "Warning:  selected mandatory segment \"ST\" is not mapped."},
        {"a special field the data format lacks",
         [&] { Execute("UPDATE " + format + " SET GENRTCDE = 'NOSUCHFIELD' WHERE ADFNAME = 'ORDERS'"); },
         {.name = "MS4", .segments = {kEl4}, .elements = {kEl4Qty}},
         {false, 305, false},
         "Data format field name \"NOSUCHFIELD\" is not defined."},
        {"a field the second data format lacks, named in full",
         [&] {
             Execute("UPDATE " + format + " SET GENRTCDE = '' WHERE ADFNAME = 'ORDERS'");
             maploader::WriteSecondFormatRows(m_db->Direct(), m_db->Qualifier(), "NOSUCHFIELD");
         },
         {.name = "MF1",
          .standard = "MF",
          .segments = {kEl4},
          .elements = {kEl4Qty,
                       {.table = 1,
                        .position = 30,
                        .occurrence = 1,
                        .elementPosition = 2,
                        .path = "ORDTRL",
                        .field = "QTY"}}},
         {false, 451, false},
         "Field \"NOSUCHFIELD\" associated with data element \"E2\" in segment \"EL4\" in EDI standard "
         "\"MF\" is not defined in target data format \"ORDERS\"."},
        // The segments LP and N1 of T15's loop are given the element E1 here.
        {"the loop's first segment selected without mapping",
         [&] {
             for (const char* segment : {"LP", "N1"})
                 Execute("INSERT INTO " + Qualified("EDISTDSGD") +
                         " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES ('MS', '" + segment +
                         "', 1, 'E1', 'M', 1)");
         },
         {.name = "MQ2",
          .transaction = "T15",
          .segments = {{.table = 1, .position = 100, .occurrence = 1},
                       {.table = 1,
                        .position = 110,
                        .occurrence = 1,
                        .parentTable = 1,
                        .parentPosition = 100,
                        .parentOccurrence = 1}},
          .elements = {{.table = 1,
                        .position = 110,
                        .occurrence = 1,
                        .elementPosition = 1,
                        .path = "ORDTRL",
                        .field = "QTY"}}},
         {false, 309, false},
         "The first segment \"LP\" of loop \"&1LP\" is not mapped."},
        // 402 has no text of its own: it is told as a mapped field that is not defined.
        {"a level qualified by a field the format lacks",
         [] {},
         {.name = "MQ3",
          .transaction = "T15",
          .segments = {{.table = 1,
                        .position = 100,
                        .occurrence = 1,
                        .path = "ORDTRL",
                        .node = "1",
                        .parentNode = "1",
                        .hl03 = "20",
                        .hlField = "NOSUCH"}},
          .elements = {{.table = 1,
                        .position = 100,
                        .occurrence = 1,
                        .elementPosition = 1,
                        .path = "ORDTRL",
                        .field = "QTY"}}},
         {false, 402, false},
         "Mapped field name \"NOSUCH\" is not defined."},
    };
    UsePlatform("Windows");
    for (const auto& c : cases) {
        c.setUp();
        const Outcome outcome = Compile(c.map);
        EXPECT_EQ(outcome.compiled, c.expected.compiled) << c.what;
        EXPECT_EQ(outcome.state, c.expected.state) << c.what;
        EXPECT_EQ(outcome.wrote, c.expected.wrote) << c.what;
        EXPECT_NE(m_messages->AllTexts().find(c.message), std::string::npos) << c.what << m_messages->AllTexts();
        EXPECT_EQ(Rows("EDIMAPCSTDET", c.map.name, "MP"), 0u) << c.what;
        EXPECT_EQ(HeaderRows(c.map.name), "0") << c.what;
        TakeMessages();
    }
    EXPECT_EQ(Rows("EDIADFCSTDET", "ORDERS", "AD"), 0u);
}

// A compile that fails leaves the string compiled before as it was: its rows and its header row.
TEST_P(MapCtrlStrGenSRDbTest, AFailedCompileKeepsTheStringCompiledBefore) {
    UsePlatform("Windows");
    ASSERT_TRUE(Compile({.name = "MS1", .segments = {kEl4}, .elements = {kEl4Qty}}).compiled)
        << m_messages->AllTexts();
    Execute("DELETE FROM " + Qualified("EDIMAPELE") + " WHERE MAPID = 'MS1'");
    const Outcome outcome = Compile({.name = "MS1"}, false);
    EXPECT_FALSE(outcome.compiled);
    EXPECT_EQ(outcome.state, 320);
    EXPECT_EQ(Rows("EDIMAPCSTDET", "MS1", "MP"), 1u);
    EXPECT_EQ(Rows("EDIADFCSTDET", "ORDERS", "AD"), 1u);
    EXPECT_EQ(HeaderRows("MS1"), "1");
}

// The send map of EL4's E1 from QTY read back through the decoder on each platform: its header, records
// and literals, and its data format's header and special field block, as worked out in the golden files.
// The structure index and table that follow are the data format's own, as its loader lays them out.
TEST_P(MapCtrlStrGenSRDbTest, TheStoredStringsReadBackAsWorkedOutOnEachPlatform) {
    const struct {
        const char* table;
        const char* name;
        const char* type;
        const char* golden;
    } strings[] = {{"EDIMAPCSTDET", "MS1", "MP  ", "/controlstrings/mp-el4-send.txt"},
                   {"EDIADFCSTDET", "ORDERS", "AD  ", "/controlstrings/mp-orders-ad.txt"}};
    bool save = true;
    for (const char* platform : {"Windows", "OVX", "KTPS"}) {
        UsePlatform(platform);
        const Outcome outcome = Compile({.name = "MS1", .segments = {kEl4}, .elements = {kEl4Qty}}, save);
        save = false;
        ASSERT_TRUE(outcome.compiled) << platform << m_messages->AllTexts();
        for (const auto& string : strings) {
            std::vector<StoredControlStringRow> rows;
            std::string error;
            std::string text;
            ASSERT_TRUE(ReadControlStringRows(*m_system, string.table, string.name, string.type, rows, error))
                << error;
            ASSERT_TRUE(DumpControlString(string.type, rows, platform, text, error)) << platform << error;
            const std::string golden = csgen::test::ReadFile(std::string(VL_TEST_DATA) + string.golden);
            ASSERT_FALSE(golden.empty()) << string.golden;
            EXPECT_EQ(text.substr(0, text.find("index[0]")), golden) << platform << " " << string.type;
        }
    }
}

// The receive map of EL4's E2 into QTY, E1 not mapped, on each platform, field by field as worked out from
// the header and record tables: ST and EL1 unmapped, EL4 skipping E1 ('K' 0x4000 count 1) before E2's
// element record and E3 and E4 after it, its relation list, REF and SE unmapped.
//   instructions: C@0 C@16 C@32 K@48 P@54 K@86 A@92 C@100 C@116 Z@132, 136 bytes (a multiple of 8);
//   literals: ST/001@0 EL1/002@8 EL4/003@18 REF/004@28 SE/005@38, the relation list @46 (2 + 12 bytes),
//   the end mark @60: 62 bytes.
TEST_P(MapCtrlStrGenSRDbTest, AReceiveMapFieldByFieldOnEachPlatform) {
    using csgen::test::Field;
    using csgen::test::Kind;
    const std::vector<Field> header = {
        {0, 1, Kind::byte, 4, "", "0 byte 4"},
        {1, 1, Kind::byte, 1, "", "1 byte 1"},
        {2, 1, Kind::byte, 0, "", "2 byte 0"},
        {3, 1, Kind::byte, 0, "", "3 direction: 0 receive"},
        {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
        {8, 4, Kind::integer, 5, "", "8 segment usages with a new key: ST EL1 EL4 REF SE"},
        {12, 4, Kind::integer, 256 + 136, "", "12 literal table: 256 + instruction area"},
        {24, 4, Kind::integer, 256 + 136 + 62, "", "24 structure index: after the literal table"},
        {28, 1, Kind::byte, 0, "", "28 option bits: no transaction control number"},
    };
    constexpr int kArea = 256;
    const std::vector<Field> el4 = {
        {0, 1, Kind::text, 0, "C", "'C' type"},
        {1, 1, Kind::byte, 16, "", "'C' length 16"},
        {2, 2, Kind::integer, 0x0200, "", "'C' flags: one structure for all mapped elements"},
        {4, 4, Kind::integer, 100, "", "'C' 4 next segment record: REF's"},
        {8, 4, Kind::integer, 18, "", "'C' 8 literal offset of EL4/003"},
        {12, 2, Kind::integer, 4, "", "'C' 12 position of the last element, E4"},
    };
    const std::vector<Field> skipBefore = {
        {0, 1, Kind::text, 0, "K", "'K' type"},
        {1, 1, Kind::byte, 6, "", "'K' length 6"},
        {2, 2, Kind::integer, 0x4000, "", "'K' flags: whole elements"},
        {4, 2, Kind::integer, 1, "", "'K' 4 count: E1"},
    };
    const std::vector<Field> element = {
        {0, 1, Kind::text, 0, "P", "'P' type: not a component"},
        {1, 1, Kind::byte, 32, "", "'P' length 32: no command text"},
        {2, 2, Kind::integer, 0x0001, "", "'P' flags: the first record after E2 started (the 'K' comes before)"},
        {4, 2, Kind::integer, 0, "", "'P' 4 optional, AN"},
        {6, 2, Kind::integer, 2, "", "'P' 6 source class: the element's AN"},
        {8, 2, Kind::integer, 1, "", "'P' 8 minimum length"},
        {10, 2, Kind::integer, 35, "", "'P' 10 maximum length"},
        {12, 4, Kind::zero, 0, "", "'P' 12, 14 no substring"},
        {16, 2, Kind::integer, 0, "", "'P' 16 second flags: short form"},
        {18, 2, Kind::integer, 8, "", "'P' 18 target class: QTY's N0"},
        {20, 2, Kind::integer, 6, "", "'P' 20 structure index of ORDTRL"},
        {22, 2, Kind::integer, 5, "", "'P' 22 QTY's length"},
        {24, 4, Kind::zero, 0, "", "'P' 24, 26 not an application control field"},
        {28, 4, Kind::integer, 2, "", "'P' 28 QTY's position"},
    };
    const std::vector<Field> skipAfter = {
        {0, 1, Kind::text, 0, "K", "'K' type"},
        {2, 2, Kind::integer, 0x4000, "", "'K' flags: whole elements"},
        {4, 2, Kind::integer, 2, "", "'K' 4 count: E3 and E4"},
    };
    const std::vector<Field> literals = {
        {0, 2, Kind::integer, 6, "", "entry length 6"},
        {2, 6, Kind::text, 0, "ST/001", "segment key: id, '/', sequence"},
        {18, 2, Kind::integer, 7, "", "entry length 7"},
        {20, 7, Kind::text, 0, "EL4/003", "segment key"},
        {27, 1, Kind::zero, 0, "", "pad byte of an odd length"},
        {46, 2, Kind::integer, -12, "", "binary entry of 12 bytes"},
        {60, 2, Kind::zero, 0, "", "end mark"},
    };
    bool save = true;
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        UsePlatform(platform.name);
        const Outcome outcome = Compile({.name = "MR1",
                                         .mapType = "R",
                                         .segments = {kEl4},
                                         .elements = {{.table = 1,
                                                       .position = 30,
                                                       .occurrence = 1,
                                                       .elementPosition = 2,
                                                       .path = "ORDTRL",
                                                       .field = "QTY"}}},
                                        save);
        save = false;
        ASSERT_TRUE(outcome.compiled) << platform.name << m_messages->AllTexts();
        std::vector<StoredControlStringRow> rows;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*m_system, "EDIMAPCSTDET", "MR1", "MP  ", rows, error)) << error;
        std::vector<std::byte> data;
        for (const StoredControlStringRow& row : rows)
            data.insert(data.end(), row.strings.begin(), row.strings.end());
        csgen::test::ExpectFields(data, 0, header, platform, "header");
        csgen::test::ExpectFields(data, kArea + 32, el4, platform, "EL4's 'C'");
        csgen::test::ExpectFields(data, kArea + 48, skipBefore, platform, "'K' before E2");
        csgen::test::ExpectFields(data, kArea + 54, element, platform, "E2's 'P'");
        csgen::test::ExpectFields(data, kArea + 86, skipAfter, platform, "'K' after E2");
        csgen::test::ExpectFields(data, kArea + 136, literals, platform, "literal table");
    }
}

// The structure index of the send map of EL4's E1 on each platform: one 56-byte entry per structure of
// ORDERS (ORDERS, ORDHDR, PARTY, ADDRESS, ORDLINE, LINENOTE, ORDTRL), from offset 384 (256 + the 72-byte
// instruction area + 56 bytes of literals), the zeroed end entry left out, so the table follows at 776. The
// first entry is the format's own structure at level 0 (its length, the sum of everything, is not worked
// out here); the last is the record ORDTRL ("09": RECTYPE AN 2 and QTY N0 5).
TEST_P(MapCtrlStrGenSRDbTest, TheStructureIndexFieldByFieldOnEachPlatform) {
    using csgen::test::Field;
    using csgen::test::Kind;
    constexpr int kIndex = 384;
    constexpr int kEntry = 56;
    const std::vector<Field> header = {
        {20, 4, Kind::integer, kIndex + 7 * kEntry, "", "20 structure table: after the index"},
        {24, 4, Kind::integer, kIndex, "", "24 structure index"},
    };
    const std::vector<Field> first = {
        {0, 16, Kind::text, 0, "ORDERS", "0 name"},
        {16, 16, Kind::text, 0, "", "16 second name"},
        {36, 4, Kind::integer, 0, "", "36 position"},
        {40, 4, Kind::integer, 1, "", "40 occurrences (its record's value at 48)"},
        {44, 2, Kind::integer, 0, "", "44 level"},
        {46, 2, Kind::integer, 0x4000, "", "46 flags: the first entry"},
        {48, 8, Kind::zero, 0, "", "48 unused"},
    };
    const std::vector<Field> last = {
        {0, 16, Kind::text, 0, "ORDTRL", "0 name"},
        {16, 16, Kind::text, 0, "09", "16 second name: the record id"},
        {32, 4, Kind::integer, 7, "", "32 length: RECTYPE 2 + QTY 5"},
        {36, 4, Kind::integer, 0, "", "36 position"},
        {40, 4, Kind::integer, 1, "", "40 occurrences"},
        {44, 2, Kind::integer, 1, "", "44 level: a record of the format"},
        {46, 2, Kind::integer, 0x0001, "", "46 flags: the last entry"},
        {48, 8, Kind::zero, 0, "", "48 unused"},
    };
    bool save = true;
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        UsePlatform(platform.name);
        const Outcome outcome = Compile({.name = "MS1", .segments = {kEl4}, .elements = {kEl4Qty}}, save);
        save = false;
        ASSERT_TRUE(outcome.compiled) << platform.name << m_messages->AllTexts();
        std::vector<StoredControlStringRow> rows;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*m_system, "EDIMAPCSTDET", "MS1", "MP  ", rows, error)) << error;
        std::vector<std::byte> data;
        for (const StoredControlStringRow& row : rows)
            data.insert(data.end(), row.strings.begin(), row.strings.end());
        csgen::test::ExpectFields(data, 0, header, platform, "header");
        csgen::test::ExpectFields(data, kIndex, first, platform, "index[0]");
        csgen::test::ExpectFields(data, kIndex + 6 * kEntry, last, platform, "index[6]");
    }
}

DATAFORMAT_DB_TEST_SUITE(MapCtrlStrGenSRDbTest);

} // namespace
