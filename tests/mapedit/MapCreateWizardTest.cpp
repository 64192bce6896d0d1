// Creating maps through the Create a Map wizard on a stored system (SQLite or PostgreSQL, with and without
// qualifier, offscreen): the pages each map type and syntax leads through and back, what Finish stores (and
// a refused or cancelled wizard does not), the lists of dictionaries and documents with their messages, the
// taken-name question, and the list of existing map names with its per-user record.
#include "mapedit/MapCreateWizard.h"
#include "editor/EDIEditTabPage.h"
#include "mapedit/MapCreateChoicePages.h"
#include "mapedit/MapCreatePageConfirm.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "mapedit/MapDlgDupName.h"
#include "mapedit/MapDlgListNames.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Static.h"
#include "platform/ui/SystemMetrics.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/platform/base/ArchiveBytes.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapFixture.h"
#include "tests/support/MemoryStateRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace profilepages;

// Walk hands this kind to the object manager, so that its OpenObject makes a map.
constexpr int kMapKind = 500;
constexpr int kMaxSteps = 16;

// Gives 0 when no page is active, so that a comparison with an expected page fails instead of a
// null page being used.
UINT ShownPage(CMapCreateWizard& wizard) {
    return wizard.GetActivePage() != nullptr ? wizard.GetActivePage()->GetTemplateId() : 0;
}

// Sends the click as a message rather than by mouse position, then lets the pending events run so
// that the page has reacted before the caller looks at it.
void ClickButton(CWnd& page, int id) {
    page.GetDlgItem(id)->SendMessage(BM_CLICK);
    ui::ProcessPendingEvents();
}

// The old text is cleared first because typing adds to what is there. The characters go in as
// typed input and not through SetWindowText: the tests type "map1" and expect the field to hold
// "MAP1".
void TypeName(CWnd& page, int id, const std::string& text) {
    CWnd& edit = *page.GetDlgItem(id);
    edit.SetFocus();
    edit.SetWindowText("");
    ui::TypeText(edit, text);
}

// Reads the column by the field of the page's kind, so one helper serves the dictionary pages and
// the document pages. A page that is no selection page makes the reference cast throw, which fails
// the test.
std::vector<std::string> FirstColumn(CWnd& page) {
    auto& select = dynamic_cast<CMapCreatePageSelect&>(page);
    std::vector<std::string> texts;
    for (int i = 0; i < select.GetList().GetItemCount(); ++i)
        texts.push_back(select.GetList().GetColumnText(i, UINT(select.GetKind().firstField)));
    return texts;
}

// Clicks the row of the selection page whose first column shows `text`, as the user does.
void ClickRow(CWnd& page, const std::string& text) {
    auto& select = dynamic_cast<CMapCreatePageSelect&>(page);
    CCtlMultiColList& list = select.GetList();
    const int item = list.FindItem(UINT(select.GetKind().firstField), text);
    // An ASSERT leaves only this helper. The calling step goes on, so a missing row is reported
    // here and usually shows again as a wrong page later.
    ASSERT_GE(item, 0) << text << " among " << testing::PrintToString(FirstColumn(page));
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(item, 0, LVIR_BOUNDS, &cell));
    ui::ClickMouse(list, cell.CenterPoint());
    ui::ProcessPendingEvents();
    // Confirms that the mouse click really selected the row; otherwise Next would go on with
    // whatever was selected before.
    ASSERT_EQ(list.GetNextItem(-1, LVNI_SELECTED), item) << text;
}


// One page on the way: the page expected and what the user does there before Next (or Finish).
struct Step {
    UINT page;
    // May be empty, as in {226, {}}: Walk then only checks that the page is the expected one and
    // leaves it as offered.
    std::function<void(CPropertyPage&)> act;
};
// The texts are captured by value because the step runs later, inside Walk, when the arguments are
// gone. The name is typed, while the description is set directly and keeps its case.
Step Name(const std::string& name, const std::string& description = "") {
    return {CMapCreatePageMapName::kTemplateId, [=](CPropertyPage& page) {
                TypeName(page, CMapCreatePageMapName::kNameEdit, name);
                page.GetDlgItem(CMapCreatePageMapName::kDescriptionEdit)->SetWindowText(description);
            }};
}
// The page is a parameter because the same syntax buttons serve both the source page, 302, and the
// target page, 303.
Step Radio(UINT page, int button) {
    return {page, [=](CPropertyPage& shown) { ClickButton(shown, button); }};
}
// Fits dictionary and document pages alike, since ClickRow finds the column through the page's own
// kind.
Step Choose(UINT page, const std::string& text) {
    return {page, [=](CPropertyPage& shown) { ClickRow(shown, text); }};
}
// The map type buttons on page 222.
constexpr int kSend = 2164;
constexpr int kReceive = 2165;
constexpr int kTransformation = 2166;
// The syntax buttons, the same on page 302 for the source and page 303 for the target.
constexpr int kDataFormat = 2231;
constexpr int kStandard = 2232;
constexpr int kXml = 2233;

// Tests store the dictionaries they need, let Walk run the wizard, then compare the stored tables
// through Header, SyntaxRows and Maps.
class MapCreate : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        // The base may have skipped or failed before the database was ready, and the fixtures
        // below use m_db.
        if (IsSkipped() || HasFailure())
            return;
        m_formats = std::make_unique<DataFormatFixture>(m_db->Direct(), m_db->Qualifier());
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        // FormatDictionary gives these record ids to each format it stores, so they are written
        // once here, ahead of the formats.
        m_formats->RecordIdInfo(DataFormatFixture::kRawIds, true);
    }

    // An empty list of formats is allowed and leaves a dictionary without documents, which the
    // test of missing documents needs.
    void FormatDictionary(const std::string& dictionary, const std::vector<std::string>& formats) {
        m_formats->Dictionary(dictionary);
        for (const std::string& format : formats)
            m_formats->Format(dictionary, format, DataFormatFixture::kRawIds);
    }
    // Writes one header row for the standard and one row for each transaction. The transactions
    // are tied to the standard by STDID, so the same name must go into both tables.
    void StandardDictionary(const std::string& standard, const std::vector<std::string>& transactions) {
        Insert("EDISTDSTH", "STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
               SqlText(standard) + ", 'X', '004010', '1', 'X', 'Standard', ''");
        for (const std::string& transaction : transactions)
            Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
                   SqlText(standard) + ", " + SqlText(transaction) + ", 'PO', 'Purchase order', ''");
    }
    void XmlDictionary(const std::string& dictionary, const std::vector<std::string>& dtds) {
        m_maps->XmlDictionary(dictionary);
        // Each DTD holds its root element, so that a new map's editor can load it behind its Details tab.
        for (const std::string& dtd : dtds) {
            // The root element named here has to be the one declared in the DTD text below,
            // 'order'. Mind the column order as well: this table takes the dictionary first, the
            // next one the DTD's name first.
            Insert("EDIDTDHDR", "DICT, NAME, DESCRIPT, ROOTELEM",
                   SqlText(dictionary) + ", " + SqlText(dtd) + ", 'Orders', 'order'");
            Insert("EDIDTD", "NAME, DICT, SEQNO, DATA, CONT",
                   SqlText(dtd) + ", " + SqlText(dictionary) + ", 1, '<!ELEMENT order (#PCDATA)>\n', ''");
        }
    }
    // Every kind of dictionary, each with documents.
    void AllDictionaries() {
        // The numbers of documents matter to the tests: DICT1 has two formats, so one has to be
        // clicked, while DICT2 has a single one, which its page selects by itself.
        FormatDictionary("DICT1", {"FMT1", "FMT2"});
        FormatDictionary("DICT2", {"FMT3"});
        StandardDictionary("X12V4010", {"850", "855"});
        XmlDictionary("XD", {"ORDERS", "INVOICE"});
    }

    // Asks for a new map and walks the wizard along `steps`, pressing Next after each and Finish on the last
    // (unless `finish` is false: the wizard is left to `atEnd`, then cancelled when still open). Returns the
    // pages shown; m_created tells whether the new map's editor opened.
    std::vector<UINT> Walk(const std::vector<Step>& steps,
                           const std::function<void(CMapCreateWizard&)>& atEnd = {}, bool finish = true,
                           ScriptedDialogs* scripted = nullptr) {
        std::vector<UINT> shown;
        std::optional<ScriptedDialogs> own;
        // A caller that expects further dialogs passes its own scripts, already holding those
        // answers. Otherwise a local set is made, and the optional keeps it alive until the
        // function returns.
        ScriptedDialogs& scripts = scripted != nullptr ? *scripted : own.emplace();
        // This only registers the answer. It runs while OpenObject below shows the wizard, which
        // is why it may capture the locals by reference.
        scripts.On(0, [&](CWnd& sheet) {
            auto& wizard = dynamic_cast<CMapCreateWizard&>(sheet);
            m_wizard = &wizard;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                // Recorded before the check, so that an unexpected page is the last entry of the
                // result and the caller's comparison shows where the path went wrong.
                shown.push_back(ShownPage(wizard));
                // The step must not act on another page: its controls would not be there, and the
                // helpers use what GetDlgItem returns without a check.
                if (shown.back() != steps[i].page)
                    break;
                if (steps[i].act)
                    steps[i].act(*wizard.GetActivePage());
                // No Next after the last step. Its page stays up for atEnd and for Finish, so a
                // test that wants to see Next refused presses it in atEnd.
                if (i + 1 < steps.size())
                    wizard.PressButton(PSBTN_NEXT);
                ui::ProcessPendingEvents();
            }
            // Runs even when the loop stopped early on an unexpected page, so a callback that
            // casts the active page to the confirmation page throws in that case.
            if (atEnd)
                atEnd(wizard);
            // The last step or atEnd may have ended the wizard already.
            if (finish && !wizard.IsDialogEnded())
                wizard.PressButton(PSBTN_FINISH);
            // Reached when the caller wants no Finish or when Finish was refused. Without the
            // cancel the wizard would stay open and OpenObject would not return.
            if (!wizard.IsDialogEnded())
                wizard.PressButton(PSBTN_CANCEL);
            m_wizard = nullptr;
        });
        // A data transformation map's editor loads its Details page behind the Loading the Map dialog.
        scripts.On(MapLoadScripts::kLoadDialog, [](CWnd& dialog) { guitest::RunUntilDialogEnds(dialog); });
        // A test may walk several times. The editor of the walk before is closed first, then its
        // manager is replaced.
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so it must not delete itself as well.
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kMapKind, nullptr));
        // No keys are passed, and the final TRUE asks for a new object. The scripts above answer
        // the dialogs that come up during this call.
        m_created = m_manager->OpenObject(nullptr, nullptr, nullptr, TRUE);
        if (m_created)
            Shown<CWnd>();
        // A dialog that nobody had scripted, such as an unexpected question, fails the test here.
        EXPECT_TRUE(scripts.unscripted.empty());
        return shown;
    }
    // Empty when the map is not stored. MAPTYPE holds a letter, and the last four columns are
    // filled for send and receive maps only.
    Table Header(const std::string& map) {
        return Select("SELECT MAPID, DESCRIPT, MAPTYPE, STDID, TRNID, DICTIONARYNAME, ADFID FROM " +
                      Qualified("EDIMAPHEAD") + " WHERE MAPID = " + SqlText(map));
    }
    // Returns the rows of all maps, not of one, so an expected table must list each map of the
    // test that has such rows, in the order of the names.
    Table SyntaxRows() {
        return Select("SELECT MAPID, UNIQUEID, TYPE, SEQNO, SYNTAX, DICTIONARYNAME, DOCNAME FROM " +
                      Qualified("EDIMAPSYNTAX") + " ORDER BY MAPID, UNIQUEID");
    }
    Table Maps() { return Select("SELECT MAPID FROM " + Qualified("EDIMAPHEAD") + " ORDER BY 1"); }
    // Counts the recorded statements that hold both SELECT and the table's name anywhere in their
    // text. The count covers the whole test so far, so a caller interested in one stretch takes
    // the difference of two counts.
    int StatementsOn(const std::string& table) const {
        int count = 0;
        for (const std::string& statement : m_statements)
            count +=
                statement.find("SELECT") != std::string::npos && statement.find(table) != std::string::npos;
        return count;
    }

    std::unique_ptr<DataFormatFixture> m_formats;
    std::unique_ptr<MapFixture> m_maps;
    CMapCreateWizard* m_wizard = nullptr;
    // The result of the latest Walk; each call overwrites it, so check it before walking again.
    BOOL m_created = FALSE;
};

// A complete path of nine pages, from the name to the confirmation. The cancel test cuts it at
// every length, so a page added here is covered there too.
const std::vector<Step> kFormatToXml = {
    Name("map1", "D"),    Radio(222, kTransformation), Radio(302, kDataFormat),
    Choose(332, "DICT1"), Choose(341, "FMT1"),         Radio(303, kXml),
    Choose(304, "XD"),    Choose(320, "ORDERS"),       {226, [](CPropertyPage&) {}},
};

TEST_P(MapCreate, ADataTransformationMapIsStoredWithItsTwoSyntaxRowsAndOpensOnItsGeneralPage) {
    AllDictionaries();
    std::string summary;
    const auto shown = Walk(kFormatToXml, [&](CMapCreateWizard& wizard) {
        // Read while the wizard is open, because the page is gone once Walk returns.
        summary = dynamic_cast<CMapCreatePageConfirm&>(*wizard.GetActivePage()).GetSummaryText();
        EXPECT_EQ(wizard.GetWindowText(), "Create a Map - Confirmation");
        // On the confirmation page Finish takes the place of Next.
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        guitest::Screenshot(wizard, "map_create_226");
    });
    EXPECT_EQ(shown, (std::vector<UINT>{223, 222, 302, 332, 341, 303, 304, 320, 226}));
    EXPECT_EQ(summary,
              "Name:\t\tMAP1\r\nDescription:\tD\r\nType:\t\tData Transformation Map\r\n\r\nSource "
              "Document Definition:\r\n\tSyntax Type:\tData Format\r\n\tDictionary Name:\tDICT1\r\n\tData "
              "Format Name:\tFMT1\r\n\r\nTarget Document Definition:\r\n\tSyntax Type:\tXML\r\n\tDictionary "
              "Name:\tXD\r\n\tDTD Name:\tORDERS\r\n");
    // A data transformation map keeps its letter, "A", and none of the send and receive columns.
    EXPECT_EQ(Header("MAP1"), (Table{{"MAP1", "D", "A", "", "", "", ""}}));
    // Row 0 with TYPE S is the source and row 1 with TYPE T the target, each with its own syntax
    // letter, dictionary and document.
    EXPECT_EQ(SyntaxRows(), (Table{{"MAP1", "0", "S", "0", "F", "DICT1", "FMT1"},
                                   {"MAP1", "1", "T", "0", "X", "XD", "ORDERS"}}));
    // An ASSERT, because the lines below use the editor's view, which is there only when the map
    // was made.
    ASSERT_TRUE(m_created) << m_messages->AllTexts();
    ASSERT_NE(m_view, nullptr);
    EXPECT_NE(dynamic_cast<CMapTabPageGeneralAnyToAny*>(m_view->GetPage(0)), nullptr);
    EXPECT_EQ(m_view->GetActiveTab(), 0) << "a new map opens on its General page, though it is stored already";
    EXPECT_EQ(m_view->GetPage(0)->GetDlgItemText(CMapDocumentsPage::kNameEdit), "MAP1");
    Screenshot("map_create_dt_editor");
}

struct PathCase {
    const char* name;
    std::vector<Step> steps;
};

// Adds nothing to MapCreate, but as a suite of its own it needs its own INSTANTIATE line at the
// end of the file; without it the test would get no parameter values.
class MapCreatePaths : public MapCreate {};

TEST_P(MapCreatePaths, EachTypeAndSyntaxLeadsThroughItsPagesAndBackAgain) {
    AllDictionaries();
    // The type and the syntaxes decide which page ids follow. A receive map goes through the
    // standard before the data format, the reverse of a send map, and has the compliance page 225
    // in between.
    const PathCase cases[] = {
        {"send",
         {Name("S1"),
          Radio(222, kSend),
          Choose(227, "DICT1"),
          Choose(229, "FMT2"),
          Choose(232, "X12V4010"),
          Choose(234, "855"),
          {226, {}}}},
        {"receive",
         {Name("R1"),
          Radio(222, kReceive),
          Choose(231, "X12V4010"),
          Choose(233, "850"),
          Radio(225, 2163),
          Choose(228, "DICT2"),
          Choose(230, "FMT3"),
          {226, {}}}},
        {"standard source",
         {Name("E1"),
          Radio(222, kTransformation),
          Radio(302, kStandard),
          Choose(344, "X12V4010"),
          Choose(357, "850"),
          Radio(303, kDataFormat),
          Choose(356, "DICT2"),
          Choose(342, "FMT3"),
          {226, {}}}},
        {"XML source",
         {Name("X1"),
          Radio(222, kTransformation),
          Radio(302, kXml),
          Choose(317, "XD"),
          Choose(322, "INVOICE"),
          Radio(303, kStandard),
          Choose(345, "X12V4010"),
          Choose(358, "855"),
          {226, {}}}},
    };
    // The maps of earlier cases stay stored, so each case uses another name and the tables after
    // the loop hold all four.
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UINT> expected;
        // The pages expected are those of the steps themselves, so the table above is the only
        // place to keep them.
        for (const Step& step : c.steps)
            expected.push_back(step.page);
        std::vector<UINT> back;
        std::string summary;
        const auto shown = Walk(c.steps, [&](CMapCreateWizard& wizard) {
            summary = dynamic_cast<CMapCreatePageConfirm&>(*wizard.GetActivePage()).GetSummaryText();
            // Back returns along the path the user came.
            while (wizard.PressButton(PSBTN_BACK))
                back.push_back(ShownPage(wizard));
            // Returns to the confirmation page so that Walk can press Finish there. The send case
            // has 7 pages, hence 6 times Next. It gets there only if the pages kept their choices
            // while the user went back.
            for (std::size_t i = 1; i < expected.size(); ++i)
                wizard.PressButton(PSBTN_NEXT);
        });
        EXPECT_EQ(shown, expected);
        // The confirmation page is left out, since Back was pressed on it and not reached by it.
        // For the send case this gives 234, 232, 229, 227, 222, 223.
        std::vector<UINT> backward(expected.rbegin() + 1, expected.rend());
        EXPECT_EQ(back, backward);
        ASSERT_TRUE(m_created) << m_messages->AllTexts();
        CloseEditor();
        // Only a receive map shows its compliance choice. Button 2163, chosen above, gives "All
        // EDI Data" here and CMPCHK Y in the stored row.
        if (std::string(c.name) == "receive") {
            const std::string ending = "\r\n\r\nCompliance Checking:\tAll EDI Data\r\n";
            EXPECT_EQ(summary.substr(summary.size() - ending.size()), ending);
        }
    }
    EXPECT_EQ(Select("SELECT MAPID, MAPTYPE, STDID, TRNID, DICTIONARYNAME, ADFID, CMPCHK FROM " +
                     Qualified("EDIMAPHEAD") + " ORDER BY 1"),
              (Table{{"E1", "A", "", "", "", "", "N"},
                     {"R1", "R", "X12V4010", "850", "DICT2", "FMT3", "Y"},
                     {"S1", "S", "X12V4010", "855", "DICT1", "FMT2", "N"},
                     {"X1", "A", "", "", "", "", "N"}}));
    // Send and receive maps have no syntax rows.
    EXPECT_EQ(SyntaxRows(), (Table{{"E1", "0", "S", "0", "E", "X12V4010", "850"},
                                   {"E1", "1", "T", "0", "F", "DICT2", "FMT3"},
                                   {"X1", "0", "S", "0", "X", "XD", "INVOICE"},
                                   {"X1", "1", "T", "0", "E", "X12V4010", "855"}}));
}

TEST_P(MapCreate, ASendMapTurnedIntoADataTransformationMapKeepsNoSendColumns) {
    AllDictionaries();
    const auto shown = Walk({Name("M2"),
                             Radio(222, kSend),
                             Choose(227, "DICT1"),
                             Choose(229, "FMT1"),
                             Choose(232, "X12V4010"),
                             {234, [](CPropertyPage& page) {
                                  // This step drives the wizard itself from here on, because Walk
                                  // can only go forward. It has to stop on the confirmation page,
                                  // where Walk presses Finish.
                                  auto& wizard = static_cast<CMapCreateWizard&>(*page.GetSheet());
                                  // Four pages back from 234: 232, 229, 227 and then 222, the map
                                  // type.
                                  for (int i = 0; i < 4; ++i)
                                      wizard.PressButton(PSBTN_BACK);
                                  ASSERT_EQ(ShownPage(wizard), 222u);
                                  ClickButton(*wizard.GetActivePage(), kTransformation);
                                  wizard.PressButton(PSBTN_NEXT);
                                  ClickButton(*wizard.GetActivePage(), kDataFormat);
                                  wizard.PressButton(PSBTN_NEXT);
                                  ClickRow(*wizard.GetActivePage(), "DICT2");
                                  wizard.PressButton(PSBTN_NEXT);
                                  // The Next before this one led to the documents of DICT2, where
                                  // FMT3 is the only one and selected already. This one leaves
                                  // that page without a click.
                                  wizard.PressButton(PSBTN_NEXT);
                                  ClickButton(*wizard.GetActivePage(), kDataFormat);
                                  wizard.PressButton(PSBTN_NEXT);
                                  ClickRow(*wizard.GetActivePage(), "DICT1");
                                  wizard.PressButton(PSBTN_NEXT);
                                  ClickRow(*wizard.GetActivePage(), "FMT2");
                                  wizard.PressButton(PSBTN_NEXT);
                                  ASSERT_EQ(ShownPage(wizard), 226u);
                              }}});
    // Only the pages at the start of each step are recorded; those turned inside the last step are
    // not among them.
    ASSERT_EQ(shown.size(), 6u);
    ASSERT_TRUE(m_created) << m_messages->AllTexts();
    // The standard, transaction, dictionary and format chosen for the send map must not be left in
    // the header.
    EXPECT_EQ(Header("M2"), (Table{{"M2", "", "A", "", "", "", ""}}));
    EXPECT_EQ(SyntaxRows(), (Table{{"M2", "0", "S", "0", "F", "DICT2", "FMT3"},
                                   {"M2", "1", "T", "0", "F", "DICT1", "FMT2"}}));
}

TEST_P(MapCreate, CancelOnAnyPageStoresNothing) {
    AllDictionaries();
    // Takes the first 1 to 9 steps of the path, so the wizard is cancelled once on each page, at
    // last on the confirmation page with everything chosen.
    for (std::size_t pages = 1; pages <= kFormatToXml.size(); ++pages) {
        SCOPED_TRACE(pages);
        std::vector<Step> steps(kFormatToXml.begin(), kFormatToXml.begin() + std::ptrdiff_t(pages));
        Walk(steps, {}, false);
        EXPECT_FALSE(m_created);
    }
    // Looked at once after all the walks, as nothing in between removes rows.
    EXPECT_TRUE(Maps().empty());
    EXPECT_TRUE(SyntaxRows().empty());
}

TEST_P(MapCreate, AListOfOneIsPreselectedAndBothDataFormatSidesReadTheirOwnDictionary) {
    FormatDictionary("ONLY", {"FMT1"});
    FormatDictionary("SECOND", {"FMT9"});
    int statementsBefore = 0;
    int formatReads = 0;
    Walk(
        {Name("M3"),
         Radio(222, kTransformation),
         Radio(302, kDataFormat),
         {332,
          [&](CPropertyPage& page) {
              // Taken before the dictionary is chosen, so that reads caused by the choice or by
              // the document page count.
              statementsBefore = StatementsOn("EDIADFHEADER");
              ClickRow(page, "ONLY");
          }},
         {341,
          [&](CPropertyPage& page) {
              // One data format in the dictionary: selected, and Next offered at once.
              EXPECT_EQ(FirstColumn(page), (std::vector<std::string>{"FMT1"}));
              // Next is there without a click, which shows that the preselected row counts as the
              // user's choice.
              EXPECT_EQ(static_cast<CPropertySheet*>(page.GetSheet())->GetWizardButtons(),
                        DWORD(PSWIZB_BACK | PSWIZB_NEXT));
          }},
         Radio(303, kDataFormat),
         Choose(356, "SECOND"),
         {342, [](CPropertyPage& page) { EXPECT_EQ(FirstColumn(page), (std::vector<std::string>{"FMT9"})); }},
         {226, [&](CPropertyPage&) { formatReads = StatementsOn("EDIADFHEADER") - statementsBefore; }}});
    // The target's format was never clicked, only looked at, so the map is complete only because
    // its single row was preselected.
    ASSERT_TRUE(m_created) << m_messages->AllTexts();
    // The data formats were read once for each side's dictionary.
    EXPECT_EQ(formatReads, 2);
    EXPECT_EQ(SyntaxRows(), (Table{{"M3", "0", "S", "0", "F", "ONLY", "FMT1"},
                                   {"M3", "1", "T", "0", "F", "SECOND", "FMT9"}}));
}

TEST_P(MapCreate, AnotherDictionaryRefillsTheDocumentPage) {
    AllDictionaries();
    Walk({Name("M4"),
          Radio(222, kSend),
          Choose(227, "DICT1"),
          {229,
           [](CPropertyPage& page) {
               // The second row is selected first, so that a selection left over from DICT1 would
               // be told apart from the new one, row 0.
               EXPECT_EQ(FirstColumn(page), (std::vector<std::string>{"FMT1", "FMT2"}));
               ClickRow(page, "FMT2");
               // Goes back to the dictionary page, changes the choice and returns, all within one
               // step. It must end on page 229, since Walk presses Next from there.
               auto& wizard = static_cast<CMapCreateWizard&>(*page.GetSheet());
               wizard.PressButton(PSBTN_BACK);
               ClickRow(*wizard.GetActivePage(), "DICT2");
               wizard.PressButton(PSBTN_NEXT);
               ASSERT_EQ(ShownPage(wizard), 229u);
               EXPECT_EQ(FirstColumn(*wizard.GetActivePage()), (std::vector<std::string>{"FMT3"}));
               // The only data format of the new dictionary is the one selected.
               EXPECT_EQ(dynamic_cast<CMapCreatePageSelect&>(*wizard.GetActivePage())
                             .GetList()
                             .GetNextItem(-1, LVNI_SELECTED),
                         0);
           }},
          Choose(232, "X12V4010"),
          Choose(234, "850"),
          {226, {}}});
    ASSERT_TRUE(m_created) << m_messages->AllTexts();
    // The header holds the dictionary and format of the second choice, DICT2 and FMT3, although
    // FMT2 was clicked before.
    EXPECT_EQ(Header("M4"), (Table{{"M4", "", "S", "X12V4010", "850", "DICT2", "FMT3"}}));
}

TEST_P(MapCreate, MissingDictionariesAndDocumentsAreReportedAndThePageStays) {
    struct Case {
        const char* name;
        // Stores just the dictionaries of the case. It runs after the tables have been emptied,
        // not when the table of cases is built.
        std::function<void()> data;
        std::vector<Step> steps;
        UINT staysOn;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no data format dictionary for a send map",
         [this] { StandardDictionary("X12V4010", {"850"}); },
         {Name("A1"), Radio(222, kSend)},
         222,
         "17021 - The selected map type requires at least one data format dictionary be defined."},
        {"no EDI standard dictionary for a receive map",
         [this] { FormatDictionary("D", {"F"}); },
         {Name("A2"), Radio(222, kReceive)},
         222,
         "17022 - The selected map type requires at least one EDI standard dictionary be defined."},
        {"no XML dictionary for an XML source",
         [this] { FormatDictionary("D", {"F"}); },
         {Name("A3"), Radio(222, kTransformation), Radio(302, kXml)},
         302,
         "17063 - Currently, there are no XML dictionaries defined."},
        {"a data format dictionary without data formats",
         [this] {
             // Two dictionaries, one of them with a format, so the message has to depend on the
             // chosen dictionary and not on whether there are data formats at all.
             FormatDictionary("EMPTY", {});
             FormatDictionary("FULL", {"F"});
         },
         {Name("A4"), Radio(222, kTransformation), Radio(302, kDataFormat), Choose(332, "EMPTY")},
         332,
         "17041 - There are no data formats defined to the selected data format dictionary."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what earlier cases stored, or a dictionary left over would let Next through. No
        // case stores XML dictionaries, so their tables are not in the list.
        for (const char* table : {"EDIADFHEADER", "EDIADFDICT", "EDISTDTXH", "EDISTDSTH"})
            Execute("DELETE FROM " + Qualified(table));
        c.data();
        UINT stayed = 0;
        Walk(
            c.steps,
            [&](CMapCreateWizard& wizard) {
                // Walk leaves the last step's page without pressing Next, so this is the Next that
                // must be refused.
                wizard.PressButton(PSBTN_NEXT);
                stayed = ShownPage(wizard);
            },
            false);
        EXPECT_EQ(stayed, c.staysOn);
        // Each case has a message of its own, so exactly one is expected even though the cases
        // share one test.
        EXPECT_EQ(CountMessages(c.message), 1) << m_messages->AllTexts();
        EXPECT_FALSE(m_created);
    }
    EXPECT_TRUE(Maps().empty());
}

TEST_P(MapCreate, ATakenNameIsAskedForAgainAndTheMapStoredUnderTheNewOne) {
    AllDictionaries();
    m_maps->Header("MAP1", false);
    // Made here and handed to Walk, so that the answer to the name question and the answers to the
    // wizard are in one set.
    ScriptedDialogs scripts;
    std::string summary;
    scripts.On(CMapDlgDupName::kTemplateId, [&](CWnd& dialog) {
        auto& question = dynamic_cast<CMapDlgDupName&>(dialog);
        EXPECT_EQ(dialog.GetWindowText(), "Create a Map - Map Name Already Exists");
        EXPECT_NE(dynamic_cast<CStatic&>(*dialog.GetDlgItem(CMapDlgDupName::kIcon)).GetIcon(), nullptr);
        EXPECT_EQ(dialog.GetDlgItemText(CMapDlgDupName::kNameEdit), "MAP1");
        ClickButton(dialog, CMapDlgDupName::kShowNames);
        // A second click on the button must not bring up another list; the button is disabled once
        // the list is open.
        ClickButton(dialog, CMapDlgDupName::kShowNames);
        ASSERT_NE(question.GetListLink().GetList(), nullptr);
        EXPECT_FALSE(dialog.GetDlgItem(CMapDlgDupName::kShowNames)->IsWindowEnabled());
        guitest::Screenshot(dialog, "map_create_360");
        guitest::Screenshot(*question.GetListLink().GetList(), "map_create_238");
        TypeName(dialog, CMapDlgDupName::kNameEdit, "map2");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // Answering the question closes the list that belongs to it.
        EXPECT_EQ(question.GetListLink().GetList(), nullptr);
    });
    Walk(
        kFormatToXml,
        [&](CMapCreateWizard& wizard) {
            // This first Finish brings up the question, whose answer changes the name but does not
            // end the wizard. The user sees the summary with the new name, and the map is stored
            // by the second Finish, which Walk presses.
            wizard.PressButton(PSBTN_FINISH);
            ASSERT_FALSE(wizard.IsDialogEnded());
            summary = dynamic_cast<CMapCreatePageConfirm&>(*wizard.GetActivePage()).GetSummaryText();
        },
        true, &scripts);
    // Thirteen characters are exactly the first line: "Name:", two tabs, "MAP2" and the line break
    // of two characters.
    EXPECT_EQ(summary.substr(0, 13), "Name:\t\tMAP2\r\n");
    ASSERT_TRUE(m_created) << m_messages->AllTexts();
    EXPECT_EQ(Maps(), (Table{{"MAP1"}, {"MAP2"}}));
    // MAP1 was stored as a header alone, so the rows here can only come from the wizard.
    EXPECT_EQ(SyntaxRows(), (Table{{"MAP2", "0", "S", "0", "F", "DICT1", "FMT1"},
                                   {"MAP2", "1", "T", "0", "X", "XD", "ORDERS"}}));
}

TEST_P(MapCreate, TheNameListOpensOnceBesideTheWizardAndComesBackAsTheUserLeftIt) {
    AllDictionaries();
    m_maps->Header("OLD1", false);
    // Keeps the stored window states in memory, so the test can read the records and finds none
    // from earlier runs.
    MemoryStateRegistry states;
    std::vector<BYTE> nameListRecord;
    // Set in the first step and compared in the second, so it has to outlive both.
    CPoint savedAt;
    Walk({{223,
           [&](CPropertyPage& page) {
               auto& namePage = dynamic_cast<CMapCreatePageMapName&>(page);
               auto& wizard = static_cast<CMapCreateWizard&>(*page.GetSheet());
               // No name, no Next; a name offers it; deleting it again offers nothing.
               EXPECT_EQ(wizard.GetWizardButtons(), 0u);
               TypeName(page, CMapCreatePageMapName::kNameEdit, "n");
               EXPECT_EQ(page.GetDlgItemText(CMapCreatePageMapName::kNameEdit), "N");
               EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_NEXT));
               page.GetDlgItem(CMapCreatePageMapName::kNameEdit)->SetWindowText("");
               EXPECT_EQ(wizard.GetWizardButtons(), 0u);
               TypeName(page, CMapCreatePageMapName::kNameEdit, "new1");

               ClickButton(page, CMapCreatePageMapName::kShowNames);
               CMapDlgListNames* list = namePage.GetListLink().GetList();
               ASSERT_NE(list, nullptr);
               ClickButton(page, CMapCreatePageMapName::kShowNames);
               // The same window as before: a second click opens no second list.
               EXPECT_EQ(namePage.GetListLink().GetList(), list);
               EXPECT_FALSE(page.GetDlgItem(CMapCreatePageMapName::kShowNames)->IsWindowEnabled());
               EXPECT_EQ(list->GetWindowText(), "Existing Map Names");
               CCtlMultiColList& names = list->GetList();
               ASSERT_EQ(names.GetItemCount(), 1);
               EXPECT_EQ(names.GetColumnText(0, 0), "OLD1");

               // The record: the dialog's, the window's place again, then the list's layout.
               list->MoveWindow(150, 100, 300, 200, FALSE);
               ui::ProcessPendingEvents();
               // Widths chosen to be recognised in the record below: 120 and 200, after the place
               // 150, 100 that occurs twice.
               names.SetColumnWidth(0, 120);
               names.SetColumnWidth(1, 200);
               CMemFile file;
               CArchive ar(&file, CArchive::store);
               for (LONG value : {0x4040, 150, 100, 0x4040, 150, 100, 0x4040, 2, 1, -1, 0, 120, 0, 8, 200, 0})
                   ar << value;
               // The archive buffers its output; without this the file could still lack bytes when
               // it is compared.
               ar.Flush();
               EXPECT_EQ(StoreObject(*list), file.GetBytes());
               savedAt = {150, 100};
           }},
          {222,
           [&](CPropertyPage& page) {
               // Next closed the list and kept its record.
               auto& wizard = static_cast<CMapCreateWizard&>(*page.GetSheet());
               // A missing record would be created empty by the index, so the check below fails
               // for it as well.
               nameListRecord = states.records[CMapDlgListNames::kStateName];
               EXPECT_FALSE(nameListRecord.empty());
               wizard.PressButton(PSBTN_BACK);
               auto& namePage = dynamic_cast<CMapCreatePageMapName&>(*wizard.GetActivePage());
               EXPECT_EQ(namePage.GetListLink().GetList(), nullptr);
               EXPECT_TRUE(namePage.GetDlgItem(CMapCreatePageMapName::kShowNames)->IsWindowEnabled());
               ClickButton(namePage, CMapCreatePageMapName::kShowNames);
               CMapDlgListNames* list = namePage.GetListLink().GetList();
               ASSERT_NE(list, nullptr);
               CRect rect;
               list->GetWindowRect(&rect);
               // The list is a new window here, so its place and width can only come from the
               // stored record.
               EXPECT_EQ(rect.left, savedAt.x);
               EXPECT_EQ(rect.top, savedAt.y);
               EXPECT_EQ(list->GetList().GetColumnWidth(0), 120);
               // Far off the screen, it comes back within 10% to 90% of it.
               list->MoveWindow(-5000, 5000, 300, 200, FALSE);
               ui::ProcessPendingEvents();
               // Closing stores the place far off the screen, and opening the list again has to
               // bring it back from there.
               list->Close();
               ClickButton(namePage, CMapCreatePageMapName::kShowNames);
               list = namePage.GetListLink().GetList();
               ASSERT_NE(list, nullptr);
               list->GetWindowRect(&rect);
               const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
               const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
               // Its right edge at a tenth of the screen (give or take the frame the window system adds).
               EXPECT_NEAR(rect.right, int(screenWidth * 0.1), 2);
               EXPECT_EQ(rect.top, int(screenHeight * 0.9));
               wizard.PressButton(PSBTN_NEXT);
               EXPECT_EQ(namePage.GetListLink().GetList(), nullptr);
               // The step ends on page 222 again after its trip to the name page, so that Walk's
               // Next leads on to the syntax page.
               ClickButton(*wizard.GetActivePage(), kTransformation);
           }},
          Radio(302, kDataFormat),
          {332,
           [&](CPropertyPage& page) {
               auto& select = dynamic_cast<CMapCreatePageSelect&>(page);
               select.GetList().SetColumnWidth(0, 90);
               select.GetList().SetColumnWidth(1, 140);
               CMemFile file;
               CArchive ar(&file, CArchive::store);
               // The page's record starts with a two-byte value, unlike the name list's, where all
               // values are LONGs. The widths set above, 90 and 140, follow in the list's part.
               ar << WORD(0x4040);
               for (LONG value : {0x4040, 2, 1, -1, 0, 90, 0, 1, 140, 0})
                   ar << value;
               ar.Flush();
               EXPECT_EQ(StoreObject(page), file.GetBytes());
               guitest::Screenshot(*page.GetSheet(), "map_create_332");
           }}},
         {}, false);
    EXPECT_FALSE(m_created);
    // The page stored its layout when its window went.
    EXPECT_FALSE(states.records["DLG_MAP_CRT_ADF_SRC_DICT"].empty());
}

TEST_P(MapCreate, CancellingTheWizardClosesTheNameList) {
    MemoryStateRegistry states;
    Walk({{223,
           [](CPropertyPage& page) {
               ClickButton(page, CMapCreatePageMapName::kShowNames);
               ASSERT_NE(dynamic_cast<CMapCreatePageMapName&>(page).GetListLink().GetList(), nullptr);
           }}},
         {}, false);
    EXPECT_FALSE(m_created);
    // The list stored its place as it closed.
    EXPECT_FALSE(states.records[CMapDlgListNames::kStateName].empty());
    // Once closed, the list must no longer be registered under its name, or the registry would
    // still refer to a window that is gone.
    for (const auto& [object, name] : states.names)
        EXPECT_NE(name, CMapDlgListNames::kStateName);
}

TEST_P(MapCreate, EveryPageKindShowsItsTitle) {
    AllDictionaries();
    std::map<UINT, std::string> titles;
    // Makes a step that notes the title and takes a picture. The id and the file name are captured
    // by value, as they are gone when the step runs, and only the map of titles by reference.
    auto look = [&](UINT id, const char* screen) {
        return Step{id, [&titles, id, screen](CPropertyPage& page) {
                        // Without a name the first page offers no Next, and the walk would stop
                        // there.
                        if (id == CMapCreatePageMapName::kTemplateId)
                            TypeName(page, CMapCreatePageMapName::kNameEdit, "T1");
                        titles[id] = page.GetSheet()->GetWindowText();
                        guitest::Screenshot(*page.GetSheet(), screen);
                    }};
    };
    Walk(
        {look(223, "map_create_223"),
         Radio(222, kReceive),
         Choose(231, "X12V4010"),
         Choose(233, "850"),
         look(225, "map_create_225"),
         Choose(228, "DICT1"),
         Choose(230, "FMT1"),
         {226, {}}},
        [&](CMapCreateWizard& wizard) {
            // From the confirmation page, 226, six pages back: 230, 228, 225, 233, 231 and 222.
            // The map type page is looked at here because its own step only clicks a button.
            for (int i = 0; i < 6; ++i)
                wizard.PressButton(PSBTN_BACK);
            titles[222] = wizard.GetWindowText();
            guitest::Screenshot(wizard, "map_create_222");
        },
        false);
    EXPECT_EQ(titles, (std::map<UINT, std::string>{{222, "Create a Map - Map Type"},
                                                   {223, "Create a Map - Map Name"},
                                                   {225, "Create a Map - Compliance Checking"}}));
}

// Each test runs without a qualifier and with "qual1". A test name part must not be empty, so the
// empty qualifier is called "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, MapCreate, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});
INSTANTIATE_TEST_SUITE_P(Qualifier, MapCreatePaths, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
