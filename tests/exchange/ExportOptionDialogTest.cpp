// The export-option dialogs on screen (offscreen platform): each opened through the dialog seam and
// answered with the user's clicks; the controls follow the model (groups disabled and cleared where they
// must be) and OK hands back the type list and select flags.
#include "core/EDIObject.h"
#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"
#include "exchange/exportoptions/ExportContRecvProfileDlg.h"
#include "exchange/exportoptions/ExportControlStringDlg.h"
#include "exchange/exportoptions/ExportMailboxDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "exchange/exportoptions/ExportNetSecProfileDlg.h"
#include "exchange/exportoptions/ExportNetworkProfileDlg.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Values for SetFileFormat. The map dialog must keep its control string box disabled under the
// first and enabled under the second.
constexpr int kFixedFormat = 1;
constexpr int kTaggedFormat = 2;

using MakeDialog = std::function<std::unique_ptr<CExportOptionDialog>()>;

// The format is set before the dialog is opened, since it decides which controls are enabled on
// opening.
std::unique_ptr<CExportOptionDialog> MapDialog(int fileFormat) {
    auto dialog = std::make_unique<CExportMapDlg>();
    dialog->SetFileFormat(fileFormat);
    return dialog;
}

std::unique_ptr<CExportOptionDialog> DictionaryDialog(const char* envelopeType) {
    auto dialog = std::make_unique<CStdExportOptionsDlg>(CStdExportOptionsDlg::kDictionaryTemplateId);
    dialog->SetEnvelopeType(envelopeType);
    return dialog;
}

// Carries the constructor arguments as template arguments, so that an instance such as Make<Std,
// Std::kTransactionTemplateId> takes no parameters and fits MakeDialog directly. The arguments
// must therefore be compile-time constants; with none given, the dialog is default constructed.
template <class Dialog, auto... Args> std::unique_ptr<CExportOptionDialog> Make() {
    return std::make_unique<Dialog>(Args...);
}

// One dialog run: the clicks are made in the order given, and the checked and disabled lists
// describe the state after the last of them. An id in disabled must be unchecked as well. The
// expected types are compared in order, not as a set.
struct DialogCase {
    UINT id;
    const char* caption; // as the open window shows it
    MakeDialog make;
    std::vector<int> clicks;
    std::vector<int> checked;  // shown checked after the clicks
    std::vector<int> disabled; // shown disabled after the clicks
    std::vector<int> types;
    unsigned flags = 0;
    const char* screenshot = nullptr;
};

// Answers false for an id that is absent or is not a button, as well as for a cleared box, so a
// false result alone does not show that the control exists.
bool ShownChecked(CWnd& dialog, int id) {
    const auto* button = dynamic_cast<const CButton*>(dialog.GetDlgItem(id));
    return button != nullptr && button->GetCheck() == BST_CHECKED;
}

// SendMessage returns only after the click has been handled, so the next check or click already
// sees its effect on the other controls. The id must exist in the dialog, because the pointer is
// used unchecked.
void Press(CWnd& dialog, int id) {
    dialog.GetDlgItem(id)->SendMessage(BM_CLICK);
}

class ExportOptionDialogs : public ::testing::Test {
protected:
    // The dialogs are created from template ids, so their resources have to be in place before a
    // test calls DoModal.
    void SetUp() override { InstallClientDialogs(); }
};

TEST_F(ExportOptionDialogs, EachDialogAnsweredGivesItsTypes) {
    using Map = CExportMapDlg;
    using Tp = CExportTPProfileDlg;
    using Crp = CExportContRecvProfileDlg;
    using Std = CStdExportOptionsDlg;
    using Opt = CExportOptionsDlg;
    const std::vector<int> mapping{5501, 5502, 5503, 5531, 5532, 5533, 5505, 5506, 5507, 5508};
    // In the first map case the click on kControlString must have no effect, as the fixed format
    // keeps that box disabled. In the second, Select All ticks kNetworkSecurityProfiles, so the
    // later press unticks it, and kNetworkSecurityExits must end up disabled and cleared. Choosing
    // Select for usages shows in the flags, while All leaves them at 0. The ten types from 5501 to
    // 5508 that open both map lists need no box ticked, just as the data format case gets its five
    // types without a click.
    const std::vector<DialogCase> cases = {
        {Map::kTemplateId,
         "Export With Map",
         [] { return MapDialog(kFixedFormat); },
         {Map::kUsagesAll, Map::kTradingPartnerProfiles, Map::kNetworkProfile, Map::kControlString},
         {Map::kUsagesAll, Map::kTradingPartnerProfiles, Map::kNetworkProfile},
         {Map::kControlString, Map::kNetworkSecurityGroup, Map::kNetworkSecurityExits},
         {5501, 5502, 5503, 5531, 5532, 5533, 5505, 5506, 5507, 5508, 207, 171, 202, 203, 222},
         0,
         "export-111"},
        {Map::kTemplateId,
         "Export With Map",
         [] { return MapDialog(kTaggedFormat); },
         {Map::kSelectAll, Map::kUsagesSelect, Map::kNetworkSecurityProfiles},
         {Map::kControlString, Map::kNetworkCommands, Map::kUsagesSelect},
         {Map::kNetworkSecurityExits},
         {5501, 5502, 5503, 5531, 5532, 5533, 5505, 5506, 5507, 5508, 400, 401, 402, 403, 404, 405, 406,
          300,  301,  303,  302,  5304, 5305, 5306, 462,  460,  461,  131, 304, 201, 205, 702, 703, 706,
          707,  207,  508,  509,  152,  153,  151,  112,  113,  114,  115, 116, 171, 181, 204},
         kSelectUsages},
        {CExportControlStringDlg::kTemplateId,
         "Control Strings",
         Make<CExportControlStringDlg>,
         {CExportControlStringDlg::kUsagesSelect, CExportControlStringDlg::kTradingPartnerProfiles,
          CExportControlStringDlg::kTradingPartnerContacts},
         {CExportControlStringDlg::kTradingPartnerContacts},
         {CExportControlStringDlg::kNetworkCommands},
         {702, 703, 706, 707, 500, 207, 201, 205},
         kSelectUsages,
         "export-113"},
        {Tp::kTemplateId,
         "Export With Trading Partner Profile",
         Make<Tp>,
         {Tp::kSendSelect, Tp::kNetworkProfile, Tp::kTranslationExits},
         {Tp::kSendSelect, Tp::kReceiveNone, Tp::kTranslationExits},
         {Tp::kNetworkSecurityGroup, Tp::kNetworkSecurityExits},
         {171, 153},
         kSelectSendUsages,
         "export-117"},
        {CExportAppDefsProfileDlg::kTemplateId,
         "Export With Application Defaults Profile ",
         Make<CExportAppDefsProfileDlg>,
         {CExportAppDefsProfileDlg::kMonitorExits},
         {},
         {},
         {159}},
        {Crp::kTemplateId,
         "Export With Continuous Receive Profile",
         Make<Crp>,
         {Crp::kSendAll, Crp::kTradingPartnerProfile, Crp::kSendAll, Crp::kTranslationExits},
         {Crp::kSendAll},
         {Crp::kMailboxReferencedGroup, Crp::kMailboxNetworkProfile, Crp::kNetworkProfileGroup},
         {200, 202, 153},
         0,
         "export-119"},
        {CExportMailboxDlg::kTemplateId,
         "Export With Mailbox",
         Make<CExportMailboxDlg>,
         {CExportMailboxDlg::kNetworkProfile, CExportMailboxDlg::kNetworkCommands},
         {CExportMailboxDlg::kNetworkCommands},
         {},
         {172, 182}},
        {CExportNetSecProfileDlg::kTemplateId,
         "Export With Network Security Profile",
         Make<CExportNetSecProfileDlg>,
         {CExportNetSecProfileDlg::kNetworkSecurityExits},
         {},
         {},
         {154, 155, 156, 157}},
        {CExportNetworkProfileDlg::kTemplateId,
         "Export With Network Profile",
         Make<CExportNetworkProfileDlg>,
         {CExportNetworkProfileDlg::kNetworkCommands},
         {},
         {},
         {107}},
        {Std::kDictionaryTemplateId,
         "Export With EDI Standard Dictionary",
         [] { return DictionaryDialog("X"); },
         {Std::kEnvelopeStandard, Std::kEnvelopeProfile},
         {Std::kEnvelopeProfile},
         {},
         {305, 116},
         0,
         "export-108"},
        {Std::kTransactionTemplateId,
         "Export With EDI Standard Transaction",
         Make<Std, Std::kTransactionTemplateId>,
         {Std::kCodeLists},
         {},
         {},
         {304, 300, 301, 303, 302}},
        {Opt::kDataFormatDictionaryTemplateId,
         "Export With Data Format Dictionary",
         Make<Opt, Opt::kDataFormatDictionaryTemplateId>,
         {Opt::kCodeLists},
         {},
         {},
         {401, 304}},
        {Opt::kDataFormatTemplateId,
         "Export With Data Format",
         Make<Opt, Opt::kDataFormatTemplateId>,
         {},
         {},
         {},
         {401, 403, 404, 405, 406},
         0,
         "export-348"},
        {Opt::kEnvelopeStandardTemplateId,
         "Export With Envelope Standard",
         Make<Opt, Opt::kEnvelopeStandardTemplateId>,
         {Opt::kCodeLists},
         {Opt::kCodeLists},
         {},
         {304},
         0,
         "export-279"},
    };
    for (const DialogCase& c : cases) {
        // Adds the template id to failure messages, since all the cases share the same assertions.
        // The two map cases have the same id and differ in their clicks.
        SCOPED_TRACE(c.id);
        std::unique_ptr<CExportOptionDialog> dialog = c.make();
        ScriptedDialogs scripts;
        // The script is registered before DoModal and runs inside it, so capturing the loop's case
        // by reference is sound.
        scripts.On(c.id, [&](CWnd& open) {
            // An exact match, including the trailing space in the application defaults caption.
            EXPECT_EQ(open.GetWindowText(), c.caption);
            for (int id : c.clicks)
                Press(open, id);
            for (int id : c.checked)
                EXPECT_TRUE(ShownChecked(open, id)) << id;
            for (int id : c.disabled) {
                EXPECT_FALSE(open.GetDlgItem(id)->IsWindowEnabled()) << id;
                EXPECT_FALSE(ShownChecked(open, id)) << id;
            }
            // Taken while the window is still open, before OK closes it, and with all the clicks
            // applied. Cases without a screenshot name skip this.
            if (c.screenshot) {
                EXPECT_FALSE(guitest::Screenshot(open, c.screenshot).empty());
            }
            Press(open, IDOK);
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_TRUE(scripts.unscripted.empty());
        // Read after DoModal has returned, when OK has handed the choices back to the dialog
        // object.
        EXPECT_EQ(dialog->GetExportTypes(), c.types);
        EXPECT_EQ(dialog->GetSelectFlags(), c.flags);
    }
}

TEST_F(ExportOptionDialogs, TheMapDialogOpensOnNoneWithTheUsageTypesOffAndFocusOnDocumentDefinitions) {
    CExportMapDlg dialog;
    dialog.SetFileFormat(kTaggedFormat);
    ScriptedDialogs scripts;
    scripts.On(CExportMapDlg::kTemplateId, [&](CWnd& open) {
        EXPECT_TRUE(ShownChecked(open, CExportMapDlg::kUsagesNone));
        EXPECT_TRUE(open.GetDlgItem(CExportMapDlg::kControlString)->IsWindowEnabled());
        // These controls depend on a usage choice, so they have to start disabled while the usages
        // stand on None.
        for (int id : {CExportMapDlg::kUsageReferencedGroup, CExportMapDlg::kTradingPartnerProfiles,
                       CExportMapDlg::kPartnerReferencedGroup, CExportMapDlg::kControlNumbers})
            EXPECT_FALSE(open.GetDlgItem(id)->IsWindowEnabled()) << id;
        // The window has to be active and its pending events handled before the focus can be read
        // reliably.
        open.SetActiveWindow();
        ui::ProcessPendingEvents();
        EXPECT_EQ(CWnd::GetFocus(), open.GetDlgItem(CExportMapDlg::kDocumentDefinitions));
        // Select All, then Deselect All: everything unchecked, the usage groups back on None.
        Press(open, CExportMapDlg::kSelectAll);
        // This box hangs on the network security profiles box, so finding it ticked shows that
        // Select All reaches dependent boxes too.
        EXPECT_TRUE(ShownChecked(open, CExportMapDlg::kNetworkSecurityExits));
        Press(open, CExportMapDlg::kDeselectAll);
        EXPECT_FALSE(ShownChecked(open, CExportMapDlg::kDocumentDefinitions));
        // Being disabled again shows that Deselect All also takes back what the usage choice had
        // enabled.
        EXPECT_FALSE(open.GetDlgItem(CExportMapDlg::kTradingPartnerProfiles)->IsWindowEnabled());
        EXPECT_TRUE(ShownChecked(open, CExportMapDlg::kUsagesNone));
        Press(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // With every box cleared, the ten types that the map dialog gives without a tick remain.
    EXPECT_EQ(dialog.GetExportTypes().size(), 10u);
    EXPECT_FALSE(dialog.WantsAllUsages());
}

TEST_F(ExportOptionDialogs, CancelEndsWithIdCancel) {
    CExportTPProfileDlg dialog;
    ScriptedDialogs scripts;
    scripts.On(CExportTPProfileDlg::kTemplateId, [](CWnd& open) {
        // A choice is made first, so that Cancel is tried on a changed dialog and not on an
        // untouched one.
        Press(open, CExportTPProfileDlg::kTradingPartnerContacts);
        Press(open, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ExportOptionDialogs, AllButTheNetworkProfileDialogOpenCentred) {
    // No main window here: a dialog that centres itself centres on the screen.
    const CPoint screenCentre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    // Opens the dialog, notes the centre of its window in screen coordinates and cancels it.
    // DoModal returns only after the script has run, so the centre is set by the time it is
    // returned.
    const auto openedCentre = [](CExportOptionDialog& dialog) {
        CPoint centre;
        ScriptedDialogs scripts;
        scripts.On(dialog.GetTemplateId(), [&](CWnd& open) {
            CRect rect;
            open.GetWindowRect(&rect);
            centre = rect.CenterPoint();
            Press(open, IDCANCEL);
        });
        dialog.DoModal();
        return centre;
    };
    CExportNetSecProfileDlg centred;
    const CPoint centre = openedCentre(centred);
    // Within the rounding of the window frame.
    EXPECT_LE(std::abs(centre.x - screenCentre.x), 3);
    EXPECT_LE(std::abs(centre.y - screenCentre.y), 3);
    CExportNetworkProfileDlg placed;
    // More than 50 pixels is far beyond the rounding of 3 allowed above. On a screen 1920 wide the
    // centre is 960, so this dialog's centre must lie at 909 or less, or at 1011 or more.
    EXPECT_GT(std::abs(openedCentre(placed).x - screenCentre.x), 50);
}

// Receives help requests for as long as it lives, so it must be created before the dialog runs.
// The destructor sets the sink to null instead of restoring an earlier one, so two of these must
// not overlap.
struct RecordedHelp : IHelpSink {
    RecordedHelp() { SetHelpSink(this); }
    ~RecordedHelp() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT command, DWORD_PTR data) override { requests.emplace_back(command, DWORD(data)); }
    std::vector<std::pair<UINT, DWORD>> requests;
};

TEST_F(ExportOptionDialogs, F1OpensTheDialogsTopic) {
    RecordedHelp help;
    CExportMailboxDlg dialog;
    ScriptedDialogs scripts;
    scripts.On(CExportMailboxDlg::kTemplateId, [](CWnd& open) {
        // The key goes to a control inside the dialog, not to the dialog itself, yet the topic
        // asked for must be the dialog's.
        ui::PressKey(*open.GetDlgItem(CExportMailboxDlg::kRemoteStatusProgram), VK_F1);
        Press(open, IDCANCEL);
    });
    dialog.DoModal();
    // Stops the test here unless there is exactly one request, because the next check reads the
    // first element.
    ASSERT_EQ(help.requests.size(), 1u);
    // The topic number is 0x20000 plus the template id; an id of 120, for example, would give
    // 0x20078.
    EXPECT_EQ(help.requests[0],
              std::make_pair(HELP_CONTEXT, DWORD(0x20000 + CExportMailboxDlg::kTemplateId)));
}

TEST_F(ExportOptionDialogs, TheChosenTypesGoToTheExportListInOrder) {
    CExportOptionsDlg dialog(CExportOptionsDlg::kDataFormatTemplateId);
    ScriptedDialogs scripts;
    scripts.On(CExportOptionsDlg::kDataFormatTemplateId, [](CWnd& open) {
        Press(open, CExportOptionsDlg::kCodeLists);
        Press(open, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.GetCodeLists());
    CEDIObject exporter;
    ExportOptions options;
    EXPECT_TRUE(dialog.AddExportTypes(exporter, options));
    std::vector<int> types;
    // The list holds plain pointers, and the test frees each item once its type has been copied.
    // The checks inside use EXPECT so that a failure does not leave the loop before the remaining
    // items are freed.
    for (CExportTypeItem* item : options) {
        EXPECT_EQ(item->include, 1);
        EXPECT_TRUE(item->text.empty());
        types.push_back(item->objectType);
        delete item;
    }
    // The five types that this dialog gives without a tick come first, and the 304 added by the
    // code lists box follows them.
    EXPECT_EQ(types, (std::vector<int>{401, 403, 404, 405, 406, 304}));
}

} // namespace
