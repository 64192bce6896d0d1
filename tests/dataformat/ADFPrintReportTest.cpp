// The data file of a data format's detail report: the exact lines of a two-record format, the header line's
// 31 fields with and without record-ID information, the line codes of loops in loops and structures in
// structures, byte positions across a repeated structure, and a comma in a value kept in its field as the
// report engine reads the file back.
#include "dataformat/DataFormatReport.h"
#include "platform/report/ReportData.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Formats held in a test database are written out as report data files, then checked either byte
// by byte or as the rows that the report engine's own reader gives back. The reader shows that
// values and field counts survive the trip, and the byte checks hold what parsing would hide.
// After the header line the rows form an outline: a line stands for a member or for the owner of
// the members that follow, told apart by the code in its fourth field.
constexpr const char* kDict = DataFormatFixture::kSampleDictionary;
// The header is also the widest line, so the reader gives the file this many columns.
constexpr std::size_t kHeaderFields = 31;

// Binary mode keeps the line ends as they are stored, so a CRLF can be compared. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ADFPrintReport : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // The process id and the test parameter are both in the name, so test programs running
        // side by side, or variants of one test, do not write over or remove each other's file.
        m_folder = std::filesystem::temp_directory_path() /
                   ("adfreport-" + std::to_string(::getpid()) + "-" + std::string(GetParam()));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / "ADFTEMP.TXT").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        DataFormatDbTest::TearDown();
    }

    // Stores a raw-data record whose members are fields only, numbered from 1 in the order given.
    // The fields themselves are not created here: the caller writes them, or names one the sample
    // dictionary has, such as QTY.
    void Record(const std::string& name, const std::string& id, const std::vector<std::string>& fields) {
        Writer().Record(kDict, name, DataFormatFixture::kRawIds, id);
        int sequence = 0;
        for (const std::string& field : fields)
            Writer().Member(5203, kDict, name, ++sequence, field, "FIELD");
    }
    // Writes the format's data file and reads it back as the report engine does.
    ReportRows Print(const std::string& format) {
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and cannot
        // stand in a function that returns rows. The test goes on after a failure, so callers
        // check the row count before they index.
        EXPECT_TRUE(PrintDataFormatReport(kDict, format, m_system.get(), m_path)) << m_messages->AllTexts();
        ReportRows rows;
        std::string error;
        EXPECT_TRUE(ReadReportDataFile(m_path, rows, error)) << error;
        return rows;
    }
    // Fields 2 to 4 and the last of each line after the header: line number, name, code, last field.
    static TextRows Outline(const ReportRows& rows) {
        TextRows outline;
        for (std::size_t i = 1; i < rows.rows.size(); ++i) {
            std::vector<std::string> row = rows.rows[i];
            // Dropping the empty fields at the end makes back() the last field with a value. A
            // blank counts as a value: the LINES member line keeps its " ".
            while (!row.empty() && row.back().empty())
                row.pop_back();
            // The first four fields are read by index, so they must be left after the trimming. A
            // line with nothing past its code gives an empty last field.
            outline.push_back({row[1], row[2], row[3], row.size() > 4 ? row.back() : ""});
        }
        return outline;
    }

    std::filesystem::path m_folder;
    std::string m_path;
};

TEST_P(ADFPrintReport, TwoRecordsGiveTheirExactLines) {
    Writer().Field(kDict, "F1", "CH", 5);
    Writer().Field(kDict, "F2", "N0", 3);
    Writer().Field(kDict, "F3", "AN", 8);
    Record("R1", "01", {"F1", "F2"});
    Record("R2", "02", {"F3"});
    Writer().Format(kDict, "PAY", DataFormatFixture::kRawIds);
    Writer().Member(5201, kDict, "PAY", 1, "R1", "REC");
    Writer().Member(5201, kDict, "PAY", 2, "R2", "REC");

    ASSERT_TRUE(PrintDataFormatReport(kDict, "PAY", m_system.get(), m_path)) << m_messages->AllTexts();
    // Compared as bytes because reading the lines back would hide quoting and line ends.
    EXPECT_EQ(ReadBytes(m_path), ReadBytes(std::string(VL_SOURCE_DIR) + "/tests/dataformat/data/FormatReportR1R2.txt"));
}

// Only the format goes without record-ID information. R1 still has it from Record(), so the empty
// header fields follow the format's own setting.
TEST_P(ADFPrintReport, WithoutRecordIdInfoTheHeaderKeepsItsFieldsEmpty) {
    Record("R1", "01", {"QTY"});
    Writer().Format(kDict, "BARE", "");
    Writer().Member(5201, kDict, "BARE", 1, "R1", "REC");

    const ReportRows rows = Print("BARE");
    ASSERT_FALSE(rows.rows.empty());
    std::vector<std::string> header = rows.rows.front();
    ASSERT_EQ(header.size(), kHeaderFields);
    ASSERT_EQ(header.size(), rows.columns.size()); // no line is wider than the header
    EXPECT_EQ(header[0], kDict);
    EXPECT_EQ(header[13], "Format");
    // The list counts fields from 1 and the vector from 0: field 17 is header[16].
    for (const int field : {17, 18, 19, 20, 25})
        EXPECT_EQ(header[field - 1], "") << "field " << field;
}

// SX takes 1 + 3 = 4 bytes and occurs three times, 12 in all. TAIL therefore begins at 1 + 12 =
// 13, and its own 2 bytes make the record 14 long, the last value of the first expected row.
TEST_P(ADFPrintReport, ARepeatedStructureMovesTheNextFieldByItsWholeSize) {
    Writer().Field(kDict, "S1", "CH", 1);
    Writer().Field(kDict, "S2", "CH", 3);
    Writer().Field(kDict, "TAIL", "CH", 2);
    Writer().Structure(kDict, "SX");
    Writer().Member(5204, kDict, "SX", 1, "S1", "FIELD");
    Writer().Member(5204, kDict, "SX", 2, "S2", "FIELD");
    Writer().Record(kDict, "RR", DataFormatFixture::kRawIds, "07");
    Writer().Member(5203, kDict, "RR", 1, "SX", "STRUCT", 3);
    Writer().Member(5203, kDict, "RR", 2, "TAIL", "FIELD");
    Writer().Format(kDict, "REP", DataFormatFixture::kRawIds);
    Writer().Member(5201, kDict, "REP", 1, "RR", "REC");

    const ReportRows rows = Print("REP");
    ASSERT_EQ(rows.rows.size(), 9u);
    // name, code, length or data type, max use or length, position
    const TextRows expected{{"RR", "3", "", "14"},    {"RR", "7", "", ""},       {"SX", "8", "", "4"},
                            {"SX", "10", "", ""},     {"S1", "12", "CH", "1"},   {"S2", "12", "CH", "3"},
                            {"RR", "7", "", ""},      {"TAIL", "9", "CH", "2"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<std::string>& row = rows.rows[i + 1];
        EXPECT_EQ((std::vector<std::string>{row[2], row[3], row[4], row[5]}), expected[i]) << "line " << i + 6;
    }
    EXPECT_EQ(rows.rows[3][6], "3") << "the structure's max use";
    EXPECT_EQ(rows.rows[3][8], "1") << "the structure at 1";
    EXPECT_EQ(rows.rows[5][8], "1") << "the structure's own fields start at 1";
    // S2 follows the single byte of S1: 1 + 1 = 2.
    EXPECT_EQ(rows.rows[6][8], "2");
    EXPECT_EQ(rows.rows[7][10], "1") << "the record's header repeated after the structure's list";
    EXPECT_EQ(rows.rows[8][8], "13") << "4 bytes three times from 1";
}

TEST_P(ADFPrintReport, LoopsInLoopsAndStructuresInStructuresCarryTheirCodesAndParentHeaders) {
    const ReportRows rows = Print(DataFormatFixture::kSampleFormat);
    const std::string format = DataFormatFixture::kSampleFormat;
    // line, name, code, last field (a group line ends in 0, a parent header in 1)
    const TextRows expected{
        {"6", "ORDER", "2", "Detail"},   {"7", "ORDER", "4", "0"},      {"8", "ORDHDR", "6", "01"},
        {"9", "ORDHDR", "7", "0"},       {"10", "RECTYPE", "9", "1"},   {"11", "ORDNO", "9", "3"},
        {"12", "ORDDATE", "9", "11"},    {"13", "PARTY", "8", "19"},    {"14", "PARTY", "10", "0"},
        {"15", "CUSTNAME", "12", "1"},   {"16", "ADDRESS", "11", "31"}, {"17", "ADDRESS", "10", "0"},
        {"18", "STREET", "12", "1"},     {"19", "CITY", "12", "31"},    {"20", "ORDER", "4", "1"},
        {"21", "LINES", "5", " "},       {"22", "LINES", "4", "0"},     {"23", "ORDLINE", "6", "02"},
        {"24", "ORDLINE", "7", "0"},     {"25", "RECTYPE", "9", "1"},   {"26", "ITEMNO", "9", "3"},
        {"27", "QTY", "9", "18"},        {"28", "PRICE", "9", "23"},    {"29", "LINES", "4", "1"},
        {"30", "LINENOTE", "6", "03"},   {"31", "LINENOTE", "7", "0"},  {"32", "RECTYPE", "9", "1"},
        {"33", "NOTE", "9", "3"},        {"34", format, "1", "1"},      {"35", "ORDTRL", "3", "09"},
        {"36", "ORDTRL", "7", "0"},      {"37", "RECTYPE", "9", "1"},   {"38", "QTY", "9", "3"}};
    EXPECT_EQ(Outline(rows), expected);
}

TEST_P(ADFPrintReport, ACommaInANameOrDescriptionStaysInItsField) {
    Writer().Field(kDict, "AMOUNT,NET", "N2", 7);
    Record("R1", "01", {"AMOUNT,NET"});
    Writer().Format(kDict, "PAY", DataFormatFixture::kRawIds);
    Writer().Member(5201, kDict, "PAY", 1, "R1", "REC");
    // This value has both a comma and double quotes, so the writer has to quote the field and
    // escape the quotes inside it.
    Execute("UPDATE " + Qualified("EDIADFHEADER") +
            " SET DESCRIPT = 'Pay, \"weekly\"' WHERE ADFNAME = 'PAY'");

    const ReportRows rows = Print("PAY");
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[0].size(), kHeaderFields);
    EXPECT_EQ(rows.rows[0][13], "Pay, \"weekly\"");
    // The field right after the description: a description split at its comma would push this
    // value one place on.
    EXPECT_EQ(rows.rows[0][14], "APPFILE");
    // Row 1 is the member line of R1, row 2 its owner line, and row 3 the field.
    EXPECT_EQ((std::vector<std::string>{rows.rows[3][2], rows.rows[3][3], rows.rows[3][4], rows.rows[3][5]}),
              (std::vector<std::string>{"AMOUNT,NET", "9", "N2", "7"}));
    // Only the values that need it are quoted; the rest of the line is as plain as before.
    EXPECT_NE(ReadBytes(m_path).find("PAY,8,\"AMOUNT,NET\",9,N2,7,,,1\r\n"), std::string::npos);
}

TEST_P(ADFPrintReport, AFormatThatCannotBeReadWritesNoReport) {
    EXPECT_FALSE(PrintDataFormatReport(kDict, "NOSUCH", m_system.get(), m_path));
    EXPECT_FALSE(PrintDataFormatReport(kDict, "PAY", m_system.get(), (m_folder / "missing" / "X.TXT").string()));
}

DATAFORMAT_DB_TEST_SUITE(ADFPrintReport);

} // namespace
