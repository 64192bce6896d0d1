// The data-format control string compiled from a stored data format into its stored rows (EDICSTX), on
// SQLite and PostgreSQL, and read back through the decoder: the text equals the layout worked out by hand.
#include "compile/generator/ADFControlString.h"
#include "tests/compile/ADFControlStringFixture.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/TooWideNumberMessage.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/support/DataFormatFixture.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with ORD stored and not yet compiled, so a count of 0 in EDICSTX after a
// refused compile means that this compile wrote nothing.
class ADFControlStringDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // A return from the base SetUp does not end this one, so a skip or failure there has to be
        // checked before anything is written through m_db.
        if (IsSkipped() || HasFailure())
            return;
        dfcs::WriteOrdFormat(Writer(), m_db->Direct(), Qualified("EDIADFHEADER"));
    }

    int Compile(const char* platform) {
        return dfcs::CompileFormat(*m_system, DataFormatFixture::kSampleDictionary, dfcs::kFormat, platform);
    }

    // A failed read is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
    // value. The callers therefore check the number of rows before they index them.
    std::vector<StoredControlStringRow> Rows() {
        std::vector<StoredControlStringRow> rows;
        std::string error;
        EXPECT_TRUE(ReadControlStringRows(*m_system, "EDICSTX", dfcs::kFormat, "DF", rows, error)) << error;
        return rows;
    }
};

// One golden text serves each platform because the decoder is told which platform the rows were
// compiled for; the stored bytes are compared per platform by ExpectAsFirstStored.
TEST_P(ADFControlStringDbTest, TheStoredStringReadsBackAsWorkedOutOnEachPlatform) {
    const std::string golden = csgen::test::ReadFile(std::string(VL_TEST_DATA) + dfcs::kGoldenFile);
    ASSERT_FALSE(golden.empty());
    for (const csgen::test::Platform& hostPlatform : csgen::test::kPlatforms) {
        const char* platform = hostPlatform.name;
        ASSERT_EQ(Compile(platform), 0) << platform << m_messages->AllTexts();
        const std::vector<StoredControlStringRow> rows = Rows();
        std::string text;
        std::string error;
        EXPECT_TRUE(DumpControlString("DF  ", rows, platform, text, error)) << platform << ": " << error;
        EXPECT_EQ(text, golden) << platform;
        // Guards rows[0] below and, from the second platform on, shows that the previous compile's
        // row was replaced.
        ASSERT_EQ(rows.size(), 1u);
        csgen::test::ExpectAsFirstStored(std::string(VL_TEST_DATA) + "/controlstrings/df-ord", hostPlatform,
                                         rows[0].strings);
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDICSTX")), (TextRows{{"1"}}))
        << "compiling again replaces the rows";
}

// CompileFormat saves only on status 0, so the generator's refusal leaves EDICSTX empty.
TEST_P(ADFControlStringDbTest, AnUnknownSpecialFieldStoresNothing) {
    Execute("UPDATE " + Qualified("EDIADFHEADER") + " SET GENRTCDE = 'NOSUCHFIELD' WHERE ADFNAME = 'ORD'");
    EXPECT_EQ(Compile("Windows"), csgen::kAdfSpecialFieldUnknown);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDICSTX")), (TextRows{{"0"}}));
}

TEST_P(ADFControlStringDbTest, ARecordWithoutOccurrencesIsIncomplete) {
    Execute("UPDATE " + Qualified("EDIADFHDRMEM") + " SET MAXUSE = 0 WHERE MEMBERNAME = 'HDR'");
    EXPECT_EQ(Compile("Windows"), csgen::kAdfIncompleteStructure);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDICSTX")), (TextRows{{"0"}}));
}

// A stored count its 16-bit entry of the control string cannot hold stops the compile with a message naming
// the object, the column and the number, and nothing is stored; the format compiles again once it is back.
TEST_P(ADFControlStringDbTest, AStoredNumberTooWideForItsEntryStopsTheCompile) {
    // The number stored for each case is 40000, above 32767, the largest signed 16-bit value. The
    // condition "1 = 1" changes every row of its table.
    const struct {
        const char* table;
        const char* column;
        const char* where;
        const char* named; // the column, the object's kind and its key
    } cases[] = {
        {"EDIADFFIELD", "FIELDLEN", "FIELDNAME = 'ORDNUM'",
         "\"FIELDLEN\" in Data Format Field \"\\ORD\\HDR\\ORDNUM\""},
        {"EDIADFRECMEM", "MAXUSE", "MEMBERNAME = 'PTY'",
         "\"MAXUSE\" in Data Format Structure \"\\ORD\\HDR\\PTY\""},
        {"EDIADFHDRMEM", "MAXUSE", "MEMBERNAME = 'HDR'", "\"MAXUSE\" in Data Format Record \"\\ORD\\HDR\""},
        {"EDIADFRECIDINFO", "RECIDPOS", "1 = 1", "\"RECIDPOS\" in Data Format RecordID Info \"RAWIDS\""},
        {"EDIADFRECIDINFO", "RECIDLEN", "1 = 1", "\"RECIDLEN\" in Data Format RecordID Info \"RAWIDS\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const std::string where = std::string(" WHERE ") + c.where;
        const auto store = [&](const std::string& number) {
            Execute("UPDATE " + Qualified(c.table) + " SET " + c.column + " = " + number + where);
        };
        // Keeps the fixture's own value for the way back; at(0) throws if the condition matches no
        // row, so a mistyped case cannot pass unnoticed.
        const std::string before =
            Query("SELECT " + std::string(c.column) + " FROM " + Qualified(c.table) + where).at(0).at(0);
        // Emptied so that the text found below comes from this case's compile.
        m_messages->Clear();
        store("40000");
        EXPECT_EQ(Compile("Windows"), -1);
        const std::string texts = m_messages->AllTexts();
        EXPECT_NE(texts.find(TooWideNumberMessage("40000", c.named)), std::string::npos) << texts;
        EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDICSTX")), (TextRows{{"0"}}));
        store(before);
        EXPECT_EQ(Compile("Windows"), 0) << m_messages->AllTexts();
        // The successful compile just stored a row; without this delete the next case's count of 0
        // would fail.
        Execute("DELETE FROM " + Qualified("EDICSTX"));
    }
}

TEST_P(ADFControlStringDbTest, TheDecoderRefusesABrokenChain) {
    ASSERT_EQ(Compile("Windows"), 0);
    std::vector<StoredControlStringRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    std::string text;
    std::string error;
    // Each case damages one column of a good single row. CSBYTES counts the string and 44 bytes
    // more: 1612 + 44 = 1656, so one less gives the 1655 of the message. CSCONT "1" announces a
    // further row where none follows.
    const struct {
        void (*breakIt)(StoredControlStringRow&);
        const char* error;
    } cases[] = {
        {[](StoredControlStringRow& r) { r.csLinum = 2; }, "row 1 has CSLINUM 2"},
        {[](StoredControlStringRow& r) { r.csCont = "1"; }, "row 1 has CSCONT \"1\""},
        {[](StoredControlStringRow& r) { r.csBytes -= 1; }, "row 1 has CSBYTES 1655 for 1612 bytes"},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps the damages from adding up, so each message has one cause.
        std::vector<StoredControlStringRow> broken = rows;
        c.breakIt(broken[0]);
        EXPECT_FALSE(DumpControlString("DF  ", broken, "Windows", text, error));
        EXPECT_EQ(error, c.error);
    }
}

DATAFORMAT_DB_TEST_SUITE(ADFControlStringDbTest);

} // namespace
