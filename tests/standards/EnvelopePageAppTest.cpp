// The Delimiters page of an envelope standard in the running program: its delimiter lists name the codes as
// the system's server platform does; a delimiter chosen from the list and one cleared with the Delete key
// are stored as their bytes and shown again on reopening; the envelope segment lists offer the standard's
// own segments; a standard without its attribute row does not open.
#include "core/EDIObject.h"
#include "editor/CtlTabCtrl.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "standards/EnvTabPageAttr.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/StandardsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace stdapp;
using P = CEnvTabPageAttr;
constexpr int kEnvelopeStandardsTab = 5;
constexpr int kDelimitersPage = 1;

// Each test first builds its database with MakeSystem, then hangs its checks on a RunningApp and
// starts the program, so the rows and the platform are in place before a window opens.
class EnvelopePageAppTest : public ::testing::Test {
protected:
    // The envelope standard X (with the fixture's segments, its element delimiter "*" in EBCDIC) and Y
    // without an attribute row, on a system of the platform.
    static void MakeSystem(const std::string& platform) {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        StandardsFixture writer(db, "");
        writer.WriteDictionary("X", StandardsFixture::kSmall);
        // WriteDictionary leaves X as a dictionary; the E flag is what makes it an envelope
        // standard like Y, which is inserted with that flag directly.
        db.ExecuteSQL("UPDATE EDISTDSTH SET DICTENVFLAG = 'E' WHERE STDID = 'X'");
        db.ExecuteSQL("INSERT INTO EDISTDSTH (STDID, ENVNAME, DICTENVFLAG, LOGLOCK) VALUES ('Y', 'Y', 'E', '')");
        // The delimiters are written as raw bytes, the same for every platform: 0x5C is "*" in
        // EBCDIC but a backslash in ASCII. Y gets no row here, which the reopening test relies on.
        db.ExecuteSQL("INSERT INTO EDISTDENV (STDID, GROUPOPT, ELEMDEL, SUBELDEL, DECNOT, INTERHDR, GROUPHDR) "
                      "VALUES ('X', 'N', X'5C', X'7A', '.', 'ISA', 'GS')");
        db.Close();
        CDatabase config;
        config.OpenEx(std::string("DSN=") + kConfigDsn);
        // The platform is kept in the configuration database, not in the system's own, so a second
        // connection is needed. It is the only thing that differs between the cases of the list
        // test.
        config.ExecuteSQL("UPDATE TLogicalDB SET SrvPlatform = '" + platform + "' WHERE DBName = '" + kSystem + "'");
        config.Close();
    }

    static P* OpenDelimiters(RunningApp<CEDIApp>& app, CEDIListTabView& list, CEDIEditTabView*& editor) {
        // The editor is handed back separately from the page so that the caller can close it; both
        // are null when no editor opens.
        editor = RunListAction(app, list, kEnvelopeStandardsTab, CEDIObManager::actionOpen, {"X"});
        return editor != nullptr ? dynamic_cast<P*>(editor->GetPage(kDelimitersPage)) : nullptr;
    }

    // Answers the text of the selected entry; an empty text stands for no selection as well as for
    // an id that is not a combo box.
    static std::string Selected(CWnd& page, int comboId) {
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(comboId));
        std::string text;
        if (combo != nullptr && combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
};

// Runs the same stored rows under two platforms, so any difference in the entry names comes from
// the platform alone.
TEST_F(EnvelopePageAppTest, TheDelimiterListsNameTheCodesAsTheServerPlatformDoes) {
    const struct {
        const char* platform;
        const char* code04;
        int defaultCode;
        const char* defaultEntry;
        const char* elementDelimiter; // the stored 0x5C
    } cases[] = {
        {"KTPS", "04 - SEL", 0x40, "40 - (use default)", "5C - *"},
        {"OVX", "04 - EOT", 0x20, "20 - (use default)", "5C - \\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        MakeSystem(c.platform);
        RunningApp<CEDIApp> app;
        // The checks are only stored here and run once RunProgram is under way. A failed ASSERT
        // inside leaves the lambda, not the test, so the exit code is still checked afterwards.
        app.whileRunning = [&](RunningApp<CEDIApp>& app) {
            CEDIListTabView* list = OpenList(app, "EDI Standards", kEnvelopeStandardsTab);
            ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
            CEDIEditTabView* editor = nullptr;
            P* page = OpenDelimiters(app, *list, editor);
            ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(editor->GetTabCtrl()->GetItemText(kDelimitersPage), "Delimiters");
            for (int id : {int(P::kSegmentIdSeparatorCombo), int(P::kRepetitionSeparatorCombo),
                           int(P::kSegmentTerminatorCombo), int(P::kElementDelimiterCombo),
                           int(P::kSubelementDelimiterCombo), int(P::kReleaseCharacterCombo)}) {
                const std::vector<std::string> entries = ComboEntries(*page, id);
                // One entry for each byte value makes the list index equal to the code: the
                // default entry is looked up at index 64 (0x40) on KTPS and at 32 (0x20) on OVX.
                ASSERT_EQ(entries.size(), 256u) << id;
                EXPECT_EQ(entries[0x04], c.code04) << id;
                EXPECT_EQ(entries[std::size_t(c.defaultCode)], c.defaultEntry) << id;
            }
            EXPECT_EQ(Selected(*page, P::kElementDelimiterCombo), c.elementDelimiter);
            // The inserted row names no segment id separator, and a delimiter without a value
            // selects nothing, unlike a stored 00 byte, which selects entry 0.
            EXPECT_EQ(Selected(*page, P::kSegmentIdSeparatorCombo), "");
            EXPECT_EQ(ComboEntries(*page, P::kDecimalNotationCombo), (std::vector<std::string>{".", ","}));
            EXPECT_EQ(page->GetDlgItemText(P::kInterchangeHeaderEdit), "ISA");
            EXPECT_EQ(page->GetDlgItemText(P::kGroupHeaderCombo), "GS");
            CloseEditor(*editor);
            // Opening and closing the editor without a change must raise no message box.
            EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        };
        EXPECT_EQ(RunProgram(), 0);
    }
}

TEST_F(EnvelopePageAppTest, AChosenAndAClearedDelimiterAreStoredAsBytesAndShownOnReopening) {
    MakeSystem("OVX");
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = OpenList(app, "EDI Standards", kEnvelopeStandardsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor = nullptr;
        P* page = OpenDelimiters(app, *list, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(editor->SelectPage(kDelimitersPage));
        ui::ProcessPendingEvents();

        auto* element = dynamic_cast<CComboBox*>(page->GetDlgItem(P::kElementDelimiterCombo));
        ASSERT_NE(element, nullptr);
        // Index 0x2A is also the code, here the ASCII "*"; SetCurSel answers the index it
        // selected.
        ASSERT_EQ(element->SetCurSel(0x2A), 0x2A);
        // SetCurSel sends no notification of its own, so the message that a user's choice would
        // cause is sent to the page by hand.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(P::kElementDelimiterCombo, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(element));
        EXPECT_EQ(Selected(*page, P::kElementDelimiterCombo), "2A - *");
        // The key goes straight to the combo box. Clearing leaves no entry selected, which is
        // saved below as the byte 00.
        page->GetDlgItem(P::kSubelementDelimiterCombo)->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
        EXPECT_EQ(Selected(*page, P::kSubelementDelimiterCombo), "");

        // The group trailer's list holds the standard's own segments once dropped down.
        EXPECT_FALSE(page->IsSegmentListFilled(P::kGroupTrailerCombo));
        // The list is filled only on this notification, so it has to come before SetCurSel(1),
        // which picks S002, the second of the three segments.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(P::kGroupTrailerCombo, CBN_DROPDOWN),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(P::kGroupTrailerCombo)));
        ui::ProcessPendingEvents();
        EXPECT_TRUE(page->IsSegmentListFilled(P::kGroupTrailerCombo));
        EXPECT_EQ(ComboEntries(*page, P::kGroupTrailerCombo), (std::vector<std::string>{"S001", "S002", "S003"}));
        auto* trailer = dynamic_cast<CComboBox*>(page->GetDlgItem(P::kGroupTrailerCombo));
        ASSERT_EQ(trailer->SetCurSel(1), 1);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(P::kGroupTrailerCombo, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(trailer));
        guitest::Screenshot(*app.GetMainFrame(), "standards_envelope_103");

        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        // HEX makes the single bytes readable. The query has no WHERE, so the comparison also
        // proves that X's row is still the only one, and ISA shows that an untouched field
        // survives the save.
        EXPECT_EQ(StoredRows("SELECT HEX(ELEMDEL), HEX(SUBELDEL), GROUPTRL, INTERHDR FROM EDISTDENV"),
                  (TextRows{{"2A", "00", "S002", "ISA"}}));
        CloseEditor(*editor);

        // The earlier page and its controls went with the closed editor, so the page is fetched
        // anew and now shows what was read back from the database.
        page = OpenDelimiters(app, *list, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(Selected(*page, P::kElementDelimiterCombo), "2A - *");
        // The cleared delimiter comes back as entry 0, because a 00 byte was stored, and not as an
        // empty selection.
        EXPECT_EQ(Selected(*page, P::kSubelementDelimiterCombo), "00 - (use default)");
        EXPECT_EQ(page->GetDlgItemText(P::kGroupTrailerCombo), "S002");
        // X's editor has to be closed before Y is tried: RunListAction answers whatever editor
        // view is active, so one left open could be taken for Y's.
        CloseEditor(*editor);
        // Checked before Y is opened, since that attempt adds a message box of its own.
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());

        // Y has no attribute row: its editor does not open.
        EXPECT_EQ(RunListAction(app, *list, kEnvelopeStandardsTab, CEDIObManager::actionOpen, {"Y"}), nullptr);
        const std::vector<std::string> boxes = app.BoxTexts();
        ASSERT_FALSE(boxes.empty());
        // Only the last box is examined, and by a search within its text, so words around the
        // message do not matter.
        EXPECT_NE(boxes.back().find("A database problem is preventing the opening of the envelope standard"),
                  std::string::npos)
            << boxes.back();
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
