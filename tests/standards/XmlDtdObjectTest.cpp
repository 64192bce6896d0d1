// An XML DTD imported from a file keeps each line as 255-character text rows under its dictionary and name;
// deleting a DTD or its XML dictionary leaves no text rows or DTDs behind, and renaming the dictionary
// re-keys its DTDs, their text and the map rows that name it, unless a DTD is held (11661).
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "standards/XMLDTDHeaderObject.h"
#include "standards/XMLDictionaryObject.h"
#include "standards/XmlDtdKinds.h"
#include "tests/standards/StandardsDbFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The object factory creates its objects without arguments, so the answers for the overridden
// dialogs travel through these globals. Each must be set before the import or rename that reads
// it.
std::string g_dtdName;
std::string g_newName;

// The import dialog's answer: the DTD's dictionary and name as a user enters them.
class AnsweredDtd : public CXMLDTDHeaderObject {
public:
    // Fills both key fields of the row as the dialog would and reports failure if either can't be
    // set. The dictionary is fixed, so whatever is imported through this class lands under XD;
    // rows under XN have to be inserted by SQL.
    BOOL OnImportExisting(const std::string&, void*, CEDIObRow* row) override {
        const std::string dictionary = "XD";
        return row->SetValue(dtdkind::kDtdDictField, tcText, &dictionary, FALSE, TRUE) &&
               row->SetValue(dtdkind::kDtdNameField, tcText, &g_dtdName, FALSE, TRUE);
    }
    // A DTD stored under the name is replaced.
    int AskReplaceExisting(void*, CEDIObRow*) override { return IDYES; }
};

// Answers the rename question with g_newName. IDABORT stands for a value the row didn't take, so
// that the rename isn't carried on with the old name.
class RenamedDictionary : public CXMLDictionaryObject {
public:
    int AskRenameName(CEDIObRow* row) override {
        return row->SetValue(dtdkind::kXmlDictNameField, tcText, &g_newName, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

// Only the name field is changed; the dictionary half of the key stays as loaded.
class RenamedDtd : public CXMLDTDHeaderObject {
public:
    int AskRenameName(CEDIObRow* row) override {
        return row->SetValue(dtdkind::kDtdNameField, tcText, &g_newName, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

class XmlDtdObject : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        // A skip or failure in the base SetUp returns from that function only, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFailure())
            return;
        // Two dictionaries let the tests put a DTD of the same name in each and check that only
        // the one under the right dictionary is touched.
        for (const char* dictionary : {"XD", "XN"})
            Execute("INSERT INTO " + Qualified("EDIXMLDICT") + " (DICT, DESCRIPT) VALUES ('" + dictionary +
                    "', '')");
        RegisterObjectClass(GetObjectClassName(dtdkind::kDtd),
                            [] { return static_cast<CEDIObject*>(new AnsweredDtd); });
    }
    // The class registration outlives a single test. Putting the real class back here also covers
    // the tests that register RenamedDtd and don't restore it themselves.
    void TearDown() override {
        RegisterObjectClass<CXMLDTDHeaderObject>();
        StandardsDbTest::TearDown();
    }

    // Writes the content to a temporary file and imports it the way a file chosen by a user would
    // be. The name is stored first because OnImportExisting reads it while ImportObjectFile runs.
    BOOL Import(const std::string& name, const std::string& content) {
        g_dtdName = name;
        const std::string path = testenv::MakeTempDir("dtd") + "/" + name + ".dtd";
        // Binary mode keeps "\n" a single byte on each platform, which the expected row lengths
        // count on. The stream is a temporary, so it is flushed and closed at the end of this
        // statement, before the file is opened for reading.
        std::ofstream(path, std::ios::binary) << content;
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        CEIFile file;
        if (!manager.Init(m_system.get(), dtdkind::kDtd, nullptr) || !file.OpenPath(path, FALSE))
            return FALSE;
        const BOOL imported = manager.ImportObjectFile(&file, path);
        file.Close();
        return imported;
    }

    TextRows TextOf(const std::string& dictionary, const std::string& name) {
        return Rows("SEQNO, LENGTH(DATA), CONT", "EDIDTD",
                    " WHERE DICT = '" + dictionary + "' AND NAME = '" + name + "' ORDER BY SEQNO");
    }
    // Joins the text rows of a DTD back into one string. It selects by name alone, so the name
    // must exist in one dictionary only, or the texts would be mixed.
    std::string Assembled(const std::string& name) {
        std::string text;
        // A row marked as continued, or one already ending in a newline, is appended as it is;
        // otherwise a newline is added. So rows "ab" with CONT 1 and "c" without it give "abc\n".
        // The order by SEQNO is what keeps the pieces in place.
        for (const auto& row : Rows("DATA, CONT", "EDIDTD", " WHERE NAME = '" + name + "' ORDER BY SEQNO"))
            text += row[0] + (row[1] == "1" || (!row[0].empty() && row[0].back() == '\n') ? "" : "\n");
        return text;
    }

    // Loads the object by its keys, given in key order (dictionary, then name for a DTD), and
    // deletes it. The steps build on each other, and the chain stops at the first that fails,
    // giving FALSE.
    BOOL Delete(int kind, const std::vector<std::string>& keys) {
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        // Holds pointers to the caller's strings, not copies, so keys must stay unchanged until
        // the chain below is done.
        std::vector<const void*> values;
        for (const std::string& key : keys)
            values.push_back(&key);
        return manager.Init(m_system.get(), kind, nullptr) &&
               manager.InitSelectionKeys(nullptr, nullptr, FALSE) && manager.AddSelection(values) &&
               manager.LoadFirst(FALSE) && manager.GetObject()->Delete(TRUE, nullptr);
    }
    BOOL Rename(const std::string& name, const std::string& newName) {
        RegisterObjectClass(GetObjectClassName(dtdkind::kXmlDictionary),
                            [] { return static_cast<CEDIObject*>(new RenamedDictionary); });
        g_newName = newName;
        auto manager = Selected(dtdkind::kXmlDictionary, name);
        // If the dictionary couldn't be selected, manager is null and the result is FALSE without
        // a rename being tried.
        const BOOL renamed = manager && manager->GetObject()->Rename();
        RegisterObjectClass<CXMLDictionaryObject>();
        return renamed;
    }
};

TEST_P(XmlDtdObject, EachLineIsStoredIn255CharacterRowsAndAssemblesUnbroken) {
    // The newline counts as part of its line. LONG has 599 + 1 = 600 characters, stored as 255 +
    // 255 + 90, with CONT set on each row but the last. EXACT has 254 + 1 = 255, which just fits
    // one row and needs no continuation; its second line has 18 characters and no newline.
    const struct {
        const char* name;
        std::string content;
        TextRows rows;
    } cases[] = {
        {"LONG", std::string(599, 'a') + "\n", {{"1", "255", "1"}, {"2", "255", "1"}, {"3", "90", ""}}},
        {"EXACT", std::string(254, 'b') + "\n<!ELEMENT a EMPTY>", {{"1", "255", ""}, {"2", "18", ""}}},
        {"EMPTY", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Import(c.name, c.content)) << m_messages->AllTexts();
        EXPECT_EQ(TextOf("XD", c.name), c.rows);
        // The header row is expected for the empty file too, although it has no text rows.
        EXPECT_EQ(Rows("NAME", "EDIDTDHDR", std::string(" WHERE NAME = '") + c.name + "'"),
                  (TextRows{{c.name}}));
    }
    // The first line has 9001 characters with its newline: 35 full rows make 8925 and a last one
    // holds the other 76. Hence 35 rows marked as continued, and a 36th that isn't.
    const std::string unbroken = std::string(9000, 'q') + "\n<!ELEMENT q EMPTY>\n";
    ASSERT_TRUE(Import("WIDE", unbroken));
    EXPECT_EQ(Assembled("WIDE"), unbroken);
    EXPECT_EQ(Rows("COUNT(*)", "EDIDTD", " WHERE NAME = 'WIDE' AND CONT = '1'"), (TextRows{{"35"}}));
}

// The first text takes three rows and the second only one, so rows 2 and 3 would show up here if
// the replacement merely overwrote by sequence number.
TEST_P(XmlDtdObject, ADtdImportedAgainKeepsOnlyTheNewText) {
    ASSERT_TRUE(Import("ORDER", "<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n<!ELEMENT c EMPTY>\n"));
    ASSERT_TRUE(Import("ORDER", "<!ELEMENT order EMPTY>\n")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("SEQNO, DATA", "EDIDTD"), (TextRows{{"1", "<!ELEMENT order EMPTY>\n"}}));
    EXPECT_EQ(Rows("COUNT(*)", "EDIDTDHDR"), (TextRows{{"1"}}));
}

TEST_P(XmlDtdObject, DeletingADtdOrItsDictionaryLeavesNoTextRowsOrDtds) {
    ASSERT_TRUE(Import("ONE", "<!ELEMENT one EMPTY>\n"));
    ASSERT_TRUE(Import("TWO", "<!ELEMENT two EMPTY>\n"));
    // The same name under XN, written directly because Import can only reach XD. Deleting XD's ONE
    // must leave it alone, which fails if the text is deleted by name without the dictionary.
    Execute("INSERT INTO " + Qualified("EDIDTDHDR") + " (DICT, NAME) VALUES ('XN', 'ONE')");
    Execute("INSERT INTO " + Qualified("EDIDTD") + " (NAME, DICT, SEQNO, DATA) VALUES ('ONE', 'XN', 1, 'x')");
    // Discards what the imports reported, so the empty list expected at the end speaks for the
    // deletions only.
    TakeMessages();
    ASSERT_TRUE(Delete(dtdkind::kDtd, {"XD", "ONE"})) << m_messages->AllTexts();
    EXPECT_EQ(Rows("DICT, NAME", "EDIDTD", " GROUP BY DICT, NAME ORDER BY DICT, NAME"),
              (TextRows{{"XD", "TWO"}, {"XN", "ONE"}}));
    // TWO is still under XD at this point, so this deletion has to take a DTD and its text along
    // with the dictionary.
    ASSERT_TRUE(Delete(dtdkind::kXmlDictionary, {"XD"})) << m_messages->AllTexts();
    EXPECT_EQ(Rows("DICT, NAME", "EDIDTDHDR"), (TextRows{{"XN", "ONE"}}));
    EXPECT_EQ(Rows("DICT, NAME", "EDIDTD"), (TextRows{{"XN", "ONE"}}));
    EXPECT_EQ(Rows("DICT", "EDIXMLDICT"), (TextRows{{"XN"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(XmlDtdObject, ARenamedDtdTakesItsTextAlong) {
    ASSERT_TRUE(Import("ORDER", "<!ELEMENT order EMPTY>\n"));
    ASSERT_TRUE(Import("OTHER", "<!ELEMENT other EMPTY>\n"));
    // Registered only after the imports: RenamedDtd answers the rename question but not the import
    // one, which AnsweredDtd handles.
    RegisterObjectClass(GetObjectClassName(dtdkind::kDtd),
                        [] { return static_cast<CEDIObject*>(new RenamedDtd); });
    g_newName = "ORDER2";
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    const std::string dictionary = "XD", name = "ORDER";
    // Keys are passed as dictionary, then name, the order of the DTD's key. The object is created
    // on the way, so the class and g_newName must be set by now.
    ASSERT_TRUE(manager.Init(m_system.get(), dtdkind::kDtd, nullptr) &&
                manager.InitSelectionKeys(nullptr, nullptr, FALSE) &&
                manager.AddSelection({&dictionary, &name}) && manager.LoadFirst(FALSE));
    EXPECT_TRUE(manager.GetObject()->Rename()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("NAME, DATA", "EDIDTD", " ORDER BY NAME"),
              (TextRows{{"ORDER2", "<!ELEMENT order EMPTY>\n"}, {"OTHER", "<!ELEMENT other EMPTY>\n"}}));
    EXPECT_EQ(Rows("NAME", "EDIDTDHDR", " ORDER BY NAME"), (TextRows{{"ORDER2"}, {"OTHER"}}));
}

// Maps name a DTD by its dictionary and name: a rename reaches the rule usages, syntax rows and references of
// the DTD and no others (another DTD, the same name in another dictionary).
TEST_P(XmlDtdObject, ARenamedDtdIsRenamedInTheMapsThatNameIt) {
    ASSERT_TRUE(Import("ORDER", "<!ELEMENT order EMPTY>\n"));
    // Each table gets one row that matches both parts of the key, one with another name and one
    // with another dictionary. An update that tests only half of the key changes a second row.
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPREF"})
        Execute("INSERT INTO " + Qualified(table) +
                " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 1, 'XD', 'ORDER'), "
                "('MAP1', 2, 'XD', 'OTHER'), ('MAP1', 3, 'XN', 'ORDER')");
    Execute("INSERT INTO " + Qualified("EDIRULE") +
            " (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES ('XD', 'ORDER', 'MAP1', 'A', '', "
            "''), ('XD', 'OTHER', 'MAP2', 'A', '', ''), ('XN', 'ORDER', 'MAP3', 'A', '', '')");
    TakeMessages();
    RegisterObjectClass(GetObjectClassName(dtdkind::kDtd),
                        [] { return static_cast<CEDIObject*>(new RenamedDtd); });
    g_newName = "ORDER2";
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    const std::string dictionary = "XD", name = "ORDER";
    ASSERT_TRUE(manager.Init(m_system.get(), dtdkind::kDtd, nullptr) &&
                manager.InitSelectionKeys(nullptr, nullptr, FALSE) &&
                manager.AddSelection({&dictionary, &name}) && manager.LoadFirst(FALSE));
    ASSERT_TRUE(manager.GetObject()->Rename()) << m_messages->AllTexts();
    // Only the row with UNIQUEID 1 changes. Both tables were filled alike, so one expectation
    // serves them both.
    const TextRows renamed{{"1", "XD", "ORDER2"}, {"2", "XD", "OTHER"}, {"3", "XN", "ORDER"}};
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPREF"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Rows("UNIQUEID, DICTIONARYNAME, DOCNAME", table, " ORDER BY UNIQUEID"), renamed);
    }
    EXPECT_EQ(Rows("MAPID, DICTID, DOCID", "EDIRULE", " ORDER BY MAPID"),
              (TextRows{{"MAP1", "XD", "ORDER2"}, {"MAP2", "XD", "OTHER"}, {"MAP3", "XN", "ORDER"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(XmlDtdObject, RenamingTheDictionaryReachesItsDtdsTheirTextAndTheMapRows) {
    ASSERT_TRUE(Import("ORDER", "<!ELEMENT order EMPTY>\n"));
    Execute("INSERT INTO " + Qualified("EDIMAPSYNTAX") +
            " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 1, 'XD', 'ORDER')");
    Execute("INSERT INTO " + Qualified("EDIMAPREF") +
            " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 7, 'XD', 'ORDER')");
    Execute("INSERT INTO " + Qualified("EDIRULE") +
            " (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES ('XD', 'ORDER', 'MAP1', 'A', '', "
            "'')");
    TakeMessages();
    // A non-empty LOGLOCK on the DTD counts as held. It is set by SQL, as if another user had the
    // DTD open.
    Execute("UPDATE " + Qualified("EDIDTDHDR") + " SET LOGLOCK = 'someone'");
    EXPECT_FALSE(Rename("XD", "XR"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{11661});
    // The refusal must come before anything is written: the dictionary and the DTD's text still
    // carry the old name.
    EXPECT_EQ(Rows("DICT", "EDIXMLDICT", " ORDER BY DICT"), (TextRows{{"XD"}, {"XN"}}));
    EXPECT_EQ(Rows("DICT", "EDIDTD"), (TextRows{{"XD"}}));
    // With the hold released, the same rename goes through, so the hold was the only reason for
    // the refusal.
    Execute("UPDATE " + Qualified("EDIDTDHDR") + " SET LOGLOCK = ''");
    ASSERT_TRUE(Rename("XD", "XR")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("DICT", "EDIXMLDICT", " ORDER BY DICT"), (TextRows{{"XN"}, {"XR"}}));
    EXPECT_EQ(Rows("DICT, NAME", "EDIDTDHDR"), (TextRows{{"XR", "ORDER"}}));
    EXPECT_EQ(Rows("DICT, NAME", "EDIDTD"), (TextRows{{"XR", "ORDER"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPSYNTAX"), (TextRows{{"XR"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPREF"), (TextRows{{"XR"}}));
    EXPECT_EQ(Rows("DICTID", "EDIRULE"), (TextRows{{"XR"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

STANDARDS_DB_TEST_SUITE(XmlDtdObject);

} // namespace
