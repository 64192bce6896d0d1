// The overview rows of a format: the whole structure read into one hierarchy, each element below its owner
// in sequence order, odd member types and missing elements as leaves, and rows stored with a cycle loaded
// without running round it.
#include "dataformat/ADFOverviewRows.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/DataFormatKinds.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace adf;

// Checks the rows a format's overview is built from, against a real database and with the
// fixture's statement and message records. A test stores or alters rows, LoadFormat opens the
// format and loads an overview from its row, and Render flattens the result into text lines that
// are compared whole. The opened manager and the overview stay in the fixture, so a test can look
// further into the loaded rows after the comparison. The last test loads its own overviews
// instead, because it compares the statements of two loads.
class ADFOverviewRows : public DataFormatDbTest {
protected:
    // The hierarchy below the row as indented lines "<type> <name> <row class>"; the name is the item with
    // flag 1.
    static void Render(const CADFOverviewRow& row, int depth, std::vector<std::string>& lines) {
        // A leaf has no member table, so the null check is what ends the recursion.
        const CADFOverviewTable* table = row.GetMemberTable();
        for (int i = 0; table && i < table->GetSize(); ++i) {
            // The cast is unchecked: it relies on overview tables holding only overview rows.
            auto* below = static_cast<CADFOverviewRow*>(table->GetRowAt(i));
            EXPECT_FALSE(below->GetItemFlag(0));
            EXPECT_TRUE(below->GetItemFlag(1));
            // The class name tells which kind of owner a row was read from, not what the member
            // is: a FIELD below a record is a CADFRecordMemberOvrDetRow, one below a structure a
            // CADFStructureMemberOvrDetRow.
            lines.push_back(std::string(std::size_t(depth) * 2, ' ') + *below->GetCellText(0) + " " +
                            *below->GetCellText(1) + " " + below->GetRuntimeClass()->m_lpszClassName);
            Render(*below, depth + 1, lines);
        }
    }

    // The dictionary and format names are expected in the first two cells even when the load is
    // expected to fail, so they must not depend on the members being read.
    std::vector<std::string> LoadFormat(const std::string& name, BOOL expectLoaded = TRUE) {
        CEDIObRow* row = nullptr;
        m_manager = OpenForEdit(kFormatKind, {"SAMPLE", name}, row);
        EXPECT_NE(m_manager, nullptr) << m_messages->AllTexts();
        m_overview = std::make_unique<CADFHeaderOvrRow>();
        EXPECT_EQ(m_overview->Load(row), expectLoaded);
        EXPECT_EQ(*m_overview->GetCellText(0), "SAMPLE");
        EXPECT_EQ(*m_overview->GetCellText(1), name);
        std::vector<std::string> lines;
        Render(*m_overview, 0, lines);
        return lines;
    }

    void TearDown() override {
        // The overview was loaded from a row of the manager, so it goes first, and both go before
        // the base fixture is torn down.
        m_overview.reset();
        m_manager.reset();
        DataFormatDbTest::TearDown();
    }

    std::unique_ptr<CEDIObManager> m_manager;
    std::unique_ptr<CADFHeaderOvrRow> m_overview;
};

TEST_P(ADFOverviewRows, TheWholeFormatIsReadInSequenceOrder) {
    // Stored out of order: the overview follows the sequence numbers.
    Execute("UPDATE " + Qualified("EDIADFSTRUCTMEM") +
            " SET SEQNUM = 9 WHERE STRUCTNAME = 'ADDRESS' AND "
            "MEMBERNAME = 'STREET'");
    // Two spaces stand for one level: CITY has eight, being at depth 4 below ORDER, ORDHDR, PARTY
    // and ADDRESS. With sequence number 9, STREET comes after it. An element used in several
    // places, such as RECTYPE, is listed under each of its owners.
    const std::vector<std::string> expected{
        "LOOP ORDER CADFHeaderMemberOvrDetRow",
        "  REC ORDHDR CADFLoopMemberOvrDetRow",
        "    FIELD RECTYPE CADFRecordMemberOvrDetRow",
        "    FIELD ORDNO CADFRecordMemberOvrDetRow",
        "    FIELD ORDDATE CADFRecordMemberOvrDetRow",
        "    STRUCT PARTY CADFRecordMemberOvrDetRow",
        "      FIELD CUSTNAME CADFStructureMemberOvrDetRow",
        "      STRUCT ADDRESS CADFStructureMemberOvrDetRow",
        "        FIELD CITY CADFStructureMemberOvrDetRow",
        "        FIELD STREET CADFStructureMemberOvrDetRow",
        "  LOOP LINES CADFLoopMemberOvrDetRow",
        "    REC ORDLINE CADFLoopMemberOvrDetRow",
        "      FIELD RECTYPE CADFRecordMemberOvrDetRow",
        "      FIELD ITEMNO CADFRecordMemberOvrDetRow",
        "      FIELD QTY CADFRecordMemberOvrDetRow",
        "      FIELD PRICE CADFRecordMemberOvrDetRow",
        "    REC LINENOTE CADFLoopMemberOvrDetRow",
        "      FIELD RECTYPE CADFRecordMemberOvrDetRow",
        "      FIELD NOTE CADFRecordMemberOvrDetRow",
        "REC ORDTRL CADFHeaderMemberOvrDetRow",
        "  FIELD RECTYPE CADFRecordMemberOvrDetRow",
        "  FIELD QTY CADFRecordMemberOvrDetRow",
    };
    EXPECT_EQ(LoadFormat("ORDERS"), expected);
    // The tables below the format keep the member object whose rows they show.
    const CADFOverviewTable* members = m_overview->GetMemberTable();
    // An assertion that stops the test, since the lines below dereference the pointer.
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(members->IsKindOf(RUNTIME_CLASS(CADFHeaderMemberOvrDetTable)));
    ASSERT_NE(members->GetMemberObject(), nullptr);
    EXPECT_EQ(members->GetMemberObject()->GetObjectType(), kFormatMemberKind);
}

TEST_P(ADFOverviewRows, OddTypesMissingElementsAndStoredCyclesAreLeaves) {
    Writer().Format("SAMPLE", "ODDS", DataFormatFixture::kRawIds);
    // ORDTRL is a record with members in the sample dictionary, but under the type XYZ it is
    // listed without them: the member type decides what is read below a row.
    Writer().Member(kFormatMemberKind, "SAMPLE", "ODDS", 1, "ORDTRL", "XYZ");
    Writer().Member(kFormatMemberKind, "SAMPLE", "ODDS", 2, "GHOST", "REC");
    Writer().Member(kFormatMemberKind, "SAMPLE", "ODDS", 3, "CYC1", "LOOP");
    Writer().Loop("SAMPLE", "CYC1", DataFormatFixture::kRawIds);
    Writer().Loop("SAMPLE", "CYC2", DataFormatFixture::kRawIds);
    // CYC1 holds CYC2, which holds both CYC1 and itself, so a cycle over two loops and a direct
    // one are covered. A loop met again below itself is still listed, but not opened a second
    // time.
    Writer().Member(kLoopMemberKind, "SAMPLE", "CYC1", 1, "CYC2", "LOOP");
    Writer().Member(kLoopMemberKind, "SAMPLE", "CYC2", 1, "CYC1", "LOOP");
    Writer().Member(kLoopMemberKind, "SAMPLE", "CYC2", 2, "CYC2", "LOOP");
    const std::vector<std::string> expected{
        "XYZ ORDTRL CADFHeaderMemberOvrDetRow",  "REC GHOST CADFHeaderMemberOvrDetRow",
        "LOOP CYC1 CADFHeaderMemberOvrDetRow",   "  LOOP CYC2 CADFLoopMemberOvrDetRow",
        "    LOOP CYC1 CADFLoopMemberOvrDetRow", "    LOOP CYC2 CADFLoopMemberOvrDetRow",
    };
    EXPECT_EQ(LoadFormat("ODDS"), expected);
    // Edit on an odd member type opens nothing.
    const auto* odd = static_cast<CADFOverviewRow*>(m_overview->GetMemberTable()->GetRowAt(0));
    // The call still reports success, and the check after it makes sure that no message was shown
    // either.
    EXPECT_TRUE(const_cast<CADFOverviewRow*>(odd)->OpenEditor(odd->GetObject(0)));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(ADFOverviewRows, AFailedReadLeavesTheRowWithoutATable) {
    // PostgreSQL refuses a plain DROP TABLE while other objects, such as views or foreign keys,
    // depend on the table; CASCADE drops those too.
    Execute("DROP TABLE " + Qualified("EDIADFRECMEM") +
            (TestDriver() == ScratchDatabase::Driver::PostgreSQL ? " CASCADE" : ""));
    LoadFormat("ORDERS", FALSE);
    // The format's own members are in a different table from the dropped one, yet none of them may
    // remain: a failure further down leaves no partial hierarchy.
    EXPECT_EQ(m_overview->GetMemberTable(), nullptr);
}

TEST_P(ADFOverviewRows, MemberTablesAreReadAsOftenForAHundredRecordsAsForTen) {
    // Each record has two fields of its own and one of three shared structures of two fields.
    const auto writeFormat = [this](const std::string& dictionary, int records) {
        // Each format gets a dictionary of its own, named like the format, so the two sizes do not
        // mix.
        Writer().WriteRecordsFormat(dictionary, dictionary, {records, 2});
        for (int s = 1; s <= 3; ++s) {
            const std::string structure = "S" + std::to_string(s);
            Writer().Structure(dictionary, structure);
            for (int f = 1; f <= 2; ++f) {
                Writer().Field(dictionary, structure + "F" + std::to_string(f));
                Writer().Member(kStructureMemberKind, dictionary, structure, f,
                                structure + "F" + std::to_string(f), "FIELD");
            }
        }
        for (int r = 1; r <= records; ++r) {
            char record[8];
            std::snprintf(record, sizeof record, "R%04d", r);
            // Sequence number 3 puts the structure after the record's two fields. The remainder
            // spreads the three structures: record 1 gets S2, record 2 gets S3, record 3 gets S1.
            Writer().Member(kRecordMemberKind, dictionary, record, 3, "S" + std::to_string(r % 3 + 1),
                            "STRUCT");
        }
    };
    // The member-table statements of a load, after checking that every record got its own members.
    const auto memberReads = [this](const std::string& dictionary, int records) {
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kFormatKind, {dictionary, dictionary}, row);
        EXPECT_NE(manager, nullptr) << m_messages->AllTexts();
        if (!manager)
            return -1;
        // Drops the statements recorded while opening the format, so that only those of the load
        // are counted.
        TakeStatements();
        CADFHeaderOvrRow overview;
        EXPECT_TRUE(overview.Load(row));
        int reads = 0;
        for (const std::string& sql : TakeStatements())
            if (sql.find("EDIADFRECMEM") != std::string::npos ||
                sql.find("EDIADFSTRUCTMEM") != std::string::npos)
                ++reads;
        const CADFOverviewTable* formatMembers = overview.GetMemberTable();
        EXPECT_EQ(formatMembers ? formatMembers->GetSize() : 0, records);
        for (int r = 0; formatMembers && r < formatMembers->GetSize(); ++r) {
            auto* record = static_cast<CADFOverviewRow*>(formatMembers->GetRowAt(r));
            const CADFOverviewTable* recordMembers = record->GetMemberTable();
            EXPECT_EQ(recordMembers ? recordMembers->GetSize() : 0, 3) << *record->GetCellText(1);
            // Without three members there is no row at index 2 to look at.
            if (!recordMembers || recordMembers->GetSize() != 3)
                continue;
            auto* structure = static_cast<CADFOverviewRow*>(recordMembers->GetRowAt(2));
            // Rows count from 0 and records from 1, hence r + 1: row 0 is record 1, with structure
            // S2, whose second field is S2F2.
            EXPECT_EQ(*structure->GetCellText(1), "S" + std::to_string((r + 1) % 3 + 1));
            const CADFOverviewTable* structureMembers = structure->GetMemberTable();
            EXPECT_EQ(structureMembers ? structureMembers->GetSize() : 0, 2);
            if (structureMembers && structureMembers->GetSize() == 2)
                EXPECT_EQ(*static_cast<CADFOverviewRow*>(structureMembers->GetRowAt(1))->GetCellText(1),
                          *structure->GetCellText(1) + "F2");
        }
        return reads;
    };
    writeFormat("TEN", 10);
    writeFormat("HUNDRED", 100);
    const int tenReads = memberReads("TEN", 10);
    // Rules out an equality that proves nothing, such as two loads with no matching statement or
    // two failed opens that both return -1.
    EXPECT_GT(tenReads, 0);
    EXPECT_EQ(memberReads("HUNDRED", 100), tenReads);
}

DATAFORMAT_DB_TEST_SUITE(ADFOverviewRows);

} // namespace
