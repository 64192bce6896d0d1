// The send/receive map generator over maps saved through the map objects and read by the map loader, on
// SQLite and PostgreSQL: the instruction records, literals and header counts of small maps, worked out by
// hand from the record layouts, and the statuses that stop a compile.
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/MapControlString.h"
#include "compile/maploader/OldMap.h"
#include "core/EDIObject.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/generator/MemoryControlStrings.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using maploader::ElementMapping;
using maploader::MapDefinition;
using maploader::SegmentMapping;

// One instruction record as read back in the client's byte order.
struct Instruction {
    char type;
    int length;
    int flags;
    std::vector<unsigned char> bytes;

    int Int16(std::size_t offset) const {
        std::uint16_t value;
        std::memcpy(&value, bytes.data() + offset, 2);
        return value;
    }
    int Int32(std::size_t offset) const {
        std::int32_t value;
        std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    }
};

struct Compiled {
    int status = 0;
    std::vector<unsigned char> map; // the "MP  " string
    std::vector<Instruction> instructions;
    std::vector<unsigned char> literals;
    int adParts = 0;
    std::string textValues;
    std::string dump; // the map string decoded for its platform, for failure texts

    int HeaderInt32(std::size_t offset) const {
        std::int32_t value;
        std::memcpy(&value, map.data() + offset, 4);
        return value;
    }
    // The text of the literal entry at the offset.
    std::string Literal(int offset) const {
        if (offset < 0 || std::size_t(offset) + 2 > literals.size())
            return "(no entry at " + std::to_string(offset) + ")";
        std::int16_t length;
        std::memcpy(&length, literals.data() + offset, 2);
        return std::string(reinterpret_cast<const char*>(literals.data()) + offset + 2, std::size_t(std::abs(length)));
    }
    std::string Types() const {
        std::string types;
        for (const Instruction& instruction : instructions)
            types += instruction.type;
        return types;
    }
};

// The stored strings by record type and name, as the compile driver keeps them in sets of their own.
class KeyedWriter : public csgen::CCtrlString {
public:
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override {
        return &sets[std::string(key.recordType, 4) + std::string(key.name, 16)];
    }
    std::map<std::string, csgen::test::MemorySet> sets;
};

// The map loader's answers without its second data format, as when the standard's target format is not
// where the structure loader looks for it.
class WithoutSecondFormat : public csgen::CMapRecordHandler {
public:
    explicit WithoutSecondFormat(COldMap& loader) : m_loader(loader) {}
    BOOL rtprstp(csgen::ServiceEnvironment& e, csgen::RSCB& c, csgen::RSDB& d) override {
        return m_loader.rtprstp(e, c, d);
    }
    BOOL rtprasu(csgen::ServiceEnvironment& e, csgen::RSCB& c, csgen::RSDB& d) override {
        return m_loader.rtprasu(e, c, d);
    }
    BOOL rtpradu(csgen::ServiceEnvironment& e, csgen::RSCB& c, csgen::RSDB& d) override {
        return m_loader.rtpradu(e, c, d);
    }
    BOOL rtprssu(csgen::ServiceEnvironment& e, csgen::RSCB& c, csgen::RSDB& d) override {
        return m_loader.rtprssu(e, c, d);
    }
    BOOL rtprsdd(csgen::ServiceEnvironment& e, csgen::RSCB& c, csgen::RSDB& d) override {
        return m_loader.rtprsdd(e, c, d);
    }
    BOOL rtprrul(csgen::ServiceEnvironment& e, csgen::RSCB& c, csgen::RSDB& d) override {
        return m_loader.rtprrul(e, c, d);
    }
    csgen::CDataFormatRecordHandler* GetAdf() override { return nullptr; }

private:
    COldMap& m_loader;
};

class MapControlStringDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        maploader::WriteStandards(m_db->Direct(), m_db->Qualifier());
    }

    Compiled Compile(const MapDefinition& map, const char* platform = "Windows") {
        Compiled compiled;
        EXPECT_TRUE(maploader::SaveMap(*m_system, map)) << m_messages->AllTexts();
        for (const std::string& statement : m_afterSave)
            Execute(statement);
        COldMap loader;
        EXPECT_TRUE(loader.LoadMap(m_system.get(), map.name)) << loader.GetLoadError() << m_messages->AllTexts();
        csgen::CHostMsgLog log;
        csgen::ServiceEnvironment environment;
        csgen::ServiceTable table;
        WithoutSecondFormat withoutSecond(loader);
        csgen::CMapRecordHandler* maps = &loader;
        if (m_secondFormatMissing)
            maps = &withoutSecond;
        csgen::InitCbs(environment, table, &loader.GetFirstAdf(), maps, &loader.GetStandard(), &m_writer,
                       &log);
        char textArea[csgen::CSGCB::kTextAreaLength];
        std::memset(textArea, ' ', sizeof textArea);
        csgen::CSGCB control{};
        std::memset(control.name, ' ', sizeof control.name);
        std::memcpy(control.name, map.name.data(), map.name.size());
        control.textArea = textArea;
        std::memcpy(control.platform, platform, std::strlen(platform));
        compiled.status = csgen::CompileMapControlString(environment, nullptr, control);
        compiled.textValues.assign(textArea, sizeof textArea);
        std::vector<csgen::ControlStringRow> mapRows;
        for (const auto& [key, set] : m_writer.sets) {
            if (key.starts_with("MP  "))
                mapRows = set.rows;
            else if (key.starts_with("AD  ") && !set.rows.empty())
                ++compiled.adParts;
        }
        for (const std::byte b : csgen::test::JoinedData(mapRows))
            compiled.map.push_back(static_cast<unsigned char>(b));
        compiled.dump = Decoded(mapRows, platform);
        // The records are read back in the client's byte order; the other platforms are checked byte by byte.
        const std::string_view name(platform);
        if (compiled.map.size() < 256 || name.starts_with("OVX") || name.starts_with("KTPS"))
            return compiled;
        const int literalOffset = compiled.HeaderInt32(12);
        for (std::size_t at = 256; at < std::size_t(literalOffset);) {
            Instruction instruction{char(compiled.map[at]), compiled.map[at + 1], 0, {}};
            std::uint16_t flags;
            std::memcpy(&flags, &compiled.map[at + 2], 2);
            instruction.flags = flags;
            instruction.bytes.assign(compiled.map.begin() + long(at), compiled.map.begin() + long(at) + instruction.length);
            compiled.instructions.push_back(instruction);
            if (instruction.type == 'Z' || instruction.length == 0)
                break;
            at += std::size_t(instruction.length);
        }
        compiled.literals.assign(compiled.map.begin() + literalOffset, compiled.map.begin() + compiled.HeaderInt32(24));
        return compiled;
    }

    static std::string Decoded(const std::vector<csgen::ControlStringRow>& rows, const char* platform) {
        std::vector<StoredControlStringRow> stored;
        for (const csgen::ControlStringRow& row : rows)
            stored.push_back({row.csLinum, row.csCont, row.csBytes, row.strings});
        std::string text;
        std::string error;
        if (stored.empty() || !DumpControlString("MP  ", stored, platform, text, error))
            return "(no string: " + error + ")";
        return text;
    }

    KeyedWriter m_writer;
    std::vector<std::string> m_afterSave; // statements run between a map's save and its load
    bool m_secondFormatMissing = false;   // the compile finds no second data format where it looks
};

// EL4 of T05 (E1 ID 2-3 mandatory, E2 AN 1-35, E3, E4) with the notes R (3, 4) and C (1, 2) on its first
// two elements; QTY of ORDTRL is the N0 field of length 5 at position 2 of the format's seventh structure.
ElementMapping El4(int position, const std::string& snippet = "") {
    return {.table = 1, .position = 30, .occurrence = 1, .elementPosition = position, .path = "ORDTRL",
            .field = snippet.empty() ? "QTY" : "", .snippet = snippet};
}
const SegmentMapping kEl4{.table = 1, .position = 30, .occurrence = 1};

// The segment keys of T05 in the literal table (the id, '/' and the usage's sequence): ST/001 at 0,
// EL1/002 at 8, EL4/003 at 18, REF/004 at 28, SE/005 at 38, each a 2-byte length, the text and a pad byte when odd; the next entry starts at 46.
constexpr int kEl4Key = 18;
constexpr int kFirstFreeLiteral = 46;

TEST_P(MapControlStringDbTest, ASendSegmentOfTwoMappedElements) {
    const Compiled c = Compile({.name = "MS1", .segments = {kEl4}, .elements = {El4(1), El4(2)}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    // EL4 sits outside any loop, its loop id "&0": a plain segment, no key-break block.
    ASSERT_EQ(c.Types(), "CSPSPASZ");
    EXPECT_EQ(c.HeaderInt32(8), 5) << "five segment usages, five keys";
    // 16 + 6 + 32 + 6 + 32 + 8 + 6 + 4 = 110 bytes, rounded up to 112.
    EXPECT_EQ(c.HeaderInt32(12), 256 + 112);
    EXPECT_EQ(c.Literal(kEl4Key), "EL4/003");
    const Instruction& segment = c.instructions[0];
    EXPECT_EQ(segment.flags, 0);
    EXPECT_EQ(segment.Int32(4), 0) << "no segment follows";
    EXPECT_EQ(segment.Int32(8), kEl4Key);
    EXPECT_EQ(segment.Int16(12), 2) << "the last mapped element is marked last";
    const int separators[] = {3, 1, 4};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(c.instructions[std::size_t(1 + 2 * k + (k == 2 ? 1 : 0))].Int16(4), separators[k]) << k;
    EXPECT_EQ(c.instructions[6].flags, 0x0002) << "the segment's last record";
    const struct {
        std::size_t at;
        int mandatory, minimum, maximum;
    } elements[] = {{2, 0x8000, 2, 3}, {4, 0, 1, 35}};
    for (const auto& e : elements) {
        const Instruction& p = c.instructions[e.at];
        EXPECT_EQ(p.flags, 0x0001) << "the first record after its separator, when its element started "
                                   << e.at;
        EXPECT_EQ(p.Int16(4), e.mandatory) << e.at;
        EXPECT_EQ(p.Int16(8), e.minimum) << e.at;
        EXPECT_EQ(p.Int16(10), e.maximum) << e.at;
        EXPECT_EQ(p.Int16(16), 0) << "short form, no accumulators";
        EXPECT_EQ(p.Int16(20), 6) << "ORDTRL is the seventh structure";
        EXPECT_EQ(p.Int16(22), 5);
        EXPECT_EQ(p.Int32(28), 2);
    }
    // The relation list: R over 3 and 4 for E1, C over 1 and 2 for E2, as 16-bit units.
    EXPECT_EQ(c.instructions[5].Int32(4), kFirstFreeLiteral);
    const unsigned char list[] = {0xF4, 0xFF, 'R', 2, 3, 0, 4, 0, 'C', 2, 1, 0, 2, 0};
    ASSERT_GE(c.literals.size(), std::size_t(kFirstFreeLiteral) + sizeof list);
    EXPECT_TRUE(std::equal(list, list + sizeof list, c.literals.begin() + kFirstFreeLiteral));
    EXPECT_EQ(c.adParts, 1);
}

TEST_P(MapControlStringDbTest, AReceiveMapSkipsTheElementsItDoesNotMap) {
    const Compiled c =
        Compile({.name = "MR1", .mapType = "R", .segments = {kEl4}, .elements = {El4(2)}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    // ST, EL1 and REF (repeating) unmapped, EL4 skipping E1 and then E3 and E4, SE unmapped.
    ASSERT_EQ(c.Types(), "CCCKPKACCZ");
    // Unmapped: ST and SE mandatory, REF repeating; each the last record of its segment.
    const struct {
        std::size_t at;
        int flags;
        int next; // offset of the next segment record in the instruction area
    } segments[] = {{0, 0xC002, 16},
                    {1, 0x8002, 32},
                    {2, 0x0200, 32 + 16 + 6 + 32 + 6 + 8},
                    {7, 0xA002, 32 + 16 + 6 + 32 + 6 + 8 + 16},
                    {8, 0xC002, 0}};
    for (const auto& s : segments) {
        EXPECT_EQ(c.instructions[s.at].flags, s.flags) << s.at;
        EXPECT_EQ(c.instructions[s.at].Int32(4), s.next) << s.at;
    }
    EXPECT_EQ(c.instructions[3].flags, 0x4000);
    EXPECT_EQ(c.instructions[3].Int16(4), 1) << "E1 skipped";
    EXPECT_EQ(c.instructions[5].flags, 0x4000);
    EXPECT_EQ(c.instructions[5].Int16(4), 2) << "E3 and E4 skipped";
    EXPECT_EQ(c.instructions[6].flags, 0x0002);
}

// EL1 of T05: E1, the composite C3 (K1 K2 K3), E3, the composite C2 (K4 K5), and the note P over the
// standard's positions 1-4 (E1, C3, E3, C2) on E1. E1 and C3's K2 are mapped.
TEST_P(MapControlStringDbTest, AComponentOfACompositeOnASendMap) {
    const Compiled c = Compile(
        {.name = "MS7",
         .segments = {{.table = 1, .position = 20, .occurrence = 1}},
         .elements = {{.table = 1, .position = 20, .occurrence = 1, .elementPosition = 1, .path = "ORDTRL",
                       .field = "QTY"},
                      {.table = 1, .position = 20, .occurrence = 1, .elementPosition = 2, .subPosition = 2,
                       .path = "ORDTRL", .field = "QTY"}}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    // C3's separator is its first component's too; K2 gets the component separator; the group closes
    // after K2, the last element mapped.
    ASSERT_EQ(c.Types(), "CSPSSQBASZ");
    const struct {
        std::size_t at;
        int kind;
        int flags;
    } separators[] = {{1, 3, 0}, {3, 1, 0}, {4, 2, 0x0004}, {8, 4, 0x0002}};
    for (const auto& s : separators) {
        EXPECT_EQ(c.instructions[s.at].Int16(4), s.kind) << s.at;
        EXPECT_EQ(c.instructions[s.at].flags, s.flags) << s.at;
    }
    EXPECT_EQ(c.instructions[5].flags, 0x0005) << "written inside the composite, the first after K2 started";
    EXPECT_EQ(c.instructions[6].flags, 0) << "C3 is optional";
    // The note's positions counted in whole elements: E1 1, C3 2, E3 3 (after C3's three components), C2 4.
    const unsigned char list[] = {0xF6, 0xFF, 'P', 4, 1, 0, 2, 0, 3, 0, 4, 0};
    EXPECT_EQ(c.instructions[7].Int32(4), kFirstFreeLiteral);
    ASSERT_GE(c.literals.size(), std::size_t(kFirstFreeLiteral) + sizeof list);
    EXPECT_EQ(std::vector<unsigned char>(c.literals.begin() + kFirstFreeLiteral,
                                         c.literals.begin() + kFirstFreeLiteral + sizeof list),
              std::vector<unsigned char>(list, list + sizeof list));
}

TEST_P(MapControlStringDbTest, ConditionsComeBeforeTheElementAndJumpPastIt) {
    const Compiled c = Compile({.name = "MS2",
                                .segments = {kEl4},
                                .elements = {El4(1, "&IF(QTY EQ 1) &ASSERT1(QTY NE 2) 'X'"), El4(2, "'X'")}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    ASSERT_EQ(c.Types(), "CScaPSPASZ");
    const Instruction& element = c.instructions[4];
    EXPECT_EQ(element.length, 56);
    EXPECT_EQ(element.Int16(16), 0x4000) << "long form";
    const std::int32_t after = 16 + 6 + 12 + 12 + 56;
    for (std::size_t k : {2u, 3u})
        EXPECT_EQ(c.instructions[k].Int32(8), after) << k;
    EXPECT_EQ(c.Literal(c.instructions[2].Int32(4)), "&IF(QTY EQ 1)");
    EXPECT_EQ(c.Literal(c.instructions[3].Int32(4)), "&ASSERT1(QTY NE 2)");
    EXPECT_EQ(c.Literal(element.Int32(32)), "'X'");
    EXPECT_EQ(c.instructions[6].Int32(32), element.Int32(32)) << "a literal met twice is stored once";
    // E1's own records start with its &IF: that one, not the separator before it nor the element record
    // after it, is the first record after the element started.
    const int flags[] = {0, 0, 0x0001, 0, 0};
    for (std::size_t k = 0; k < std::size(flags); ++k)
        EXPECT_EQ(c.instructions[k].flags, flags[k]) << k;
}

// E2 mapped "&SAMEAS 1" takes E1's mapping (mapping sequence 1); a sequence no element of the segment has
// stops the compile with the text after &SAMEAS.
TEST_P(MapControlStringDbTest, AnElementTheSameAsAnotherOfItsSegment) {
    const Compiled same = Compile({.name = "MS8", .segments = {kEl4}, .elements = {El4(1), El4(2, "&SAMEAS 1")}});
    EXPECT_EQ(same.status, csgen::kMapGenNoApplicationControl) << same.textValues;
    ASSERT_EQ(same.Types(), "CSPSPASZ");
    EXPECT_EQ(same.instructions[4].bytes, same.instructions[2].bytes) << "E1's own record again";

    const Compiled unknown =
        Compile({.name = "MS9", .segments = {kEl4}, .elements = {El4(1), El4(2, "&SAMEAS 9")}});
    EXPECT_EQ(unknown.status, 480);
    EXPECT_EQ(unknown.textValues.substr(0, 3 * 18), std::string("9") + std::string(17, ' ') + "E2" +
                                                         std::string(16, ' ') + "EL4" + std::string(15, ' '));
}

TEST_P(MapControlStringDbTest, TheTransactionControlNumberOfASendMap) {
    const Compiled c = Compile({.name = "MS3", .segments = {kEl4}, .elements = {El4(1), El4(2, "&TCN")}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    ASSERT_EQ(c.Types(), "CSPSPASZ");
    const Instruction& tcn = c.instructions[4];
    EXPECT_EQ(tcn.flags, 0x4001) << "the first record after E2 started";
    EXPECT_EQ(tcn.Int16(8), 1);
    EXPECT_EQ(tcn.Int16(10), 14);
    EXPECT_EQ(c.map[28], 0x80);
}

// A command text that starts with a literal of a value type converts to that type: &DATE gives DT's class 5
// and the second flags' 0x0004 beside the long form's 0x4000.
TEST_P(MapControlStringDbTest, ATypeConvertingLiteralGivesItsValueType) {
    const Compiled c = Compile({.name = "MS10", .segments = {kEl4}, .elements = {El4(1), El4(2, "&DATE")}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    ASSERT_EQ(c.Types(), "CSPSPASZ");
    const Instruction& date = c.instructions[4];
    EXPECT_EQ(date.length, 56);
    EXPECT_EQ(date.Int16(16), 0x4004);
    EXPECT_EQ(c.Literal(date.Int32(32)), "&DATE");
    EXPECT_EQ(date.Int16(36), 5);
    EXPECT_EQ(c.instructions[2].Int16(16), 0) << "a field's element converts nothing";
}

// A receive map with compliance checking generates every element; one that is not mapped takes its code
// list as its third handling name: E3 (code list CNT) becomes a 'V' record naming it. The standard's
// elements are all made optional here, so that the unmapped ones need no mapping.
TEST_P(MapControlStringDbTest, ComplianceCheckingNamesTheCodeListOfAnUnmappedElement) {
    for (const char* table : {"EDISTDSGD", "EDISTDDED"})
        Execute("UPDATE " + Qualified(table) + " SET REQUIRED = 'O'");
    Execute("UPDATE " + Qualified("EDISTDDEH") + " SET CODELIST = 'CNT' WHERE DEID = 'E3'");
    m_afterSave = {"UPDATE " + Qualified("EDIMAPHEAD") + " SET CMPCHK = 'Y' WHERE MAPID = 'MC1'"};
    const Compiled c = Compile({.name = "MC1", .mapType = "R", .segments = {kEl4}, .elements = {El4(2)}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    std::vector<std::string> named;
    for (const Instruction& record : c.instructions)
        if (record.type == 'V')
            named.push_back(c.Literal(record.Int32(40)));
    // E3 of EL1 and of EL4.
    EXPECT_EQ(named, (std::vector<std::string>{"CNT", "CNT"})) << c.Types();
    EXPECT_NE(c.Types().find("CPPVPA"), std::string::npos)
        << "EL4: E1, the mapped E2, E3 named, E4: " << c.Types();
}

TEST_P(MapControlStringDbTest, ApplicationControlLiteralsAndABlankList) {
    const Compiled literal = Compile({.name = "MS4",
                                      .applControls = {{"", "&LIT TEXT", 6}},
                                      .segments = {kEl4},
                                      .elements = {El4(1)}});
    EXPECT_EQ(literal.status, 0) << "the map uses application control information";
    ASSERT_EQ(literal.Types(), "xCSPASZ");
    EXPECT_EQ(literal.instructions[0].flags, 0x8000);
    EXPECT_EQ(literal.Literal(literal.instructions[0].Int32(4)), "TEXT");
    EXPECT_EQ(literal.instructions[0].Int16(8), 0);
    EXPECT_EQ(literal.instructions[0].Int16(10), 6);
    const Compiled none = Compile({.name = "MS5", .segments = {kEl4}, .elements = {El4(1)}});
    EXPECT_EQ(none.Types(), "CSPASZ");
}

// E2 of EL4 mapped again and again, each mapping with a literal of its own of 80 bytes (82 in the table)
// after T05's five segment keys (46 bytes): 1,497 of them and the end mark take 122,802 bytes, the 1,498th
// would pass the table's 122,880 bytes and stops the compile with TP0317, storing nothing.
TEST_P(MapControlStringDbTest, LiteralsPastTheTablesCapacityStopTheCompile) {
    const struct {
        int mappings;
        int status;
    } cases[] = {{1497, csgen::kMapGenNoApplicationControl}, {1498, 317}};
    for (const auto& t : cases) {
        std::vector<ElementMapping> elements;
        for (int n = 1; n <= t.mappings; ++n) {
            char text[96];
            std::snprintf(text, sizeof text, "'%04d%074d'", n, 0);
            ElementMapping e = El4(2, text);
            e.mappingOccurrence = n;
            elements.push_back(e);
        }
        m_writer.sets.clear();
        const Compiled c =
            Compile({.name = "MT" + std::to_string(t.mappings), .segments = {kEl4}, .elements = elements});
        EXPECT_EQ(c.status, t.status) << t.mappings;
        EXPECT_EQ(c.map.empty(), t.status == 317) << t.mappings;
    }
}

TEST_P(MapControlStringDbTest, AMapWithoutMappedElementsStoresNothing) {
    const Compiled c = Compile({.name = "MS6", .segments = {kEl4}});
    EXPECT_EQ(c.status, 320);
    EXPECT_TRUE(c.map.empty());
    EXPECT_EQ(c.adParts, 0);
}

// Two repeating REF segments of T15 (at 20 and 30, max use 5), each with E1 from a field and a key-break
// check on E2: each a key-break block of its own with its two temporary variables.
TEST_P(MapControlStringDbTest, KeyBreakBlocksWithTheirCheckAndTemporaryVariables) {
    std::vector<ElementMapping> elements;
    std::vector<SegmentMapping> segments;
    for (const int position : {20, 30}) {
        segments.push_back({.table = 1, .position = position, .occurrence = 1});
        elements.push_back({.table = 1, .position = position, .occurrence = 1, .elementPosition = 1,
                            .path = "ORDTRL", .field = "QTY"});
        elements.push_back({.table = 1, .position = position, .occurrence = 1, .elementPosition = 2,
                            .snippet = "&LOOPCHECK"});
    }
    const Compiled c =
        Compile({.name = "MQ1", .transaction = "T15", .segments = segments, .elements = elements});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    const std::string block = "LHCSPSPcPcgSHPR";
    ASSERT_EQ(c.Types(), block + block + "Z");
    const struct {
        std::size_t at;
        const char* text;
    } texts[] = {{6, "&SAVE VLTEMP0002"},
                 {7, "&IF(NOT VLTEMP0001)"},
                 {8, "&SAVE VLTEMP0001"},
                 {9, "&IF(((VLTEMP0002 / ' ') NE '') AND (VLTEMP0002 NE VLTEMP0001))"},
                 {13, "&SET VLTEMP0001 0"},
                 {block.size() + 6, "&SAVE VLTEMP0004"},
                 {block.size() + 7, "&IF(NOT VLTEMP0003)"},
                 {block.size() + 13, "&SET VLTEMP0003 0"}};
    for (const auto& t : texts) {
        const Instruction& record = c.instructions[t.at];
        EXPECT_EQ(c.Literal(record.Int32(record.type == 'c' ? 4 : 32)), t.text) << t.at;
    }
    // Offsets of the first block's records in the instruction area.
    std::vector<int> at;
    int offset = 0;
    for (const Instruction& record : c.instructions) {
        at.push_back(offset);
        offset += record.length;
    }
    const Instruction& open = c.instructions[0];
    EXPECT_EQ(open.flags, 0x0100) << "a key-break check in the block";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(open.bytes.data()) + 16, 6), "ZZZZZZ");
    EXPECT_EQ(open.Int16(22), 0xFFFF) << "no qualifier structure";
    EXPECT_EQ(open.Int32(4), at[block.size()]) << "the offset after its 'R'";
    EXPECT_EQ(c.instructions[14].Int32(4), 0) << "'R' names its 'L'";
    EXPECT_EQ(c.instructions[7].Int32(8), at[9]) << "past the second save";
    EXPECT_EQ(c.instructions[9].Int32(8), at[11]) << "past the loop break";
    EXPECT_EQ(c.instructions[1].Int32(16), at[12]) << "the qualification links the closing one";
    EXPECT_EQ(c.instructions[12].flags, 0x8000);
}

TEST_P(MapControlStringDbTest, ASecondDataFormatMatchesTheElementsWithItsFields) {
    maploader::WriteSecondFormatRows(m_db->Direct(), m_db->Qualifier(), "ORDDATE");
    const Compiled c = Compile({.name = "MF1", .standard = "MF", .segments = {kEl4},
                                .elements = {El4(1), El4(2)}});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    // ORDNO ends at 10, where ORDDATE starts: no gap.
    ASSERT_EQ(c.Types(), "CSPSPSZ");
    EXPECT_EQ(c.Literal(c.instructions[0].Int32(8)), "EL4/003:ORDHDR");
    const Instruction& second = c.instructions[3];
    EXPECT_EQ(second.length, 10);
    EXPECT_EQ(second.Int16(4), 1);
    EXPECT_EQ(second.Int16(6), 8) << "ORDNO's length";
    EXPECT_EQ(c.map[36], 'F');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.map.data()) + 64, 16), "ORDERS          ");
    EXPECT_EQ(c.adParts, 1) << "the second format is the map's own";
}

TEST_P(MapControlStringDbTest, AnElementWhoseFieldTheSecondFormatLacks) {
    maploader::WriteSecondFormatRows(m_db->Direct(), m_db->Qualifier(), "NOSUCHFIELD");
    const Compiled c =
        Compile({.name = "MF2", .standard = "MF", .segments = {kEl4}, .elements = {El4(1), El4(2)}});
    EXPECT_EQ(c.status, 451);
    EXPECT_EQ(c.textValues.substr(0, 30 + 4 * 18),
              "NOSUCHFIELD                   E2                EL4               MF                ORDERS            ");
    EXPECT_TRUE(c.map.empty());
}

// MF's target format made ORDERS2, a format of a dictionary of its own, which the compile then does not find:
// the compile stops with TP0319 naming it and stores nothing on every platform, as it does for the map's own
// format.
TEST_P(MapControlStringDbTest, AStandardsTargetFormatThatIsNotFoundStopsTheCompile) {
    maploader::WriteSecondFormatRows(m_db->Direct(), m_db->Qualifier(), "ORDDATE");
    Writer().WriteRecordsFormat("SECOND", "ORDERS2", {1, 1});
    Execute("UPDATE " + Qualified("EDISTDSTH") +
            " SET PURPOSE = 'SECOND', DESCRIPT = 'ORDERS2' WHERE STDID = 'MF'");
    m_secondFormatMissing = true;
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        m_writer.sets.clear();
        const Compiled c = Compile({.name = std::string("MF3") + platform.name[0],
                                    .standard = "MF",
                                    .segments = {kEl4},
                                    .elements = {El4(1), El4(2)}},
                                   platform.name);
        EXPECT_EQ(c.status, 319) << platform.name << c.dump;
        EXPECT_EQ(c.textValues.substr(0, 18), "ORDERS2" + std::string(11, ' ')) << platform.name;
        EXPECT_TRUE(c.map.empty()) << platform.name << c.dump;
        EXPECT_EQ(c.adParts, 0) << platform.name;
    }
}

// BIG of TBG holds a composite of 9,999 components: more element usages than their area holds.
TEST_P(MapControlStringDbTest, ASegmentWithMoreElementsThanTheirAreaStopsTheCompile) {
    maploader::WriteWideComposite(m_db->Direct(), m_db->Qualifier());
    const Compiled c = Compile({.name = "MW1",
                                .transaction = "TBG",
                                .segments = {{.table = 1, .position = 20, .occurrence = 1}},
                                .elements = {{.table = 1, .position = 20, .occurrence = 1, .elementPosition = 1,
                                              .subPosition = 1, .path = "ORDTRL", .field = "QTY"}}});
    EXPECT_EQ(c.status, 315);
    EXPECT_TRUE(c.map.empty());
}

// A transaction of REF segments one after another: 400 fill the segment usage area, the 401st passes it and
// stops the compile with TP0315, storing nothing.
TEST_P(MapControlStringDbTest, MoreSegmentsThanTheirAreaStopTheCompile) {
    for (const int segments : {400, 401}) {
        const std::string transaction = "T" + std::to_string(segments);
        Execute("INSERT INTO " + Qualified("EDISTDTXH") +
                " (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('MS', '" + transaction +
                "', 'PO', 'Many', '')");
        std::string rows;
        for (int n = 1; n <= segments; ++n)
            rows += std::string(n == 1 ? "" : ", ") + "('MS', '" + transaction + "', 1, " +
                    std::to_string(10 * n) + ", 'REF', 'O', 1, 0, '', 0, 0, 0)";
        Execute("INSERT INTO " + Qualified("EDISTDTXD") +
                " (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
                "UNLIMLOOPREP, LOOPLVL) VALUES " +
                rows);
        m_writer.sets.clear();
        const Compiled c = Compile({.name = "MU" + std::to_string(segments),
                                    .transaction = transaction,
                                    .segments = {{.table = 1, .position = 10, .occurrence = 1}},
                                    .elements = {{.table = 1,
                                                  .position = 10,
                                                  .occurrence = 1,
                                                  .elementPosition = 1,
                                                  .path = "ORDTRL",
                                                  .field = "QTY"}}});
        EXPECT_EQ(c.status, segments == 400 ? csgen::kMapGenNoApplicationControl : 315) << segments;
        EXPECT_EQ(c.map.empty(), segments == 401) << segments;
    }
}

TEST_P(MapControlStringDbTest, HostByteOrderAndCharacterSetByPlatform) {
    const struct {
        const char* platform;
        unsigned char pageSize[4];
        unsigned char segmentType;
    } cases[] = {{"Windows", {0x00, 0x10, 0, 0}, 'C'},
                 {"OVX", {0, 0, 0x10, 0x00}, 'C'},
                 {"KTPS", {0, 0, 0x10, 0x00}, 0xC3},
                 {"AIX", {0x00, 0x10, 0, 0}, 'C'}};
    for (const auto& c : cases) {
        m_writer.sets.clear();
        const Compiled compiled =
            Compile({.name = std::string("MP") + c.platform, .segments = {kEl4}, .elements = {El4(1)}}, c.platform);
        ASSERT_GT(compiled.map.size(), 260u) << c.platform;
        EXPECT_TRUE(std::equal(c.pageSize, c.pageSize + 4, compiled.map.begin() + 4)) << c.platform;
        EXPECT_EQ(compiled.map[256], c.segmentType) << c.platform;
    }
}

// E2 of EL4 mapped four times, qualified by E1's values "A", "B", "A", "C": one group per value, the two
// "A" mappings in the first, each group naming E1's position and its value.
TEST_P(MapControlStringDbTest, AnElementQualifiedByAnotherElementsValueGroupsItsOccurrences) {
    std::vector<ElementMapping> elements;
    int n = 0;
    for (const char* value : {"A", "B", "A", "C"}) {
        ElementMapping e = El4(2);
        e.mappingOccurrence = ++n;
        e.qualifyingPosition = 1;
        e.qualifier = value;
        elements.push_back(e);
    }
    const Compiled c = Compile({.name = "MO1", .segments = {kEl4}, .elements = elements});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    ASSERT_EQ(c.Types(), "CSSFPPFPFPIASZ");
    std::vector<int> at;
    int offset = 0;
    for (const Instruction& record : c.instructions) {
        at.push_back(offset);
        offset += record.length;
    }
    const struct {
        std::size_t at;
        std::size_t next; // the next 'F' or the 'I'
        const char* value;
    } groups[] = {{3, 6, "A"}, {6, 8, "B"}, {8, 10, "C"}};
    for (const auto& g : groups) {
        const Instruction& group = c.instructions[g.at];
        EXPECT_EQ(group.Int32(4), at[g.next]) << g.at;
        EXPECT_EQ(group.Int16(8), 1) << "E1 qualifies";
        EXPECT_EQ(group.Int16(10), 0) << "no component";
        EXPECT_EQ(c.Literal(group.Int32(12)), g.value) << g.at;
    }
    EXPECT_EQ(c.instructions[3].flags, 0x0001) << "the first group is the first record after E2 started";
    EXPECT_EQ(c.instructions[4].flags, 0x8000) << "the second \"A\" mapping follows";
    EXPECT_EQ(c.instructions[5].flags, 0);
    EXPECT_EQ(c.instructions[10].length, 4);
}

// The loop LP of T15 qualified by HL, its segment LP given the element E1 here: its first occurrence the
// base node 1 of level "20" with the structure ORDTRL, its second a generic level "20" under the base
// occurrence "0". On a send map the first takes a copy of the generic one at its own positions: an 'M' opens
// the first position, the copy's 'H' carries the copied marks, the first's 'H' its structure; each walks
// its own occurrence's LP.
TEST_P(MapControlStringDbTest, AHierarchicalLoopOnASendMapCopiesItsGenericQualification) {
    Execute("INSERT INTO " + Qualified("EDISTDSGD") +
            " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES ('MS', 'LP', 1, 'E1', 'M', 1)");
    const auto lp = [](int occurrence) {
        return ElementMapping{.table = 1,
                              .position = 100,
                              .occurrence = occurrence,
                              .elementPosition = 1,
                              .path = "ORDTRL",
                              .field = "QTY"};
    };
    // The base occurrence written "0", "00" or " 0" is the same occurrence.
    int n = 0;
    for (const char* base : {"0", "00", " 0"}) {
        SCOPED_TRACE(std::string("parent level \"") + base + "\"");
        m_writer.sets.clear();
        const Compiled c = Compile({.name = "MH" + std::to_string(++n),
                                    .transaction = "T15",
                                    .segments = {{.table = 1,
                                                  .position = 100,
                                                  .occurrence = 1,
                                                  .path = "ORDTRL",
                                                  .node = "1",
                                                  .parentNode = "1",
                                                  .hl03 = "20"},
                                                 {.table = 1,
                                                  .position = 100,
                                                  .occurrence = 2,
                                                  .path = "&H",
                                                  .node = "2",
                                                  .parentNode = "1",
                                                  .hl03 = "20",
                                                  .parentHl03 = base}},
                                    .elements = {lp(1), lp(2)}});
        EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
        // The copy (no structure) sorts before the first occurrence (ORDTRL, below the format's root).
        ASSERT_EQ(c.Types(), "LMHCSPSHCSPSHRZ");
        std::vector<int> at;
        int offset = 0;
        for (const Instruction& record : c.instructions) {
            at.push_back(offset);
            offset += record.length;
        }
        const auto text = [&c](std::size_t record, std::size_t offset) {
            return std::string(reinterpret_cast<const char*>(c.instructions[record].bytes.data()) + offset,
                               2);
        };
        const Instruction& position = c.instructions[1];
        EXPECT_EQ(position.flags, 0);
        EXPECT_EQ(position.Int16(4), 1) << "first position";
        EXPECT_EQ(position.Int16(6), 1) << "second position";
        EXPECT_EQ(text(1, 8) + text(1, 10), "20  ");
        EXPECT_EQ(position.Int16(12), 0xFFFF) << "the generic copy has no structure";
        EXPECT_EQ(position.Int32(16), 0) << "no further 'M' on a send map";
        // Its sibling chain's structures: ORDTRL, index 6, as a list of 32-bit values.
        const int list = position.Int32(20);
        const unsigned char sixes[] = {0xFC, 0xFF, 6, 0, 0, 0};
        ASSERT_GE(c.literals.size(), std::size_t(list) + sizeof sixes);
        EXPECT_TRUE(std::equal(sixes, sixes + sizeof sixes, c.literals.begin() + list));
        EXPECT_EQ(c.instructions[0].Int32(36), list) << "the block's qualifiers, the same list";
        const struct {
            std::size_t at;
            int flags;
            int structure;
            int copied;
            std::size_t next;
        } levels[] = {{2, 0x0020, 0xFFFF, 1, 7}, {7, 0x0030, 6, 0, 12}};
        for (const auto& l : levels) {
            const Instruction& h = c.instructions[l.at];
            EXPECT_EQ(h.flags, l.flags) << l.at;
            EXPECT_EQ(h.Int16(4), 1) << "the level number";
            EXPECT_EQ(h.Int16(6), l.structure) << l.at;
            EXPECT_EQ(text(l.at, 8) + text(l.at, 10), "20  ") << l.at;
            EXPECT_EQ(h.bytes[14], l.copied) << l.at;
            EXPECT_EQ(h.bytes[15], l.copied) << l.at;
            EXPECT_EQ(h.Int32(16), at[l.next]) << l.at;
        }
        EXPECT_EQ(c.instructions[12].flags, 0x8000) << "the closing qualification";
    }
}

// A level "30" occurrence under node 1 (parent level "20") takes copies of two generic "30" qualifications:
// the three share their positions, the first copy heads them with two siblings, and as the base node opened
// the first position before them, an 'm' marks the new second position. The base's 'H' and the 'm' both link
// the first copy's 'H'.
TEST_P(MapControlStringDbTest, ACopiedQualificationWithSiblingsGetsItsPositionRecord) {
    Execute("INSERT INTO " + Qualified("EDISTDSGD") +
            " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES ('MS', 'LP', 1, 'E1', 'M', 1)");
    std::vector<ElementMapping> elements;
    for (int occurrence = 1; occurrence <= 4; ++occurrence)
        elements.push_back({.table = 1,
                            .position = 100,
                            .occurrence = occurrence,
                            .elementPosition = 1,
                            .path = "ORDTRL",
                            .field = "QTY"});
    const auto generic = [](int occurrence, const char* node) {
        return SegmentMapping{.table = 1,
                              .position = 100,
                              .occurrence = occurrence,
                              .path = "&H",
                              .node = node,
                              .parentNode = "1",
                              .hl03 = "30",
                              .parentHl03 = "0"};
    };
    const Compiled c = Compile({.name = "MH9",
                                .transaction = "T15",
                                .segments = {{.table = 1,
                                              .position = 100,
                                              .occurrence = 1,
                                              .path = "ORDTRL",
                                              .node = "1",
                                              .parentNode = "1",
                                              .hl03 = "20"},
                                             {.table = 1,
                                              .position = 100,
                                              .occurrence = 2,
                                              .path = "ORDTRL",
                                              .node = "3",
                                              .parentNode = "1",
                                              .hl03 = "30",
                                              .parentHl03 = "20"},
                                             generic(3, "4"),
                                             generic(4, "5")},
                                .elements = elements});
    EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << c.textValues;
    ASSERT_EQ(c.Types(), "LHCSPSmHCSPSHCSPSHCSPSHRZ");
    std::vector<int> at;
    int offset = 0;
    for (const Instruction& record : c.instructions) {
        at.push_back(offset);
        offset += record.length;
    }
    const Instruction& position = c.instructions[6];
    EXPECT_EQ(position.Int16(4), 1);
    EXPECT_EQ(position.Int16(6), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(position.bytes.data()) + 8, 4), "3020");
    EXPECT_EQ(position.Int32(16), at[7]) << "the 'm' links the next 'H'";
    EXPECT_EQ(c.instructions[1].Int32(16), at[7]) << "so does the base's 'H'";
    EXPECT_EQ(c.instructions[7].flags, 0x0020);
    EXPECT_EQ(c.instructions[7].bytes[14], 1) << "a copy";
    EXPECT_EQ(c.instructions[17].flags, 0x0030) << "the occurrence's own, with ORDTRL";
}

// HL qualifications that stop the compile: a generic one that no occurrence took copies of (401, its two
// positions), and a copy that opens its first position for an occurrence under another level (400, the
// position).
TEST_P(MapControlStringDbTest, HierarchicalQualificationsThatStopTheCompile) {
    Execute("INSERT INTO " + Qualified("EDISTDSGD") +
            " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES ('MS', 'LP', 1, 'E1', 'M', 1)");
    const SegmentMapping base{.table = 1,
                              .position = 100,
                              .occurrence = 1,
                              .path = "ORDTRL",
                              .node = "1",
                              .parentNode = "1",
                              .hl03 = "20"};
    const auto lp = [](int occurrence) {
        return ElementMapping{.table = 1,
                              .position = 100,
                              .occurrence = occurrence,
                              .elementPosition = 1,
                              .path = "ORDTRL",
                              .field = "QTY"};
    };
    const struct {
        const char* name;
        const char* mapType;
        std::vector<SegmentMapping> segments;
        int status;
        std::string values;
    } cases[] = {
        {"MHR1",
         "R",
         {base,
          {.table = 1,
           .position = 100,
           .occurrence = 2,
           .path = "&H",
           .node = "2",
           .parentNode = "1",
           .hl03 = "20",
           .parentHl03 = "0"}},
         401,
         "    1" + std::string(13, ' ') + "    2" + std::string(13, ' ')},
        {"MHS1",
         "S",
         {base,
          {.table = 1,
           .position = 100,
           .occurrence = 2,
           .path = "ORDTRL",
           .node = "3",
           .parentNode = "2",
           .hl03 = "30",
           .parentHl03 = "20"},
          {.table = 1,
           .position = 100,
           .occurrence = 3,
           .path = "&H",
           .node = "4",
           .parentNode = "2",
           .hl03 = "30",
           .parentHl03 = "0"}},
         400,
         "    2" + std::string(13, ' ')},
    };
    for (const auto& c : cases) {
        m_writer.sets.clear();
        std::vector<ElementMapping> elements;
        for (int occurrence = 1; occurrence <= int(c.segments.size()); ++occurrence)
            elements.push_back(lp(occurrence));
        const Compiled compiled = Compile({.name = c.name,
                                           .transaction = "T15",
                                           .mapType = c.mapType,
                                           .segments = c.segments,
                                           .elements = elements});
        EXPECT_EQ(compiled.status, c.status) << c.name;
        EXPECT_EQ(compiled.textValues.substr(0, c.values.size()), c.values) << c.name;
        EXPECT_TRUE(compiled.map.empty()) << c.name;
    }
}

// The loop LP of T15 qualified by structure: its first occurrence names ORDTRL (a path), its second names
// none, so the first field mapped in that occurrence (QTY of ORDTRL, structure index 6) supplies it: the
// second 'H' takes the index and the block's 'L' a one-entry list of it at 32. Field by field on each
// platform, from the record table:
//   instructions: L@0 H@40 C@68 S@84 P@90 S@122 H@128 C@156 S@172 P@178 S@210 H@216 R@244 Z@252;
//   literals: the keys of T15's 15 segments, ST/001@0, REF/002-REF/009@8-78 (10 bytes each), LP/010@88,
//   N1/011@96, N3/012@104, N4/013@112, PER/014@120, SE/015@130; the one-entry list @138.
TEST_P(MapControlStringDbTest, AFieldCompletesAQualificationByStructureOnEachPlatform) {
    using csgen::test::Field;
    using csgen::test::Kind;
    Execute("INSERT INTO " + Qualified("EDISTDSGD") +
            " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES ('MS', 'LP', 1, 'E1', 'M', 1)");
    const auto lp = [](int occurrence) {
        return ElementMapping{.table = 1,
                              .position = 100,
                              .occurrence = occurrence,
                              .elementPosition = 1,
                              .path = "ORDTRL",
                              .field = "QTY"};
    };
    const MapDefinition map{.name = "MQ5",
                            .transaction = "T15",
                            .segments = {{.table = 1, .position = 100, .occurrence = 1, .path = "ORDTRL"},
                                         {.table = 1, .position = 100, .occurrence = 2}},
                            .elements = {lp(1), lp(2)}};
    const std::vector<Field> open = {
        {0, 1, Kind::text, 0, "L", "'L' type"},
        {1, 1, Kind::byte, 40, "", "'L' length 40"},
        {2, 2, Kind::integer, 0, "", "'L' flags: LP optional, its first segment mapped"},
        {4, 4, Kind::integer, 252, "", "'L' 4 the offset after its 'R'"},
        {8, 4, Kind::integer, 88, "", "'L' 8 literal offset of LP/010"},
        {12, 2, Kind::zero, 0, "", "'L' 12 not stated"},
        {14, 2, Kind::zero, 0, "", "pad"},
        {16, 6, Kind::text, 0, "&1LP", "'L' 16 loop id"},
        {22, 2, Kind::integer, 6, "", "'L' 22 qualifier structure index: ORDTRL"},
        {24, 4, Kind::integer, 5, "", "'L' 24 maximum: LP's loop repeat"},
        {28, 4, Kind::integer, 1, "", "'L' 28 ORDTRL's occurrences (its value at 48)"},
        {32, 4, Kind::integer, 138, "", "'L' 32 literal offset of the one-entry qualifier list"},
        {36, 4, Kind::integer, 138, "", "'L' 36 the block's qualifier indexes: ORDTRL only, the same list"},
    };
    const auto byStructure = [](int structure, int next) {
        return std::vector<Field>{
            {0, 1, Kind::text, 0, "H", "'H' type"},
            {1, 1, Kind::byte, 28, "", "'H' length 28"},
            {2, 2, Kind::integer, 0x8000, "", "'H' flags: by structure"},
            {4, 8, Kind::zero, 0, "", "'H' 4-11 not used by structure"},
            {12, 2, Kind::integer, structure, "", "'H' 12 structure index"},
            {14, 2, Kind::zero, 0, "", "'H' 14, 15 not copied"},
            {16, 4, Kind::integer, next, "", "'H' 16 next qualification record"},
            {20, 8, Kind::zero, 0, "", "'H' 20-27 no child list"},
        };
    };
    const std::vector<Field> list = {
        {0, 2, Kind::integer, -4, "", "binary entry of one 32-bit value"},
        {2, 4, Kind::integer, 6, "", "ORDTRL's index"},
        {6, 2, Kind::zero, 0, "", "end mark"},
    };
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        m_writer.sets.clear();
        MapDefinition named = map;
        named.name += platform.name[0];
        const Compiled c = Compile(named, platform.name);
        EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << platform.name << c.textValues;
        ASSERT_GT(c.map.size(), 256u + 256u + 146u) << platform.name;
        const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(c.map.data()), c.map.size());
        csgen::test::ExpectFields(data, 0, {{12, 4, Kind::integer, 256 + 256, "", "12 literal table"}},
                                  platform, "header");
        csgen::test::ExpectFields(data, 256, open, platform, "'L'");
        csgen::test::ExpectFields(data, 256 + 40, byStructure(6, 128), platform, "ORDTRL's 'H'");
        csgen::test::ExpectFields(data, 256 + 128, byStructure(6, 216), platform, "the completed 'H'");
        csgen::test::ExpectFields(data, 256 + 256 + 138, list, platform, "the one-entry list");
    }
}

// A transaction TLD of the loop LP alone (LP given E1, of code list CNT, and E2, both optional; N1 in the
// loop) on a receive map with compliance checking, LP qualified by the value of its E1: "AA" for its first
// occurrence, whose E2 is mapped to QTY, and "BB" for its second, which maps nothing. Field by field on each
// platform, from the record tables:
//   instructions: L@0 H@40 (AA) C@68 P@84 P@116 C@148 H@164 (BB) C@192 P@208 P@240 C@272, the closing M@288
//   and H@312, the closing pass C@340 V@356 P@412 C@444, R@460 Z@468: 472 bytes;
//   literals: LP/001@0 N1/002@8 CNT@16.
// Each occurrence's walk asks for LP's element usages once, E1 selected by its qualification rule. The
// closing pass asks for the first occurrence's again: the rule went to E1 the first time, so E1 is now as
// the map left it, not mapped, and names its code list. The unmapped occurrence's 'H' is flagged, and its
// 32-bit value at 12 stays one on every platform.
TEST_P(MapControlStringDbTest, AnElementValueQualifiedLoopUnderComplianceCheckingOnEachPlatform) {
    using csgen::test::Field;
    using csgen::test::Kind;
    for (const char* row : {"('MS', 'LP', 1, 'E1', 'O', 1)", "('MS', 'LP', 2, 'E2', 'O', 1)"})
        Execute("INSERT INTO " + Qualified("EDISTDSGD") +
                " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES " + row);
    Execute("INSERT INTO " + Qualified("EDISTDTXH") +
            " (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('MS', 'TLD', 'PO', 'Loop', '')");
    Execute("INSERT INTO " + Qualified("EDISTDTXD") +
            " (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
            "UNLIMLOOPREP, LOOPLVL) VALUES ('MS', 'TLD', 1, 10, 'LP', 'O', 1, 0, 'LP', 5, 0, 1), "
            "('MS', 'TLD', 1, 20, 'N1', 'O', 1, 0, 'LP', 0, 0, 1)");
    Execute("UPDATE " + Qualified("EDISTDDEH") + " SET CODELIST = 'CNT' WHERE DEID = 'E1'");
    const MapDefinition map{
        .transaction = "TLD",
        .mapType = "R",
        .segments =
            {{.table = 1, .position = 10, .occurrence = 1, .qualifyingPosition = 1, .qualifier = "AA"},
             {.table = 1, .position = 10, .occurrence = 2, .qualifyingPosition = 1, .qualifier = "BB"}},
        .elements = {{.table = 1,
                      .position = 10,
                      .occurrence = 1,
                      .elementPosition = 2,
                      .path = "ORDTRL",
                      .field = "QTY"}}};
    const auto byValue = [](int flags, int next, const char* row) {
        return std::vector<Field>{
            {0, 1, Kind::text, 0, "H", "'H' type"},
            {1, 1, Kind::byte, 28, "", "'H' length 28"},
            {2, 2, Kind::integer, flags, "", row},
            {4, 2, Kind::integer, 1, "", "'H' 4 the qualifying element's occurrence (value offset 12)"},
            {6, 6, Kind::zero, 0, "", "'H' 6-11 not used by an element value"},
            {12, 4, Kind::integer, -2, "", "'H' 12 32-bit -2: a loop"},
            {16, 4, Kind::integer, next, "", "'H' 16 next qualification record"},
            {20, 8, Kind::zero, 0, "", "'H' 20-27 no child list"},
        };
    };
    const std::vector<Field> closingE1 = {
        {0, 1, Kind::text, 0, "V", "'V' type: third handling name set"},
        {1, 1, Kind::byte, 56, "", "'V' length 56: it names a literal"},
        {2, 2, Kind::integer, 0x0001, "", "'V' flags: the first record after E1 started"},
        {8, 2, Kind::integer, 2, "", "'V' 8 E1's minimum length"},
        {10, 2, Kind::integer, 3, "", "'V' 10 E1's maximum length"},
        {40, 4, Kind::integer, 16, "", "'V' 40 literal offset of the handling name CNT"},
    };
    const std::vector<Field> codeList = {
        {0, 2, Kind::integer, 3, "", "entry length 3"},
        {2, 3, Kind::text, 0, "CNT", "E1's code list"},
        {5, 1, Kind::zero, 0, "", "pad byte of an odd length"},
        {6, 2, Kind::zero, 0, "", "end mark"},
    };
    constexpr int kArea = 256;
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        m_writer.sets.clear();
        MapDefinition named = map;
        named.name = std::string("MD") + platform.name[0];
        m_afterSave = {"UPDATE " + Qualified("EDIMAPHEAD") + " SET CMPCHK = 'Y' WHERE MAPID = '" +
                       named.name + "'"};
        const Compiled c = Compile(named, platform.name);
        EXPECT_EQ(c.status, csgen::kMapGenNoApplicationControl) << platform.name << c.textValues;
        ASSERT_GT(c.map.size(), std::size_t(kArea + 472 + 24)) << platform.name << c.dump;
        const std::span<const std::byte> data(reinterpret_cast<const std::byte*>(c.map.data()), c.map.size());
        SCOPED_TRACE(c.dump);
        csgen::test::ExpectFields(data, 0, {{12, 4, Kind::integer, kArea + 472, "", "12 literal table"}},
                                  platform, "header");
        csgen::test::ExpectFields(data, kArea + 40, byValue(0, 164, "'H' flags: by element value, mapped"),
                                  platform, "AA's 'H'");
        csgen::test::ExpectFields(data, kArea + 164,
                                  byValue(0x0008, 312, "'H' flags: unmapped in compliance checking"),
                                  platform, "BB's 'H'");
        csgen::test::ExpectFields(data, kArea + 356, closingE1, platform, "E1 in the closing pass");
        csgen::test::ExpectFields(data, kArea + 472 + 16, codeList, platform, "literal table");
    }
}

DATAFORMAT_DB_TEST_SUITE(MapControlStringDbTest);

} // namespace
