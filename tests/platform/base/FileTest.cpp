/*
 * Exercises CFile and CStdioFile on real files in temporary folders. File contents are prepared
 * and checked through standard streams in binary mode, so the classes under test never vouch for
 * their own output. The tests cover how failed opens are reported, how seeking and truncation
 * behave, and how line ends are treated in text and binary mode.
 */
#include "platform/base/File.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StdioFile.h"
#include "tests/support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// Binary mode keeps CR and LF as they are on disk. An empty result can mean an empty file or one
// that could not be opened.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces any former content. The temporary stream is destroyed at the end of the statement, so
// the bytes are written out before the function returns.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
} // namespace

TEST(File, OpenFailuresCarryCauseAndFileName) {
    std::string dir = testenv::MakeTempDir("file");
    WriteBytes(dir + "/plain", "x");
    // A missing file and a missing parent folder both count as fileNotFound. Using the regular
    // file "plain" as a folder gives badPath, and opening a folder for writing gives accessDenied.
    struct Case {
        std::string path;
        UINT flags;
        int cause;
    } cases[] = {
        {dir + "/missing.txt", CFile::modeRead, CFileException::fileNotFound},
        {dir + "/no/such/folder.txt", CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
        {dir + "/plain/below.txt", CFile::modeRead, CFileException::badPath},
        {dir, CFile::modeWrite, CFileException::accessDenied},
    };
    for (const Case& c : cases) {
        // The same failure is checked in both forms: Open returns false and fills the given
        // exception object, while the constructor throws.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_strFileName, c.path);
        EXPECT_NE(error.GetErrorMessage().find(c.path), std::string::npos);
        try {
            CFile thrown(c.path, c.flags);
            ADD_FAILURE() << "no exception for " << c.path;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST(File, ReadWriteSeekAndTruncationRules) {
    std::string path = testenv::MakeTempDir("file") + "/data.bin";
    {
        CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
        // Five back from the end of 11 bytes is offset 6, where "world" starts. The read asks for
        // 16 bytes and gets the 5 that are left, and the next one gets 0.
        EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
        // The zero fill supplies the terminator that the string comparison needs, since Read adds
        // none.
        char buf[16] = {};
        EXPECT_EQ(file.Read(buf, sizeof buf), 5u);
        EXPECT_STREQ(buf, "world");
        EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
        file.SeekToBegin();
        // Overwrites one byte in place; the rest of the file stays.
        file.Write("J", 1);
        file.Close();
    }
    // modeCreate empties an existing file unless modeNoTruncate is given with it, as the two opens
    // below show.
    EXPECT_EQ(ReadBytes(path), "Jello world");
    { CFile keep(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite); }
    EXPECT_EQ(ReadBytes(path), "Jello world");
    { CFile truncate(path, CFile::modeCreate | CFile::modeWrite); }
    EXPECT_EQ(ReadBytes(path), "");

    CFile closed;
    try {
        closed.Write("x", 1);
        ADD_FAILURE() << "write on a closed file succeeded";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
}

TEST(StdioFile, TextModeWritesCrLfAndReadsEitherLineEnd) {
    std::string path = testenv::MakeTempDir("stdio") + "/lines.txt";
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
        // A bare LF gains a CR, while the CR LF already present is not doubled. The unfinished
        // "third" gets no line end.
        file.WriteString("first\nsecond\r\n");
        file.WriteString("third");
        file.Close();
    }
    EXPECT_EQ(ReadBytes(path), "first\r\nsecond\r\nthird");

    // Mixes both line ends with an empty line and a last line without an end. The empty line must
    // come back as an empty string and not stop the loop.
    WriteBytes(path, "a\r\nb\n\nlast");
    CStdioFile file(path, CFile::modeRead);
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "last"}));
}

TEST(StdioFile, BinaryModeKeepsBytesAsWritten) {
    std::string path = testenv::MakeTempDir("stdio") + "/raw.txt";
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("x\ny\r\n");
        // Five bytes are x, LF, y, CR and LF; no CR was added to the first line.
        EXPECT_EQ(file.GetLength(), 5u);
    }
    EXPECT_EQ(ReadBytes(path), "x\ny\r\n");
    CStdioFile file(path, CFile::modeRead | CFile::typeBinary);
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    ASSERT_TRUE(file.ReadString(line));
    // Binary reading removes only the LF, so the CR stays part of the line.
    EXPECT_EQ(line, "y\r");
    EXPECT_FALSE(file.ReadString(line));
}
