// Editors with typing limits or lists, opened in the program on stored rows that hold the edge values of
// their columns (a number longer than the typing limit, blanks, values outside a list, texts as long as the
// column allows): the page shows each value as it is stored, and after the user types into one other field
// and saves with Ctrl+S, every other column reads back unchanged. On SQLite (gui) and PostgreSQL (pg).
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "standards/StdDictTabPageGeneral.h"
#include "standards/StdElemTabPageGeneral.h"
#include "tests/core/SchemaProbe.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/shell/FreshPostgresSystem.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/support/StandardsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace stdapp;
using Dictionary = CStdDictTabPageGeneral;
using Element = CStdElemTabPageGeneral;

constexpr int kDictionaryKind = 300;
constexpr int kEnvelopeStandardKind = 305;
constexpr int kElementKind = 303;
constexpr int kDataFormatKind = 402;
constexpr int kFileTypeCombo = 1319;
constexpr int kCodePageCombo = 2325;
constexpr int kFormatDescriptionEdit = 1343;
const bool kPostgres = DriverUnderTest() == ScratchDatabase::Driver::PostgreSQL;

// One editor kind on one stored row.
struct StoredRow {
    const char* name;
    const char* area;
    int kind;
    std::vector<std::string> keys; // the row's leading columns in the list
    const char* table;
    const char* where;
    const char* edges;   // SET clause giving the row its edge values
    const char* columns; // every column but the typed one and the lock and update stamps
    std::vector<std::pair<int, const char*>> shown; // control of the General page, text it shows
    int typedInto;                                  // the one control the user types into
    const char* typedColumn;
};

const StoredRow kRows[] = {
    {"DictionaryWithBlankAgencyAndIndustry",
     "EDI Standards",
     kDictionaryKind,
     {"D1"},
     "EDISTDSTH",
     "STDID = 'D1'",
     "STDAC = '', STDIND = '', STDVER = '12345678', STDREL = '87654321'",
     "STDID, STDAC, STDVER, STDREL, STDIND, ENVNAME, DICTENVFLAG, PURPOSE, CMTTEXT",
     {{Dictionary::kAgencyCombo, ""},
      {Dictionary::kIndustryCombo, ""},
      {Dictionary::kVersionEdit, "12345678"}},
     Dictionary::kDescriptionEdit,
     "DESCRIPT"},
    // "U" begins the list's "UN", "rail" is "RAIL" but for its case.
    {"DictionaryWithAgencyAndIndustryOutsideTheLists",
     "EDI Standards",
     kDictionaryKind,
     {"D2"},
     "EDISTDSTH",
     "STDID = 'D2'",
     "STDAC = 'U', STDIND = 'rail', ENVNAME = 'F'",
     "STDID, STDAC, STDVER, STDREL, STDIND, ENVNAME, DICTENVFLAG, PURPOSE, CMTTEXT",
     {{Dictionary::kAgencyCombo, "U"},
      {Dictionary::kIndustryCombo, "rail"},
      {Dictionary::kEnvelopeCombo, "F"}},
     Dictionary::kDescriptionEdit,
     "DESCRIPT"},
    {"EnvelopeStandardWithAgencyOutsideTheListAndBlankIndustry",
     "EDI Standards",
     kEnvelopeStandardKind,
     {"X"},
     "EDISTDSTH",
     "STDID = 'X'",
     "STDAC = 'X1', STDIND = '', DICTENVFLAG = 'E'",
     "STDID, STDAC, STDVER, STDREL, STDIND, ENVNAME, DICTENVFLAG, PURPOSE, CMTTEXT",
     {{Dictionary::kAgencyCombo, "X1"}, {Dictionary::kIndustryCombo, ""}},
     Dictionary::kDescriptionEdit,
     "DESCRIPT"},
    // The length edits take three typed digits; a DTD's standard stores 32767.
    {"ElementWithLengthsLongerThanTheTypingLimit",
     "EDI Standards",
     kElementKind,
     {"D1", "E0001"},
     "EDISTDDEH",
     "STDID = 'D1' AND DEID = 'E0001'",
     "MINLEN = 32767, MAXLEN = 32767, DATATYPE = 'B4', CODELIST = 'Lx1'",
     "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, PURPOSE, CMTTEXT",
     {{Element::kMinLengthEdit, "32767"},
      {Element::kMaxLengthEdit, "32767"},
      {Element::kCodeListCombo, "Lx1"},
      {Element::kTypeCombo, "B4"}},
     Element::kDescriptionEdit,
     "DESCRIPT"},
    // A blank file type begins every entry of its drop-down list; "utf" begins the code page list's "UTF-8".
    {"DataFormatWithBlankFileTypeAndCodePageOutsideTheList",
     "Data Formats",
     kDataFormatKind,
     {DataFormatFixture::kSampleDictionary, DataFormatFixture::kSampleFormat},
     "EDIADFHEADER",
     "ADFNAME = 'ORDERS'",
     "FILETYPE = '', UNICODE = 'utf', DDNAME = 'APPFILE8', CMDELIM = 'N'",
     "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DDNAME, FILETYPE, TRADPARTIDFLD, BEGRECID, ENDRECID, GENRTCDE, "
     "CMTTEXT, INTSNDQ, INTSNDID, INTRCVQ, INTRCVID, APPLTPID, EDITPID, CMDELIM, RECDELIM, UNICODE, "
     "TXTDELIM, "
     "TXTQUAL",
     {{kFileTypeCombo, ""}, {kCodePageCombo, "utf"}},
     kFormatDescriptionEdit,
     "DESCRIPT"},
};

// Named in a failure by its name alone.
void PrintTo(const StoredRow& row, std::ostream* out) {
    *out << row.name;
}

class StoredValuesAppTest : public ::testing::TestWithParam<StoredRow> {
protected:
    void SetUp() override {
        try {
            MakeSystem();
        } catch (const CException& exception) {
            FAIL() << "the system could not be made: " << exception.GetErrorMessage();
        }
    }

    std::string Table(const std::string& table) const {
        return m_server ? m_server->Qualifier() + "." + table : table;
    }

    TextRows Read(const std::string& columns, const std::string& table, const std::string& where) const {
        return StoredRows("SELECT " + columns + " FROM " + Table(table) + " WHERE " + where);
    }

    void Execute(const std::string& sql) const {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL(sql);
        db.Close();
    }

    // Runs the application object that exists on the test's system.
    int Run() { return RunProgram(m_words); }

private:
    void MakeSystem() {
        std::unique_ptr<CDatabase> db;
        std::string qualifier;
        if (kPostgres) {
            std::string whyNot;
            m_server = FreshPostgresSystem::Create(kSystem, whyNot);
            if (!m_server) {
                if (MissingServerFails())
                    FAIL() << whyNot;
                GTEST_SKIP() << whyNot;
            }
            db = std::make_unique<CDatabase>();
            db->OpenEx(std::string("DSN=") + kSystem);
            qualifier = m_server->Qualifier();
            m_words = m_server->ProgramWords();
        } else {
            db = FreshSqliteSystem(kSystem);
        }
        StandardsFixture standards(*db, qualifier);
        for (const char* dictionary : {"D1", "D2", "X"})
            standards.WriteDictionary(dictionary, StandardsFixture::kSmall);
        DataFormatFixture(*db, qualifier).WriteSample();
        // The envelope standard's attribute row, as its import makes it.
        db->ExecuteSQL("INSERT INTO " + Table("EDISTDENV") + " (STDID) VALUES ('X')");
        db->Close();
    }

    std::unique_ptr<FreshPostgresSystem> m_server;
    std::vector<std::string> m_words;
};

TEST_P(StoredValuesAppTest, TheEditorShowsTheStoredValuesAndSavesBackAllItWasNotToldToChange) {
    const StoredRow& stored = GetParam();
    Execute(std::string("UPDATE ") + Table(stored.table) + " SET " + stored.edges + " WHERE " + stored.where);
    const TextRows before = Read(stored.columns, stored.table, stored.where);
    ASSERT_EQ(before.size(), 1u);
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        int tab = 0;
        CEDIListTabView* list = dfapp::OpenListOnTab(app, stored.area, stored.kind, tab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, tab, CEDIObManager::actionOpen, stored.keys);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CWnd* page = editor->GetPage(0);
        ASSERT_NE(page, nullptr);
        for (const auto& [control, text] : stored.shown)
            EXPECT_EQ(page->GetDlgItemText(control), text) << control;
        EXPECT_FALSE(editor->GetDocument()->IsModified()) << "showing the row changed it";
        ClickSplashAway();
        CWnd* typed = page->GetDlgItem(stored.typedInto);
        ASSERT_NE(typed, nullptr);
        typed->SetFocus();
        ui::PressMovingKey(*typed, VK_END);
        ui::TypeText(*typed, " (checked)");
        ui::PressKey(*typed, 'S', false, true);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        CloseEditor(*editor);
    };
    EXPECT_EQ(Run(), 0);
    const TextRows typedColumn = Read(stored.typedColumn, stored.table, stored.where);
    ASSERT_EQ(typedColumn.size(), 1u);
    EXPECT_TRUE(typedColumn[0][0].ends_with(" (checked)"))
        << typedColumn[0][0] << ": the save did not happen";
    EXPECT_EQ(Read(stored.columns, stored.table, stored.where), before);
}

INSTANTIATE_TEST_SUITE_P(EditorKinds, StoredValuesAppTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<StoredRow>& info) { return info.param.name; });

// A new dictionary whose agency and industry nobody chose stores them blank.
TEST_F(StoredValuesAppTest, ANewDictionaryStoresNoAgencyOrIndustryNobodyChose) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = 0;
        CEDIListTabView* list = dfapp::OpenListOnTab(app, "EDI Standards", kDictionaryKind, tab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = RunListAction(app, *list, tab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CWnd* page = editor->GetPage(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDlgItemText(Dictionary::kAgencyCombo), "");
        EXPECT_EQ(page->GetDlgItemText(Dictionary::kIndustryCombo), "");
        EXPECT_EQ(page->GetDlgItemText(Dictionary::kEnvelopeCombo), "");
        ClickSplashAway();
        // The envelope type is required and has no default: the user picks one.
        Choose(*page, Dictionary::kEnvelopeCombo, "X");
        CWnd* name = page->GetDlgItem(Dictionary::kNameEdit);
        name->SetFocus();
        ui::TypeText(*name, "d3");
        ui::PressKey(*name, 'S', false, true);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        CloseEditor(*editor);
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Read("STDAC, STDIND", "EDISTDSTH", "STDID = 'D3'"), (TextRows{{"", ""}}));
}

} // namespace
