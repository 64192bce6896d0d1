// Trading partners in the running program: a partner created from the "Trading Partner" list window opens
// on its General page as an EDI partner without its network options and control numbers, follows the
// control-number rule as the user types, and is stored with the typed nickname; the Usages command of a
// stored partner opens its send usages, receive usages and map rules; an application partner's "Edit TP
// Control Numbers" lists its control-number records, one of which is opened, changed and stored; a network
// profile made meanwhile is not chosen for a partner without a network; the Contacts grid offers the stored
// contacts and refuses a name that is none; a partner's option pages and dialogs are changed and stored, as
// are the segment pages of an X and a U envelope profile.
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "partner/ContTabPageComment.h"
#include "partner/ContTabPageGeneral.h"
#include "partner/PartnerOptionDlg.h"
#include "partner/ProfNPTabPageGeneral.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/TPContTabPage.h"
#include "partner/TPControlNumbers.h"
#include "partner/TPTabPages.h"
#include "partner/TpXRefCnDetRow.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/partner/PartnerAppDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/PartnerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The system's name is also its data source name: SetUp creates the system under it and StoredRows
// connects with DSN=SYS1, so the program and the checks work on the same database.
constexpr const char* kSystem = "SYS1";
// The object kind handed to a manager's Init where a test builds the selection itself instead of
// going through a list window.
constexpr int kPartnerKind = 200;
constexpr int kPartnersTab = 0;
constexpr int kContactsTab = 1;
// The partner editor's Contacts page, after General and Company Info.
constexpr int kPartnerContactsPage = 2;
// The Setup list window's tab of network profiles.
constexpr int kNetworkProfilesTab = 1;
using TextRows = std::vector<std::vector<std::string>>;
using Page = CProfTPTabPageGeneral;

// Reads through a connection of its own, so a check sees what the program wrote to the database
// and not the row an editor holds in memory. Cells come back as text, so a count of one is
// compared with "1".
TextRows StoredRows(const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

// Null when no child window is active. Callers put the result through dynamic_cast, which passes
// null on, so one null check covers both a missing window and a view of another kind.
CView* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

// A control the page does not have counts as not enabled, so a false answer alone does not prove
// that the control exists.
bool Enabled(CWnd& page, int id) {
    return page.GetDlgItem(id) != nullptr && page.GetDlgItem(id)->IsWindowEnabled();
}

// The editor of the partner P00001, opened from the Trading Partner list window as the user opens it.
CEDIEditTabView* OpenFirstPartner(CEDIApp& app) {
    // Each step that fails returns null instead of asserting, because a fatal assertion cannot be
    // used in a function that returns a value. The calling test asserts on the result and prints
    // the message boxes shown so far.
    if (!app.OpenListWindowForObject(kSystem, "Trading Partner"))
        return nullptr;
    ui::ProcessPendingEvents();
    auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    if (list == nullptr || !list->SelectPage(kPartnersTab))
        return nullptr;
    list->ResetCurrentList();
    ui::ProcessPendingEvents();
    // The list's first row is the partner P00001.
    list->GetListPage(kPartnersTab)->GetGrid().SelectRows(2, 2, TRUE);
    list->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    // If the action opened no editor and the list is still the active view, the cast gives null,
    // so the caller never takes the list for an editor.
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

bool Checked(CWnd& page, int id) {
    auto* button = dynamic_cast<CButton*>(page.GetDlgItem(id));
    return button != nullptr && button->GetCheck() == BST_CHECKED;
}

// Each test runs the whole program on a fresh SQLite system. Its steps are stored in whileRunning
// first and run once RunProgram starts the program at the end of the test. A failed ASSERT inside
// the callback leaves only the callback; the test itself goes on to check RunProgram's result.
class PartnerPagesAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        // The empty qualifier and false mean plain table names and a database that is not
        // PostgreSQL, which fits the SQLite system made above.
        PartnerFixture writer(db, "", false);
        writer.WriteSized(PartnerFixture::kTestSize);
        // Only six columns are filled. The contact details test relies on this: it expects the
        // other details of ANN and BOB to be shown as empty text.
        db.ExecuteSQL(
            "INSERT INTO EDITPCT (TPCONNM, TPCONTLE, TPCONAD1, TPCONCTY, TPCONPHN, TPCONEML) VALUES "
            "('ANN', 'Buyer', '1 Main St', 'Springfield', '555-0100', 'ann@example.org'), "
            "('BOB', 'Clerk', '2 Side St', 'Shelbyville', '555-0199', 'bob@example.org')");
        // The one link between a partner and a contact. The Contacts page tests start from it:
        // P00001 has exactly one line, ANN, while BOB is stored but not linked.
        db.ExecuteSQL("INSERT INTO EDITPCN (TPNICKN, TPCONNM) VALUES ('P00001', 'ANN')");
        db.Close();
    }
};

TEST_F(PartnerPagesAppTest, ANewPartnerIsTypedOnItsGeneralPageAndStored) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Trading Partner"));
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(list->SelectPage(kPartnersTab));
        ui::ProcessPendingEvents();
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        // The starting state for the steps below: an EDI partner with no address typed, so the
        // control-number button is off, and a nickname that can still be typed because nothing is
        // stored yet.
        EXPECT_TRUE(Checked(*page, Page::kEdiRadio));
        EXPECT_FALSE(Enabled(*page, Page::kOptionsButton));
        EXPECT_FALSE(Enabled(*page, Page::kControlNumbersButton));
        EXPECT_TRUE(Enabled(*page, Page::kNicknameEdit));
        guitest::Screenshot(*app.GetMainFrame(), "partner_general_152_new");
        ClickSplashAway();
        // The control-number button follows the type and the interchange address as they are typed.
        page->GetDlgItem(Page::kBothRadio)->SendMessage(BM_CLICK);
        EXPECT_TRUE(Enabled(*page, Page::kControlNumbersButton));
        page->GetDlgItem(Page::kEdiRadio)->SendMessage(BM_CLICK);
        EXPECT_FALSE(Enabled(*page, Page::kControlNumbersButton));
        // An EDI partner needs both parts of the address. The qualifier "zz" alone leaves the
        // button off, and the id "123" after it turns it on. The Both type above needed neither.
        ui::TypeText(*page->GetDlgItem(Page::kQualifierEdit), "zz");
        EXPECT_FALSE(Enabled(*page, Page::kControlNumbersButton));
        ui::TypeText(*page->GetDlgItem(Page::kInterchangeIdEdit), "123");
        EXPECT_TRUE(Enabled(*page, Page::kControlNumbersButton));

        // The nickname goes in as typed keys and is expected back in capitals, "new1" as NEW1,
        // just as the qualifier "zz" becomes ZZ. The query below therefore has to look for NEW1.
        ui::TypeText(*page->GetDlgItem(Page::kNicknameEdit), "new1");
        page->GetDlgItem(Page::kDescriptionEdit)->SetWindowText("A new partner");
        // The two leading blanks are there on purpose: the stored account is expected to be "ACC"
        // without them.
        page->GetDlgItem(Page::kAccountEdit)->SetWindowText("  ACC");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // COALESCE makes a null control number read as empty text, so the check holds whether the
        // save leaves these two columns null or empty. They must have no value because no control
        // numbers were entered.
        EXPECT_EQ(
            StoredRows("SELECT TPNICKN, DESCRIPT, TPTYPE, INTQUAL, INTID, ACCTID, "
                       "COALESCE(TPGCTLNO, ''), COALESCE(TPTCTLNO, '') FROM EDIPSTP WHERE TPNICKN = 'NEW1'"),
            (TextRows{{"NEW1", "A new partner", "E", "ZZ", "123", "ACC", "", ""}}));
        // Once stored its nickname is its key.
        EXPECT_FALSE(Enabled(*page, Page::kNicknameEdit));
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(PartnerPagesAppTest, ANewContactIsTypedOnItsTwoPagesAndStored) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Trading Partner"));
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(list->SelectPage(kContactsTab));
        ui::ProcessPendingEvents();
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // Checked before the pages are fetched, since the test goes on to use pages 0 and 1 and no
        // others.
        ASSERT_EQ(editor->GetPageCount(), 2);
        auto* general = dynamic_cast<CContTabPageGeneral*>(editor->GetPage(0));
        auto* comments = dynamic_cast<CContTabPageComment*>(editor->GetPage(1));
        ASSERT_NE(general, nullptr);
        ASSERT_NE(comments, nullptr);
        ClickSplashAway();
        // Contact names keep the case they are typed in.
        ui::TypeText(*general->GetDlgItem(CContTabPageGeneral::kNameEdit), "Ann Smith");
        // The query after the save reads these four back as TPCONTLE, TPCONCTY, TPCONPHN and
        // TPCONEML, in this order. A text set into the wrong control would turn up in the wrong
        // column or not at all.
        const struct {
            int id;
            const char* text;
        } typed[] = {{1430, "Buyer"}, {1434, "Springfield"}, {1438, "555-0100"}, {1429, "ann@example.org"}};
        for (const auto& t : typed)
            general->GetDlgItem(t.id)->SetWindowText(t.text);
        guitest::Screenshot(*app.GetMainFrame(), "partner_contact_162");
        // The comment belongs to the same contact as the fields of the first page: one save at the
        // end stores both pages, and the query finds CMTTEXT in the same EDITPCT row as the name.
        ASSERT_TRUE(editor->SelectPage(1));
        ui::ProcessPendingEvents();
        comments->GetDlgItem(CContTabPageComment::kTextEdit)->SetWindowText("Call mornings");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT TPCONNM, TPCONTLE, TPCONCTY, TPCONPHN, TPCONEML, CMTTEXT FROM EDITPCT "
                             "WHERE TPCONNM = 'Ann Smith'"),
                  (TextRows{{"Ann Smith", "Buyer", "Springfield", "555-0100", "ann@example.org",
                             "Call mornings"}}));
        EXPECT_FALSE(Enabled(*general, CContTabPageGeneral::kNameEdit));
        // No count is taken beforehand, so this covers the whole run up to here: opening the list,
        // making the contact and saving it must all pass without a message.
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Follows the contact link from the database into the page's table and back: first ANN's details
// are shown, then the line is switched to BOB and saved, and last the Delete button's two messages
// are checked.
TEST_F(PartnerPagesAppTest, APartnersContactsShowTheLinkedContactsDetails) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Trading Partner"));
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(list->SelectPage(kPartnersTab));
        list->ResetCurrentList();
        ui::ProcessPendingEvents();
        // The list's first row is the partner P00001.
        list->GetListPage(kPartnersTab)->GetGrid().SelectRows(2, 2, TRUE);
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // Makes sure the opened editor really holds P00001. If the list's order or the row
        // selection changed, the test stops here instead of failing later on another partner's
        // contacts.
        ASSERT_EQ(CtlFieldText(editor->GetDocument()->GetObject()->GetCurrentRow(), 0), "P00001");
        ASSERT_TRUE(editor->SelectPage(kPartnerContactsPage));
        ui::ProcessPendingEvents();
        auto* page = dynamic_cast<CTPContTabPage*>(editor->GetPage(kPartnerContactsPage));
        ASSERT_NE(page, nullptr) << editor->GetPageCount() << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(page->GetTable().GetSize(), 1);
        // Reads the first line anew at each call, so the same lambda serves before and after the
        // contact is switched. A missing line or cell gives "?", which keeps it apart from a
        // detail that is stored empty.
        const auto details = [&] {
            std::vector<std::string> texts;
            CJoinRow* line = page->GetTable().GetRowAt(0);
            for (int item = 0; item < CTpXRefCnDetRow::kItemCount; ++item) {
                const std::string* text = line != nullptr ? line->GetCellText(item) : nullptr;
                texts.push_back(text != nullptr ? *text : "?");
            }
            return texts;
        };
        // Thirteen texts, the name and its twelve details, in the order of the row's items. The
        // comparison also checks the length, so kItemCount must be 13; a new item needs an entry
        // both here and in BOB's list.
        const std::vector<std::string> ann{"ANN", "Buyer", "1 Main St", "", "", "Springfield",    "",
                                           "",    "",      "555-0100",  "", "", "ann@example.org"};
        EXPECT_EQ(details(), ann);
        guitest::Screenshot(*app.GetMainFrame(), "partner_contacts_289");

        // Another contact's name, stored into the line as the grid stores a cell, brings in all twelve of
        // its details.
        CEDIEditGrid& grid = page->GetGrid();
        ASSERT_TRUE(
            page->GetTable().GetRowAt(0)->SetCellText(CTpXRefCnDetRow::kContactNameItem, "BOB", TRUE, TRUE));
        GridCellRef stored;
        stored.Init(0, CTpXRefCnDetRow::kContactNameItem, 0, CTpXRefCnDetRow::kContactNameItem);
        // SetCellText above changed the table directly and not through the grid, so the test sends
        // the page the stored-cell message itself. The page has to answer 1, and after that the
        // line shows BOB's details.
        EXPECT_EQ(page->SendMessage(WM_EDITGRID_STORED, 0, reinterpret_cast<LPARAM>(&stored)), 1);
        const std::vector<std::string> bob{"BOB", "Clerk", "2 Side St", "", "", "Shelbyville",    "",
                                           "",    "",      "555-0199",  "", "", "bob@example.org"};
        EXPECT_EQ(details(), bob);
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // The query has no condition, so it shows every link in the table. The single row proves
        // that BOB took ANN's place; a link added beside the old one would give two rows.
        EXPECT_EQ(StoredRows("SELECT TPNICKN, TPCONNM FROM EDITPCN"), (TextRows{{"P00001", "BOB"}}));

        // Delete asks first, and wants a row.
        const std::size_t before = app.BoxTexts().size();
        // The button is pressed twice. The first press, before the test selects a row, must bring
        // the message that a row is required; the second, with row 1 selected, must bring the
        // question about deleting.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CTPContTabPage::kDeleteButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        grid.SelectRows(1, 1, TRUE);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CTPContTabPage::kDeleteButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        const std::vector<std::string> boxes = app.BoxTexts();
        // Messages are counted from the number before the first press, so boxes shown earlier in
        // the run do not matter: the first new one is at index before, the second at before + 1.
        ASSERT_EQ(boxes.size(), before + 2) << ::testing::PrintToString(boxes);
        EXPECT_NE(boxes[before].find("requires a row to be selected"), std::string::npos) << boxes[before];
        EXPECT_NE(boxes[before + 1].find("delete the selected rows"), std::string::npos) << boxes[before + 1];
        // Clears the modified state, so that closing the window does not depend on whether the
        // delete changed the partner.
        editor->GetDocument()->SetModifiedFlag(FALSE);
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A partner without a network stays without one when a network profile is made meanwhile: its list is read
// again, nothing is chosen, and saving another change stores no network.
TEST_F(PartnerPagesAppTest, ANetworkProfileMadeMeanwhileIsNotChosenForAPartnerWithoutOne) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = OpenFirstPartner(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        // The test means something only if the partner starts without a network. The editor stays
        // open from here to the end, so page can still be used after the other windows have opened
        // and closed.
        EXPECT_EQ(page->GetDlgItemText(Page::kNetworkCombo), "");

        // Opening the Setup list makes it the active view. The partner's editor stays behind it,
        // as when a user makes a network profile while a partner is open.
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Setup"));
        ui::ProcessPendingEvents();
        auto* setup = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->SelectPage(kNetworkProfilesTab));
        ui::ProcessPendingEvents();
        setup->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* networkEditor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(networkEditor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ClickSplashAway();
        // Typed in small letters but searched for below as NETNEW, the form in which the profile
        // appears in the partner's network list.
        ui::TypeText(*networkEditor->GetPage(0)->GetDlgItem(CProfNPTabPageGeneral::kNetworkIDEdit), "netnew");
        ASSERT_TRUE(networkEditor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        networkEditor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();

        auto* combo = dynamic_cast<CComboBox*>(page->GetDlgItem(Page::kNetworkCombo));
        ASSERT_NE(combo, nullptr);
        EXPECT_NE(combo->FindStringExact(-1, "NETNEW"), CB_ERR) << "the list is read again";
        // Both are checked, since a combo box can have no entry selected and still show text in
        // its edit part. Neither may name the new network.
        EXPECT_EQ(combo->GetCurSel(), CB_ERR);
        EXPECT_EQ(page->GetDlgItemText(Page::kNetworkCombo), "");
        // Reading the list again is not an edit by the user, so it must not mark the partner as
        // changed.
        EXPECT_FALSE(editor->GetDocument()->IsModified());
        editor->GetParentFrame()->ActivateFrame();
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "partner_general_152_network_list_read_again");

        page->GetDlgItem(Page::kDescriptionEdit)->SetWindowText("Changed");
        // Set by hand, so that the save does not depend on SetWindowText having marked the
        // document as changed.
        editor->GetDocument()->SetModifiedFlag(TRUE);
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // "Changed" shows that the save really wrote the row, which gives the empty network its
        // meaning. COALESCE lets a null NETID and an empty one pass alike.
        EXPECT_EQ(StoredRows("SELECT COALESCE(NETID, ''), DESCRIPT FROM EDIPSTP WHERE TPNICKN = 'P00001'"),
                  (TextRows{{"", "Changed"}}));
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The Contacts grid's name column offers the stored contacts, in the new line too; a name that names no
// stored contact is refused and leaves nothing behind, so the next name typed there stands alone.
TEST_F(PartnerPagesAppTest, AContactIsPickedFromTheStoredOnesAndAnUnknownNameIsRefused) {
    {
        // A third contact for this test only, stored before the program starts. CAROL is the valid
        // name typed after the refused one, so she must not be linked to the partner yet.
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("INSERT INTO EDITPCT (TPCONNM, TPCONTLE) VALUES ('CAROL', 'EDI Coordinator')");
        db.Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = OpenFirstPartner(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(editor->SelectPage(kPartnerContactsPage));
        ui::ProcessPendingEvents();
        auto* page = dynamic_cast<CTPContTabPage*>(editor->GetPage(kPartnerContactsPage));
        ASSERT_NE(page, nullptr);
        CEDIEditGrid& grid = page->GetGrid();
        // The names in the page's table, read anew at each call. They come from the table and not
        // from the grid's display, so a line the table did not take is missing here even if the
        // grid still shows text.
        const auto names = [&] {
            std::vector<std::string> shown;
            for (int i = 0; i < page->GetTable().GetSize(); ++i) {
                const std::string* text = page->GetTable().GetRowAt(i)->GetCellText(0);
                shown.push_back(text != nullptr ? *text : "?");
            }
            return shown;
        };
        ASSERT_EQ(names(), std::vector<std::string>{"ANN"});

        // The new line (grid row 2) offers every stored contact.
        grid.SetCurrentCell(2, 1);
        ASSERT_TRUE(grid.SetCurrentCellActive());
        EXPECT_EQ(gridtest::OpenChoices(grid), "ANN\nBOB\nCAROL\n");
        guitest::Screenshot(*app.GetMainFrame(), "partner_contacts_289_choices");
        // Leaves the opened list without picking from it, so the name typed next goes into a new
        // line that is still empty.
        gridtest::PressKey(grid, gridtest::GridKey::Escape);
        // The grid counts its lines from 1 and the table from 0: what is typed into row 2 here is
        // GetRowAt(1) in the checks below.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 1, "BOB"));
        gridtest::Settle();
        EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "BOB"}));
        // "Clerk" is BOB's stored title. It shows that a name typed into the grid brings in the
        // contact's details, not only the name.
        EXPECT_EQ(*page->GetTable().GetRowAt(1)->GetCellText(1), "Clerk");

        const std::size_t before = app.BoxTexts().size();
        // BOB now fills row 2, so the new line has moved to row 3. The name is one that no stored
        // contact has.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 1, "Jane Miller"));
        gridtest::Settle();
        const std::vector<std::string> boxes = app.BoxTexts();
        ASSERT_EQ(boxes.size(), before + 1) << ::testing::PrintToString(boxes);
        EXPECT_EQ(boxes.back(),
                  "16091 - The value \"Jane Miller\" is not valid for the \"Contact Name\" field.");
        // The refusal is checked in two places: the table still has two lines, and grid row 3 is
        // empty again. Text left behind in the cell could mix with CAROL, typed there next.
        EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "BOB"}));
        EXPECT_EQ(gridtest::LookAt(grid, 3, 1).text, "");
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 3, 1, "CAROL"));
        gridtest::Settle();
        EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "BOB", "CAROL"}));
        guitest::Screenshot(*app.GetMainFrame(), "partner_contacts_289_picked");

        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // Three links are expected: ANN from the start and the two accepted names. The refused
        // name must not appear, and the order by name keeps the comparison fixed.
        EXPECT_EQ(StoredRows("SELECT TPNICKN, TPCONNM FROM EDITPCN ORDER BY TPCONNM"),
                  (TextRows{{"P00001", "ANN"}, {"P00001", "BOB"}, {"P00001", "CAROL"}}));
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(PartnerPagesAppTest, UsagesOfAPartnerOpenItsThreeLists) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        // This manager only carries the selection and stays with the test, which frees it when the
        // callback ends. The next test differs: there the manager is handed over to the editor
        // window.
        auto manager = std::make_unique<CEDIObManager>();
        const std::string key = PartnerFixture::PartnerName(1);
        ASSERT_TRUE(manager->Init(app.OpenSystem(kSystem), kPartnerKind, nullptr));
        // The selection keys must be set up before AddSelection is called. The same order is kept
        // wherever this file builds a selection by hand.
        ASSERT_TRUE(manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        ASSERT_TRUE(manager->AddSelection({&key}));
        ASSERT_TRUE(manager->ShowUsages(FALSE)) << ::testing::PrintToString(app.BoxTexts());
        ui::ProcessPendingEvents();
        auto* view = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetPageCount(), 3);
        // The first partner is named by 20 send usages; the other lists show as their tab is chosen.
        EXPECT_EQ(view->GetListPage(0)->GetGrid().GetRowCount(), 20);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "partner_usages_lists");
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(PartnerPagesAppTest, APartnersControlNumbersAreListedOpenedChangedAndStored) {
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        // Two application partners, type 'A', added to the EDI partners that SetUp wrote. Their
        // addresses are empty, so it is the type that makes the control-number button available to
        // them.
        PartnerFixture(db, "", false)
            .WritePartners({{"APPX", 'A', "", "", "", ""}, {"APPY", 'A', "", "", "", ""}});
        // APPY's record is there for contrast: it must be missing from the list opened for APPX
        // and must come through the save unchanged.
        db.ExecuteSQL(
            "INSERT INTO EDIPROF (RPTPNICK, RPRECQ, RPRECID, RPDOCID, RPICTL, RPGCTL, RPTCTL) VALUES "
            "('APPX', 'ZZ', 'REC1', '850', '7', 'I5V', 'G2'), "
            "('APPY', 'ZZ', 'REC9', '810', '8', '', '')");
        db.Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        auto partner = std::make_unique<CEDIObManager>();
        const std::string key = "APPX";
        ASSERT_TRUE(partner->Init(app.OpenSystem(kSystem), kPartnerKind, nullptr));
        ASSERT_TRUE(partner->InitSelectionKeys(nullptr, nullptr, FALSE));
        ASSERT_TRUE(partner->AddSelection({&key}));
        // Until this succeeds the unique_ptr still owns the manager, so an earlier failed ASSERT
        // frees it. The release must come only after the editor has opened, otherwise the manager
        // would have two owners.
        ASSERT_TRUE(partner->OnOpenDocument(nullptr)) << ::testing::PrintToString(app.BoxTexts());
        partner.release(); // the editor window owns it now
        ui::ProcessPendingEvents();
        auto* partnerEditor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(partnerEditor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* general = dynamic_cast<Page*>(partnerEditor->GetPage(0));
        ASSERT_NE(general, nullptr);
        // A stored application partner may list its control numbers (its type is checked after the edits
        // are filled, which must not leave the button disabled).
        ASSERT_TRUE(Enabled(*general, Page::kControlNumbersButton))
            << ::testing::PrintToString(app.BoxTexts());
        // The partner editor says which of its pages this release lacks; nothing else is reported.
        const std::size_t boxesBefore = app.BoxTexts().size();
        general->SendMessage(WM_COMMAND, MAKEWPARAM(Page::kControlNumbersButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();

        // The list shows the partner's own record only.
        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        list->ResetCurrentList();
        ui::ProcessPendingEvents();
        // EDIPROF holds two records, so a count of 1 shows that the list was narrowed to the
        // partner it was opened from.
        ASSERT_EQ(list->GetListPage(0)->GetGrid().GetRowCount(), 1);
        list->GetListPage(0)->GetGrid().SelectRows(1, 1, TRUE); // grid row 1 is the list's first row
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();

        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<CTPControlNumbers*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The record's partner is shown but cannot be changed, since it tells which partner the
        // stored record belongs to.
        EXPECT_EQ(page->GetDlgItemText(CTPControlNumbers::kNicknameList), "APPX");
        EXPECT_FALSE(Enabled(*page, CTPControlNumbers::kNicknameList));
        EXPECT_EQ(page->GetDlgItemText(CTPControlNumbers::kInterchangeEdit), "7");
        ClickSplashAway();
        // Emptied first, so the typed "123" replaces the stored "7" and is not joined to it.
        page->GetDlgItem(CTPControlNumbers::kInterchangeEdit)->SetWindowText("");
        ui::TypeText(*page->GetDlgItem(CTPControlNumbers::kInterchangeEdit), "123");
        page->GetDlgItem(CTPControlNumbers::kGroupMaskList)->SetWindowText("I7C");
        guitest::Screenshot(*app.GetMainFrame(), "control_numbers_217_app");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // Only two values may differ from the insert above: RPICTL from 7 to 123 and RPGCTL from
        // I5V to I7C. APPX's G2 and the whole APPY row must be as they were.
        EXPECT_EQ(
            StoredRows("SELECT RPTPNICK, RPRECID, RPICTL, RPGCTL, RPTCTL FROM EDIPROF ORDER BY RPTPNICK"),
            (TextRows{{"APPX", "REC1", "123", "I7C", "G2"}, {"APPY", "REC9", "8", "", ""}}));
        // Compared with the count taken before the button was pressed, because opening the
        // partner's editor may already have shown a message. Listing, opening and saving the
        // record must add none.
        EXPECT_EQ(app.BoxTexts().size(), boxesBefore) << ::testing::PrintToString(app.BoxTexts());
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
}

using partnerapp::ChooseAt;
using partnerapp::ShownPage;
using partnerapp::Typing;

// Handles the pending events too, so that the closing is finished before the next step. The editor
// passed in must not be used afterwards; callers open a new one and fetch its pages again.
void CloseEditorWindow(CEDIEditTabView& editor) {
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

// The stored profile's editor, opened in the running program as its list window opens it.
CEDIEditTabView* OpenStoredObject(RunningApp<CEDIApp>& app, int kind, const std::string& key) {
    CEDILogicalDB* system = app.OpenSystem(kSystem);
    // A plain pointer, because the ownership changes hands: once OnOpenDocument succeeds, the
    // editor window owns the manager.
    auto* manager = new CEDIObManager;
    if (system == nullptr || !manager->Init(system, kind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&key}) ||
        !manager->OnOpenDocument(nullptr)) {
        // Reached when a step failed, with the later ones skipped. No window has taken the manager
        // over by then, so it is freed here.
        delete manager;
        return nullptr;
    }
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

TEST_F(PartnerPagesAppTest, APartnersOptionPagesAndDialogsAreChangedAndStored) {
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        // The partner needs a network it can choose. NETA does not begin with RUZ, so its Options
        // button opens the addressing dialog, template 155, and not the dial gateway's.
        db.ExecuteSQL("INSERT INTO EDIPSNP (NETID, LOGLOCK) VALUES ('NETA', '')");
        db.Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        {
            // The user field labels come from the configuration database, whose name is asked of
            // the running program, so the rows are written inside the callback. Old TPUF rows are
            // deleted first to make "Region" the first label. This must happen before the User
            // page is shown.
            CDatabase config;
            config.OpenEx("DSN=" + app.GetConfigAgent().GetConfigName());
            config.ExecuteSQL("DELETE FROM EDISCRN WHERE SCREEN = 'TPUF'");
            config.ExecuteSQL("INSERT INTO EDISCRN (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES "
                              "('TPUSER1', 'Region', 'TPUF', '')");
            config.Close();
        }
        ClickSplashAway();
        CEDIEditTabView* editor = OpenFirstPartner(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // One object serves both dialogs, so its opened list gathers their template ids in order.
        // It has to stay alive until the last dialog has closed.
        ScriptedDialogs scripts;

        // General: a network, and its addressing options.
        CEDIEditTabPage* page = ShownPage(*editor, 0);
        ASSERT_NE(page, nullptr);
        // ChooseAt takes a position, so NETA's place in the list is looked up by its exact text
        // first.
        ChooseAt(
            *page, Page::kNetworkCombo,
            dynamic_cast<CComboBox*>(page->GetDlgItem(Page::kNetworkCombo))->FindStringExact(-1, "NETA"));
        ASSERT_TRUE(Enabled(*page, Page::kOptionsButton));
        // The script is registered before the button is clicked: the dialog is modal, so the click
        // returns only after the dialog has ended, and the script has to type and press OK from
        // inside it.
        scripts.On(155, [](CWnd& dialog) {
            ui::TypeText(Typing(dialog, 1052), "3");
            guitest::Screenshot(dialog, "partner_app_155");
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        page->GetDlgItem(Page::kOptionsButton)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();

        page = ShownPage(*editor, 1);
        ASSERT_NE(page, nullptr);
        ui::TypeText(*page->GetDlgItem(1411), "Acme Corp");
        guitest::Screenshot(*app.GetMainFrame(), "partner_app_158");

        page = ShownPage(*editor, 3);
        ASSERT_NE(page, nullptr);
        ui::TypeText(Typing(*page, 1883), "q");
        // Clicking this control is what the stored row shows as SEGMENTED = 'Y'.
        page->GetDlgItem(1413)->SendMessage(BM_CLICK);
        guitest::Screenshot(*app.GetMainFrame(), "partner_app_159");

        page = ShownPage(*editor, 4);
        ASSERT_NE(page, nullptr);
        // The list has one entry for each of the 256 byte values, in order, so a position is the
        // byte itself: entry 0x27, the 40th, is stored as the byte 27, which the query reads back
        // through hex().
        ChooseAt(*page, CTPTabPageVLProc::kSegmentDelimiterList, 0x27);
        ui::TypeText(*page->GetDlgItem(CTPTabPageVLProc::kSendPasswordEdit), "Pw9x");
        ASSERT_TRUE(Enabled(*page, CTPTabPageVLProc::kControlNumbersButton));
        // The second dialog's script, registered beside the first. The 42 typed here reaches the
        // partner's row through OK and is stored as TPICTLNO only with the save at the end.
        scripts.On(206, [](CWnd& dialog) {
            ui::TypeText(*dialog.GetDlgItem(1673), "42");
            guitest::Screenshot(dialog, "partner_app_206");
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        page->GetDlgItem(CTPTabPageVLProc::kControlNumbersButton)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "partner_app_160");

        page = ShownPage(*editor, 5);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetDlgItemText(CTPTabPageUser::kLabelOrder[0]), "Region");
        ui::TypeText(*page->GetDlgItem(1404), "north");
        guitest::Screenshot(*app.GetMainFrame(), "partner_app_157");
        // Each dialog must have opened exactly once, the addressing dialog before the control
        // numbers.
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{155, 206}));

        // A single save stores the changes of all five pages and both dialogs, so none of them may
        // have been lost when the pages were switched.
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        CloseEditorWindow(*editor);
        // The values stand in the order of the query's columns. Both are kept, because the same
        // comparison is made again after the second save.
        const TextRows stored{{"NETA", "3", "Acme Corp", "Q", "Y", "27", "Pw9x", "42", "north"}};
        const std::string select = "SELECT NETID, NETCHG, CONAME, PRIORITY, SEGMENTED, hex(SEGDLM), SNDPASS, "
                                   "TPICTLNO, COMMENT1 FROM EDIPSTP WHERE TPNICKN = 'P00001'";
        EXPECT_EQ(StoredRows(select), stored);

        // Reopened, the pages show what was stored; saved again unchanged, the row stays as it is.
        editor = OpenFirstPartner(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page = ShownPage(*editor, 4);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(
            dynamic_cast<CComboBox*>(page->GetDlgItem(CTPTabPageVLProc::kSegmentDelimiterList))->GetCurSel(),
            0x27);
        EXPECT_EQ(page->GetDlgItemText(CTPTabPageVLProc::kSendPasswordEdit), "Pw9x");
        EXPECT_EQ(ShownPage(*editor, 1)->GetDlgItemText(1411), "Acme Corp");
        // Nothing was edited since the reopening, so the flag is set by hand to make the save
        // write the row. A page that loaded a value wrongly would now store it wrongly, and the
        // comparison below would show it.
        editor->GetDocument()->SetModifiedFlag(TRUE);
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        CloseEditorWindow(*editor);
        EXPECT_EQ(StoredRows(select), stored);
        // The two saves must have updated the partner's row and not added another with the same
        // nickname.
        EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDIPSTP WHERE TPNICKN = 'P00001'"), (TextRows{{"1"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(PartnerPagesAppTest, TheSegmentPagesOfAnXAndAUProfileAreChangedAndStored) {
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        // Both profiles are stored with only their key and an empty lock, so every segment value
        // found later was put there by this test.
        db.ExecuteSQL("INSERT INTO EDIPSXE (X12KEY, LOGLOCK) VALUES ('XP1', '')");
        db.ExecuteSQL("INSERT INTO EDIPSUE (UCSKEY, LOGLOCK) VALUES ('UP1', '')");
        db.Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        CEDIEditTabView* editor = OpenStoredObject(app, 116, "XP1");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabPage* page = ShownPage(*editor, 1);
        ASSERT_NE(page, nullptr);
        // A position in the list equals the byte to store: 0x7C is 124, and ISA16 reads back as
        // 7C.
        ChooseAt(*page, 2007, 0x7C);
        // The two edits treat letters differently: "MixEd" must be stored as typed, while
        // "sender1" in the next one must become SENDER1. On the U profile's page further down both
        // texts are stored in capitals.
        ui::TypeText(*page->GetDlgItem(1993), "MixEd");
        ui::TypeText(*page->GetDlgItem(1995), "sender1");
        guitest::Screenshot(*app.GetMainFrame(), "envelope_app_307");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        CloseEditorWindow(*editor);

        editor = OpenStoredObject(app, 115, "UP1");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page = ShownPage(*editor, 1);
        ASSERT_NE(page, nullptr);
        ui::TypeText(*page->GetDlgItem(2040), "comm1");
        ui::TypeText(*page->GetDlgItem(2041), "pw");
        guitest::Screenshot(*app.GetMainFrame(), "envelope_app_319");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        CloseEditorWindow(*editor);

        // The queries are run only after both editors have closed, so they show what the saves
        // left in the database. The first one is used again after the X profile is saved a second
        // time.
        const std::string x = "SELECT hex(ISA16), ISA04, ISA06 FROM EDIPSXE WHERE X12KEY = 'XP1'";
        const std::string u = "SELECT BG01, BG02 FROM EDIPSUE WHERE UCSKEY = 'UP1'";
        EXPECT_EQ(StoredRows(x), (TextRows{{"7C", "MixEd", "SENDER1"}}));
        EXPECT_EQ(StoredRows(u), (TextRows{{"COMM1", "PW"}}));

        // Opens the X profile again to check the way back: the stored byte selects position 0x7C,
        // and saving the loaded pages unchanged leaves the row as it was.
        editor = OpenStoredObject(app, 116, "XP1");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page = ShownPage(*editor, 1);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(dynamic_cast<CComboBox*>(page->GetDlgItem(2007))->GetCurSel(), 0x7C);
        EXPECT_EQ(page->GetDlgItemText(1993), "MixEd");
        editor->GetDocument()->SetModifiedFlag(TRUE);
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        CloseEditorWindow(*editor);
        EXPECT_EQ(StoredRows(x), (TextRows{{"7C", "MixEd", "SENDER1"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
