// The data-format control string compiled from a stored data format into its stored rows (EDICSTX), on
// SQLite and PostgreSQL, and read back through the decoder: the text equals the layout worked out by hand.
#include "compile/StoredControlStringSet.h"
#include "compile/generator/ADFControlString.h"
#include "compile/generator/DataFormatRecords.h"
#include "compile/generator/HostMsgLog.h"
#include "dataformat/DTADF.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr int kDataFormatControlString = 706;
constexpr const char* kFormat = "ORD";

// The compile driver's part for these tests: every "DF  " key goes to the one stored set.
class StoredDriver : public csgen::CCtrlString {
public:
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override {
        return std::memcmp(key.recordType, "DF  ", 4) == 0 ? &set : nullptr;
    }
    CStoredControlStringSet set;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ADFControlStringDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // ORD: record HDR (id "01") of RTYPE, ORDNUM and the structure PTY (3 times PNAME).
        const std::string d = DataFormatFixture::kSampleDictionary;
        DataFormatFixture& w = Writer();
        w.Field(d, "RTYPE", "CH", 2);
        w.Field(d, "ORDNUM", "N2", 8);
        w.Field(d, "PNAME", "AN", 20);
        w.Structure(d, "PTY");
        w.Member(5204, d, "PTY", 1, "PNAME", "FIELD");
        w.Record(d, "HDR", DataFormatFixture::kRawIds, "01");
        w.Member(5203, d, "HDR", 1, "RTYPE", "FIELD");
        w.Member(5203, d, "HDR", 2, "ORDNUM", "FIELD");
        w.Member(5203, d, "HDR", 3, "PTY", "STRUCT", 3);
        w.Format(d, kFormat, DataFormatFixture::kRawIds);
        w.Member(5201, d, kFormat, 1, "HDR", "REC", 1);
        Execute("UPDATE " + Qualified("EDIADFHEADER") +
                " SET TRADPARTIDFLD = 'ORDNUM', BEGRECID = 'HDR', INTSNDQ = 'PNAME', CMDELIM = '|', "
                "RECDELIM = '!', UNICODE = 'IBM-1047' WHERE ADFNAME = 'ORD'");
        m_context.system = m_system.get();
    }

    // Compiles ORD for the platform and saves the rows; the generator's status.
    int Compile(const char* platform) {
        CDTADF loader;
        if (!loader.LoadADF(&m_context, DataFormatFixture::kSampleDictionary, kFormat, 1))
            return -1;
        csgen::CDataFormatRecords records(loader);
        StoredDriver driver;
        if (!driver.set.Open(*m_system, kDataFormatControlString, kFormat, "DF  "))
            return -2;
        csgen::CHostMsgLog log;
        csgen::ServiceEnvironment environment;
        csgen::ServiceTable table;
        csgen::InitCbs(environment, table, &records, nullptr, nullptr, &driver, &log);
        csgen::CSGCB control;
        std::memset(&control, ' ', sizeof control);
        control.length = sizeof control;
        std::memcpy(control.name, kFormat, std::strlen(kFormat));
        char textArea[csgen::CSGCB::kTextAreaLength];
        control.textArea = textArea;
        control.textValueCount = 0;
        std::memcpy(control.platform, platform, std::strlen(platform));
        const int status = csgen::CompileADFControlString(environment, nullptr, control);
        CStoredControlStringSet* sets[] = {&driver.set};
        if (status == 0 && !CStoredControlStringSet::SaveAll(*m_system, sets))
            return -3;
        return status;
    }

    std::vector<StoredControlStringRow> Rows() {
        std::vector<StoredControlStringRow> rows;
        std::string error;
        EXPECT_TRUE(ReadControlStringRows(*m_system, "EDICSTX", kFormat, "DF", rows, error)) << error;
        return rows;
    }

    EDIObjectContext m_context;
};

TEST_P(ADFControlStringDbTest, TheStoredStringReadsBackAsWorkedOutOnEachPlatform) {
    const std::string golden = ReadFile(std::string(VL_TEST_DATA) + "/controlstrings/df-ord.txt");
    ASSERT_FALSE(golden.empty());
    for (const char* platform : {"Windows", "OVX", "KTPS"}) {
        ASSERT_EQ(Compile(platform), 0) << platform << m_messages->AllTexts();
        const std::vector<StoredControlStringRow> rows = Rows();
        std::string text;
        std::string error;
        EXPECT_TRUE(DumpControlString("DF  ", rows, platform, text, error)) << platform << ": " << error;
        EXPECT_EQ(text, golden) << platform;
        // The bytes as first stored: a change to them must be a deliberate one.
        std::string lower = platform;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::string binary = std::string(VL_TEST_DATA) + "/controlstrings/df-ord-" + lower + ".bin";
        ASSERT_EQ(rows.size(), 1u);
        const std::string stored(reinterpret_cast<const char*>(rows[0].strings.data()),
                                 rows[0].strings.size());
        if (std::getenv("VL_WRITE_REGRESSION_FILES"))
            std::ofstream(binary, std::ios::binary) << stored;
        EXPECT_EQ(stored, ReadFile(binary)) << platform;
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDICSTX")), (TextRows{{"1"}}))
        << "compiling again replaces the rows";
}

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

TEST_P(ADFControlStringDbTest, TheDecoderRefusesABrokenChain) {
    ASSERT_EQ(Compile("Windows"), 0);
    std::vector<StoredControlStringRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    std::string text;
    std::string error;
    const struct {
        void (*breakIt)(StoredControlStringRow&);
        const char* error;
    } cases[] = {
        {[](StoredControlStringRow& r) { r.csLinum = 2; }, "row 1 has CSLINUM 2"},
        {[](StoredControlStringRow& r) { r.csCont = "1"; }, "row 1 has CSCONT \"1\""},
        {[](StoredControlStringRow& r) { r.csBytes -= 1; }, "row 1 has CSBYTES 1655 for 1612 bytes"},
    };
    for (const auto& c : cases) {
        std::vector<StoredControlStringRow> broken = rows;
        c.breakIt(broken[0]);
        EXPECT_FALSE(DumpControlString("DF  ", broken, "Windows", text, error));
        EXPECT_EQ(error, c.error);
    }
}

DATAFORMAT_DB_TEST_SUITE(ADFControlStringDbTest);

} // namespace
