// The envelope standard X compiled by its compile driver into its stored rows (EDIENVCSTDET) and header row
// (EDIENVCSTHDR), on SQLite and PostgreSQL: the string's layout, the receiver's qualifier, the platforms,
// the envelope types that may go without segments, and what a failed compile leaves.
#include "compile/StdEnvCtrlStrGen.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/EnvelopeCompilerMaker.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/StandardCsDbTest.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using csgen::test::Field;
using csgen::test::Kind;

constexpr int kEnvelopeStandardKind = 305;
constexpr int kEntriesStart = 284;
constexpr int kEntryLength = 28;
constexpr UINT kUnreadableEnvelope = 16890;

class EnvelopeControlStringDbTest : public stdcs::StandardCsDbTest {
protected:
    void UsePlatform(const std::string& platform) {
        m_system = std::make_unique<CEDILogicalDB>();
        ASSERT_TRUE(m_system->SetDefinition("SYSA", m_db->DataSource(), m_db->Qualifier(), platform))
            << m_messages->AllTexts();
        TakeMessages();
    }

    // Compiles the row and, as the standard's save after the compile does, writes the string in a
    // transaction.
    BOOL CompileAndSave(CStdEnvCtrlStrGen& driver, CEDIObRow* row) {
        if (!driver.Compile(m_system.get(), row) || !m_system->BeginTrans())
            return FALSE;
        if (driver.PrepareSaveObjects(FALSE))
            return m_system->CommitTrans();
        m_system->Rollback();
        return FALSE;
    }

    // Compiles the envelope standard; the driver's state. m_statements holds what the compile sent after
    // the edit read.
    int Compile(const std::string& name, bool* compiled = nullptr) {
        // As the Compile action holds it: the row read for editing.
        auto manager = Selected(kEnvelopeStandardKind, name);
        EXPECT_TRUE(manager && manager->GetObject()->OpenForEdit()) << m_messages->AllTexts();
        if (!manager || manager->GetObject()->GetCurrentRow() == nullptr)
            return -1;
        m_statements.clear();
        CStdEnvCtrlStrGen driver;
        const BOOL ok = CompileAndSave(driver, manager->GetObject()->GetCurrentRow());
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

// The string of X worked out from the layouts: 16 entries (ISA 8, GS 1 + 3 components, ST, IEA, GE, SE one
// each) of 28 bytes, 284 + 448 + 126 = 858 bytes.
const std::vector<Field> kEnvelopeHeader = {
    {0, 1, Kind::byte, 4, "", "0 byte 4"},
    {1, 1, Kind::byte, 1, "", "1 byte 1"},
    {2, 1, Kind::byte, 0, "", "2 byte 0"},
    {3, 1, Kind::text, 0, "S", "3 \"S\""},
    {4, 16, Kind::zero, 0, "", "header bytes not listed"},
    {20, 4, Kind::integer, 732, "", "20 standard record: 284 + 448"},
    {24, 4, Kind::integer, 256, "", "24 offset of the section table"},
    {28, 228, Kind::zero, 0, "", "header bytes not listed"},
};

const std::vector<Field> kSectionTable = {
    {0, 4, Kind::integer, 0, "", "256 section 1: ISA, at 78 of the standard record"},
    {4, 4, Kind::integer, 224, "", "256 section 2: GS (86), after 8 ISA entries"},
    {8, 4, Kind::integer, 336, "", "256 section 3: ST (94), after GS's 4"},
    {12, 4, Kind::integer, 364, "", "256 section 4: IEA (118)"},
    {16, 4, Kind::integer, 392, "", "256 section 5: GE (110)"},
    {20, 4, Kind::integer, 420, "", "256 section 6: SE (102)"},
    {24, 4, Kind::integer, 448, "", "256 end of the entries"},
};

// ISA position 1: element I01 (AN 2-15, name NAME1), mandatory, no note.
const std::vector<Field> kFirstEntry = {
    {0, 1, Kind::text, 0, "M", "0 requirement"},
    {1, 8, Kind::text, 0, "NAME1", "1 element name: definition bytes 72-79"},
    {9, 8, Kind::text, 0, "ISA", "9 segment id"},
    {17, 4, Kind::text, 0, "0001", "17 element position"},
    {21, 1, Kind::text, 0, "", "21 the usage's mark"},
    {22, 2, Kind::text, 0, "AN", "22 data type"},
    {24, 2, Kind::integer, 2, "", "24 minimum length: mandatory"},
    {26, 2, Kind::integer, 15, "", "26 maximum length"},
};

std::vector<Field> StandardRecordFields(const std::string& description) {
    return {
        {0, 8, Kind::text, 0, "X", "0-7 dictionary name"},
        {8, 2, Kind::text, 0, "00", "8 STDVER"},
        {10, 2, Kind::text, 0, "40", "10 STDREL"},
        {12, 1, Kind::text, 0, "X", "12 ENVNAME's first character"},
        {13, 50, Kind::text, 0, description.c_str(), "13 DESCRIPT cut to 50"},
        {63, 1, Kind::text, 0, "Y", "63 GROUPOPT"},
        {64, 1, Kind::byte, 0x2A, "", "64 ELEMDEL as stored"},
        {65, 1, Kind::byte, 0x3A, "", "65 SUBELDEL as stored"},
        {66, 1, Kind::byte, 0x7E, "", "66 TERMINAT as stored"},
        {67, 1, Kind::text, 0, ".", "67 DECNOT"},
        {68, 1, Kind::byte, 0x3F, "", "68 RELCHAR as stored"},
        {69, 1, Kind::byte, 0x20, "", "69 SEGDEL as stored"},
        {70, 8, Kind::text, 0, "ISA", "70 DELIMSEG"},
        {78, 8, Kind::text, 0, "ISA", "78 INTERHDR"},
        {86, 8, Kind::text, 0, "GS", "86 GROUPHDR"},
        {94, 8, Kind::text, 0, "ST", "94 TRANSHDR"},
        {102, 8, Kind::text, 0, "SE", "102 TRANSTRL"},
        {110, 8, Kind::text, 0, "GE", "110 GROUPTRL"},
        {118, 8, Kind::text, 0, "IEA", "118 INTERTRL"},
    };
}

// The stored rows read back through the decoder the same on every platform (the values worked out by
// hand), every field of the first record of each kind, and the bytes as first stored (regression only).
TEST_P(EnvelopeControlStringDbTest, TheStringReadsBackAsWorkedOutOnEachPlatform) {
    const std::string folder = std::string(VL_TEST_DATA) + "/controlstrings/";
    const std::string golden = csgen::test::ReadFile(folder + "env-x.txt");
    ASSERT_FALSE(golden.empty());
    const std::string description = stdcs::LongDescription().substr(0, 50);
    for (const csgen::test::Platform& platform : csgen::test::kPlatforms) {
        UsePlatform(platform.name);
        ASSERT_EQ(Compile("X"), 0) << platform.name;
        std::vector<StoredControlStringRow> rows;
        std::string text;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*m_system, "EDIENVCSTDET", "X", "EV", rows, error)) << error;
        ASSERT_EQ(rows.size(), 1u) << platform.name;
        EXPECT_TRUE(DumpControlString("EV  ", rows, platform.name, text, error))
            << platform.name << ": " << error;
        EXPECT_EQ(text, golden) << platform.name;

        const std::span<const std::byte> data(rows[0].strings);
        csgen::test::ExpectFields(data, 0, kEnvelopeHeader, platform, "header");
        csgen::test::ExpectFields(data, 256, kSectionTable, platform, "section table");
        csgen::test::ExpectFields(data, kEntriesStart, kFirstEntry, platform, "entry 0");
        csgen::test::ExpectFields(data, 732, StandardRecordFields(description), platform, "standard record");

        csgen::test::ExpectAsFirstStored(folder + "env-x", platform, data);
    }
}

// The standard's header row is read once, for editing: the compile answers the generator from that row;
// the header and detail rows go in under one batch savepoint (the writer turn and any other write statement
// have savepoints of their own on PostgreSQL).
TEST_P(EnvelopeControlStringDbTest, TheHeaderIsReadOnceAndTheRowsGoInUnderOneSavepoint) {
    UsePlatform("Windows");
    Link().SetStatementObserver([this](const std::string& sql) { m_statements.push_back(sql); });
    bool compiled = false;
    ASSERT_EQ(Compile("X", &compiled), 0) << m_messages->AllTexts();
    ASSERT_TRUE(compiled) << m_messages->AllTexts();
    const auto count = [this](const std::string& verb, const std::string& table) {
        return std::count_if(m_statements.begin(), m_statements.end(), [&](const std::string& sql) {
            return sql.starts_with(verb) && sql.find(table) != std::string::npos;
        });
    };
    EXPECT_EQ(count("SELECT", "EDISTDSTH "), 0);
    EXPECT_EQ(count("SAVEPOINT", "VL_INSERT_BATCH"), 1);
    EXPECT_EQ(count("RELEASE SAVEPOINT", "VL_INSERT_BATCH"), 1);
    EXPECT_EQ(count("INSERT", "EDIENVCSTHDR("), 1);
    EXPECT_EQ(count("INSERT", "EDIENVCSTDET("), 1);
}

// A compile again reads the stored string once, to replace it: the new rows that take the keys of the
// rows it deletes are inserted without a read of their own.
TEST_P(EnvelopeControlStringDbTest, ACompileAgainReadsTheStoredStringOnce) {
    UsePlatform("Windows");
    ASSERT_EQ(Compile("X"), 0) << m_messages->AllTexts();
    const TextRows before = Rows("MAPID, CSLINUM", "EDIENVCSTDET", " WHERE MAPID = 'X'");
    ASSERT_FALSE(before.empty());
    Link().SetStatementObserver([this](const std::string& sql) { m_statements.push_back(sql); });
    bool compiled = false;
    ASSERT_EQ(Compile("X", &compiled), 0) << m_messages->AllTexts();
    ASSERT_TRUE(compiled) << m_messages->AllTexts();
    const auto reads = std::count_if(m_statements.begin(), m_statements.end(), [](const std::string& sql) {
        return sql.starts_with("SELECT") && sql.find("EDIENVCSTDET") != std::string::npos;
    });
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Rows("MAPID, CSLINUM", "EDIENVCSTDET", " WHERE MAPID = 'X'"), before);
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
    TakeMessages();
    EXPECT_EQ(Compile("X", &compiled), 2);
    EXPECT_FALSE(compiled);
    // The user is told why: the generator itself says nothing.
    const std::string texts = m_messages->AllTexts();
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{kUnreadableEnvelope}) << texts;
    EXPECT_EQ(Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET"), before);
    EXPECT_EQ(Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTHDR"), header);
}

// The Compile action writes the string in the transaction of the standard's update stamp: when that
// transaction is rolled back (here the detail rows are refused at the commit), neither the string nor the
// stamp is stored, and the record lock ends as the action leaves it otherwise: released after a compile
// from the list, which took the lock itself; kept by the editor that holds it.
TEST_P(EnvelopeControlStringDbTest, ARolledBackCompileSaveStoresNothingAndLeavesTheLockAsItWas) {
    UsePlatform("Windows");
    SetEnvelopeCompilerMaker([] { return std::make_unique<CStdEnvCtrlStrGen>(); });
    ASSERT_EQ(Compile("X"), 0) << m_messages->AllTexts();
    // That compile's editor went without giving the record up.
    Execute("UPDATE " + Qualified("EDISTDSTH") + " SET LOGLOCK = '' WHERE STDID = 'X'");
    const std::string q = m_db->Qualifier();
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL) {
        Execute("CREATE FUNCTION " + Qualified("REFUSEROWS") +
                "() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'refused'; END$$");
        Execute("CREATE TRIGGER REFUSEROWS BEFORE INSERT ON " + Qualified("EDIENVCSTDET") +
                " FOR EACH ROW EXECUTE FUNCTION " + Qualified("REFUSEROWS") + "()");
    } else {
        Execute("CREATE TRIGGER " + (q.empty() ? std::string() : q + ".") +
                "REFUSEROWS BEFORE INSERT ON EDIENVCSTDET BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    const TextRows rows = Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET");
    const TextRows header = Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTHDR");
    const TextRows stamp = Rows("LASTUID, LASTUDT", "EDISTDSTH", " WHERE STDID = 'X'");
    for (const bool inEditor : {false, true}) {
        SCOPED_TRACE(inEditor ? "in the editor" : "from the list");
        auto manager = Selected(kEnvelopeStandardKind, "X");
        ASSERT_TRUE(manager);
        CEDIObject& standard = *manager->GetObject();
        ASSERT_TRUE(!inEditor || standard.OpenForEdit()) << m_messages->AllTexts();
        const TextRows lockBefore = Rows("LOGLOCK", "EDISTDSTH", " WHERE STDID = 'X'");
        EXPECT_FALSE(standard.Compile());
        TakeMessages();
        EXPECT_EQ(Rows("LOGLOCK", "EDISTDSTH", " WHERE STDID = 'X'"), inEditor ? lockBefore : TextRows{{""}});
        EXPECT_EQ(lockBefore == TextRows{{""}}, !inEditor);
        EXPECT_EQ(Rows("LASTUID, LASTUDT", "EDISTDSTH", " WHERE STDID = 'X'"), stamp);
        EXPECT_EQ(Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET"), rows);
        EXPECT_EQ(Rows("MAPID, GENDATE, GENTIME", "EDIENVCSTHDR"), header);
        if (inEditor)
            standard.UnlockHeldRows();
    }
    SetEnvelopeCompilerMaker(nullptr);
}

// The generator's areas are bounded: a segment of more elements than its usage area holds (100), or more
// entries than the entry area holds (636 of 28 bytes in 17,824), ends the compile with status 2 and leaves
// the stored string as it was; up to the bound the string compiles.
TEST_P(EnvelopeControlStringDbTest, WhatWouldOverflowAnAreaEndsWithStatusTwo) {
    UsePlatform("Windows");
    const auto members = [this](const char* table, const char* owner, const char* element, int count) {
        const std::string ownerColumn = std::string(table) == "EDISTDSGD" ? "SEGID" : "COMPID";
        Execute("DELETE FROM " + Qualified(table) + " WHERE STDID = 'X' AND " + ownerColumn + " = '" + owner +
                "'");
        std::string rows;
        for (int position = 1; position <= count; ++position)
            rows += std::string(position > 1 ? ", " : "") + "('X', '" + owner + "', " +
                    std::to_string(position) + ", '" + element + "', 'O', 1)";
        Execute("INSERT INTO " + Qualified(table) + " (STDID, " + ownerColumn +
                ", POSNO, DEID, REQUIRED, MAXUSE) VALUES " + rows);
    };
    // A composite of 99 components, for ISA to use several times.
    Execute(
        "INSERT INTO " + Qualified("EDISTDDEH") +
        " (STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK) VALUES ('X', 'C99', 'CD', 0, "
        "0, '', 'Wide', '')");
    members("EDISTDDED", "C99", "96", 99);
    const struct {
        const char* what;
        std::function<void()> change;
        int status;
    } cases[] = {
        {"GS of 100 elements", [&] { members("EDISTDSGD", "GS", "96", 100); }, 0},
        {"GS of 101 elements", [&] { members("EDISTDSGD", "GS", "96", 101); }, 2},
        {"ISA of 5 x 99 components, 599 entries in all",
         [&] {
             members("EDISTDSGD", "GS", "96", 100);
             members("EDISTDSGD", "ISA", "C99", 5);
         },
         0},
        {"ISA of 10 x 99 components, 1094 entries in all", [&] { members("EDISTDSGD", "ISA", "C99", 10); },
         2},
    };
    for (const auto& c : cases) {
        c.change();
        const TextRows before = Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET");
        bool compiled = c.status != 0;
        TakeMessages();
        EXPECT_EQ(Compile("X", &compiled), c.status) << c.what;
        EXPECT_EQ(compiled, c.status == 0) << c.what;
        const std::string texts = m_messages->AllTexts();
        EXPECT_EQ(TakeMessages(),
                  c.status == 0 ? std::vector<UINT>{} : std::vector<UINT>{kUnreadableEnvelope})
            << c.what << ": " << texts;
        if (c.status != 0) {
            EXPECT_EQ(Rows("MAPID, CSLINUM, GENDATE, GENTIME, CSBYTES", "EDIENVCSTDET"), before) << c.what;
        }
    }
}

STANDARDS_DB_TEST_SUITE(EnvelopeControlStringDbTest);

} // namespace
