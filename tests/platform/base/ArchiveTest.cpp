/*
 * Pins down the byte format that CArchive writes and the exception causes it raises. Most tests
 * store values through one archive, compare the raw bytes with a hand-written list, then load the
 * same bytes through a second archive. Comparing bytes as well as values matters, because a format
 * change made on both sides would still read back correctly. The last test repeats the round trip
 * over a disk file with a tiny buffer.
 */
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// Runs the callback against a storing archive and returns what reached the file. The inner scope
// ends the archive's life before the bytes are copied out.
std::vector<BYTE> Stored(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing passes on whatever the archive still buffers; the bytes are fetched only after
        // this.
        ar.Close();
    }
    return file.GetBytes();
}

// Turns a thrown archive exception into its cause code so that tests can compare it. An action
// that throws nothing gives none, which fails a comparison with a real cause; exceptions of other
// types pass through.
int ArchiveCause(const std::function<void()>& action) {
    try {
        action();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}
} // namespace

TEST(Archive, StateRecordHasTheStoredByteLayoutAndReadsBack) {
    std::vector<BYTE> bytes = Stored([](CArchive& ar) {
        ar << LONG(0x4040) << std::string("SYS1") << WORD(0) << WORD(10) << WORD(20) << WORD(810)
           << WORD(620);
    });
    // The LONG takes four bytes, low byte first, and the string is a length byte 04 followed by
    // its characters without a terminator. Each WORD takes two bytes: 810 is 0x032A and is stored
    // as 2A 03, 620 is 0x026C and is stored as 6C 02.
    const std::vector<BYTE> expected = {0x40, 0x40, 0x00, 0x00, 0x04, 0x53, 0x59, 0x53, 0x31, 0x00,
                                        0x00, 0x0A, 0x00, 0x14, 0x00, 0x2A, 0x03, 0x6C, 0x02};
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    LONG mark;
    std::string name;
    WORD words[5];
    ar >> mark >> name;
    for (WORD& w : words)
        ar >> w;
    EXPECT_EQ(mark, 0x4040);
    EXPECT_EQ(name, "SYS1");
    EXPECT_EQ(std::vector<WORD>(words, words + 5), (std::vector<WORD>{0, 10, 20, 810, 620}));
}

// Up to 254 characters the length is one byte. From 255 on, an FF is followed by a WORD, and from
// 65534 on, FF FF FF is followed by a DWORD. 65534 cannot use the WORD form because FF FE FF marks
// wide characters. 70000 is 0x00011170, hence 70 11 01 00.
TEST(Archive, StringLengthPrefixesAtEveryBoundary) {
    struct Case {
        size_t length;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        // A different last character makes a lost or shifted final byte visible. The empty string
        // has no last character to change.
        if (c.length)
            text.back() = 'z';
        std::vector<BYTE> bytes = Stored([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.length;

        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        std::string back;
        ar >> back;
        EXPECT_EQ(back, text) << c.length;
    }
}

TEST(Archive, ScalarsAreLittleEndianWithWindowsWidths) {
    std::vector<BYTE> bytes = Stored([](CArchive& ar) {
        ar << BYTE(0xAB) << SHORT(-2) << -3 << DWORD(0x01020304) << 1.5f << -0.25 << 'Q';
    });
    // Negative integers are two's complement, so the SHORT -2 is FE FF and the int -3 is FD FF FF
    // FF. 1.5f has the bit pattern 0x3FC00000, and -0.25 as a double is 0xBFD0 followed by six
    // zero bytes, stored in reverse.
    const std::vector<BYTE> expected = {0xAB, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0x04,
                                        0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F, 0,
                                        0,    0,    0,    0,    0,    0xD0, 0xBF, 'Q'};
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    BYTE b;
    SHORT s;
    int i;
    DWORD d;
    float f;
    double g;
    char c;
    ar >> b >> s >> i >> d >> f >> g >> c;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, -0.25);
    EXPECT_EQ(c, 'Q');
}

TEST(Archive, TruncatedOrForeignDataRaisesArchiveExceptions) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        int cause;
    } cases[] = {
        {"empty file", {}, CArchiveException::endOfFile},
        {"half a word", {0x01}, CArchiveException::endOfFile},
        {"string shorter than its prefix", {0x05, 'a', 'b'}, CArchiveException::endOfFile},
        {"missing 32-bit length", {0xFF, 0xFF, 0xFF, 0x01}, CArchiveException::endOfFile},
        {"huge length, no data",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},
         CArchiveException::endOfFile},
        {"wide-character marker", {0xFF, 0xFE, 0xFF, 0x01, 'a'}, CArchiveException::badSchema},
    };
    // Each case is read as a string, so the single byte 01 is a length of one with no character
    // behind it. The huge length must end as endOfFile too: a failed allocation would not be
    // caught by the helper and would break the test.
    for (const Case& c : cases) {
        CMemFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(ArchiveCause([&] { ar.ReadArchiveString(); }), c.cause) << c.what;
    }
    // Three bytes are one short of a LONG, so a scalar cut in the middle also counts as the end of
    // the file.
    CMemFile file(std::vector<BYTE>{1, 2, 3});
    CArchive ar(&file, CArchive::load);
    LONG value;
    EXPECT_EQ(ArchiveCause([&] { ar >> value; }), CArchiveException::endOfFile);
}

TEST(Archive, WrongDirectionAndUseAfterCloseAreRefused) {
    CMemFile file;
    CArchive loading(&file, CArchive::load);
    EXPECT_EQ(ArchiveCause([&] { loading << WORD(1); }), CArchiveException::readOnly);
    CArchive storing(&file, CArchive::store);
    WORD w;
    EXPECT_EQ(ArchiveCause([&] { storing >> w; }), CArchiveException::writeOnly);
    storing.Close();
    std::string big(10000, 'x');
    EXPECT_EQ(ArchiveCause([&] { storing << big; }), CArchiveException::generic);
    // Covers both kinds of refusal: neither the WORD sent to the loading archive nor the string
    // sent after Close left a byte in the file.
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(Archive, WorksOverADiskFileThroughASmallBuffer) {
    std::string path = testenv::MakeTempDir("archive") + "/state.bin";
    std::string big(5000, 'b');
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        // With 16 bytes of buffer, the 200 bytes of words and the 5000-character string cross the
        // buffer's end many times.
        CArchive ar(&file, CArchive::store, 16);
        for (WORD i = 0; i < 100; ++i)
            ar << i;
        ar << big << std::string("tail");
        ar.Close();
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load, 16);
    for (WORD i = 0; i < 100; ++i) {
        WORD w;
        ar >> w;
        ASSERT_EQ(w, i);
    }
    std::string back;
    ar >> back;
    EXPECT_EQ(back, big);
    // The position expected next is 100 words of two bytes, three prefix bytes for a string longer
    // than 254 characters, and its 5000 characters, 5203 in total.
    ar.Flush();
    // After a flush the file stands at the first byte the archive did not hand out.
    EXPECT_EQ(file.GetPosition(), 200u + 3 + 5000);
    ar >> back;
    EXPECT_EQ(back, "tail");
    // A raw Read at the end reports zero bytes, where the extraction operators throw.
    EXPECT_EQ(ar.Read(&back[0], 1), 0u);
}
