/*
 * Works the main dialog the way a user would, through button clicks, file choices and typed text,
 * and looks at the message boxes, the status window and the files that result. RunMainDialog
 * registers a script and then opens the dialog modally; the script runs while the dialog is open
 * and makes all the clicks. Dialogs opened from there, such as the file chooser or the about box,
 * need a script of their own registered before the click that opens them. Conversions run in
 * scratch folders, since their results are written beside the DTD.
 */
#include "schemaloom/SchemaLoomDlg.h"

#include "platform/base/Seams.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiTestDriver.h"
#include "resources/schemaloom/SchemaLoomResources.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

void Click(CWnd& dialog, int id) {
    // SendMessage returns after the handler has run, so the effects of a click can be checked on
    // the next line.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// Runs the main dialog modally; the script works on the open dialog.
void RunMainDialog(ScriptedDialogs& scripts, const std::function<void(CSchemaLoomDlg&)>& script) {
    InstallSchemaLoomResources();
    CSchemaLoomDlg dialog;
    // Registered before DoModal, which does not return until the dialog has ended. The dialog is
    // captured by reference and outlives that call.
    scripts.On(CSchemaLoomDlg::IDD, [&](CWnd&) { script(dialog); });
    dialog.DoModal();
}

// The next file dialog chooses the path.
void ChooseFile(ScriptedDialogs& scripts, const std::string& path) {
    // The path is captured by value, because the script runs later, when a click opens the file
    // dialog.
    scripts.On(kFileDialogScriptId, [path](CWnd& open) {
        // The cast to a reference throws if another kind of window opened under this id.
        auto& dialog = dynamic_cast<CFileDialog&>(open);
        dialog.SetPathName(path);
        dialog.EndDialog(IDOK);
    });
}

Lines StatusLines(CSchemaLoomDlg& dialog) {
    auto* list = dynamic_cast<CListBox*>(dialog.statusWindow()->GetDlgItem(CStatusDlg::kLineList));
    Lines lines;
    for (int i = 0; i < list->GetCount(); ++i)
        lines.push_back(list->GetText(i));
    return lines;
}

std::string CopyDtd(const std::string& name) {
    const std::string folder = testenv::MakeTempDir("dialog") + "/";
    // The DTD is copied so that the converter's files land in the scratch folder and not among the
    // test data.
    std::filesystem::copy_file(loomtest::DataPath(name), folder + name);
    return folder;
}

TEST(SchemaLoomDlgTest, OKRefusesMissingOrInvalidInputAndStaysOpen) {
    const std::string folder = CopyDtd("po.dtd");
    ScriptedDialogs scripts;
    ScriptedMessageBoxes boxes;
    RunMainDialog(scripts, [&](CSchemaLoomDlg& dialog) {
        // Edit 1000 cannot be typed in: only Browse fills it, and a cancelled Browse changes nothing.
        scripts.On(kFileDialogScriptId,
                   [](CWnd& open) { dynamic_cast<CFileDialog&>(open).EndDialog(IDCANCEL); });
        Click(dialog, CSchemaLoomDlg::kBrowseDtd);
        EXPECT_EQ("", dialog.GetDlgItemText(CSchemaLoomDlg::kDtdName));
        // With nothing chosen yet this gives the first of the two expected message boxes.
        Click(dialog, IDOK);
        ChooseFile(scripts, folder + "po.dtd");
        Click(dialog, CSchemaLoomDlg::kBrowseDtd);
        EXPECT_EQ("po", dialog.GetDlgItemText(CSchemaLoomDlg::kDtdName));
        const std::pair<int, size_t> limits[] = {{CSchemaLoomDlg::kStandardName, 8},
                                                 {CSchemaLoomDlg::kTransactionName, 6},
                                                 {CSchemaLoomDlg::kSenderId, 64}};
        // The limits bound what the user types.
        for (const auto& [id, limit] : limits) {
            dialog.SetDlgItemText(id, "");
            // 70 characters exceed the largest limit, 64, so each field has to cut the text. The
            // field is emptied before, since the limit counts what it already holds.
            ui::TypeText(*dialog.GetDlgItem(id), std::string(70, 'A'));
            EXPECT_EQ(std::string(limit, 'A'), dialog.GetDlgItemText(id)) << id;
        }
        // The blank is the only invalid value left, as the fields filled above hold nothing but
        // letters, so the second box must name the root element.
        dialog.SetDlgItemText(CSchemaLoomDlg::kRootElementName, "po order");
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.IsDialogEnded());
        EXPECT_FALSE(dialog.statusWindow()->IsWindowVisible());
    });
    ASSERT_EQ(2u, boxes.shown.size());
    EXPECT_EQ("The \"DTD Name\" must be provided.", boxes.shown[0].text);
    EXPECT_EQ("The \"Root Element Name\" contains invalid character \" \".", boxes.shown[1].text);
    // The low four bits of the style hold the choice of buttons; the icon bits above them are
    // masked out.
    EXPECT_EQ(UINT(MB_OK), boxes.shown[1].style & 0xF);
    // The refused clicks may not have started a conversion, so no standard file exists.
    EXPECT_FALSE(loomtest::FileExists(folder + "PO.EIF"));
}

TEST(SchemaLoomDlgTest, ConversionsFillTheStatusWindowUntilItIsClosed) {
    const std::string folder = CopyDtd("po.dtd");
    ScriptedDialogs scripts;
    RunMainDialog(scripts, [&](CSchemaLoomDlg& dialog) {
        ChooseFile(scripts, folder + "po.dtd");
        Click(dialog, CSchemaLoomDlg::kBrowseDtd);
        dialog.SetDlgItemText(CSchemaLoomDlg::kRootElementName, "po");
        Click(dialog, IDOK);
        CStatusDlg& status = *dialog.statusWindow();
        EXPECT_TRUE(status.IsWindowVisible());
        // The main dialog owns it: it comes up over the dialog instead of behind it, and takes clicks
        // while the dialog is modal.
        EXPECT_EQ(status.GetParent(), &dialog);
        const Lines first = StatusLines(dialog);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ("Parsing DTD file " + folder + "po.dtd", first.front());
        EXPECT_EQ("Processing Completed", first.back());

        // The second conversion makes standard PO2 and adjusts it to the first one's files.
        ChooseFile(scripts, folder + "PO.EIF");
        Click(dialog, CSchemaLoomDlg::kBrowseStandardFile);
        ChooseFile(scripts, folder + "PO.DIC");
        Click(dialog, CSchemaLoomDlg::kBrowseDictionaryFile);
        EXPECT_EQ(folder + "PO.EIF", dialog.GetDlgItemText(CSchemaLoomDlg::kStandardFile));
        EXPECT_EQ(folder + "PO.DIC", dialog.GetDlgItemText(CSchemaLoomDlg::kDictionaryFile));
        dialog.SetDlgItemText(CSchemaLoomDlg::kStandardName, "po2");
        Click(dialog, IDOK);
        const Lines both = StatusLines(dialog);
        // The check stops the script if the list did not grow; taking first.size() lines from a
        // shorter one would run past its end.
        ASSERT_GT(both.size(), first.size());
        // The second run appends: the lines of the first still stand at the top, unchanged.
        EXPECT_EQ(first, Lines(both.begin(), both.begin() + static_cast<std::ptrdiff_t>(first.size())));
        EXPECT_NE(both.end(), std::find(both.begin(), both.end(), "Standard Adjust Ended"));
        EXPECT_EQ("Processing Completed", both.back());
        EXPECT_TRUE(loomtest::FileExists(folder + "PO2_ADJ.EIF"));
        // The values stay for the next conversion.
        EXPECT_EQ("po", dialog.input().rootElementName);
        EXPECT_EQ(folder + "PO.DIC", dialog.input().previousDictionaryPath);
        EXPECT_FALSE(guitest::Screenshot(dialog, "schemaloom_main_dialog").empty());
        EXPECT_FALSE(guitest::Screenshot(status, "schemaloom_status_two_conversions").empty());

        // Closed in between, the next conversion starts an empty list.
        Click(status, CStatusDlg::kCloseButton);
        EXPECT_FALSE(status.IsWindowVisible());
        Click(dialog, IDOK);
        const Lines third = StatusLines(dialog);
        // The third run repeats the second with the same input and so shows as many lines as that
        // one added. If closing had not emptied the list, the count would be higher.
        EXPECT_EQ(both.size() - first.size(), third.size());
        EXPECT_EQ("Parsing DTD file " + folder + "po.dtd", third.front());

        Click(dialog, IDCANCEL);
        EXPECT_TRUE(dialog.IsDialogEnded());
        // The status window goes with the main dialog, so everything about it has to be checked
        // before the cancel click.
        EXPECT_EQ(nullptr, dialog.statusWindow());
    });
}

// A conversion that stops at the highest position, converted as the user does it in a folder whose path is
// long: every line it shows can be read whole in the status window.
TEST(SchemaLoomDlgTest, TheStatusWindowShowsEveryLineOfAFailedRunWhole) {
    std::string folder = testenv::MakeTempDir("a-folder-with-a-rather-long-name-as-users-make-them") + "/";
    std::string dtd = "<!ELEMENT purchase-order-document (line-item-of-the-order";
    // Adds 6396 items to the first, 6397 in all. Positions start at 20 and rise by 5; with one
    // usage ahead of the items, the last would fall on 20 + 6397 * 5 = 32005. One item fewer would
    // end at 32000.
    for (int i = 1; i < 6397; ++i)
        dtd += ", line-item-of-the-order";
    loomtest::WriteFile(folder + "orders.dtd", dtd + ")>\n<!ELEMENT line-item-of-the-order EMPTY>\n");
    ScriptedDialogs scripts;
    RunMainDialog(scripts, [&](CSchemaLoomDlg& dialog) {
        ChooseFile(scripts, folder + "orders.dtd");
        Click(dialog, CSchemaLoomDlg::kBrowseDtd);
        dialog.SetDlgItemText(CSchemaLoomDlg::kRootElementName, "purchase-order-document");
        dialog.SetDlgItemText(CSchemaLoomDlg::kStandardName, "BIGX");
        Click(dialog, IDOK);
        CStatusDlg& status = *dialog.statusWindow();
        const Lines lines = StatusLines(dialog);
        // Two lines are needed below: without this check, size() - 2 would wrap around on a
        // shorter list.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ("Processing Failed", lines.back());
        auto* list = dynamic_cast<CListBox*>(status.GetDlgItem(CStatusDlg::kLineList));
        guitest::Screenshot(status, "schemaloom_status_failed_run");
        // The converter's own message fits the window; a line as long as a deep folder's path may need the
        // scroll bar, which reaches its end; and the trace holds every line whole.
        CRect client;
        list->GetClientRect(&client);
        // The reason for stopping comes just before the closing "Processing Failed".
        const std::string& stopped = lines[lines.size() - 2];
        EXPECT_EQ(0u, stopped.find("Error : Element \"line-item-of-the-order\" would take position 32005"));
        EXPECT_LT(list->GetFont().GetTextExtent(stopped).cx, client.Width()) << stopped;
        const ui::HorizontalScroll scroll = ui::HorizontalScrollOf(*list);
        const std::string trace = loomtest::ReadFile(folder + "xmltrc");
        for (const std::string& line : lines) {
            // Widths are measured with the list's own font, as the reach must cover the text as it
            // is drawn.
            EXPECT_GE(scroll.reach, list->GetFont().GetTextExtent(line).cx) << line;
            // The line end is part of the searched text, so a line cut short in the trace would
            // not match.
            EXPECT_NE(std::string::npos, trace.find("Logging message: " + line + "\r\n")) << line;
        }
        Click(dialog, IDCANCEL);
    });
}

TEST(SchemaLoomDlgTest, StatusWindowKeepsTheLast10001Lines) {
    InstallSchemaLoomResources();
    CStatusDlg status;
    // Created without the main dialog, so the list holds only the lines added here.
    ASSERT_TRUE(status.Create(CStatusDlg::IDD));
    for (int line = 1; line <= 10002; ++line)
        status.AddLine("line " + std::to_string(line));
    auto* list = dynamic_cast<CListBox*>(status.GetDlgItem(CStatusDlg::kLineList));
    EXPECT_EQ(10001, list->GetCount());
    EXPECT_EQ("line 2", list->GetText(0));
    EXPECT_EQ("line 10002", list->GetText(10000));
    EXPECT_EQ(10000, list->GetCurSel());
}

class RecordingHelp : public IHelpSink {
public:
    void ShowHelp(UINT command, DWORD_PTR data) override { requests.emplace_back(command, data); }
    std::vector<std::pair<UINT, DWORD_PTR>> requests;
};

TEST(SchemaLoomDlgTest, HelpOpensTheDialogsTopicsAndTheWindowMenuTheAboutBox) {
    RecordingHelp help;
    SetHelpSink(&help);
    std::vector<std::string> menuTexts;
    // Takes the place of the popup menu: it notes the texts offered and returns the command a user
    // would have picked.
    SetMenuScript([&](const CMenu& menu, CPoint) {
        for (const CMenu::Item& item : menu.GetItems())
            menuTexts.push_back(item.text);
        return CSchemaLoomDlg::kAboutCommand;
    });
    ScriptedDialogs scripts;
    scripts.On(CSchemaLoomDlg::kAboutDialog, [](CWnd& about) {
        EXPECT_EQ("About SchemaLoom", about.GetWindowText());
        Click(about, IDOK);
    });
    RunMainDialog(scripts, [&](CSchemaLoomDlg& dialog) {
        Click(dialog, IDHELP);
        HELPINFO info;
        dialog.statusWindow()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        // The context menu request runs the menu script, whose answer opens the about box; the
        // script registered for that box closes it again.
        dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&dialog), 0);
        Click(dialog, IDCANCEL);
    });
    // The script and the sink refer to local variables of this test, so both are withdrawn before
    // those go out of scope.
    SetMenuScript(nullptr);
    SetHelpSink(nullptr);
    using Request = std::pair<UINT, DWORD_PTR>;
    // The main dialog asks for its topic first and the status window for its own after that, in
    // the order of the script.
    EXPECT_EQ((std::vector<Request>{{HELP_CONTEXT, 0x10066}, {HELP_CONTEXT, 0x10067}}), help.requests);
    EXPECT_EQ(std::vector<std::string>{"&About SchemaLoom..."}, menuTexts);
    EXPECT_EQ((std::vector<UINT>{CSchemaLoomDlg::IDD, CSchemaLoomDlg::kAboutDialog}), scripts.opened);
    // No dialog came up that this test had not prepared for.
    EXPECT_TRUE(scripts.unscripted.empty());
}

} // namespace
