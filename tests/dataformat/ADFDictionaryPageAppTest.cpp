// The General page of a data-format dictionary in the running program: a new dictionary cannot import or
// list until it is stored; a copybook imported into CUST-ORDERS and saved becomes its rows; an existing
// format fixes the record-ID info; the code-list naming takes its defaults from the dictionary's name.
#include "dataformat/ADFDictionaryTabPageGeneral.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace dfapp;
namespace fs = std::filesystem;
using Page = CADFDictionaryTabPageGeneral;

// Each line feeds a check made after the save. The 01 level gives the record CUST-REC, the 05
// levels its four fields, and the 88 level a code list with one entry. Seven blanks put 01 in
// column 8, where fixed-format COBOL lets an entry begin. Change a name, picture or value here and
// the expected rows of the import test must change too.
constexpr const char* kCustRec = "       01 CUST-REC.\n"
                                 "          05 CUST-ID PIC X(6).\n"
                                 "          05 CUST-BAL PIC S9(7)V99 COMP-3.\n"
                                 "          05 FILLER PIC X(4).\n"
                                 "          05 CUST-STAT PIC X.\n"
                                 "             88 ACTIVE VALUE 'A'.\n";

// Adds to the sample system a dictionary with no records of its own, so that the rows found under
// CUST-ORDERS after the import can only come from it.
class ADFDictionaryPageAppTest : public SampleSystemAppTest {
protected:
    // RAW1 has to exist before the import test runs, as that test puts the name into the record-ID
    // combo and expects it in the stored record and format.
    void AddRows(DataFormatFixture& fixture, CDatabase&) override {
        fixture.Dictionary("CUST-ORDERS");
        fixture.RecordIdInfo("RAW1", true);
    }
};

// The control is used without a null check, so the id must belong to a control of the page.
// Comparing with FALSE turns the BOOL into a real bool.
bool Enabled(Page& page, int id) {
    return page.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

// Sends the notification straight to the page instead of clicking the button, so a disabled button
// does not stop it; check Enabled separately. SendMessage returns only after the handler has run,
// including any dialog it opens, and the events it left behind are then processed.
void Click(Page& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    ui::ProcessPendingEvents();
}

TEST_F(ADFDictionaryPageAppTest, ANewDictionaryImportsAndListsOnlyOnceStored) {
    RunningApp<CEDIApp> app;
    // The steps run inside RunProgram, so this must be set first. A failed ASSERT leaves only the
    // lambda; the check of the exit code below still runs.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = RunOnDictionary(app, CEDIObManager::actionNew, "");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        Page* page = DictionaryPage(*editor);
        ASSERT_NE(page, nullptr);
        // The same ids are checked before and after the save, which shows that storing the
        // dictionary is what enables them.
        const int locked[] = {Page::kImportButton,  Page::kFormatsButton,    Page::kLoopsButton,
                              Page::kRecordsButton, Page::kStructuresButton, Page::kFieldsButton};
        for (int id : locked)
            EXPECT_FALSE(Enabled(*page, id)) << id;
        page->GetDlgItem(Page::kNameEdit)->SetWindowText("NEW-DICT");
        ui::ProcessPendingEvents();
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        // Lets whatever the save has queued for the page run before the buttons are looked at
        // again.
        ui::ProcessPendingEvents();
        for (int id : locked)
            EXPECT_TRUE(Enabled(*page, id)) << id;
        EXPECT_EQ(StoredRows("SELECT DICTIONARYNAME FROM EDIADFDICT WHERE DICTIONARYNAME = 'NEW-DICT'"),
                  (TextRows{{"NEW-DICT"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ADFDictionaryPageAppTest, AnExistingFormatFixesTheRecordIdInfo) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor =
            RunOnDictionary(app, CEDIObManager::actionOpen, DataFormatFixture::kSampleDictionary);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        Page* page = DictionaryPage(*editor);
        ASSERT_NE(page, nullptr);
        auto* formats = dynamic_cast<CComboBox*>(page->GetDlgItem(Page::kFormatCombo));
        ASSERT_NE(formats, nullptr);
        // The handler is called directly to fill the list; the format is looked up only
        // afterwards. FindStringExact gives -1 for a missing text, hence the check for 0 or more.
        page->OnDataFormatDropDown();
        ASSERT_GE(formats->FindStringExact(-1, DataFormatFixture::kSampleFormat), 0);
        formats->SetCurSel(formats->FindStringExact(-1, DataFormatFixture::kSampleFormat));
        // SetCurSel sends no selection-change notification when called from code, so the page
        // learns of the choice only through this call. The same holds for clearing it with -1
        // below.
        page->OnDataFormatSelected();
        EXPECT_EQ(page->GetDlgItemText(Page::kRecordIdCombo), DataFormatFixture::kRawIds);
        EXPECT_FALSE(Enabled(*page, Page::kRecordIdCombo));
        EXPECT_FALSE(Enabled(*page, Page::kNewRecordIdButton));
        formats->SetCurSel(-1);
        page->OnDataFormatSelected();
        EXPECT_TRUE(Enabled(*page, Page::kRecordIdCombo));
        EXPECT_TRUE(Enabled(*page, Page::kNewRecordIdButton));
        // Selecting formats may have marked the document as changed; with the flag cleared,
        // closing it does not ask whether to save.
        editor->GetDocument()->SetModifiedFlag(FALSE);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// "New..." beside the record-ID combo opens the editor of a new record-ID info; stored there, it becomes
// the page's choice.
TEST_F(ADFDictionaryPageAppTest, TheRecordIdInfoMadeWithNewIsChosenOnceStored) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = RunOnDictionary(app, CEDIObManager::actionOpen, "CUST-ORDERS");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        Page* page = DictionaryPage(*editor);
        ASSERT_NE(page, nullptr);
        ClickSplashAway();
        CWnd& newButton = *page->GetDlgItem(Page::kNewRecordIdButton);
        CRect button;
        newButton.GetClientRect(&button);
        // The point is relative to the button's own client area, so its centre is hit wherever the
        // page places it. Unlike Click, this goes the way of a real mouse click.
        ui::ClickMouse(newButton, button.CenterPoint());
        ui::ProcessPendingEvents();
        auto* made = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(made, nullptr);
        // Both editors have the same view class, so the cast alone would also succeed if no new
        // editor had opened.
        ASSERT_NE(made, editor);
        ASSERT_EQ(made->GetDocument()->GetObjectType(), 401);
        CWnd* general = made->GetPage(0);
        // Its name, the raw-data kind, and where the identifier stands.
        for (const auto& [id, text] :
             {std::pair{1658, "RAWNEW"}, std::pair{1065, "1"}, std::pair{1068, "2"}}) {
            CWnd* edit = general->GetDlgItem(id);
            ASSERT_NE(edit, nullptr) << id;
            // Characters go to the control with the focus, so each edit takes it before its text
            // is typed.
            edit->SetFocus();
            ui::TypeText(*edit, text);
        }
        CWnd& rawData = *general->GetDlgItem(2149);
        CRect radio;
        rawData.GetClientRect(&radio);
        // Aims at the button's circle, four pixels in from the left edge and halfway down, not at
        // the centre of the control.
        ui::ClickMouse(rawData, CPoint{radio.left + 4, radio.CenterPoint().y});
        ui::ProcessPendingEvents();
        // EXPECT rather than ASSERT: after a failed save the lines below still clear the modified
        // flags.
        EXPECT_TRUE(made->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        made->GetDocument()->SetModifiedFlag(FALSE);
        ui::ProcessPendingEvents();
        // The test has not touched this combo, so the name can only have arrived through the save
        // in the other editor.
        EXPECT_EQ(page->GetDlgItemText(Page::kRecordIdCombo), "RAWNEW");
        // Taking over the new name counts as a change to the dictionary, which is still to be
        // saved.
        EXPECT_TRUE(editor->GetDocument()->IsModified());
        editor->GetDocument()->SetModifiedFlag(FALSE);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Alt+F opens the File menu although the page has a "&Fields" button; there C chooses "Close". In the list
// window's File menu a letter several items share moves between them; one that cannot be chosen is passed
// over.
TEST_F(ADFDictionaryPageAppTest, AltFOpensTheFileMenuAndItsLettersChooseItsItems) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = RunOnDictionary(app, CEDIObManager::actionOpen, "CUST-ORDERS");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        Page* page = DictionaryPage(*editor);
        ASSERT_NE(page, nullptr);
        // Kept only to be compared later; the frame is gone once Close is chosen, so the pointer
        // must not be followed then.
        CMDIChildWnd* editorFrame = app.GetMainFrame()->MDIGetActive();
        ClickSplashAway();
        // With the focus on a control of the page, Alt+F could also be taken as the mnemonic of
        // the page's button, which is the conflict under test.
        page->GetDlgItem(Page::kDescriptionEdit)->SetFocus();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(ui::PressCharacterKey('f', true));
        ui::ProcessPendingEvents();
        ASSERT_TRUE(ui::PressKeyInOpenMenu('C')) << "Alt+F opened no menu";
        ui::ProcessPendingEvents();
        // A different active window shows that C reached the menu and that the item was carried
        // out.
        EXPECT_NE(app.GetMainFrame()->MDIGetActive(), editorFrame) << "the editor is closed";

        CMDIChildWnd* list = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(dynamic_cast<CEDIListTabView*>(list->GetActiveView()), nullptr);
        list->GetActiveView()->SetFocus();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(ui::PressCharacterKey('f', true));
        ui::ProcessPendingEvents();
        // "Un&lock" and "Print &List..." share L: each L moves to the next of them, round again.
        for (const char* highlighted : {"Un&lock", "Print &List...", "Un&lock"}) {
            ASSERT_TRUE(ui::PressKeyInOpenMenu('L'));
            // A shared letter only moves the highlight, so the menu stays open for the next key.
            // The third L returns to the first item.
            EXPECT_EQ(ui::HighlightedMenuItem(), highlighted);
        }
        // None of the three L keys has chosen a command that closes or replaces the list window.
        EXPECT_EQ(app.GetMainFrame()->MDIGetActive(), list);
        // "&Copy..." shares C with "&Close" but cannot be chosen without a selected row: C closes at once.
        ASSERT_TRUE(ui::PressKeyInOpenMenu('C'));
        ui::ProcessPendingEvents();
        EXPECT_NE(app.GetMainFrame()->MDIGetActive(), list) << "Close chosen, the list window is gone";
        // Neither window asked anything or reported an error while closing.
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ADFDictionaryPageAppTest, ACopybookImportedIntoCustOrdersIsSavedAsItsRows) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("vl-dictionary-page-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "CUSTREC.CBL").string();
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the import reads it.
    std::ofstream(path) << kCustRec;

    RunningApp<CEDIApp> app;
    // The path is captured by reference, which holds because RunProgram runs the steps while this
    // test's locals still exist.
    app.whileRunning = [&path](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = RunOnDictionary(app, CEDIObManager::actionOpen, "CUST-ORDERS");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        Page* page = DictionaryPage(*editor);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Enabled(*page, Page::kImportButton));
        EXPECT_FALSE(Enabled(*page, Page::kPrefixEdit));

        // Checking the box gives the dictionary name's first five characters without hyphens, and 1.
        page->GetDlgItem(Page::kConvertCheck)->SendMessage(BM_CLICK);
        ui::ProcessPendingEvents();
        // Hyphens go first, then the text is cut: CUST-ORDERS becomes CUSTORDERS, then CUSTO.
        // Cutting first would leave only CUST. With the starting number 1 the first code list is
        // named CUSTO1.
        EXPECT_EQ(page->GetDlgItemText(Page::kPrefixEdit), "CUSTO");
        EXPECT_EQ(page->GetDlgItemText(Page::kStartingNumberEdit), "1");
        // No format of this name is among the added rows; the import and save are expected to
        // create it.
        page->GetDlgItem(Page::kFormatCombo)->SetWindowText("CUSTFMT");
        page->GetDlgItem(Page::kRecordIdCombo)->SetWindowText("RAW1");

        ScriptedDialogs scripts;
        // The answer must be ready before the click, because the file dialog opens and closes
        // within Click.
        appsteps::ChooseFile(scripts, path);
        Click(*page, Page::kImportButton);
        // No dialog came up other than the one prepared for.
        EXPECT_TRUE(scripts.unscripted.empty());
        ASSERT_TRUE(page->IsImported()) << ::testing::PrintToString(app.BoxTexts());
        // Once a copybook is imported, the button is locked while the import awaits its save.
        EXPECT_FALSE(Enabled(*page, Page::kImportButton));
        EXPECT_TRUE(Enabled(*page, Page::kPrefixEdit));
        EXPECT_EQ(page->GetDlgItemText(Page::kCopybookEdit), path);
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_dictionary_263");

        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT RECORDNAME, RECORDID, RECIDINFONAME FROM EDIADFRECORD "
                             "WHERE DICTIONARYNAME = 'CUST-ORDERS'"),
                  (TextRows{{"CUST-REC", "A", "RAW1"}}));
        // CUST-BAL has nine digits, seven before the decimal point and two after; packed with the
        // sign they take ten half bytes, so the length is 5. Only CUST-STAT has an 88 level and so
        // names a code list. COALESCE lets a null table name compare as an empty text.
        EXPECT_EQ(
            StoredRows("SELECT FIELDNAME, DATATYPE, FIELDLEN, COALESCE(VALTBLNAME, ''), SENDMAP, RECEIVEMAP "
                       "FROM EDIADFFIELD WHERE DICTIONARYNAME = 'CUST-ORDERS' ORDER BY FIELDNAME"),
            (TextRows{{"CUST-BAL", "P2", "5", "", "0", "0"},
                      {"CUST-ID", "CH", "6", "", "0", "0"},
                      {"CUST-STAT", "CH", "1", "CUSTO1", "0", "0"},
                      {"FILLER-SIZE-4", "CH", "4", "", "0", "0"}}));
        // Members keep the order of the copybook, whereas the fields above are sorted by name. The
        // 88 level is not a member.
        EXPECT_EQ(StoredRows("SELECT SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE FROM EDIADFRECMEM "
                             "WHERE DICTIONARYNAME = 'CUST-ORDERS' ORDER BY SEQNUM"),
                  (TextRows{{"1", "CUST-ID", "FIELD", "1"},
                            {"2", "CUST-BAL", "FIELD", "1"},
                            {"3", "FILLER-SIZE-4", "FIELD", "1"},
                            {"4", "CUST-STAT", "FIELD", "1"}}));
        EXPECT_EQ(StoredRows("SELECT ADFNAME, RECIDINFONAME FROM EDIADFHEADER WHERE DICTIONARYNAME = "
                             "'CUST-ORDERS'"),
                  (TextRows{{"CUSTFMT", "RAW1"}}));
        // The imported record becomes the new format's single member.
        EXPECT_EQ(
            StoredRows("SELECT ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE, INFLOOP FROM EDIADFHDRMEM "
                       "WHERE DICTIONARYNAME = 'CUST-ORDERS'"),
            (TextRows{{"CUSTFMT", "1", "CUST-REC", "REC", "1", "0"}}));
        // The key length 1 is that of CUST-STAT, PIC X. The record length is the sum of both
        // fields: 1 + 67 = 68.
        EXPECT_EQ(StoredRows("SELECT NUMFLDS, RECLN, KEYLN, FLD1LEN, FLD2LEN, FLD1TYP, FLD2TYP, TBLTYPE "
                             "FROM EDIPSTD WHERE TBLID = 'CUSTO1'"),
                  (TextRows{{"1", "68", "1", "001", "067", "CH", "CH", "V"}}));
        // The value of the 88 level becomes the entry and its condition name the text beside it:
        // 'A' and ACTIVE.
        EXPECT_EQ(StoredRows("SELECT TBLID, ENTRY, FIELD FROM EDIPSTV WHERE TBLID = 'CUSTO1'"),
                  (TextRows{{"CUSTO1", "A", "ACTIVE"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
    // Runs even when checks in the steps have failed, since those do not leave the test itself.
    fs::remove_all(folder);
}

} // namespace
