/*
 * Drives the writer record by record and compares the resulting file line by line. A test opens
 * the writer on a staged output, writes, closes, and then calls Written, which commits the outputs
 * and reads the file back with its time stamp masked. The writer carries state from call to call:
 * the standard and transaction ids, the running position, the loop counter and the stack of open
 * loops, so the order of the calls decides what each record holds. The last tests check that a
 * failure is kept together with its system text.
 */
#include "schemaloom/EIFWriter.h"
#include "schemaloom/StagedOutputs.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <csignal>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/resource.h>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline yields no extra empty line after the final line end, so the size of the result is
    // the number of records.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class EIFWriterTest : public ::testing::Test {
protected:
    std::string path = testenv::MakeTempDir("eif") + "/T.EIF";
    // The file takes its name when the outputs are committed, as at the end of a conversion.
    StagedOutputs outputs;

    // Call it after Close. It commits on every call, and one test calls it twice, so a repeated
    // Commit has to return true as well.
    std::vector<std::string> Written() {
        EXPECT_TRUE(outputs.Commit());
        return Lines(loomtest::ReadCrlfFile(path));
    }
};

TEST_F(EIFWriterTest, LoopIdsCountInTheLoopAlphabet) {
    struct Case {
        int loopNumber; // 1 for the first loop of a file
        const char* id;
    };
    const Case cases[] = {
        {1, "000"},  {2, "001"},    {10, "009"},   {11, "00A"},    {19, "00J"},    {32, "00X"},
        {33, "010"}, {1024, "0XX"}, {1025, "100"}, {32768, "XXX"}, {32769, "000"},
    };
    CEIFWriter writer;
    // Counts over all cases, because the writer's own counter runs on. The loop numbers must
    // therefore rise from row to row; otherwise the fresh node of a row would get no id.
    int made = 0;
    for (const Case& c : cases) {
        loopNode node;
        while (made < c.loopNumber) {
            writer.MakeLoopId(node);
            ++made;
        }
        EXPECT_STREQ(c.id, node.loopId) << "loop " << c.loopNumber;
    }
}

TEST_F(EIFWriterTest, RecordsHaveTheirFieldsInOrder) {
    CEIFWriter writer;
    ASSERT_EQ(0, writer.Open(path.c_str(), outputs));
    // A usage written before the transaction has no transaction id yet.
    EXPECT_EQ(0, writer.WriteSegmentUsage("EARLY", false, true));
    EXPECT_EQ(0, writer.WriteStandard("LONGSTANDARD", "d1"));
    EXPECT_EQ(0, writer.WriteTransaction("TRANSACT", "d2"));
    EXPECT_EQ(0, writer.WriteSegment("SEG", "a segment"));
    EXPECT_EQ(0, writer.WriteElement("SEG01", "an element", 1, 32767));
    EXPECT_EQ(0, writer.WriteElementUsage("SEG", "SEG01", 7, true));
    EXPECT_EQ(0, writer.WriteElementUsage("SEG", "SEG02", 8, false));
    EXPECT_EQ(0, writer.WriteSegmentUsage("SEG", true, false));
    EXPECT_EQ(0, writer.Close());

    // The standard id is cut to 8 characters and the transaction id to 6. Positions of segment
    // usages start at 20 and rise by 5, and the standard and transaction records in between do not
    // restart them. A usage without a limit gets SEGMAX(9999) with UNLIMMAX(1), a single one
    // SEGMAX(1) with UNLIMMAX(0).
    std::vector<std::string> expected = {
        "0C1XMLDTD  YYMMDDHHMMSSENU010301000000",
        "1Y3 STDID() STDTRID() TABLENO(1) POSNO(20) SEGID(EARLY) SEGREQ(O) SEGMAX(9999) UNLIMMAX(1)",
        "1Y1 STDID(LONGSTAN) VERSION(01) RELEASE(01) INTENV(L) STDDESC(d1) ALLTRXS(Y)",
        "1Y2 STDID(LONGSTAN) STDTRID(TRANSA) STDDESC(d2)",
        "1Y4 STDID(LONGSTAN) SEGID(SEG) STDDESC(a segment)",
        "1Y6 STDID(LONGSTAN) DEID(SEG01) DETYPE(CH) DEMIN(1) DEMAX(32767) STDDESC(an element)",
        "1Y5 STDID(LONGSTAN) SEGID(SEG) POSNO(7) DEID(SEG01) DEREQ(M)",
        "1Y5 STDID(LONGSTAN) SEGID(SEG) POSNO(8) DEID(SEG02) DEREQ(O)",
        "1Y3 STDID(LONGSTAN) STDTRID(TRANSA) TABLENO(1) POSNO(25) SEGID(SEG) SEGREQ(M) SEGMAX(1) UNLIMMAX(0)",
        "000",
    };
    EXPECT_EQ(expected, Written());
    // The mask has as many characters as the stamp it replaces, so this is also the length of the
    // real header.
    EXPECT_EQ(38u, Written()[0].size());
    std::string raw = loomtest::ReadFile(path);
    EXPECT_TRUE(std::regex_search(raw, std::regex("^0C1XMLDTD  [0-9]{12}ENU")));
}

TEST_F(EIFWriterTest, OnlyTheFirstUsageOfALoopCarriesItsRepeat) {
    CEIFWriter writer;
    ASSERT_EQ(0, writer.Open(path.c_str(), outputs));
    writer.WriteStandard("S", "");
    writer.WriteTransaction("T", "");
    writer.PushLoop(true); // loop 000
    writer.WriteSegmentUsage("A", true, false);
    writer.PushLoop(false); // loop 001
    writer.WriteSegmentUsage("B1", true, false);
    writer.WriteSegmentUsage("B2", true, false);
    writer.PopLoop();
    writer.WriteSegmentUsage("A2", true, false);
    // A loop whose first usage was never written keeps its repeat for the usage after the inner loop.
    writer.PushLoop(true);  // loop 002
    writer.PushLoop(false); // loop 003
    writer.WriteSegmentUsage("C", true, false);
    writer.PopLoop();
    writer.WriteSegmentUsage("D", true, false);
    writer.PopLoop();
    writer.PopLoop();
    writer.PopLoop(); // popping an empty stack does nothing
    writer.WriteSegmentUsage("E", true, false);
    writer.Close();

    std::vector<std::string> lines = Written();
    // The header, the standard, the transaction, seven usages and the closing 000 make 11 lines;
    // usages start at index 3.
    ASSERT_EQ(11u, lines.size());
    // Keeps what follows UNLIMMAX(0), which is 11 characters long: the loop fields, or nothing
    // outside a loop.
    auto tail = [&](size_t i) { return lines[i].substr(lines[i].find("UNLIMMAX(0)") + 11); };
    EXPECT_EQ(" NLOOPID(000) LPREP(999999) UNLPREP(1) LPLEV(1)", tail(3));
    EXPECT_EQ(" NLOOPID(001) LPREP(1) UNLPREP(0) LPLEV(2)", tail(4));
    EXPECT_EQ(" NLOOPID(001) LPLEV(2)", tail(5));
    EXPECT_EQ(" NLOOPID(000) LPLEV(1)", tail(6));
    EXPECT_EQ(" NLOOPID(003) LPREP(1) UNLPREP(0) LPLEV(3)", tail(7));
    EXPECT_EQ(" NLOOPID(002) LPREP(999999) UNLPREP(1) LPLEV(2)", tail(8));
    EXPECT_EQ("", tail(9));
    // E is the seventh usage: 20 + 6 * 5 = 50. Loops do not disturb the numbering.
    EXPECT_NE(std::string::npos, lines[9].find("POSNO(50)"));
}

TEST_F(EIFWriterTest, OpenFailureKeepsTheSystemText) {
    CEIFWriter writer;
    EXPECT_EQ(-1, writer.Open((testenv::Root() + "/no/such/folder/X.EIF").c_str(), outputs));
    EXPECT_FALSE(writer.opened());
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ("No such file or directory", writer.errorText());
}

// While it lives, files of this process may grow to that many bytes: a write beyond fails as on a full
// disk (the writer refuses devices such as /dev/full).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // By default SIGXFSZ ends the process; when it is ignored, the write returns the error
        // EFBIG instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the signal handler a second time, possibly while the
    // original still needs its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(EIFWriterTest, AFailedStreamFailsEveryLaterWrite) {
    CEIFWriter writer;
    FileSizeLimit limit(4096);
    ASSERT_EQ(0, writer.Open((testenv::MakeTempDir("full") + "/X.EIF").c_str(), outputs));
    // A record longer than the stream's buffer reaches the file at once.
    EXPECT_EQ(-1, writer.WriteSegment("X", std::string(1 << 17, 'd')));
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ("File too large", writer.errorText());
    EXPECT_EQ(-1, writer.WriteSegmentUsage("X", true, false));
    // Close reports the earlier failure too, and the text of the first error survives it.
    EXPECT_EQ(-1, writer.Close());
    EXPECT_EQ("File too large", writer.errorText());
}

} // namespace
