/*
 * Checks CAdjustEngine first on single record lines, finding and replacing keyword values, and
 * then on files, reading segment usages and writing an adjusted copy. The file tests share
 * EngineFiles, which writes a matching dictionary and standard to a temporary folder. They open
 * the standard and read the dictionary before anything else. New positions come in as MatchResult
 * lists: those of attributes through CarryElementPositions, those of segments through
 * WriteAdjustedStandard, which also writes the file.
 */
#include "schemaloom/AdjustEngine.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using loomtest::ReadFile;
using loomtest::WriteFile;

TEST(AdjustEngineTest, KeywordValuesAreFoundInWordsEndedByABlank) {
    struct Case {
        const char* line;
        const char* keyword;
        const char* value;
        bool has;
    };
    // The value must match as a whole: POSNO(20) does not have the value 2.
    const Case cases[] = {
        {"1Y3 STDID(P) POSNO(20) SEGID(A) SEGREQ(M)", "SEGID", "A", true},
        {"1Y3 STDID(P) POSNO(20) SEGID(A) SEGREQ(M)", "POSNO", "2", false},
        // the last word has no blank after it and is not looked at
        {"1Y5 STDID(P) SEGID(A)", "SEGID", "A", false},
        // the first word with the keyword decides
        {"1Y5 SEGID(A) SEGID(B) DEREQ(O)", "SEGID", "B", false},
        // the value ends at ")" or at the end of the word
        {"1Y5 SEGID(A)x POSNO(7 DEREQ(O)", "POSNO", "7", true},
        {"1Y5 SEGID(A)x POSNO(7 DEREQ(O)", "SEGID", "A", true},
        {"1Y5 STDID(P) DEREQ(O)", "SEGID", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.has, CAdjustEngine::KeywordHasValue(c.line, c.keyword, c.value)) << c.line;
}

TEST(AdjustEngineTest, ReplacingAValueKeepsTheRestOfTheLine) {
    struct Case {
        const char* line;
        const char* rewritten;
    };
    const Case cases[] = {
        {"1Y5 STDID(P) SEGID(A) POSNO(2) DEID(A02) DEREQ(O)",
         "1Y5 STDID(P) SEGID(A) POSNO(13) DEID(A02) DEREQ(O)"},
        // blanks before the word become one, those after it stay
        {"1Y5  STDID(P)   SEGID(A) POSNO(2) DEID(A02)  DEREQ(O)",
         "1Y5 STDID(P) SEGID(A) POSNO(13) DEID(A02)  DEREQ(O)"},
        {"1Y5 STDID(P) SEGID(A) DEREQ(O)", "1Y5 STDID(P) SEGID(A) DEREQ(O)"},
        {"1Y5 STDID(P) POSNO(2)", "1Y5 STDID(P) POSNO(2)"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        // Changes the line in place. As in the look-up, a last word without a blank after it is
        // not reached, so a closing POSNO(2) stays, and a line without the keyword is left as it
        // is.
        CAdjustEngine::ReplaceKeywordValue(line, "POSNO", "13");
        EXPECT_EQ(c.rewritten, line);
    }
}

// A dictionary of element "a" (segment A, attributes id at 2 and kind at 3) and a standard file in which
// a loop segment, an end segment and an empty line that ends the records appear.
struct EngineFiles {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the two paths below are built from it.
    std::string folder = testenv::MakeTempDir("engine") + "/";
    std::string standard = folder + "S.EIF";
    std::string dictionary = folder + "S.DIC";

    EngineFiles() {
        XMLDictionaryElement element;
        element.setName("a");
        element.setSegmentId("A");
        element.setModelType(3);
        element.setNumAttributes(2);
        // The positions 2 and 3 are those of the two 1Y5 records in the standard below.
        element.setAttributeList({{2, "id", true}, {3, "kind", false}});
        XMLDictionary written;
        DictionaryHeader header;
        for (cString& value : header.values)
            value = "S";
        written.setHeader(header);
        written.setElement(element);
        // A constructor cannot use ASSERT, which returns a value from the function, so a failed
        // write is only noted here.
        EXPECT_EQ(0, loomtest::WriteDictionary(written, dictionary));
        WriteFile(standard, "0C1XMLDTD  header\r\n"
                            "1Y5 STDID(S) SEGID(A)  POSNO(2) DEID(A02)  DEREQ(M)\r\n"
                            "1Y5 STDID(S)  SEGID(A) POSNO(3) DEID(A03)  DEREQ(O)\r\n"
                            "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(20) SEGID(A) SEGREQ(M)\r\n"
                            "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(25) SEGID($CH0001) SEGREQ(M)\r\n"
                            "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(30) SEGID($CH0001$) SEGREQ(M)\r\n"
                            "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(35) SEGID(A$) SEGREQ(M)\r\n"
                            "000\r\n"
                            "\r\n"
                            "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(40) SEGID(B) SEGREQ(M)\r\n");
    }
};

// Takes the new position first and the one in the file second: Assigned("$CH0001", 21, 25) turns
// POSNO(25) into POSNO(21).
MatchResult Assigned(const std::string& key, int32_t position, int32_t filePosition) {
    return {key, key, position, filePosition};
}

TEST(AdjustEngineTest, SegmentUsagesAreNamedByTheirElementUpToTheFirstEmptyLine) {
    EngineFiles files;
    CAdjustEngine engine;
    ASSERT_EQ(0, engine.OpenNewStandard(files.standard));
    ASSERT_EQ(0, engine.ReadNewDictionary(files.dictionary));
    std::vector<MatchEntry> usages = engine.ReadSegmentUsages(CAdjustEngine::Side::New);
    struct Expected {
        const char* name;
        const char* key;
        int32_t position;
    };
    // The key is the segment id as written. For the name a closing $ is dropped and the rest
    // looked up in the dictionary: A and A$ both give a, while $CH0001$ is not found there and
    // gives $CH0001. Segment B at 40 is missing because it follows the empty line.
    const Expected expected[] = {
        {"a", "A", 20}, {"$CH0001", "$CH0001", 25}, {"$CH0001", "$CH0001$", 30}, {"a", "A$", 35}};
    ASSERT_EQ(std::size(expected), usages.size());
    for (size_t i = 0; i < usages.size(); ++i) {
        EXPECT_EQ(expected[i].name, usages[i].name);
        EXPECT_EQ(expected[i].key, usages[i].key);
        EXPECT_EQ(expected[i].position, usages[i].position);
    }
    std::vector<MatchEntry> parameters = engine.GetElementParameters(CAdjustEngine::Side::New, "a");
    ASSERT_EQ(2u, parameters.size());
    // An attribute is named by element and attribute joined with $, and its position comes from
    // the dictionary. An unknown element gives an empty list.
    EXPECT_EQ("a$kind", parameters[1].name);
    EXPECT_EQ("a", parameters[1].key);
    EXPECT_EQ(3, parameters[1].position);
    EXPECT_TRUE(engine.GetElementParameters(CAdjustEngine::Side::New, "zz").empty());
}

TEST(AdjustEngineTest, AdjustedStandardChangesOnlyPositionNumbers) {
    EngineFiles files;
    CAdjustEngine engine;
    ASSERT_EQ(0, engine.OpenNewStandard(files.standard));
    ASSERT_EQ(0, engine.ReadNewDictionary(files.dictionary));
    // Has to come before the write, which applies these positions to the 1Y5 records: id keeps 2,
    // kind moves from 3 to 4.
    engine.CarryElementPositions({Assigned("a$id", 2, 2), Assigned("a$kind", 4, 3)});
    const std::string adjusted = files.folder + "S_ADJ.EIF";
    // One result for each 1Y3 record, in the order of the file.
    ASSERT_EQ(0, engine.WriteAdjustedStandard({Assigned("A", 20, 20), Assigned("$CH0001", 21, 25),
                                               Assigned("$CH0001$", 30, 30), Assigned("A$", 35, 35)},
                                              adjusted));
    // A line whose position stays the same keeps its blanks, as the first 1Y5 record shows. The
    // second gets POSNO(4) and loses the double blank before SEGID, but not the one after DEID.
    // The output ends with 000: neither the empty line nor the record behind it is copied.
    EXPECT_EQ("0C1XMLDTD  header\r\n"
              "1Y5 STDID(S) SEGID(A)  POSNO(2) DEID(A02)  DEREQ(M)\r\n"
              "1Y5 STDID(S) SEGID(A) POSNO(4) DEID(A03)  DEREQ(O)\r\n"
              "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(20) SEGID(A) SEGREQ(M)\r\n"
              "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(21) SEGID($CH0001) SEGREQ(M)\r\n"
              "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(30) SEGID($CH0001$) SEGREQ(M)\r\n"
              "1Y3 STDID(S) STDTRID(S) TABLENO(1) POSNO(35) SEGID(A$) SEGREQ(M)\r\n"
              "000\r\n",
              ReadFile(adjusted));
}

TEST(AdjustEngineTest, SegmentOutOfPlaceLeavesNoAdjustedFile) {
    EngineFiles files;
    CAdjustEngine engine;
    ASSERT_EQ(0, engine.OpenNewStandard(files.standard));
    ASSERT_EQ(0, engine.ReadNewDictionary(files.dictionary));
    const std::string adjusted = files.folder + "S_ADJ.EIF";
    // In both lists the first result fits, so the mismatch shows up only at the second record,
    // $CH0001.
    const std::vector<std::vector<MatchResult>> wrong = {
        {Assigned("A", 20, 20), Assigned("B", 25, 25)}, // another segment id at the second record
        {Assigned("A", 20, 20)},                        // more records than results
    };
    // Engine and path are the same for both lists, so a failed write must leave neither a file
    // behind nor an engine that can no longer detect the next mismatch.
    for (const auto& results : wrong) {
        EXPECT_EQ(-1, engine.WriteAdjustedStandard(results, adjusted));
        EXPECT_FALSE(loomtest::FileExists(adjusted));
    }
}

} // namespace
