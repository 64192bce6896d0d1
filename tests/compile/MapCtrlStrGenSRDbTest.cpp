// The send/receive map compile driver on SQLite and PostgreSQL over maps saved through the map objects: the
// rows it stores (the map string, the data format's part, the control-string header row) and the states
// that store nothing, with the host message each reports.
#include "compile/MapCtrlStrGenSR.h"
#include "compile/generator/MapControlString.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/TooWideNumberMessage.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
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
        if (save) {
            EXPECT_TRUE(maploader::SaveMap(*m_system, map)) << m_messages->AllTexts();
        }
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
        return Query("SELECT COUNT(*) FROM " + Qualified("EDIMAPCSTHDR") + " WHERE MAPID = '" + name +
                     "'")[0][0];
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
        // 402 and 403 have no text of their own: each is told as a mapped field that is not defined.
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
        {"a level whose parent is qualified by a field the format lacks",
         [] {},
         {.name = "MQ4",
          .transaction = "T15",
          .segments = {{.table = 1,
                        .position = 100,
                        .occurrence = 1,
                        .path = "ORDTRL",
                        .node = "1",
                        .parentNode = "1",
                        .hl03 = "20",
                        .hlField = "QTY",
                        .hlParentField = "NOPARENT"}},
          .elements = {{.table = 1,
                        .position = 100,
                        .occurrence = 1,
                        .elementPosition = 1,
                        .path = "ORDTRL",
                        .field = "QTY"}}},
         {false, 403, false},
         "Mapped field name \"NOPARENT\" is not defined."},
    };
    UsePlatform("Windows");
    for (const auto& c : cases) {
        c.setUp();
        const Outcome outcome = Compile(c.map);
        EXPECT_EQ(outcome.compiled, c.expected.compiled) << c.what;
        EXPECT_EQ(outcome.state, c.expected.state) << c.what;
        EXPECT_EQ(outcome.wrote, c.expected.wrote) << c.what;
        EXPECT_NE(m_messages->AllTexts().find(c.message), std::string::npos)
            << c.what << m_messages->AllTexts();
        EXPECT_EQ(Rows("EDIMAPCSTDET", c.map.name, "MP"), 0u) << c.what;
        EXPECT_EQ(HeaderRows(c.map.name), "0") << c.what;
        TakeMessages();
    }
    EXPECT_EQ(Rows("EDIADFCSTDET", "ORDERS", "AD"), 0u);
}

// A map of MF, whose standard's target data format is ORDERS: the compile opens that format's set from the
// map loader before the generator runs, and every record key that does not name the map's own format reaches
// that one set. A map of MS, whose standard names no target format, has no such set.
TEST_P(MapCtrlStrGenSRDbTest, TheTargetFormatsSetIsOpenedByTheCompile) {
    maploader::WriteSecondFormatRows(m_db->Direct(), m_db->Qualifier(), "ORDDATE");
    UsePlatform("Windows");
    const auto key = [](const char* name) {
        csgen::ControlStringKey k{};
        std::memcpy(k.recordType, "AD  ", sizeof k.recordType);
        std::memset(k.name, ' ', sizeof k.name);
        std::memcpy(k.name, name, std::strlen(name));
        return k;
    };
    const struct {
        MapDefinition map;
        bool targetFormat;
    } cases[] = {{{.name = "MF1", .standard = "MF", .segments = {kEl4}, .elements = {kEl4Qty}}, true},
                 {{.name = "MS1", .segments = {kEl4}, .elements = {kEl4Qty}}, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(maploader::SaveMap(*m_system, c.map)) << m_messages->AllTexts();
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kMapKind, {c.map.name}, row);
        ASSERT_NE(row, nullptr) << m_messages->AllTexts();
        CMapCtrlStrGenSR driver;
        EXPECT_TRUE(driver.Compile(m_system.get(), row)) << c.map.name << m_messages->AllTexts();
        csgen::CControlStringSet* other = driver.GetCtrlStrSet(key("OTHER"));
        EXPECT_EQ(other != nullptr, c.targetFormat) << c.map.name;
        EXPECT_EQ(driver.GetCtrlStrSet(key("ORDERS2")), other)
            << c.map.name << ": the same set for every name";
        EXPECT_NE(driver.GetCtrlStrSet(key("ORDERS")), other) << c.map.name << ": the map's own format's set";
    }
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

// An application control entry's position is the sum of the lengths before it, which the string holds in 16
// bits. Lengths whose sum runs past them (an import stores any length its column holds) stop the compile at
// the first entry whose position does not fit, naming it, and nothing is stored; the map compiles once its
// lengths are back.
TEST_P(MapCtrlStrGenSRDbTest, ApplicationControlPositionsPastTheirFieldStopTheCompile) {
    UsePlatform("Windows");
    const MapDefinition map{.name = "MAC",
                            .applControls = {{"", "&LIT A", 30000},
                                             {"", "&LIT B", 30000},
                                             {"", "&LIT C", 30000},
                                             {"", "&LIT D", 6}},
                            .segments = {kEl4},
                            .elements = {kEl4Qty}};
    const Outcome wide = Compile(map);
    EXPECT_FALSE(wide.compiled);
    EXPECT_FALSE(wide.wrote);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15884});
    EXPECT_EQ(
        m_messages->TextOf(15884),
        TooWideNumberMessage("60000", "\"position\" in " + GetObjectDisplayName(5501) + " \"MAC &LIT C\""));
    EXPECT_EQ(Rows("EDIMAPCSTDET", "MAC", "MP"), 0u);
    EXPECT_EQ(HeaderRows("MAC"), "0");

    Execute("UPDATE " + Qualified("EDIMAPAPPLCNTL") + " SET LENGTH = 5 WHERE MAPID = 'MAC'");
    const Outcome restored = Compile(map, false);
    EXPECT_TRUE(restored.compiled) << m_messages->AllTexts();
    EXPECT_EQ(restored.state, 0);
    EXPECT_EQ(Rows("EDIMAPCSTDET", "MAC", "MP"), 1u);
    EXPECT_EQ(HeaderRows("MAC"), "1");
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

// An empty literal's entry has the two zero bytes of the table's end mark: the reader shows what follows it
// all the same.
TEST_P(MapCtrlStrGenSRDbTest, EverythingAfterAnEmptyLiteralReadsBack) {
    UsePlatform("Windows");
    const Outcome outcome = Compile({.name = "MS2",
                                     .applControls = {{"", "&LIT ", 1}, {"", "&LIT AB", 2}},
                                     .segments = {kEl4},
                                     .elements = {kEl4Qty}});
    ASSERT_TRUE(outcome.compiled) << m_messages->AllTexts();
    std::vector<StoredControlStringRow> rows;
    std::string error;
    std::string text;
    ASSERT_TRUE(ReadControlStringRows(*m_system, "EDIMAPCSTDET", "MS2", "MP  ", rows, error)) << error;
    ASSERT_TRUE(DumpControlString("MP  ", rows, "Windows", text, error)) << error;
    for (const char* shown :
         {" = \"\"\n", " = \"AB\"\n", " = \"SE/005\"\n", " = [R ", "literals.endMark = zero\n", "index[0]"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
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
        {2, 2, Kind::integer, 0x0001, "",
         "'P' flags: the first record after E2 started (the 'K' comes before)"},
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

// The send map of EL4's E1 (ID 2-3, mandatory) and E2 (AN 1-35) both from QTY (N0 5 at 2 of ORDTRL, index 6)
// on each platform, field by field as worked out from the header and record tables, and its format's part
// header:
//   instructions: C@0 S@16 P@22 S@54 P@60 A@92 S@100 Z@106, 110 bytes rounded up to 112;
//   literals: ST/001@0 EL1/002@8 EL4/003@18 REF/004@28 SE/005@38, EL4's relation list @46 (R over 3 and 4
//   on E1, C over 1 and 2 on E2: 2 + 12 bytes), the end mark @60: 62 bytes; so the index starts at
//   256 + 112 + 62 = 430 and the table at 430 + 7 x 56 = 822.
TEST_P(MapCtrlStrGenSRDbTest, ASendMapFieldByFieldOnEachPlatform) {
    using csgen::test::Field;
    using csgen::test::Kind;
    const std::vector<Field> header = {
        {0, 1, Kind::byte, 4, "", "0 byte 4"},
        {1, 1, Kind::byte, 1, "", "1 byte 1"},
        {2, 1, Kind::byte, 0, "", "2 byte 0"},
        {3, 1, Kind::byte, 1, "", "3 direction: 1 send (map header byte 48 'S')"},
        {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
        {8, 4, Kind::integer, 5, "", "8 segment usages with a new key: ST EL1 EL4 REF SE"},
        {12, 4, Kind::integer, 256 + 112, "", "12 literal table: 256 + instruction area"},
        {16, 4, Kind::integer, 6162936, "", "16 the first structure record's length: ORDERS"},
        {20, 4, Kind::integer, 822, "", "20 structure table"},
        {24, 4, Kind::integer, 430, "", "24 structure index"},
        {28, 1, Kind::byte, 0, "", "28 option bits: no transaction control number"},
        {29, 7, Kind::zero, 0, "", "not listed"},
        {36, 1, Kind::zero, 0, "",
         "36 dictionary byte 12: MS has no envelope type, a flag from an empty column"},
        {37, 3, Kind::zero, 0, "", "not listed"},
        {40, 2, Kind::text, 0, "00", "40 dictionary bytes 8-9: STDVER"},
        {42, 2, Kind::text, 0, "10", "42 dictionary bytes 10-11: STDREL"},
        {44, 8, Kind::text, 0, "PO", "44 transaction record bytes 16-23"},
        {52, 8, Kind::text, 0, "APPFILE", "52 format header bytes 82-89: DDNAME"},
        {60, 2, Kind::text, 0, "TD", "60 format header bytes 90-91: FILETYPE"},
        {62, 1, Kind::text, 0, "Y", "62 the header counts special fields: record-id length 2 at 108"},
        {63, 1, Kind::zero, 0, "", "not listed"},
        {64, 16, Kind::zero, 0, "", "64 second format: none"},
        {80, 176, Kind::zero, 0, "", "not listed"},
    };
    const auto head = [](const char* type, int length, int flags) {
        return std::vector<Field>{{0, 1, Kind::text, 0, type, "type"},
                                  {1, 1, Kind::byte, length, "", "length"},
                                  {2, 2, Kind::integer, flags, "", "flags"}};
    };
    const auto with = [](std::vector<Field> fields, const std::vector<Field>& more) {
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    const auto element = [&](int mandatory, int minimum, int maximum) {
        return with(head("P", 32, 0x0001),
                    {
                        {4, 2, Kind::integer, mandatory, "", "4 0x8000 mandatory"},
                        {6, 2, Kind::integer, 8, "", "6 source class: QTY's N0"},
                        {8, 2, Kind::integer, minimum, "", "8 minimum length"},
                        {10, 2, Kind::integer, maximum, "", "10 maximum length"},
                        {12, 4, Kind::zero, 0, "", "12, 14 no substring"},
                        {16, 2, Kind::integer, 0, "", "16 second flags: short form"},
                        {18, 2, Kind::integer, 2, "", "18 target class: ID and AN are AN"},
                        {20, 2, Kind::integer, 6, "", "20 ORDTRL's index"},
                        {22, 2, Kind::integer, 5, "", "22 QTY's length"},
                        {24, 4, Kind::zero, 0, "", "24, 26 no application control"},
                        {28, 4, Kind::integer, 2, "", "28 QTY's position"},
                    });
    };
    const auto separator = [&](int kind, int flags) {
        return with(head("S", 6, flags), {{4, 2, Kind::integer, kind, "", "4 kind"}});
    };
    const struct {
        int at;
        std::vector<Field> fields;
        const char* what;
    } records[] = {
        {0,
         with(head("C", 16, 0),
              {{4, 4, Kind::integer, 0, "", "4 next segment record: none generated"},
               {8, 4, Kind::integer, 18, "", "8 literal offset of EL4/003"},
               {12, 2, Kind::integer, 2, "", "12 position of the last element: E2, the last mapped"},
               {14, 2, Kind::zero, 0, "", "pad"}}),
         "EL4's 'C'"},
        {16, separator(3, 0), "'S' 3 before E1, the first element"},
        {22, element(0x8000, 2, 3), "E1's 'P'"},
        {54, separator(1, 0), "'S' 1 before E2"},
        {60, element(0, 1, 35), "E2's 'P'"},
        {92, with(head("A", 8, 0), {{4, 4, Kind::integer, 46, "", "4 literal offset of the relation list"}}),
         "'A'"},
        {100, separator(4, 0x0002), "'S' 4 ends the segment, its last record"},
        {106, with(head("Z", 4, 0), {{4, 2, Kind::zero, 0, "", "padding to a multiple of 8"}}), "'Z'"},
    };
    // Binary entries convert as 16-bit units only: the letters of the relation list stay as the client
    // wrote them, in front of their counts.
    const std::vector<Field> literals = {
        {0, 2, Kind::integer, 6, "", "entry length 6"},
        {2, 6, Kind::text, 0, "ST/001", "segment key: id, '/', sequence"},
        {46, 2, Kind::integer, -12, "", "binary entry of 12 bytes"},
        {48, 1, Kind::byte, 'R', "", "relation letter of E1"},
        {49, 1, Kind::byte, 2, "", "its count"},
        {50, 2, Kind::integer, 3, "", "position 3"},
        {52, 2, Kind::integer, 4, "", "position 4"},
        {54, 1, Kind::byte, 'C', "", "relation letter of E2"},
        {55, 1, Kind::byte, 2, "", "its count"},
        {56, 2, Kind::integer, 1, "", "position 1"},
        {58, 2, Kind::integer, 2, "", "position 2"},
        {60, 2, Kind::zero, 0, "", "end mark"},
    };
    const std::vector<Field> partHeader = {
        {0, 1, Kind::byte, 4, "", "0 byte 4"},
        {1, 1, Kind::byte, 1, "", "1 byte 1"},
        {3, 1, Kind::byte, 1, "", "3 direction, as the map's"},
        {4, 4, Kind::integer, 4096, "", "4 int32 4096"},
        {8, 8, Kind::zero, 0, "", "8, 12 zero"},
        {16, 4, Kind::integer, 6162936, "", "16 the first structure record's length"},
        {20, 4, Kind::integer, 332 + 7 * 56, "", "20 structure table: 332 + index length"},
        {24, 4, Kind::integer, 332, "", "24 structure index: 332"},
        {28, 228, Kind::zero, 0, "", "28-255 zero"},
    };
    bool save = true;
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        UsePlatform(platform.name);
        const Outcome outcome = Compile({.name = "MS2",
                                         .segments = {kEl4},
                                         .elements = {kEl4Qty,
                                                      {.table = 1,
                                                       .position = 30,
                                                       .occurrence = 1,
                                                       .elementPosition = 2,
                                                       .path = "ORDTRL",
                                                       .field = "QTY"}}},
                                        save);
        save = false;
        ASSERT_TRUE(outcome.compiled) << platform.name << m_messages->AllTexts();
        const auto stored = [this](const char* table, const char* name, const char* type) {
            std::vector<StoredControlStringRow> rows;
            std::string error;
            EXPECT_TRUE(ReadControlStringRows(*m_system, table, name, type, rows, error)) << error;
            std::vector<std::byte> data;
            for (const StoredControlStringRow& row : rows)
                data.insert(data.end(), row.strings.begin(), row.strings.end());
            return data;
        };
        const std::vector<std::byte> map = stored("EDIMAPCSTDET", "MS2", "MP  ");
        csgen::test::ExpectFields(map, 0, header, platform, "header");
        for (const auto& record : records)
            csgen::test::ExpectFields(map, std::size_t(256 + record.at), record.fields, platform,
                                      record.what);
        csgen::test::ExpectFields(map, 256 + 112, literals, platform, "literal table");
        csgen::test::ExpectFields(stored("EDIADFCSTDET", "ORDERS", "AD  "), 0, partHeader, platform,
                                  "\"AD  \" header");
    }
}

// The structure index and table of the send map of EL4's E1 on each platform, every field worked out from
// the sample format ORDERS: its members the loop ORDER (standing for its first record ORDHDR, Max Use 1)
// and the record ORDTRL; ORDHDR holds RECTYPE CH 2, ORDNO N0 8, ORDDATE DT 8, the structure PARTY
// (CUSTNAME AN 30, the structure ADDRESS of STREET AN 30 and CITY AN 20) and the loop LINES (standing for
// ORDLINE, Max Use 999: RECTYPE CH 2, ITEMNO AN 15, QTY N0 5, PRICE N2 9, the record LINENOTE of Max Use 99
// with RECTYPE CH 2 and NOTE AN 60); ORDTRL holds RECTYPE CH 2 and QTY N0 5. Field names taken before get a
// number (RECTYPE1-3, QTY1). Lengths, one instance each: ADDRESS 30 + 20 = 50; PARTY 30 + 50 = 80; LINENOTE
// 2 + 60 = 62; ORDLINE 2 + 15 + 5 + 9 + 99 x 62 = 6169; ORDHDR 2 + 8 + 8 + 80 + 999 x 6169 = 6162929;
// ORDTRL 2 + 5 = 7; ORDERS 6162929 + 7 = 6162936, the header's first structure length.
// A structure (PARTY, ADDRESS) sits inside its record at the record's running offset (PARTY after 18 bytes,
// ADDRESS after PARTY's 18 + CUSTNAME's 30) and marks its parent as holding one; a record or loop starts at
// 0. Links are record offsets, (n - 1) x 108, 0 for none; fields carry their type class (class << 8 |
// decimals: CH 4, AN 2, DT 5, N0 8, N2 8 with 2).
// Offsets in the map string: instruction area 72 (70 rounded up), literals 56 (five keys, the relation list,
// the end mark), so the index starts at 256 + 72 + 56 = 384, the table at 384 + 7 x 56 = 776, and the string
// ends after 21 records and the zeroed end record at 776 + 22 x 108 = 3152.
TEST_P(MapCtrlStrGenSRDbTest, TheStructureIndexAndTableFieldByFieldOnEachPlatform) {
    using csgen::test::Field;
    using csgen::test::Kind;
    constexpr int kEntry = 56;
    constexpr int kRecord = 108;
    // The map string and its format's part carry the same index and table: the part's index follows its
    // header and the 76-byte special field block, at 332.
    const struct {
        const char* table;
        const char* name;
        const char* type;
        int index;
    } strings[] = {{"EDIMAPCSTDET", "MS1", "MP  ", 384}, {"EDIADFCSTDET", "ORDERS", "AD  ", 256 + 76}};
    const struct {
        const char* name;
        const char* second;
        int length, position, occurrences, level, flags;
    } index[] = {
        {"ORDERS", "", 6162936, 0, 1, 0, 0x4000}, // the first entry
        {"ORDHDR", "01", 6162929, 0, 1, 1, 0},    // record id of the loop's first record
        {"PARTY", "", 80, 18, 1, 2, 0x8000},      // a structure inside its record
        {"ADDRESS", "", 50, 48, 1, 3, 0x8000},    // the same
        {"ORDLINE", "02", 6169, 0, 999, 2, 0},    // LINES' Max Use
        {"LINENOTE", "03", 62, 0, 99, 3, 0},      // its Max Use in LINES
        {"ORDTRL", "09", 7, 0, 1, 1, 0x0001},     // the last entry
    };
    constexpr int kStructure = -1; // the kind's first byte 0xFF, its second 'T' as text
    const struct {
        const char* name;
        const char* second;
        int parent, position, length, type, repeating, occurrences, level, repeatingContent, nextStructure,
            nextMember; // record numbers from 1, 0 none
    } table[] = {
        {"ORDERS", "", 0, 0, 6162936, kStructure, 0, 1, 0, 0, 2, 0},
        {"ORDHDR", "01", 1, 0, 6162929, kStructure, 0, 1, 1, 1, 6, 19},
        {"RECTYPE", "", 2, 0, 2, 0x0400, 0, 0, 2, 0, 0, 4},
        {"ORDNO", "", 2, 2, 8, 0x0800, 0, 0, 2, 0, 0, 5},
        {"ORDDATE", "", 2, 10, 8, 0x0500, 0, 0, 2, 0, 0, 6},
        {"PARTY", "", 2, 18, 80, kStructure, 1, 1, 2, 1, 8, 11},
        {"CUSTNAME", "", 6, 0, 30, 0x0200, 0, 0, 3, 0, 0, 8},
        {"ADDRESS", "", 6, 48, 50, kStructure, 1, 1, 3, 0, 11, 0},
        {"STREET", "", 8, 0, 30, 0x0200, 0, 0, 4, 0, 0, 10},
        {"CITY", "", 8, 30, 20, 0x0200, 0, 0, 4, 0, 0, 0},
        {"ORDLINE", "02", 2, 0, 6169, kStructure, 0, 999, 2, 0, 16, 0},
        {"RECTYPE1", "", 11, 0, 2, 0x0400, 0, 0, 3, 0, 0, 13},
        {"ITEMNO", "", 11, 2, 15, 0x0200, 0, 0, 3, 0, 0, 14},
        {"QTY", "", 11, 17, 5, 0x0800, 0, 0, 3, 0, 0, 15},
        {"PRICE", "", 11, 22, 9, 0x0802, 0, 0, 3, 0, 0, 16},
        {"LINENOTE", "03", 11, 0, 62, kStructure, 0, 99, 3, 0, 19, 0},
        {"RECTYPE2", "", 16, 0, 2, 0x0400, 0, 0, 4, 0, 0, 18},
        {"NOTE", "", 16, 2, 60, 0x0200, 0, 0, 4, 0, 0, 0},
        {"ORDTRL", "09", 1, 0, 7, kStructure, 0, 1, 1, 0, 0, 0},
        {"RECTYPE3", "", 19, 0, 2, 0x0400, 0, 0, 2, 0, 0, 21},
        {"QTY1", "", 19, 2, 5, 0x0800, 0, 0, 2, 0, 0, 0},
    };
    const auto offsetOf = [](int number) { return number > 0 ? (number - 1) * kRecord : 0; };
    bool save = true;
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        UsePlatform(platform.name);
        const Outcome outcome = Compile({.name = "MS1", .segments = {kEl4}, .elements = {kEl4Qty}}, save);
        save = false;
        ASSERT_TRUE(outcome.compiled) << platform.name << m_messages->AllTexts();
        for (const auto& [detailTable, name, type, at] : strings) {
            std::vector<StoredControlStringRow> rows;
            std::string error;
            ASSERT_TRUE(ReadControlStringRows(*m_system, detailTable, name, type, rows, error)) << error;
            std::vector<std::byte> data;
            for (const StoredControlStringRow& row : rows)
                data.insert(data.end(), row.strings.begin(), row.strings.end());
            const int kIndex = at;
            const int kTable = kIndex + 7 * kEntry;
            ASSERT_EQ(data.size(), std::size_t(kTable + 22 * kRecord)) << platform.name << type;
            const std::vector<Field> header = {
                {16, 4, Kind::integer, 6162936, "", "16 the first structure record's length: ORDERS"},
                {20, 4, Kind::integer, kTable, "", "20 structure table: after the index"},
                {24, 4, Kind::integer, kIndex, "", "24 structure index"},
            };
            csgen::test::ExpectFields(data, 0, header, platform, type);
            for (std::size_t k = 0; k < std::size(index); ++k) {
                const auto& e = index[k];
                const std::vector<Field> fields = {
                    {0, 16, Kind::text, 0, e.name, "0 name"},
                    {16, 16, Kind::text, 0, e.second, "16 second name"},
                    {32, 4, Kind::integer, e.length, "", "32 its record's length (at 40)"},
                    {36, 4, Kind::integer, e.position, "", "36 its record's position (at 36)"},
                    {40, 4, Kind::integer, e.occurrences, "", "40 its record's occurrences (at 48)"},
                    {44, 2, Kind::integer, e.level, "", "44 its record's level (at 52)"},
                    {46, 2, Kind::integer, e.flags, "", "46 0x4000 first, 0x0001 last, 0x8000 repeating"},
                    {48, 8, Kind::zero, 0, "", "48 unused"},
                };
                const std::string what = "index[" + std::to_string(k) + "] " + e.name;
                csgen::test::ExpectFields(data, std::size_t(kIndex + kEntry * int(k)), fields, platform,
                                          what.c_str());
            }
            for (std::size_t k = 0; k < std::size(table); ++k) {
                const auto& r = table[k];
                std::vector<Field> fields = {
                    {0, 16, Kind::text, 0, r.name, "0 name"},
                    {16, 16, Kind::text, 0, r.second, "16 second name (a record's id)"},
                    {32, 4, Kind::integer, offsetOf(r.parent), "", "32 parent record's offset"},
                    {36, 4, Kind::integer, r.position, "", "36 offset in the enclosing structure"},
                    {40, 4, Kind::integer, r.length, "", "40 length of one instance"},
                    {46, 2, Kind::integer, r.repeating, "", "46 repetition value"},
                    {48, 4, Kind::integer, r.occurrences, "", "48 occurrences, 0 for a field"},
                    {52, 2, Kind::integer, r.level, "", "52 depth"},
                    {54, 2, Kind::integer, r.repeatingContent, "", "54 repeating-content mark"},
                    {56, 4, Kind::integer, offsetOf(r.nextStructure), "", "56 next structure's offset"},
                    {60, 4, Kind::integer, offsetOf(r.nextMember), "", "60 next member's offset"},
                    {64, 44, Kind::zero, 0, "", "64-107 not used by a send map of one format"},
                };
                if (r.type == kStructure) {
                    fields.push_back({44, 1, Kind::byte, 0xFF, "", "44 0xFF for a structure's kind"});
                    fields.push_back({45, 1, Kind::text, 0, "T", "45 the kind's second letter"});
                } else {
                    fields.push_back({44, 2, Kind::integer, r.type, "", "44 the field's type class"});
                }
                const std::string what = "table[" + std::to_string(k) + "] " + r.name;
                csgen::test::ExpectFields(data, std::size_t(kTable + kRecord * int(k)), fields, platform,
                                          what.c_str());
            }
            csgen::test::ExpectFields(data, std::size_t(kTable + kRecord * 21),
                                      {{0, kRecord, Kind::zero, 0, "", "end"}}, platform,
                                      "the zeroed end record");
        }
    }
}

DATAFORMAT_DB_TEST_SUITE(MapCtrlStrGenSRDbTest);

} // namespace
