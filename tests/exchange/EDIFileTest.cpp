// The line file under export and import files: lines come back whole whatever their length, seeking
// re-reads, lines are appended with one line feed, and files are written only where they should be.
#include "exchange/EDIFile.h"
#include "tests/exchange/MessageRecorder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks CEDIFile by putting small files into temporary folders, working on them through the class
// and comparing the lines read, the bytes on disk and the messages recorded. Bytes reads the file
// through a stream of its own, so it sees only what has reached the disk and not what a CEDIFile
// still holds in its buffer; the test of held lines depends on that. ReadAll gathers lines until
// ReadLine gives no positive length and hands back the result that stopped it.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Binary mode keeps each CR LF as given. The unnamed stream is destroyed at the end of its
// statement, so the content is written and the file closed before the path is returned.
std::string WriteFile(const std::string& content) {
    std::string path = testenv::MakeTempDir("edifile") + "/lines.eif";
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// Every line up to the end, and the result that ended the reading.
std::vector<std::string> ReadAll(CEDIFile& file, int& last) {
    std::vector<std::string> lines;
    std::string line;
    // A positive result is the length of the line with its line end, so even an empty line inside
    // the file counts 2 for its CR LF and does not stop the loop.
    while ((last = file.ReadLine(line)) > 0) {
        EXPECT_EQ(std::size_t(last), line.size());
        lines.push_back(line);
    }
    return lines;
}

struct ReadCase {
    const char* what;
    std::string content;
    std::vector<std::string> lines;
};

// GoogleTest calls this to show a parameter; the short name stands in for contents of thousands of
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

const std::string kLong(10000, 'L');
// The length is derived from the chunk size, so the line needs more than three chunks even if that
// size is changed.
const std::string kLonger(3 * CEDIFile::kChunkSize + 17, 'M');

class ReadLines : public testing::TestWithParam<ReadCase> {};

// The end of the file is -1 and not 0, and reaching it is no error, so no message may appear.
TEST_P(ReadLines, ComeBackWholeThenTheEnd) {
    MessageRecorder messages;
    CEDIFile file;
    ASSERT_TRUE(file.OpenPath(WriteFile(GetParam().content), FALSE));
    int last = 0;
    EXPECT_EQ(ReadAll(file, last), GetParam().lines);
    EXPECT_EQ(last, -1);
    EXPECT_TRUE(messages.ids.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EDIFile, ReadLines,
    testing::Values(
        ReadCase{"three CR LF lines", "one\r\ntwo\r\nthree\r\n", {"one\r\n", "two\r\n", "three\r\n"}},
        ReadCase{"last line without line feed", "one\r\nlast", {"one\r\n", "last"}},
        ReadCase{"a final CR LF is the end", "one\r\ntwo\r\n\r\n", {"one\r\n", "two\r\n"}},
        ReadCase{"an empty line inside stays", "one\r\n\r\ntwo\r\n", {"one\r\n", "\r\n", "two\r\n"}},
        ReadCase{"a line of 10,000 bytes", "a\r\n" + kLong + "\r\nz\r\n", {"a\r\n", kLong + "\r\n", "z\r\n"}},
        ReadCase{"a line over several chunks", kLonger + "\r\n" + kLonger, {kLonger + "\r\n", kLonger}},
        ReadCase{"an empty file", "", {}}));

// The first line takes 7 bytes and the long one 10,002, so longStart is 7 and secondStart 10,009.
// The first seek goes back 15 bytes over two short lines, the next one back over the long line as
// well.
TEST(EDIFile, SeekToReadsALineAgainInsideAndOutsideTheBuffer) {
    CEDIFile file;
    ASSERT_TRUE(file.OpenPath(WriteFile("first\r\n" + kLong + "\r\nsecond\r\nthird\r\n"), FALSE));
    std::string line;
    ASSERT_GT(file.ReadLine(line), 0);
    const ULONGLONG longStart = file.GetReadPosition();
    ASSERT_GT(file.ReadLine(line), 0);
    const ULONGLONG secondStart = file.GetReadPosition();
    ASSERT_EQ(file.ReadLine(line), 8);
    ASSERT_EQ(file.ReadLine(line), 7);

    ASSERT_TRUE(file.SeekTo(secondStart));
    EXPECT_EQ(file.ReadLine(line), 8);
    EXPECT_EQ(line, "second\r\n");
    ASSERT_TRUE(file.SeekTo(longStart));
    EXPECT_EQ(file.ReadLine(line), int(kLong.size() + 2));
    ASSERT_TRUE(file.SeekTo(0));
    EXPECT_EQ(file.ReadLine(line), 7);
    EXPECT_EQ(line, "first\r\n");
}

TEST(EDIFile, WriteLineAppendsOneLineFeedOnlyWhenMissing) {
    const std::string path = WriteFile("header\r\n");
    CEDIFile file;
    ASSERT_TRUE(file.OpenPath(path, FALSE));
    EXPECT_TRUE(file.WriteLine("record\r\n"));
    // An empty line adds nothing, not even a line feed, and still succeeds. The line after it gets
    // a bare line feed without a CR.
    EXPECT_TRUE(file.WriteLine(""));
    EXPECT_TRUE(file.WriteLine("plain"));
    EXPECT_EQ(Bytes(path), "header\r\nrecord\r\nplain\n");
    // Lines written after the file was opened are read only after it is opened again.
    std::string line;
    EXPECT_EQ(file.ReadLine(line), -1);
}

// Held lines wait until the buffer is full, the hold ends or the file object goes; the length counts them
// all along, and a read sees them.
TEST(EDIFile, HeldLinesReachTheFileWhenTheBufferFillsTheHoldEndsOrTheFileGoes) {
    const std::string path = WriteFile("header\r\n");
    const std::string line(999, 'x');
    std::size_t written = 0;
    {
        CEDIFile file;
        ASSERT_TRUE(file.OpenPath(path, FALSE));
        file.HoldLines(TRUE);
        EXPECT_TRUE(file.WriteLine("first\r\n"));
        // The 7 bytes of the first line are held, so the disk still has the 8 bytes of the header
        // while GetLength already says 15.
        EXPECT_EQ(Bytes(path), "header\r\n");
        EXPECT_EQ(file.GetLength(), 15u);
        // Each write adds 1,000 bytes, 999 and the line feed, until the file on disk grows. The
        // ASSERT on the buffer size keeps the loop from running on if nothing is ever written out.
        while (Bytes(path).size() == 8) {
            ASSERT_LT(written, CEDIFile::kWriteBufferSize);
            ASSERT_TRUE(file.WriteLine(line));
            written += line.size() + 1;
        }
        // The 7 bytes of the first line were in the buffer too, so they count towards filling it.
        // Once it is full, everything held goes to disk, including the line that filled it.
        EXPECT_GE(written + 7, CEDIFile::kWriteBufferSize);
        EXPECT_EQ(Bytes(path).size(), 15 + written);
        EXPECT_TRUE(file.WriteLine("held"));
        EXPECT_TRUE(file.HoldLines(FALSE));
        EXPECT_EQ(Bytes(path).size(), 15 + written + 5);
        file.HoldLines(TRUE);
        EXPECT_TRUE(file.WriteLine("last"));
        // Holding is still on here; going back and reading brings the 5 bytes of the last line to
        // disk, which with the 5 before them makes 10.
        ASSERT_TRUE(file.SeekTo(0));
        std::string first;
        EXPECT_EQ(file.ReadLine(first), 8);
        EXPECT_EQ(Bytes(path).size(), 15 + written + 10);
        // These 15 bytes are written while the hold is on and nothing ends it, so the end of the
        // block, which destroys the file object, has to bring them out: 10 and 15 make 25.
        EXPECT_TRUE(file.WriteLine("after the read"));
    }
    const std::string bytes = Bytes(path);
    EXPECT_EQ(bytes.size(), 15 + written + 25);
    EXPECT_EQ(bytes.substr(bytes.size() - 25), "held\nlast\nafter the read\n");
}

TEST(EDIFile, OpensByPathCreatingOnlyWhenAllowedAndNeverThroughALink) {
    MessageRecorder messages;
    const std::string folder = testenv::MakeTempDir("edifile");
    CEDIFile file;
    EXPECT_FALSE(file.OpenPath(folder + "/missing.eif", FALSE));
    EXPECT_EQ(messages.ids.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing.eif"));

    ASSERT_TRUE(file.OpenPath(folder + "/new.table.eif", TRUE));
    EXPECT_TRUE(std::filesystem::exists(folder + "/new.table.eif"));
    // The name stops at the first dot and the extension starts after the last one, so the middle
    // part belongs to neither.
    EXPECT_EQ(file.GetFileName(), "new");
    EXPECT_EQ(file.GetExtension(), "eif");
    file.Close();

    std::filesystem::create_symlink(folder + "/new.table.eif", folder + "/link.eif");
    // The link is refused although its target exists and creating is allowed.
    EXPECT_FALSE(file.OpenPath(folder + "/link.eif", TRUE));
    ASSERT_EQ(messages.ids.size(), 2u);
    EXPECT_EQ(messages.ids[1], 12164u);
    EXPECT_NE(messages.texts[1].find(folder + "/link.eif is a symbolic link"), std::string::npos)
        << messages.texts[1];
}

// Export files carry the passwords the host needs: a file made here is readable by its owner alone.
TEST(EDIFile, ANewFileIsTheOwnersAlone) {
    const std::string folder = testenv::MakeTempDir("edifile");
    CEDIFile file;
    ASSERT_TRUE(file.OpenPath(folder + "/secrets.eif", TRUE));
    ASSERT_TRUE(file.OpenTemp());
    // The mask covers all mode bits, so an execute or set-ID bit would fail the check as well as
    // access for group or others.
    for (const std::string& path : {folder + "/secrets.eif", file.GetPath()})
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << path;
    std::filesystem::remove(file.GetPath());
}

// An older export file others could read is the owner's alone once it is opened to be written again.
TEST(EDIFile, AnOlderFileOpenedToBeWrittenBecomesTheOwnersAlone) {
    namespace fs = std::filesystem;
    const std::string folder = testenv::MakeTempDir("edifile");
    const std::string path = folder + "/older.eif";
    std::ofstream(path) << "older\n";
    // The mode is set outright because the one a stream gives a new file depends on the umask of
    // the process.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    CEDIFile file;
    ASSERT_TRUE(file.OpenPath(path, TRUE));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(EDIFile, AFileNameInAFolderStaysInsideIt) {
    MessageRecorder messages;
    const std::string folder = testenv::MakeTempDir("edifile");
    CEDIFile file;
    EXPECT_FALSE(file.OpenInFolder(folder, "../escaped.eif", TRUE));
    EXPECT_EQ(messages.ids, std::vector<UINT>{10914});
    EXPECT_FALSE(std::filesystem::exists(folder + "/../escaped.eif"));
    // The slash at the end of the folder must not be doubled in the path.
    EXPECT_TRUE(file.OpenInFolder(folder + "/", "table.mig", TRUE));
    EXPECT_EQ(file.GetPath(), folder + "/table.mig");
}

TEST(EDIFile, TemporaryFilesAreNewAndNamedEdi) {
    CEDIFile first;
    CEDIFile second;
    ASSERT_TRUE(first.OpenTemp());
    ASSERT_TRUE(second.OpenTemp());
    EXPECT_NE(first.GetPath(), second.GetPath());
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(first.GetFileName().rfind("edi", 0), 0u);
    EXPECT_EQ(first.GetExtension(), "TMP");
    EXPECT_EQ(std::filesystem::file_size(first.GetPath()), 0u);
    EXPECT_TRUE(first.WriteLine("line\r\n"));
    EXPECT_EQ(Bytes(first.GetPath()), "line\r\n");
    std::filesystem::remove(first.GetPath());
    std::filesystem::remove(second.GetPath());
}

} // namespace
