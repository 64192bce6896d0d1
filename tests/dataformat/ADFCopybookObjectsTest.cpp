// The rows a parsed copybook becomes when its dictionary is saved: records, fields, members and code lists
// with their exact values, the C&D identifier area, code-list names and lengths (and the lists that would
// not fit their tables), a typed format that is not stored yet, and the old rows cleared inside the save so
// that a failed save keeps them.
#include "dataformat/ADFCopybookObjects.h"
#include "copybook/CopybookParser.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/DataFormatKinds.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
// Saves parsed copybooks into a dictionary and compares the stored rows with exact expected
// values. Import parses a copybook and hands its items to the builder; Save has the builder create
// the objects from m_options and then has the manager store the dictionary; the tests read the
// tables back with SQL. Manager and builder stay open across the imports of one test, so a later
// Save meets the rows of an earlier one. Tests therefore set m_options before Save, and the answer
// IDYES where stored names will be replaced.
constexpr const char* kDict = DataFormatFixture::kSampleDictionary;

constexpr const char* kNotAdjusted = "WARNING: Some C&D records could not be adjusted properly for record "
                                     "identifier and structure name. You may have to adjust them manually.";

// The clauses are picked for their derived values: S9(7)V99 COMP-3 packs nine digits and a sign
// into ten half bytes, so 5 bytes, and the unnamed FILLER of 4 bytes has to be given a name.
constexpr const char* kCustRec = "       01 CUST-REC.\n"
                                 "          05 CUST-ID PIC X(6).\n"
                                 "          05 CUST-BAL PIC S9(7)V99 COMP-3.\n"
                                 "          05 FILLER PIC X(4).\n"
                                 "          05 CUST-STAT PIC X.\n"
                                 "             88 ACTIVE VALUE 'A'.\n";

class ADFCopybookObjects : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        m_folder = fs::temp_directory_path() / ("vl-copybook-objects-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        // The builder works on the manager's dictionary object and on items of the parser, so it
        // is closed before either goes. Left to the destructors it would outlive both, being
        // declared first. The base class comes last, when nothing here uses the database any more.
        m_builder.Close();
        m_manager.reset();
        m_parser.reset();
        fs::remove_all(m_folder);
        DataFormatDbTest::TearDown();
    }

    // Parses the copybook and opens the sample dictionary for editing with its items imported.
    void Import(const std::string& copybook) {
        // Every import writes over the same file. The unnamed stream is destroyed at the end of
        // its statement, which flushes and closes the file before Parse reads it.
        const fs::path path = m_folder / "book.cbl";
        std::ofstream(path) << copybook;
        // The items belong to the parser, so replacing it ends those handed over by an earlier
        // Import. SetItems below must run before the builder is used again.
        m_parser = std::make_unique<CCopybookParser>();
        ASSERT_EQ(m_parser->Parse(path.c_str()), kStatusOk);
        // The dictionary is opened by the first Import of a test; later ones change just the
        // items, so the builder keeps its dictionary and row.
        if (!m_manager) {
            CEDIObRow* row = nullptr;
            m_manager = OpenForEdit(adf::kDictionaryKind, {kDict}, row);
            ASSERT_NE(m_manager, nullptr) << m_messages->AllTexts();
            auto* dictionary = dynamic_cast<CADFDictionaryObject*>(m_manager->GetObject());
            ASSERT_NE(dictionary, nullptr);
            // Under this policy a save that meets stored names asks whether to replace them, which
            // is why the tests that save twice set an answer first.
            dictionary->SetExistingPolicy(CEDIObject::policyAskOnce);
            ASSERT_TRUE(m_builder.Open(*dictionary, row));
        }
        std::vector<const CCopybookItem*> items;
        for (const auto& item : *m_parser->GetItems())
            items.push_back(item.get());
        m_builder.SetItems(items);
    }

    // Creates the rows and saves the dictionary, as the page's save does.
    BOOL Save() { return m_builder.CreateCopybookObjects(m_options) && m_manager->SaveObject(FALSE, FALSE); }

    // Values come back as text, numbers included, so the expected rows are written as strings. The
    // last argument is appended as it stands and must begin with a blank.
    TextRows Rows(const std::string& columns, const std::string& table, const std::string& rest = "") {
        return Query("SELECT " + columns + " FROM " + Qualified(table) + rest);
    }
    // The texts shown since the last call, the question whether to replace a stored row aside.
    std::vector<std::string> TakeWarnings() {
        // BoxTexts gives the whole history, and m_seenBoxes is how much of it earlier calls have
        // consumed. With 3 seen and 5 in the history, texts 3 and 4 (from 0) are looked at. The
        // mark then moves to 5, so a replace question that was filtered out is not met again.
        const std::vector<std::string> all = m_messages->BoxTexts();
        std::vector<std::string> recent;
        for (std::size_t i = m_seenBoxes; i < all.size(); ++i)
            if (all[i].find("already exists") == std::string::npos)
                recent.push_back(all[i]);
        m_seenBoxes = all.size();
        return recent;
    }
    // The dictionary is not part of the condition, so a test needs a record name that no other
    // dictionary in the database uses.
    TextRows RecordMembers(const std::string& record) {
        return Rows("SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE", "EDIADFRECMEM",
                    " WHERE RECORDNAME = '" + record + "' ORDER BY SEQNUM");
    }
    // The result is empty when no list has that name. In the expected rows the third value is the
    // key length, and the fourth and fifth are the lengths of the two fields as three digits.
    TextRows CodeList(const std::string& name) {
        return Rows("NUMFLDS, RECLN, KEYLN, FLD1LEN, FLD2LEN, FLD1TYP, FLD2TYP, TBLTYPE", "EDIPSTD",
                    " WHERE TBLID = '" + name + "'");
    }

    // The values are positional: dictionary, format, record identifier info, whether level 88s
    // become code lists, then the prefix and the starting number of the list names. The number is
    // text, and "CUSTO" with "1" gives the list CUSTO1.
    CADFCopybookObjects::Options m_options{kDict, "CUSTFMT", DataFormatFixture::kRawIds, true, "CUSTO", "1"};
    CADFCopybookObjects m_builder;
    std::unique_ptr<CEDIObManager> m_manager;
    std::unique_ptr<CCopybookParser> m_parser;
    fs::path m_folder;
    std::size_t m_seenBoxes = 0;
};

TEST_P(ADFCopybookObjects, TheCustomerRecordBecomesItsRowsAFormatAndACodeList) {
    Import(kCustRec);
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("RECORDNAME, RECIDINFONAME, RECORDID", "EDIADFRECORD", " WHERE RECORDNAME = 'CUST-REC'"),
              (TextRows{{"CUST-REC", DataFormatFixture::kRawIds, "A"}}));
    // COALESCE turns a null list name into an empty string, so a field without a list compares
    // equal however that is stored. P2 carries the two decimals of V99, and the length 5 is the
    // packed size in bytes, not the nine digits.
    EXPECT_EQ(Rows("FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, RECEIVEMAP, COALESCE(VALTBLNAME, '')",
                   "EDIADFFIELD",
                   " WHERE FIELDNAME LIKE 'CUST-%' OR FIELDNAME LIKE 'FILLER%' ORDER BY FIELDNAME"),
              (TextRows{{"CUST-BAL", "P2", "5", "0", "0", ""},
                        {"CUST-ID", "CH", "6", "0", "0", ""},
                        {"CUST-STAT", "CH", "1", "0", "0", "CUSTO1"},
                        {"FILLER-SIZE-4", "CH", "4", "0", "0", ""}}));
    // Members follow the copybook's order, not the alphabet. The level 88 ACTIVE has no row here;
    // it shows up as an entry of CUSTO1.
    EXPECT_EQ(RecordMembers("CUST-REC"), (TextRows{{"1", "CUST-ID", "FIELD", "1"},
                                                   {"2", "CUST-BAL", "FIELD", "1"},
                                                   {"3", "FILLER-SIZE-4", "FIELD", "1"},
                                                   {"4", "CUST-STAT", "FIELD", "1"}}));
    // The typed format did not exist: its row comes with its members.
    EXPECT_EQ(Rows("DICTIONARYNAME, ADFNAME, RECIDINFONAME", "EDIADFHEADER", " WHERE ADFNAME = 'CUSTFMT'"),
              (TextRows{{kDict, "CUSTFMT", DataFormatFixture::kRawIds}}));
    // The member rules require an area: the kind's default stands.
    EXPECT_EQ(Rows("ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP, AREA", "EDIADFHDRMEM",
                   " WHERE ADFNAME = 'CUSTFMT'"),
              (TextRows{{"CUSTFMT", "1", "CUST-REC", "REC", "1", "0", "Detail"}}));
    // The two field lengths add up to the entry's 68: the key takes 1, the longest of PIC X and
    // 'A', and leaves 67 for the second field.
    EXPECT_EQ(CodeList("CUSTO1"), (TextRows{{"1", "68", "1", "001", "067", "CH", "CH", "V"}}));
    // ENTRY holds the value of the level 88 and FIELD its name.
    EXPECT_EQ(Rows("TBLID, ENTRY, FIELD", "EDIPSTV", " WHERE TBLID = 'CUSTO1'"),
              (TextRows{{"CUSTO1", "A", "ACTIVE"}}));
}

// There is no second Import: the builder still has its items and creates the same objects again.
// Were the old rows not cleared, the 4 members would be added to or collide with the new ones.
TEST_P(ADFCopybookObjects, ASecondSaveReplacesTheRowsOfTheFirst) {
    Import(kCustRec);
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    m_messages->Answer(IDYES);
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(RecordMembers("CUST-REC").size(), 4u);
    EXPECT_EQ(Rows("COUNT(*)", "EDIADFHDRMEM", " WHERE ADFNAME = 'CUSTFMT'"), (TextRows{{"1"}}));
    EXPECT_EQ(Rows("COUNT(*)", "EDIPSTV", " WHERE TBLID = 'CUSTO1'"), (TextRows{{"1"}}));
}

// Many records, structures and code lists: the second save clears the rows of all of them with one
// statement per table and leaves the rows of other names alone.
TEST_P(ADFCopybookObjects, ASecondSaveOfManyRecordsClearsTheirRowsWithOneStatementPerTable) {
    // The record KEEP and the list OTHER are bystanders: they are stored beforehand and are not in
    // the copybook, so a delete with too wide a condition would remove them.
    Writer().Record(kDict, "KEEP", DataFormatFixture::kRawIds, "");
    Writer().Member(5203, kDict, "KEEP", 1, "KF", "FIELD");
    Execute("INSERT INTO " + Qualified("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('OTHER', 'X', 'KEEP')");
    std::string copybook;
    // Each pass adds a record, a structure, a field and a level 88, such as R7, R7-G, R7-F and
    // R7-Y, so that all five tables below receive rows.
    for (int r = 1; r <= 30; ++r) {
        const std::string record = "R" + std::to_string(r);
        copybook += "       01 " + record + ".\n          05 " + record + "-G.\n             10 " + record +
                    "-F PIC X.\n                88 " + record + "-Y VALUE 'Y'.\n";
    }
    Import(copybook);
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // The stored columns but the stamps of the save.
    const std::pair<const char*, const char*> tables[] = {
        {"EDIADFHDRMEM", "*"},
        {"EDIADFRECMEM", "*"},
        {"EDIADFSTRUCTMEM", "*"},
        {"EDIPSTD", "TBLID, TBLDSC, KEYLN, RECLN, NUMFLDS, TBLTYPE, FLD1LEN, FLD1TYP, FLD2LEN, FLD2TYP"},
        {"EDIPSTV", "*"}};
    // The rows of the first save are the yardstick for the second. Sorting by the first three
    // columns keeps the comparison from resting on the order in which the database returns rows.
    std::vector<TextRows> first;
    for (const auto& [table, columns] : tables)
        first.push_back(Rows(columns, table, " ORDER BY 1, 2, 3"));
    m_messages->Answer(IDYES);
    // Drops the statements collected so far, those of the first save and of the queries above, so
    // that the count below sees the second save alone.
    TakeStatements();
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    std::vector<std::string> deletes;
    for (const std::string& sql : TakeStatements())
        if (sql.rfind("DELETE", 0) == 0)
            deletes.push_back(sql);
    // Five tables, five deletes. A delete per name would come to 121: one for the format, and
    // thirty each for the record members, the structure members, the list headers and the list
    // entries.
    EXPECT_EQ(deletes.size(), std::size(tables));
    for (std::size_t t = 0; t < std::size(tables); ++t)
        EXPECT_EQ(Rows(tables[t].second, tables[t].first, " ORDER BY 1, 2, 3"), first[t]) << tables[t].first;
    EXPECT_EQ(RecordMembers("KEEP"), (TextRows{{"1", "KF", "FIELD", "1"}}));
    EXPECT_EQ(Rows("FIELD", "EDIPSTV", " WHERE TBLID = 'OTHER'"), (TextRows{{"KEEP"}}));
}

// The first 17 bytes of a C&D record are its identifier area: members inside it are dropped, and a record
// whose members do not end exactly there is reported as not adjusted.
TEST_P(ADFCopybookObjects, CAndDRecordsLoseTheirIdentifierArea) {
    // In the first case K1 and K2 take bytes 1 to 17 exactly: both go, and D1 moves up to position
    // 1 without a message. In the second, K1 ends at byte 10 and K3 covers 11 to 20, across the
    // boundary: K1 goes, K3 stays and the record is reported.
    const struct {
        const char* name;
        const char* copybook;
        TextRows members;
        std::vector<std::string> messages;
    } cases[] = {
        {"10 + 7 bytes",
         "       01 R1.\n          05 K1 PIC X(10).\n          05 K2 PIC X(7).\n"
         "          05 D1 PIC X(3).\n",
         {{"1", "D1", "FIELD", "1"}},
         {}},
        {"10 + 10 bytes",
         "       01 R1.\n          05 K1 PIC X(10).\n          05 K3 PIC X(10).\n"
         "          05 D1 PIC X(3).\n",
         {{"1", "K3", "FIELD", "1"}, {"2", "D1", "FIELD", "1"}},
         {kNotAdjusted}},
    };
    m_options.recordIdInfo = DataFormatFixture::kCandDIds;
    // An empty format name is accepted, unlike an empty record identifier info or dictionary,
    // which RequiredNamesStopTheSave shows to be refused.
    m_options.format.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Import(c.copybook);
        // Whatever was shown before this save is taken out of the way, so the comparison below
        // covers this case's texts alone.
        TakeWarnings();
        // Both cases store a record R1, so the second one replaces the first.
        m_messages->Answer(IDYES);
        ASSERT_TRUE(Save()) << m_messages->AllTexts();
        EXPECT_EQ(RecordMembers("R1"), c.members);
        EXPECT_EQ(TakeWarnings(), c.messages);
    }
}

TEST_P(ADFCopybookObjects, MembersSkipLevel88ValuesAndStructuresKeepTheirPositions) {
    Import("       01 R1.\n"
           "          05 G1.\n"
           "             10 A PIC X(2).\n"
           "             10 B PIC X(2).\n"
           "                88 B-ON VALUE 'Y'.\n"
           "             10 C PIC X(2) OCCURS 3.\n"
           "          88 R1-FLAG VALUE 'X'.\n"
           "          05 D PIC 9(4) COMP.\n");
    // With the conversion off, B-ON must leave no list name on B.
    m_options.convert88s = false;
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // R1-FLAG stands between G1 and D in the copybook yet uses up no number, so D is 2 and not 3.
    EXPECT_EQ(RecordMembers("R1"), (TextRows{{"1", "G1", "STRUCT", "1"}, {"2", "D", "FIELD", "1"}}));
    // B-ON is passed over in the same way, which puts C at 3. C itself is not the member: a field
    // with OCCURS 3 is reached through a structure that carries the 3 as its maximum use.
    EXPECT_EQ(Rows("SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE", "EDIADFSTRUCTMEM",
                   " WHERE STRUCTNAME = 'G1' ORDER BY SEQNUM"),
              (TextRows{{"1", "A", "FIELD", "1"},
                        {"2", "B", "FIELD", "1"},
                        {"3", "VL-MULTI-OCCUR-FLD-PARENT", "STRUCT", "3"}}));
    EXPECT_EQ(Rows("FIELDNAME, COALESCE(VALTBLNAME, '')", "EDIADFFIELD", " WHERE FIELDNAME = 'B'"),
              (TextRows{{"B", ""}}));
}

// A code list is named by the prefix and the field's number (three characters, hexadecimal from 1000);
// its key is as long as the field or its longest value; a list that would not fit its table is not made.
TEST_P(ADFCopybookObjects, CodeListNamesAndLengths) {
    const struct {
        const char* name;
        // From 1000 on, both cases here fit adding 1560 and writing the sum in hexadecimal: 1000
        // gives 2560, a00, and 2536 gives 4096, 1000. The latter needs four characters, and with
        // the five of CUSTO the name has nine, one too many.
        std::string startingNumber;
        const char* field;
        // Empty where no list is made; the field is then expected to carry no list name, and the
        // list's own rows are not looked up.
        std::string listName;
        // The values are 'Y' and 'NO' in every case, so a PIC X field gets a key of 2, from 'NO',
        // leaving 66 of 68. PIC X(4) is longer than both and gets 4 and 64. PIC X(69) would need
        // more than the whole entry.
        TextRows list;
        std::vector<std::string> messages;
    } cases[] = {
        {"sequence 0", "1", "PIC X", "CUSTO1", {{"1", "68", "2", "002", "066", "CH", "CH", "V"}}, {}},
        {"sequence 999", "1000", "PIC X", "CUSTOa00", {{"1", "68", "2", "002", "066", "CH", "CH", "V"}}, {}},
        {"length 4 with Y and NO",
         "7",
         "PIC X(4)",
         "CUSTO7",
         {{"1", "68", "4", "004", "064", "CH", "CH", "V"}},
         {}},
        {"a numeric field", "8", "PIC 9(2)", "CUSTO8", {{"1", "68", "2", "002", "066", "R", "R", "V"}}, {}},
        {"a name past 8 characters",
         "2536",
         "PIC X",
         "",
         {},
         {"The field \"F5\" was given no code list: the code list name \"CUSTO1000\" is longer than 8 "
          "characters."}},
        {"a field past 68 bytes",
         "9",
         "PIC X(69)",
         "",
         {},
         {"The field \"F6\" was given no code list: its values take 69 characters, more than the 68 of a "
          "code-list entry."}},
    };
    int caseNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_options.startingNumber = c.startingNumber;
        // Cases are numbered in table order, F1 to F6, so that each one checks its own field. The
        // expected messages name F5 and F6, so a case added ahead of them changes those texts.
        const std::string field = "F" + std::to_string(++caseNumber);
        Import("       01 R1.\n          05 " + field + " " + c.field + ".\n             88 " + field +
               "-YES VALUE 'Y'.\n             88 " + field + "-NO VALUE 'NO'.\n");
        TakeWarnings();
        // R1 is stored again by each case after the first, so replacing must be agreed to.
        m_messages->Answer(IDYES);
        ASSERT_TRUE(Save()) << m_messages->AllTexts();
        EXPECT_EQ(TakeWarnings(), c.messages);
        // A list that cannot be made does not stop the save: the field is stored all the same,
        // with an empty list name.
        EXPECT_EQ(Rows("COALESCE(VALTBLNAME, '')", "EDIADFFIELD", " WHERE FIELDNAME = '" + field + "'"),
                  (TextRows{{c.listName}}));
        if (!c.listName.empty()) {
            EXPECT_EQ(CodeList(c.listName), c.list);
            EXPECT_EQ(Rows("ENTRY, FIELD", "EDIPSTV", " WHERE TBLID = '" + c.listName + "' ORDER BY FIELD"),
                      (TextRows{{"NO", field + "-NO"}, {"Y", field + "-YES"}}));
        }
    }
}

// A level-88 value of spaces has no text an entry could hold: that value is left out with a warning naming
// the 88 and its list, and the rest of the copybook is saved.
TEST_P(ADFCopybookObjects, AFigurativeValueIsLeftOutOfItsCodeListWithAWarning) {
    m_options.startingNumber = "1";
    // F1 mixes a figurative value with a real one, while F2 has nothing but a figurative one. The
    // first keeps a list with the single entry 'Y'; the second ends up without a list.
    Import(
        "       01 R1.\n          05 F1 PIC X.\n             88 F1-BLANK VALUE SPACES.\n"
        "             88 F1-YES VALUE 'Y'.\n          05 F2 PIC X.\n             88 F2-NONE VALUE SPACE.\n");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{
                  "The value of \"F1-BLANK\" was left out of code list \"CUSTO1\": a figurative "
                  "value (SPACE, ZERO) cannot be a code-list entry.",
                  "The value of \"F2-NONE\" was left out of code list \"CUSTO2\": a figurative "
                  "value (SPACE, ZERO) cannot be a code-list entry."}));
    // F2's warning names CUSTO2, the list it would have had, but the stored field must not point
    // to a list that does not exist.
    EXPECT_EQ(Rows("FIELDNAME, COALESCE(VALTBLNAME, '')", "EDIADFFIELD",
                   " WHERE FIELDNAME IN ('F1', 'F2') ORDER BY FIELDNAME"),
              (TextRows{{"F1", "CUSTO1"}, {"F2", ""}}));
    // The pattern would also find entries of CUSTO2, so the single row proves that none were
    // written.
    EXPECT_EQ(Rows("TBLID, ENTRY, FIELD", "EDIPSTV", " WHERE TBLID LIKE 'CUSTO%' ORDER BY TBLID"),
              (TextRows{{"CUSTO1", "Y", "F1-YES"}}));
    EXPECT_EQ(RecordMembers("R1").size(), 2u);
}

TEST_P(ADFCopybookObjects, APrefixIsBoundAndClearsNoOtherList) {
    Execute("INSERT INTO " + Qualified("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('OTHER', 'X', 'KEEP')");
    // In SQL text these quotes would end a literal and turn the rest into a condition. As a bound
    // value they are ordinary characters: 'OR'1 followed by the number 1 gives the list name
    // 'OR'11.
    m_options.prefix = "'OR'1";
    m_options.startingNumber = "1";
    Import("       01 R1.\n          05 F1 PIC X.\n             88 F1-YES VALUE 'Y'.\n");
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // The whole table is read, so an entry lost from OTHER or one written under a wrong name would
    // show.
    EXPECT_EQ(Rows("TBLID, ENTRY", "EDIPSTV", " ORDER BY TBLID"),
              (TextRows{{"'OR'11", "Y"}, {"OTHER", "X"}}));
}

TEST_P(ADFCopybookObjects, RequiredNamesStopTheSave) {
    Import(kCustRec);
    // The builder is called directly here, without SaveObject, so the refusal is its own. The info
    // stays empty for the second call, when the dictionary is emptied as well, and both calls give
    // one message each.
    m_options.recordIdInfo.clear();
    EXPECT_FALSE(m_builder.CreateCopybookObjects(m_options));
    m_options.dictionary.clear();
    EXPECT_FALSE(m_builder.CreateCopybookObjects(m_options));
    EXPECT_EQ(TakeMessages(), (std::vector<UINT>{16011, 16011}));
    EXPECT_EQ(
        m_messages->TextOf(16011),
        "16011 - The \"RecordID Info Name\" field is required and must be at least 1 character(s) long.");
    // A name that no stored info has is refused as the page refuses it: no record would find its info.
    m_options = CADFCopybookObjects::Options{kDict, "CUSTFMT", "NOSUCH", true, "CUSTO", "1"};
    EXPECT_FALSE(Save());
    EXPECT_EQ(TakeMessages(), (std::vector<UINT>{16051}));
    EXPECT_EQ(m_messages->TextOf(16051),
              "16051 - The value specified for field \"RecordID Info Name\" does not exist.  The value is "
              "\"NOSUCH\".");
    // The refused save has stored no part of the copybook, not even the record.
    EXPECT_EQ(Rows("COUNT(*)", "EDIADFRECORD", " WHERE RECORDNAME = 'CUST-REC'"), (TextRows{{"0"}}));
}

// The old member rows and code lists are cleared inside the save: a save that fails keeps them.
TEST_P(ADFCopybookObjects, AFailedSaveKeepsTheOldMembersAndCodeLists) {
    Import(kCustRec);
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    // Makes the database itself refuse a field named BAD, so the failure comes while rows are
    // being written and not from a check beforehand. PostgreSQL gets a constraint; the other
    // driver gets a trigger that aborts the insert.
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL)
        Execute("ALTER TABLE " + Qualified("EDIADFFIELD") +
                " ADD CONSTRAINT NO_BAD CHECK (FIELDNAME <> 'BAD')");
    else
        Execute("CREATE TRIGGER " + Qualified("NO_BAD") +
                " BEFORE INSERT ON EDIADFFIELD WHEN NEW.FIELDNAME = 'BAD' BEGIN SELECT RAISE(ABORT, "
                "'refused'); END");
    // CUST-REC is in the copybook again, so its old rows are due to be cleared by this save; R2
    // brings the field that makes it fail.
    Import(std::string(kCustRec) + "       01 R2.\n          05 BAD PIC X.\n");
    m_messages->Answer(IDYES);
    EXPECT_FALSE(Save());
    // These counts hold only if the clearing is undone together with the failed save. Had it been
    // committed on its own, the rows of the first save would be gone.
    EXPECT_EQ(RecordMembers("CUST-REC").size(), 4u);
    EXPECT_EQ(Rows("COUNT(*)", "EDIADFHDRMEM", " WHERE ADFNAME = 'CUSTFMT'"), (TextRows{{"1"}}));
    EXPECT_EQ(CodeList("CUSTO1").size(), 1u);
    EXPECT_EQ(Rows("COUNT(*)", "EDIPSTV", " WHERE TBLID = 'CUSTO1'"), (TextRows{{"1"}}));
}

// The tests are TEST_P and run only through an instantiation of their suite, so the name here must
// match the class.
DATAFORMAT_DB_TEST_SUITE(ADFCopybookObjects);

} // namespace
