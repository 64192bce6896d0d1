// Dialog 270 as a new export file shows it: each layout with its explanation, the chosen layout in the
// header, and a file left empty when the user cancels.
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/EIFile.h"
#include "exchange/FileFormatChoiceTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/WindowMessages.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/MessageRecorder.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Prepares a new export file while a script plays the user in the layout dialog, then checks the
// file on disk. SetUp opens an empty file, Prepare registers the script and calls PrepareFile, and
// the script receives the open dialog to inspect and click. One test accepts a layout and the
// other cancels.
class SelectFileFormat : public testing::Test {
protected:
    void SetUp() override {
        InstallClientDialogs();
        m_path = WriteTestFile("", "new.eif");
        ASSERT_TRUE(m_file.OpenPath(m_path, FALSE));
        m_file.SetHeaderClock(TestHeaderTime);
    }

    // Prepares the new file with the dialog run by the script.
    BOOL Prepare(const DialogScript& script) {
        ScriptedDialogs scripts;
        scripts.On(CSelectFileFormatDlg::kTemplateId, script);
        const BOOL prepared = m_file.PrepareFile(nullptr, 0);
        // Exactly one dialog may open, and it must be this one. The check is non-fatal because a
        // fatal one cannot be used in a function that returns a value.
        EXPECT_EQ(scripts.opened, std::vector<UINT>{CSelectFileFormatDlg::kTemplateId});
        return prepared;
    }

    // SendMessage returns only after the click is handled, so the next line of a script sees its
    // effect.
    static void Click(CWnd& dialog, int id) { dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static int Checked(CWnd& dialog, int id) {
        // The cast to a reference throws if the control is not a button.
        return dynamic_cast<CButton&>(*dialog.GetDlgItem(id)).GetCheck();
    }

    MessageRecorder m_messages;
    CEIFile m_file;
    std::string m_path;
};

TEST_F(SelectFileFormat, EachLayoutShowsItsExplanationAndTheChosenOneHeadsTheFile) {
    // Indexed together with kFileFormatChoices, so the order and the count must match that table.
    const char* const shots[] = {"select_file_format_270_tagged", "select_file_format_270_fixed",
                                 "select_file_format_270_csv"};
    ASSERT_TRUE(Prepare([&](CWnd& open) {
        // Tagged is chosen when the dialog opens.
        EXPECT_EQ(Checked(open, CSelectFileFormatDlg::kTagged), 1);
        for (std::size_t i = 0; i < std::size(kFileFormatChoices); ++i) {
            const FileFormatChoice& choice = kFileFormatChoices[i];
            // The first choice is checked as the dialog opens, without a click, which also proves
            // the initial state is complete.
            if (i > 0)
                Click(open, int(choice.button));
            EXPECT_EQ(open.GetDlgItemText(CSelectFileFormatDlg::kExplanation), choice.explanation);
            EXPECT_EQ(static_cast<CSelectFileFormatDlg&>(open).GetLayout(), choice.layout);
            EXPECT_FALSE(guitest::Screenshot(open, shots[i]).empty());
        }
        // Moves away from the last layout shown, so the file must follow the choice standing at
        // OK.
        Click(open, CSelectFileFormatDlg::kFixed);
        Click(open, IDOK);
    }));
    EXPECT_EQ(m_file.GetFileFormat(), 1);
    // The size is read from disk without closing m_file first, so the header must already have
    // been written out.
    EXPECT_EQ(std::filesystem::file_size(m_path), 40u);
    EXPECT_TRUE(m_messages.ids.empty());
}

TEST_F(SelectFileFormat, CancelLeavesTheNewFileEmpty) {
    EXPECT_FALSE(Prepare([](CWnd& open) { Click(open, IDCANCEL); }));
    EXPECT_EQ(std::filesystem::file_size(m_path), 0u);
    EXPECT_TRUE(m_messages.ids.empty());
}

} // namespace
