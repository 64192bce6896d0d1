// Create Standard from Data Format: the exact rows of a small format, loops carried into the detail rows,
// unlimited uses, shortened element descriptions, the questions and refusals, and a format past the
// standard tables' ranges refused before anything is asked or written.
#include "core/EDIObject.h"
#include "dataformat/DataFormatKinds.h"
#include "objmgr/EDIObManager.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds data formats in the dictionary tables, turns them into EDI standards and compares the
// standard's tables with exact rows. Each test writes fields, records, loops and structures
// through Writer(), then calls Create, which loads the format through a manager and runs
// CreateStandard on the object. The standard takes its id from the format's application file name,
// so the tests use PAYROLL and Rows filters on it. The refusal tests look at the messages as well
// as the result, since Create also returns FALSE when the format could not be loaded.
constexpr const char* kDict = DataFormatFixture::kSampleDictionary;

class ADFCreateStandard : public DataFormatDbTest {
protected:
    // A raw-data format whose application file name is `fileName`.
    void Format(const std::string& name, const std::string& fileName) {
        // The row is written first and the file name and description are set by an update, which
        // finds the format by name alone.
        Writer().Format(kDict, name, DataFormatFixture::kRawIds);
        Execute("UPDATE " + Qualified("EDIADFHEADER") + " SET DDNAME = " + Text(fileName) +
                ", DESCRIPT = 'Pay run' WHERE ADFNAME = " + Text(name));
    }
    // The fields get positions 1, 2 and so on in the order given; a name listed twice becomes two
    // members. In the Member calls of these tests the first argument goes with the parent: 5201
    // for a format, 5202 a loop, 5203 a record, 5204 a structure.
    void Record(const std::string& name, const std::vector<std::string>& fields) {
        Writer().Record(kDict, name, DataFormatFixture::kRawIds, "");
        int sequence = 0;
        for (const std::string& field : fields)
            Writer().Member(5203, kDict, name, ++sequence, field, "FIELD");
    }
    // Quotes inside the text are not doubled, so it must contain none.
    static std::string Text(const std::string& text) { return "'" + text + "'"; }

    // Create Standard on the format, as the manager runs it for a selected one (its status window aside).
    BOOL Create(const std::string& format) {
        auto manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so the manager must not delete itself as well.
        manager->m_bAutoDelete = FALSE;
        // The selection is passed as pointers to strings, so the dictionary name needs a string
        // object that lives through the calls below.
        const std::string dictionary = kDict;
        if (!manager->Init(m_system.get(), adf::kFormatKind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
            !manager->AddSelection({&dictionary, &format}) || !manager->LoadFirst(FALSE))
            return FALSE;
        return manager->GetObject()->CreateStandard();
    }

    TextRows Rows(const std::string& table, const std::string& columns, const std::string& order) {
        return Query("SELECT " + columns + " FROM " + Qualified(table) + " WHERE STDID = 'PAYROLL' ORDER BY " +
                     order);
    }
    TextRows Details() {
        return Rows("EDISTDTXD", "POSNO, SEGID, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, UNLIMLOOPREP, LOOPLVL",
                    "POSNO");
    }
};

TEST_P(ADFCreateStandard, ASmallFormatGivesItsExactRows) {
    Writer().Field(kDict, "A", "AN", 10);
    Writer().Field(kDict, "B", "N0", 5);
    Writer().Field(kDict, "C", "DT", 8);
    Record("R1", {"A", "B"});
    Record("R2", {"C"});
    Format("PAY", "PAYROLL");
    Writer().Member(5201, kDict, "PAY", 1, "R1", "REC");
    Writer().Member(5201, kDict, "PAY", 2, "R2", "REC");

    ASSERT_TRUE(Create("PAY")) << m_messages->AllTexts();
    // The id is the file name, PAYROLL, while the description is the format's own name, PAY; the
    // text 'Pay run' goes to the transaction instead.
    EXPECT_EQ(Rows("EDISTDSTH", "STDID, DESCRIPT, PURPOSE, ENVNAME", "STDID"),
              (TextRows{{"PAYROLL", "PAY", "SAMPLE", "F"}}));
    EXPECT_EQ(Rows("EDISTDTXH", "TRNID, PURPOSE, DESCRIPT", "TRNID"),
              (TextRows{{"FFFFFFFF", "SAMPLE", "Pay run"}}));
    EXPECT_EQ(Rows("EDISTDSGH", "SEGID, DESCRIPT, PURPOSE", "SEGID"),
              (TextRows{{"SEG1", "R1", "SAMPLE"}, {"SEG2", "R2", "SAMPLE"}}));
    // Positions go up by 10 for each segment, in the order of the format's members.
    EXPECT_EQ(Rows("EDISTDTXD", "TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPLVL",
                   "POSNO"),
              (TextRows{{"FFFFFFFF", "1", "10", "SEG1", "O", "1", "0", "", "0"},
                        {"FFFFFFFF", "1", "20", "SEG2", "O", "1", "0", "", "0"}}));
    // A field's single length is both minimum and maximum: A with 10 gives 10 and 10. Elements are
    // numbered through the whole standard, so the first field of R2 is ELE3.
    EXPECT_EQ(Rows("EDISTDDEH", "DEID, DESCRIPT, PURPOSE, DATATYPE, MINLEN, MAXLEN, CODELIST", "DEID"),
              (TextRows{{"ELE1", "A", "SAMPLE", "AN", "10", "10", ""},
                        {"ELE2", "B", "SAMPLE", "N0", "5", "5", ""},
                        {"ELE3", "C", "SAMPLE", "DT", "8", "8", ""}}));
    // Positions inside a segment start again at 1 and go up by 1, unlike the detail rows.
    EXPECT_EQ(Rows("EDISTDSGD", "SEGID, POSNO, DEID, REQUIRED", "SEGID, POSNO"),
              (TextRows{{"SEG1", "1", "ELE1", "M"}, {"SEG1", "2", "ELE2", "M"}, {"SEG2", "1", "ELE3", "M"}}));
}

TEST_P(ADFCreateStandard, LoopsAndUnlimitedUsesCarryIntoTheDetailRows) {
    Writer().Field(kDict, "CUSTOMER-ADDRESS-LINE", "AN", 30);
    // The same field stands twice in the record, and each use gets an element of its own, so the
    // descriptions have to be told apart.
    Record("RA", {"CUSTOMER-ADDRESS-LINE", "CUSTOMER-ADDRESS-LINE"});
    Record("RB", {"QTY"});
    Record("RT", {"QTY"});
    Writer().Loop(kDict, "L", DataFormatFixture::kRawIds);
    Writer().Member(5202, kDict, "L", 1, "RA", "REC");
    Writer().Member(5202, kDict, "L", 2, "RB", "REC");
    Format("PAY", "PAYROLL");
    // 32767 is given to both members but comes out differently: the loop repeats 999999 times with
    // its unlimited flag set, while the record RT gets a maximum use of 9999 and a flag of 0.
    Writer().Member(5201, kDict, "PAY", 1, "L", "LOOP", 32767);
    Writer().Member(5201, kDict, "PAY", 2, "RT", "REC", 32767);

    ASSERT_TRUE(Create("PAY")) << m_messages->AllTexts();
    // The loop's records share its loop id and level; the loop's unlimited repeat goes to its first
    // record only; after the loop the level is back at 0.
    EXPECT_EQ(Details(), (TextRows{{"10", "SEG1", "1", "0", "1", "999999", "1", "1"},
                                   {"20", "SEG2", "1", "0", "1", "0", "0", "1"},
                                   {"30", "SEG3", "9999", "0", "", "0", "0", "0"}}));
    // The 21 characters of the name are cut to 16. For the second use the digit replaces the last
    // of those, giving CUSTOMER-ADDRES1; QTY has room, so its digit is simply added.
    EXPECT_EQ(Rows("EDISTDDEH", "DEID, DESCRIPT", "DEID"),
              (TextRows{{"ELE1", "CUSTOMER-ADDRESS"}, {"ELE2", "CUSTOMER-ADDRES1"}, {"ELE3", "QTY"}, {"ELE4", "QTY1"}}));
}

TEST_P(ADFCreateStandard, ARecordWithARepeatingStructureOpensALoopAndLaterFieldsJoinTheStructuresSegment) {
    Writer().Field(kDict, "FC", "AN", 4);
    Writer().Structure(kDict, "SX");
    Writer().Member(5204, kDict, "SX", 1, "FC", "FIELD");
    Writer().Record(kDict, "RR", DataFormatFixture::kRawIds, "");
    Writer().Member(5203, kDict, "RR", 1, "QTY", "FIELD");
    // The structure repeats three times between two plain fields, so the record cannot be a single
    // segment: QTY stays in SEG1, and SX starts SEG2 with a maximum use of 3.
    Writer().Member(5203, kDict, "RR", 2, "SX", "STRUCT", 3);
    Writer().Member(5203, kDict, "RR", 3, "NOTE", "FIELD");
    Format("PAY", "PAYROLL");
    Writer().Member(5201, kDict, "PAY", 1, "RR", "REC");

    ASSERT_TRUE(Create("PAY")) << m_messages->AllTexts();
    // The repeating record is used once per pass of the loop 1 it opens for good (its infinite flag 0 as
    // max use would fail the save's range 1 to 9999).
    EXPECT_EQ(Details(), (TextRows{{"10", "SEG1", "1", "0", "1", "999999", "1", "1"},
                                   {"20", "SEG2", "3", "0", "1", "0", "0", "1"}}));
    // NOTE follows the structure in the record and lands behind FC as position 2 of SEG2; it
    // neither goes back to SEG1 nor opens a third segment.
    EXPECT_EQ(Rows("EDISTDSGD", "SEGID, POSNO, DEID", "SEGID, POSNO"),
              (TextRows{{"SEG1", "1", "ELE1"}, {"SEG2", "1", "ELE2"}, {"SEG2", "2", "ELE3"}}));
}

TEST_P(ADFCreateStandard, NoToReplacingLeavesTheOldStandardAndAnEmptyFileNameWritesNothing) {
    Record("R1", {"QTY"});
    Format("PAY", "PAYROLL");
    Writer().Member(5201, kDict, "PAY", 1, "R1", "REC");
    ASSERT_TRUE(Create("PAY")) << m_messages->AllTexts();
    // Marks a stored row. Writing the standard again would put the record's name R1 back, so KEPT
    // proves below that nothing was replaced.
    Execute("UPDATE " + Qualified("EDISTDSGH") + " SET DESCRIPT = 'KEPT' WHERE STDID = 'PAYROLL'");
    m_messages->Answer(IDNO);
    EXPECT_FALSE(Create("PAY"));
    EXPECT_TRUE(WasLastShown("The EDI standard, \"PAYROLL\", already exists.  Do you want to replace it?"));
    EXPECT_EQ(Rows("EDISTDSGH", "SEGID, DESCRIPT", "SEGID"), (TextRows{{"SEG1", "KEPT"}}));

    Format("NOFILE", "");
    Writer().Member(5201, kDict, "NOFILE", 1, "R1", "REC");
    // Drops the messages of the first half, so that 16343 is shown to be the one message of this
    // attempt.
    TakeMessages();
    EXPECT_FALSE(Create("NOFILE"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16343});
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDISTDSTH") + " WHERE STDID = ''"), (TextRows{{"0"}}));
}

TEST_P(ADFCreateStandard, YesToReplacingWritesTheNewStandard) {
    Record("R1", {"QTY"});
    Format("PAY", "PAYROLL");
    Writer().Member(5201, kDict, "PAY", 1, "R1", "REC");
    ASSERT_TRUE(Create("PAY")) << m_messages->AllTexts();
    // The format now uses R1 twice, and each use becomes a segment, so SEG2 tells the new standard
    // from the old one.
    Writer().Member(5201, kDict, "PAY", 2, "R1", "REC");
    m_messages->Answer(IDYES);
    EXPECT_TRUE(Create("PAY")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("EDISTDSGH", "SEGID", "SEGID"), (TextRows{{"SEG1"}, {"SEG2"}}));
    // There is still a single header: the old standard was replaced, not joined by another.
    EXPECT_EQ(Rows("EDISTDSTH", "STDID", "STDID"), (TextRows{{"PAYROLL"}}));
}

// The save's checks run on the format the standard was made from: a beginning record among its records
// passes, and then its two records without identifiers share one; a field named as the record is warned
// about first.
TEST_P(ADFCreateStandard, TheSaveStillChecksTheFormatsSpecialRecordsAndRecordIds) {
    Writer().Field(kDict, "A", "AN", 10);
    Record("R1", {"A"});
    Record("R2", {"A"});
    Format("PAY", "PAYROLL");
    Writer().Member(5201, kDict, "PAY", 1, "R1", "REC");
    Writer().Member(5201, kDict, "PAY", 2, "R2", "REC");
    // R2 is one of the format's records, so that check passes and the shared identifiers are
    // reported with 16341. A is a field of both records, which gives 16340 and nothing after it.
    const struct {
        const char* beginningRecord;
        std::vector<UINT> messages;
    } cases[] = {{"R2", {16341}}, {"A", {16340}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beginningRecord);
        Execute("UPDATE " + Qualified("EDIADFHEADER") + " SET BEGRECID = " + Text(c.beginningRecord) +
                " WHERE ADFNAME = 'PAY'");
        // Removes the standard of the previous case from its six tables. Otherwise Create would
        // ask about replacing it, and that question would turn up among the messages compared
        // below.
        Execute("DELETE FROM " + Qualified("EDISTDSTH") + " WHERE STDID = 'PAYROLL'");
        for (const char* table : {"EDISTDTXH", "EDISTDSGH", "EDISTDTXD", "EDISTDDEH", "EDISTDSGD"})
            Execute("DELETE FROM " + Qualified(table) + " WHERE STDID = 'PAYROLL'");
        TakeMessages();
        // Both messages are warnings: the standard is still made, with its two segments.
        EXPECT_TRUE(Create("PAY")) << m_messages->AllTexts();
        EXPECT_EQ(TakeMessages(), c.messages);
        EXPECT_EQ(Rows("EDISTDSGH", "SEGID", "SEGID"), (TextRows{{"SEG1"}, {"SEG2"}}));
    }
}

TEST_P(ADFCreateStandard, AFormatPastTheDeepestLoopLevelFailsBeforeAnythingIsWritten) {
    Record("R1", {"QTY"});
    std::string inner = "R1";
    std::string innerType = "REC";
    // The nest is built from the inside out: DEEP17 holds R1, DEEP16 holds DEEP17, and so on.
    // After the last pass inner is DEEP1, the outermost loop, which goes into the format. R1 then
    // lies inside 17 loops, one more than the limit of 16.
    for (int depth = 17; depth >= 1; --depth) {
        const std::string loop = "DEEP" + std::to_string(depth);
        Writer().Loop(kDict, loop, DataFormatFixture::kRawIds);
        Writer().Member(5202, kDict, loop, 1, inner, innerType);
        inner = loop;
        innerType = "LOOP";
    }
    Format("PAY", "PAYROLL");
    Writer().Member(5201, kDict, "PAY", 1, inner, "LOOP");
    TakeMessages();
    EXPECT_FALSE(Create("PAY"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16345});
    EXPECT_TRUE(WasLastShown("The data format, \"PAY\", cannot become a fixed standard: \"R1\" would stand at loop "
                             "level 17, past the deepest loop level, 16."));
    // The count has no condition: the header table must be empty, whatever id a partly written
    // standard might have had.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDISTDSTH")), (TextRows{{"0"}}));
}

TEST_P(ADFCreateStandard, AFormatPastTheLastPositionFailsNamingItsSegment) {
    // Every record and structure on every path is a segment 10 positions on: a record of 13 uses of S2, each
    // 16 uses of S1, each 16 uses of S0, gives 3,550 segments from a few rows; the 3,201st, at 32010, is an S0.
    Writer().Field(kDict, "F0");
    Writer().Structure(kDict, "S0");
    Writer().Member(5204, kDict, "S0", 1, "F0", "FIELD");
    // S1 must be built before S2, which contains it. One S1 comes to 1 + 16 = 17 segments, one S2
    // to 1 + 16 x 17 = 273, and the record to 1 + 13 x 273 = 3,550.
    for (const auto& [outer, inner] : {std::pair{"S1", "S0"}, std::pair{"S2", "S1"}}) {
        Writer().Structure(kDict, outer);
        for (int i = 1; i <= 16; ++i)
            Writer().Member(5204, kDict, outer, i, inner, "STRUCT");
    }
    Writer().Record(kDict, "R", DataFormatFixture::kRawIds, "");
    for (int i = 1; i <= 13; ++i)
        Writer().Member(5203, kDict, "R", i, "S2", "STRUCT");
    Format("WIDE", "PAYROLL");
    Writer().Member(5201, kDict, "WIDE", 1, "R", "REC");
    TakeMessages();
    EXPECT_FALSE(Create("WIDE"));
    // The last position allowed, 32000, belongs to segment 3,200. Counting on, the twelfth S2 is
    // segment 3,005, its twelfth S1 is 3,193, and the eighth S0 in that is 3,201, hence the name
    // in the message.
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16344});
    EXPECT_TRUE(WasLastShown("The data format, \"WIDE\", cannot become a fixed standard: \"S0\" would stand at "
                             "position 32010, past the last position, 32000."));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDISTDSTH")), (TextRows{{"0"}}));
}

// As TEST_P tests, these run only when their suite is instantiated under the class's name.
DATAFORMAT_DB_TEST_SUITE(ADFCreateStandard);

} // namespace
