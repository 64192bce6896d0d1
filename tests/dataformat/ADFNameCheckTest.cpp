// The one name space of a dictionary and the unique format names: the checks a format (402) and a record
// (404) run on a new or changed name, what statements they send, and that a count that cannot run refuses
// the row instead of letting a duplicate through.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/DataFormatKinds.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace adf;

// The tests share one pattern: New fills an unsaved row in m_manager, ValidateAll or SaveObject
// runs the name checks on it, and TakeMessages or TakeStatements tells what came of it. Both logs
// are emptied by taking them, so a test takes them before the step it wants to look at alone.
class ADFNameCheck : public DataFormatDbTest {
protected:
    // The manager goes before the base class takes its part down; left to the destructor, it would
    // outlive that teardown.
    void TearDown() override {
        m_manager.reset();
        DataFormatDbTest::TearDown();
    }

    // A new format (or record) with the dictionary and name.
    CEDIObManager& New(int kind, const std::string& dictionary, const std::string& name) {
        CEDIObRow* row = nullptr;
        // Assigning the new manager destroys the one of the previous call, so a reference returned
        // by an earlier New must not be used after this.
        m_manager = NewObject(kind, row);
        EXPECT_NE(m_manager, nullptr) << m_messages->AllTexts();
        Set(row, kDictionaryField, dictionary);
        Set(row, kRecordIdInfoField, DataFormatFixture::kRawIds);
        // Any kind other than a format is treated as a record here; a further kind would need its
        // own name field.
        Set(row, kind == kFormatKind ? kFormatNameField : kRecordNameField, name);
        return *m_manager;
    }

    // Validated as a save validates it.
    BOOL ValidateNew(int kind, const std::string& dictionary, const std::string& name) {
        return New(kind, dictionary, name).GetObject()->ValidateAll();
    }

    std::unique_ptr<CEDIObManager> m_manager;
};

// A format's name must be free in its own dictionary and among the formats of every dictionary, a
// record's name only in its own dictionary. LINES, a loop of SAMPLE, is thus refused for a format
// in SAMPLE and accepted in OTHER, while ORDERS, a format of SAMPLE, is refused in OTHER too, with
// 16301.
TEST_P(ADFNameCheck, NamesAreCheckedAgainstTheDictionaryAndEveryFormat) {
    // This dictionary bears the name of a stored format, so the first case breaks both rules at
    // once; 16300 alone is expected, which pins that the dictionary's own name is compared first.
    Writer().Dictionary("ORDERS");
    Writer().Dictionary("OTHER");
    // The apostrophe would end a quoted SQL literal early, so this name is found only if it
    // reaches the database intact.
    Writer().Field(DataFormatFixture::kSampleDictionary, "O'K");
    struct Case {
        int kind;
        const char* dictionary;
        const char* name;
        // An empty list also means that the validation must succeed; text is then null and not
        // compared.
        std::vector<UINT> messages;
        const char* text;
    };
    const Case cases[] = {
        {kFormatKind,
         "ORDERS",
         "ORDERS",
         {16300},
         "16300 - The name \"ORDERS\" is already in use in the \"Data Format Dictionary\", \"ORDERS\"."},
        {kFormatKind,
         "OTHER",
         "ORDERS",
         {16301},
         "16301 - The name \"ORDERS\" is already in use in the \"Data Format\"."},
        {kFormatKind, "OTHER", "LINES", {}, nullptr},
        {kFormatKind,
         "SAMPLE",
         "LINES",
         {16300},
         "16300 - The name \"LINES\" is already in use in the \"Data Format Dictionary\", \"SAMPLE\"."},
        {kFormatKind,
         "SAMPLE",
         "O'K",
         {16300},
         "16300 - The name \"O'K\" is already in use in the \"Data Format Dictionary\", \"SAMPLE\"."},
        {kFormatKind, "OTHER", "O'K", {}, nullptr},
        {kRecordKind,
         "SAMPLE",
         "QTY",
         {16300},
         "16300 - The name \"QTY\" is already in use in the \"Data Format Dictionary\", \"SAMPLE\"."},
        {kRecordKind,
         "SAMPLE",
         "ORDERS",
         {16300},
         "16300 - The name \"ORDERS\" is already in use in the \"Data Format Dictionary\", \"SAMPLE\"."},
        {kRecordKind,
         "SAMPLE",
         "O'K",
         {16300},
         "16300 - The name \"O'K\" is already in use in the \"Data Format Dictionary\", \"SAMPLE\"."},
        {kRecordKind,
         "SAMPLE",
         "SAMPLE",
         {16300},
         "16300 - The name \"SAMPLE\" is already in use in the \"Data Format Dictionary\", \"SAMPLE\"."},
        {kRecordKind, "OTHER", "QTY", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dictionary) + " " + c.name);
        // Drops what an earlier case left, so that the comparison below sees this case's messages
        // only.
        TakeMessages();
        EXPECT_EQ(ValidateNew(c.kind, c.dictionary, c.name), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages);
        if (c.text) {
            EXPECT_TRUE(WasLastShown(c.text)) << m_messages->AllTexts();
        }
    }
}

TEST_P(ADFNameCheck, CountsRunOnlyForAChangedNameAndStopAtTheFirstUse) {
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kFormatKind, {"SAMPLE", "ORDERS"}, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject& format = *manager->GetObject();
    // A change to a field other than the name: validation passes without sending a single
    // statement.
    Set(row, 3, "Orders of the day");
    TakeStatements();
    EXPECT_TRUE(format.ValidateAll());
    EXPECT_EQ(TakeStatements(), std::vector<std::string>{});

    // Every value is bound; the tables carry the system's qualifier.
    const auto count = [&](const char* columns, const char* table, const char* where) {
        return std::string("SELECT ") + columns + " FROM " + Qualified(table) + " WHERE " + where;
    };
    // A name used nowhere lets the check run to its end, so all five statements appear, formats
    // first and by name alone, the other four by dictionary and name.
    Set(row, kFormatNameField, "FRESH");
    EXPECT_TRUE(format.ValidateAll()) << m_messages->AllTexts();
    const std::vector<std::string> expected{
        count("ADFNAME", "EDIADFHEADER", "ADFNAME=? ORDER BY DICTIONARYNAME ASC, ADFNAME ASC"),
        count("DICTIONARYNAME,LOOPNAME", "EDIADFLOOP",
              "DICTIONARYNAME=? AND LOOPNAME=? ORDER BY DICTIONARYNAME ASC, LOOPNAME ASC"),
        count("DICTIONARYNAME,RECORDNAME", "EDIADFRECORD",
              "DICTIONARYNAME=? AND RECORDNAME=? ORDER BY DICTIONARYNAME ASC, RECORDNAME ASC"),
        count("DICTIONARYNAME,STRUCTNAME", "EDIADFSTRUCT",
              "DICTIONARYNAME=? AND STRUCTNAME=? ORDER BY DICTIONARYNAME ASC, STRUCTNAME ASC"),
        count("DICTIONARYNAME,FIELDNAME", "EDIADFFIELD",
              "DICTIONARYNAME=? AND FIELDNAME=? ORDER BY DICTIONARYNAME ASC, FIELDNAME ASC")};
    EXPECT_EQ(TakeStatements(), expected);

    // LINES is no format but a loop of SAMPLE: the format count finds nothing, the loop count
    // finds it, and the record, structure and field counts are not sent. Hence the first two
    // expected statements only.
    Set(row, kFormatNameField, "LINES");
    EXPECT_FALSE(format.ValidateAll());
    EXPECT_EQ(TakeStatements(), std::vector<std::string>(expected.begin(), expected.begin() + 2));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16300});
}

TEST_P(ADFNameCheck, ACountThatCannotRunRefusesTheRow) {
    // FRESH is free among formats, loops and records, so the check does reach the structure count,
    // which now fails. PostgreSQL refuses to drop a table that other objects depend on unless
    // CASCADE is given.
    Execute("DROP TABLE " + Qualified("EDIADFSTRUCT") +
            (TestDriver() == ScratchDatabase::Driver::PostgreSQL ? " CASCADE" : ""));
    EXPECT_FALSE(New(kFormatKind, "SAMPLE", "FRESH").SaveObject(FALSE, FALSE));
    const std::vector<UINT> shown = TakeMessages();
    // One message only: the failed count ends the check, and its text must name the table.
    ASSERT_EQ(shown.size(), 1u) << m_messages->AllTexts();
    EXPECT_NE(m_messages->AllTexts().find(Qualified("EDIADFSTRUCT")), std::string::npos)
        << m_messages->AllTexts();
    EXPECT_EQ(Query("SELECT ADFNAME FROM " + Qualified("EDIADFHEADER") + " WHERE ADFNAME = 'FRESH'"),
              TextRows{});
}

TEST_P(ADFNameCheck, AFormatTakenInAnotherDictionaryIsNeverStored) {
    Writer().Dictionary("OTHER");
    EXPECT_FALSE(New(kFormatKind, "OTHER", "ORDERS").SaveObject(FALSE, FALSE));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16301});
    // The name still stands once, under its first dictionary; a second row would show here as
    // OTHER.
    EXPECT_EQ(Query("SELECT DICTIONARYNAME FROM " + Qualified("EDIADFHEADER") + " WHERE ADFNAME = 'ORDERS'"),
              (TextRows{{"SAMPLE"}}));
}

DATAFORMAT_DB_TEST_SUITE(ADFNameCheck);

} // namespace
