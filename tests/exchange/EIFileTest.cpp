// The export/import file: its header, what opening an export file does to an existing one, and a valid
// file of each layout changed one way at a time, each change refused with its own message.
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "exchange/ExportFileHeader.h"
#include "exchange/ExportLayout.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/MessageRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks the header of export files, the reopening of an existing file, and the import of one code
// list and one control string in three layouts. The same writer helper is compared with stored
// files, which in turn are the valid starting point for the mutations. Mutated makes one change to
// such a file, and Import then takes it through opening, reading and parsing and returns the
// messages with the place of failure. A change to the records written here therefore has to agree
// with the stored files and with the text the mutations search for.
constexpr int kCodeList = 304;
constexpr int kCodeListEntry = 5400;
constexpr int kControlString = 701;
constexpr int kControlStringDetail = 702;
constexpr int kContactsCrossReference = 205;

// A file that cannot be opened gives an empty string rather than a failure here, so it shows up
// only in the comparison or import that uses it.
std::string DataFile(const std::string& name) {
    std::ifstream in(std::string(VL_TEST_DATA) + "/exchange/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(EIFileHeader, HoldsLayoutUserTimeLanguageAndRelease) {
    // The user ID fills eight columns in upper case: an empty one becomes ADMIN, longusername is
    // cut to LONGUSER, and ab is padded with blanks.
    const struct {
        int layout;
        const char* user;
        const char* header;
    } cases[] = {
        {kLayoutTagged, "", "0C1ADMIN   240131101500ENU010401000000\r\n"},
        {kLayoutFixed, "longusername", "0C2LONGUSER240131101500ENU010401000000\r\n"},
        {kLayoutCsv, "ab", "0C3AB      240131101500ENU010401000000\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatExportHeader(c.layout, c.user, TestHeaderTime()), c.header) << c.user;

    // A new file of a system whose user ID is empty: the 40 bytes of the header.
    ExportImage image(kLayoutTagged);
    EXPECT_EQ(image.Bytes(), "0C1ADMIN   240131101500ENU010401000000\r\n");
}

// The layout is compared only when the header is accepted, so refused cases simply give 0.
struct HeaderCase {
    const char* what;
    std::string header;
    BOOL accepted;
    int layout;
    std::vector<UINT> messages;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(ReadHeader, FindsTheLayoutAndAcceptsOnlyItsReleases) {
    const HeaderCase& c = GetParam();
    MessageRecorder messages;
    CEIFile file;
    ASSERT_TRUE(file.OpenPath(WriteTestFile(c.header), FALSE));
    // No layout is asked for, so the one found has to come from the code in the first three
    // columns.
    EXPECT_EQ(file.ReadHeader(kLayoutNone), c.accepted);
    EXPECT_EQ(messages.ids, c.messages);
    if (c.accepted) {
        EXPECT_EQ(file.GetFileFormat(), c.layout);
    }
}

// The fourth digit of the last group is the release, so 010301000000 is release 3. Tagged files
// are accepted from releases 2, 3 and 4, while the fixed and comma-separated files of earlier
// releases get 14355. A header without a known code gets 14351 instead.
INSTANTIATE_TEST_SUITE_P(
    EIFile, ReadHeader,
    testing::Values(
        HeaderCase{"tagged", "0C1ADMIN   240131101500ENU010401000000\r\n", TRUE, kLayoutTagged, {}},
        HeaderCase{"a user ID holding another code stays tagged",
                   "0C1U0C2    240131101500ENU010401000000\r\n",
                   TRUE,
                   kLayoutTagged,
                   {}},
        HeaderCase{"a code after column 3 is no layout",
                   " 0C2ADMIN  240131101500ENU010401000000\r\n",
                   FALSE,
                   0,
                   {14351}},
        HeaderCase{"only 0C3 is comma-separated",
                   "0C3ADMIN   240131101500ENU010401000000\r\n",
                   TRUE,
                   kLayoutCsv,
                   {}},
        HeaderCase{
            "tagged of release 3", "0C1ADMIN   240131101500ENU010301000000\r\n", TRUE, kLayoutTagged, {}},
        HeaderCase{
            "tagged of release 2", "0C1ADMIN   240131101500ENU010201000000\r\n", TRUE, kLayoutTagged, {}},
        HeaderCase{"fixed of release 3", "0C2ADMIN   240131101500ENU010301000000\r\n", FALSE, 0, {14355}},
        HeaderCase{
            "comma-separated of release 2", "0C3ADMIN   240131101500ENU010201000000\r\n", FALSE, 0, {14355}},
        HeaderCase{"no layout code", "ADMIN   240131101500ENU010401000000\r\n", FALSE, 0, {14351}},
        HeaderCase{"an empty file", "", FALSE, 0, {14351}}));

TEST(EIFile, AnExistingFileKeepsItsOwnLayoutWhenAnotherIsAsked) {
    MessageRecorder messages;
    const std::string path =
        WriteTestFile("0C1ADMIN   240131101500ENU010401000000\r\n000\r\n", "existing.eif");
    const std::filesystem::path where(path);
    CEIFile file;
    // Asking for the fixed layout gives a message but still succeeds, and the file stays tagged.
    ASSERT_TRUE(file.SelectAndOpenExport(nullptr, kLayoutFixed, where.parent_path().string(),
                                         where.filename().string()));
    EXPECT_EQ(messages.ids, std::vector<UINT>{14357});
    EXPECT_EQ(file.GetFileFormat(), kLayoutTagged);

    TestRow contacts(kContactsCrossReference);
    contacts.Set(0, "ACME").Set(1, "J. SMITH");
    // The record goes behind the trailer already there and in the tagged layout of the file, so
    // the result holds two trailers.
    ASSERT_TRUE(contacts.row->WriteExportRecord(&file));
    ASSERT_TRUE(file.WriteTrailer());
    // The file is read while the file object is still open, so the record and its trailer must
    // already be on disk.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "0C1ADMIN   240131101500ENU010401000000\r\n000\r\n"
                           "7P3  TPNICKN(ACME)  TPCONNM(J. SMITH)\r\n000\r\n");
}

// A code list with one entry, then a map's control string with one detail record, as the writer writes
// them in the layout; the table type of the code list is given.
std::string CodeListAndControlString(int layout, const std::string& tableType) {
    ExportImage image(layout);
    TestRow table(kCodeList);
    table.Set(0, "COLOURS").Set(1, "Primary").Set(6, tableType);
    image.Write(table);
    TestRow entry(kCodeListEntry);
    entry.Set(0, "COLOURS").Set(1, "R").Set(2, "Red");
    image.Write(entry);
    image.Trailer();
    // Cleared between the two objects, so that the control string does not carry on with the
    // family character of the code list.
    image.file.SetFamilyChar(0);
    TestRow control(kControlString);
    control.Set(0, "MAP1");
    image.Write(control);
    TestRow detail(kControlStringDetail);
    // Field 6 is exported first, which is why a failure in this record is reported with MP and not
    // MAP1. The two bytes appear in the file as the digits 0AFF, the text that the hexadecimal
    // mutations look for; written raw, the first of them would be a line feed.
    detail.Set(6, "MP").Set(0, "MAP1").Set(3, "2").SetBytes(7, {0x0A, 0xFF});
    image.Write(detail);
    image.Trailer();
    return image.Bytes();
}

// Indexed by the layout constant, where fixed comes before tagged, although the header codes run
// the other way with 0C1 for tagged and 0C2 for fixed. The first entry only fills index 0.
const char* const kValidFiles[] = {"", "codelist-fixed.eif", "codelist-tagged.eif", "codelist-csv.eif"};

TEST(EIFile, TheWriterWritesTheValidTestFilesByteForByte) {
    for (int layout : {kLayoutFixed, kLayoutTagged, kLayoutCsv})
        EXPECT_EQ(CodeListAndControlString(layout, "V"), DataFile(kValidFiles[layout]))
            << kValidFiles[layout];
}

// An import of every record of the file: header, index and lists, then each importable record parsed
// into a row of its type.
struct ImportRun {
    BOOL imported = TRUE;
    std::vector<UINT> messages;
    // The first exported field of the record that failed to parse.
    std::string failedRecordFirstField;
};

// The recorder has to exist before the file is opened, since opening can already give messages;
// its list is copied out before it goes. An import that fails on opening leaves the first field
// empty.
ImportRun Import(const std::string& bytes) {
    MessageRecorder messages;
    ImportRun run;
    CEIFile file;
    if (!file.OpenImport(WriteTestFile(bytes))) {
        run.imported = FALSE;
    } else {
        std::string line;
        // Opening has already read through the file for its index and lists, so the position and
        // the record code remembered from that pass are both set back before the records are read
        // again.
        file.SeekTo(0);
        file.ResetRecordCode();
        // The end of the file is -1 and a record that cannot be read is 0, so only the latter
        // counts as a failure.
        for (int read = file.ReadRecord(line); read != -1; read = file.ReadRecord(line)) {
            if (read == 0) {
                run.imported = FALSE;
                break;
            }
            // Records without a type, such as the file header and the trailers, have no row to be
            // parsed into.
            if (!file.IsRecordImportable() || file.GetRecordType() < 0)
                continue;
            TestRow row(file.GetRecordType());
            if (!file.GetFormat().ParseRecord(line, file, row.row)) {
                run.imported = FALSE;
                // Fields parsed before the failure stay in the row, so the first one tells which
                // record was at fault: COLOURS for the code list entry, MP for the control string
                // detail.
                run.failedRecordFirstField = row.Text(row.object.GetExportField(0));
                break;
            }
        }
    }
    run.messages = messages.ids;
    return run;
}

// Describes one change: a text replaced in place, a file cut at that text, or a whole file given
// in its place.
struct Mutation {
    const char* what;
    int layout;
    std::string from; // replaced by `to`; empty: the file is the one `to` names
    std::string to;
    bool cutAfter = false; // the file ends after `to` instead
    std::vector<UINT> messages;
    std::string failedRecordFirstField = {};
};

void PrintTo(const Mutation& m, std::ostream* os) {
    *os << m.what << " (" << m.layout << ")";
}

std::string Mutated(const Mutation& m) {
    std::string bytes = DataFile(kValidFiles[m.layout]);
    // TABLETYPE is a marker and not text to be found: the file is written anew with the other
    // table type, so everything else in it stays well formed.
    if (m.from == "TABLETYPE")
        return CodeListAndControlString(m.layout, m.to);
    if (m.from.empty())
        return m.to;
    const std::size_t at = bytes.find(m.from);
    EXPECT_NE(at, std::string::npos) << m.from;
    if (at == std::string::npos)
        return bytes;
    // Everything from the match onwards is dropped. Cutting at Red and adding Re leaves a last
    // line that ends within its text, without CR LF.
    if (m.cutAfter)
        return bytes.substr(0, at) + m.to;
    return bytes.replace(at, m.from.size(), m.to);
}

class Mutations : public testing::TestWithParam<Mutation> {};

TEST_P(Mutations, AreRefusedWithTheirMessage) {
    const Mutation& m = GetParam();
    const ImportRun run = Import(Mutated(m));
    EXPECT_FALSE(run.imported);
    // The whole list is compared in order, so an extra message fails the test as much as a missing
    // one.
    EXPECT_EQ(run.messages, m.messages);
    EXPECT_EQ(run.failedRecordFirstField, m.failedRecordFirstField);
}

// The counterpart of the mutations: the same files unchanged import without a message, so each
// refusal comes from the change made.
TEST(EIFile, TheValidTestFilesImportWithoutMessages) {
    for (int layout : {kLayoutFixed, kLayoutTagged, kLayoutCsv}) {
        const ImportRun run = Import(DataFile(kValidFiles[layout]));
        EXPECT_TRUE(run.imported) << kValidFiles[layout];
        EXPECT_TRUE(run.messages.empty()) << kValidFiles[layout];
    }
}

const std::string kHeader = "0C1ADMIN   240131101500ENU010401000000\r\n";

// A header cut to 0C has no layout code left and gets 14351, while 0C2ADMIN still names its layout
// but lacks the release and gets 14355. Table type X gives two messages and no first field. The
// cases that name a first field fail while a record is being parsed.
INSTANTIATE_TEST_SUITE_P(
    EIFile, Mutations,
    testing::Values(
        Mutation{"header cut", kLayoutTagged, "0C1ADMIN", "0C\r\n", true, {14351}},
        Mutation{"header cut", kLayoutFixed, "0C2ADMIN", "0C2ADMIN\r\n", true, {14355}},
        Mutation{"other release", kLayoutCsv, "010401000000", "010101000000", false, {14355}},
        Mutation{"other release", kLayoutTagged, "010401000000", "010101000000", false, {14355}},
        Mutation{"tag without )", kLayoutTagged, "VAR2(Red)", "VAR2(Red", false, {14312}, "COLOURS"},
        Mutation{"character between tag and (",
                 kLayoutTagged,
                 "VAR2(Red)",
                 "VAR2 x(Red)",
                 false,
                 {14310},
                 "COLOURS"},
        Mutation{"CR LF after a tag", kLayoutTagged, "VAR2(Red)", "VAR2", false, {14307}, "COLOURS"},
        Mutation{"delimiter missing", kLayoutCsv, "\"R\",\"Red\"", "\"R\"\"Red\"", false, {14308}, "COLOURS"},
        Mutation{"trailing delimiter missing", kLayoutCsv, "\"Red\"", "\"Re", true, {14314}, "COLOURS"},
        Mutation{"line cut without CR LF", kLayoutFixed, "Red", "Re", true, {14313}, "COLOURS"},
        Mutation{"table type X", kLayoutTagged, "TABLETYPE", "X", false, {14358, 14352}},
        Mutation{"table type X", kLayoutFixed, "TABLETYPE", "X", false, {14358, 14352}},
        Mutation{"table type X", kLayoutCsv, "TABLETYPE", "X", false, {14358, 14352}},
        Mutation{"header and trailer only", kLayoutTagged, "", kHeader + "000\r\n", false, {14356}},
        Mutation{"bad hexadecimal digit", kLayoutTagged, "0AFF", "0AFG", false, {14316}, "MP"},
        Mutation{"odd hexadecimal digits", kLayoutCsv, "0AFF", "0AF", false, {14316}, "MP"},
        Mutation{"bad hexadecimal digit", kLayoutFixed, "0AFF", "0AFG", false, {14316}, "MP"}));

} // namespace
