// The checks after a format's save: the special records and fields must be elements of the format (at any
// depth), and the records of a raw-data format should not share an identifier. Both only warn; the rows are
// written either way.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/DataFormatKinds.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace adf;

// A stored format is opened for edit, changed and saved, and the warnings raised by the save are
// compared with the expected ones. A warning must not stop the save, so SaveObject has to succeed
// in every case. The checks read the stored records as well as the edited row, which is why the
// tests prepare records by SQL before they open the format.
class ADFRawDataCheck : public DataFormatDbTest {};

TEST_P(ADFRawDataCheck, SpecialRecordsAndRecordIdsAreWarnedAboutAndTheSaveGoesOn) {
    struct Case {
        const char* title;
        std::vector<std::pair<int, std::string>> changes; // fields of the format
        std::vector<std::string> statements;              // run before the save
        std::vector<UINT> messages;
        std::string text;
    };
    const std::string records = Qualified("EDIADFRECORD");
    // The cases build on each other, for each save and statement stays in the database, so their
    // order matters. The third clears the beginning record and the fourth the routing code, or the
    // earlier warning would come again. In the fifth, ORDLINE and ORDTRL share 02, but the deleted
    // LINENOTE stands between them and ends the grouping before ORDTRL is reached. The last has
    // two shared identifiers, 01 and 02, and still expects no warning.
    const Case cases[] = {
        {"a record in a loop in a loop, a field in a structure in a structure",
         {{kBeginningRecordField, "ORDLINE"}, {kEndingRecordField, "ORDTRL"}, {kTradingPartnerField, "CITY"}},
         {},
         {},
         ""},
        {"a field named as the beginning record",
         {{kBeginningRecordField, "ORDNO"}},
         {},
         {16340},
         "16340 - WARNING: The \"Beginning Record\" Special Record/Field, \"ORDNO\" is not part of this data "
         "format."},
        {"a record named as the routing code field",
         {{kBeginningRecordField, ""}, {kRoutingCodeField, "ORDLINE"}},
         {},
         {16340},
         "16340 - WARNING: The \"Generic Routing Code Field\" Special Record/Field, \"ORDLINE\" is not part "
         "of this "
         "data format."},
        {"two records with one identifier",
         {{kRoutingCodeField, ""}},
         {"UPDATE " + records + " SET RECORDID = '01' WHERE RECORDNAME = 'LINENOTE'"},
         {16341},
         "16341 - WARNING: The following duplicate RecordID's are used in this data format:  Record "
         "ID\tRecord "
         "Names\n01:\tORDHDR, LINENOTE\n."},
        {"a member record that does not exist ends the grouping after what it found",
         {},
         {"UPDATE " + records + " SET RECORDID = '02' WHERE RECORDNAME = 'ORDTRL'",
          "DELETE FROM " + records + " WHERE RECORDNAME = 'LINENOTE'"},
         {},
         ""},
        {"C&D records are not grouped",
         {{kRecordIdInfoField, DataFormatFixture::kCandDIds}},
         {"INSERT INTO " + records +
          " (DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID, LOGLOCK) " +
          "VALUES ('SAMPLE', 'LINENOTE', 'RAWIDS', 'Record', '01', '')"},
         {},
         ""},
    };
    int edition = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Run before the format is opened, so that opening and saving both meet the changed
        // records.
        for (const std::string& sql : c.statements)
            Execute(sql);
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kFormatKind, {"SAMPLE", "ORDERS"}, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        // A new description for each case proves that this very save wrote the row, even where the
        // case changes no other field.
        const std::string description = "Edition " + std::to_string(++edition);
        Set(row, 3, description);
        for (const auto& [field, value] : c.changes)
            Set(row, field, value);
        // Empties the list, so that the comparison after the save sees only what the save raised.
        TakeMessages();
        EXPECT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
        EXPECT_EQ(TakeMessages(), c.messages);
        if (!c.text.empty()) {
            EXPECT_TRUE(WasLastShown(c.text)) << m_messages->AllTexts();
        }
        EXPECT_EQ(Query("SELECT DESCRIPT FROM " + Qualified("EDIADFHEADER") + " WHERE ADFNAME = 'ORDERS'"),
                  (TextRows{{description}}));
    }
}

// The third record of a raw-data format that shares the identifier of the first two, with one not found
// between them: what was grouped before it is reported.
TEST_P(ADFRawDataCheck, GroupingStopsAtARecordThatIsNotThere) {
    Writer().Member(kFormatMemberKind, "SAMPLE", "ORDERS", 3, "GHOST", "REC");
    // GHOST is a member without a stored record, and LATE comes after it in sequence; with the two
    // swapped, LATE would be grouped as well.
    Writer().Member(kFormatMemberKind, "SAMPLE", "ORDERS", 4, "LATE", "REC");
    Writer().Record("SAMPLE", "LATE", DataFormatFixture::kRawIds, "01");
    // ORDTRL now shares 01 with ORDHDR. Both come before GHOST, so this pair is found, while LATE,
    // which also has 01, is missing from the names in the warning.
    Execute("UPDATE " + Qualified("EDIADFRECORD") + " SET RECORDID = '01' WHERE RECORDNAME = 'ORDTRL'");
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kFormatKind, {"SAMPLE", "ORDERS"}, row);
    ASSERT_NE(manager, nullptr);
    Set(row, 3, "With a ghost");
    EXPECT_TRUE(manager->SaveObject(TRUE, FALSE));
    // The missing record ends the grouping without a message of its own.
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16341});
    EXPECT_TRUE(
        WasLastShown("16341 - WARNING: The following duplicate RecordID's are used in this data format:  "
                     "Record ID\tRecord Names\n01:\tORDHDR, ORDTRL\n."))
        << m_messages->AllTexts();
}

DATAFORMAT_DB_TEST_SUITE(ADFRawDataCheck);

} // namespace
