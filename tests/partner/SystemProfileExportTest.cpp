// What the system profiles add to an export, answered through the dialog seam: the related kinds of the
// chosen boxes in the order they are read, the usage groups on Select that the continuous receive profile
// hands to the usage export keyed by its trading partner, and Cancel that fails and appends nothing.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"
#include "exchange/exportoptions/ExportContRecvProfileDlg.h"
#include "exchange/exportoptions/ExportMailboxDlg.h"
#include "exchange/exportoptions/ExportNetSecProfileDlg.h"
#include "exchange/exportoptions/ExportNetworkProfileDlg.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WindowMessages.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Crp = CExportContRecvProfileDlg;
using Mailbox = CExportMailboxDlg;

constexpr int kPartnerField = 3; // TPNICKN of a continuous receive profile

// What GetUsageExportInfo is expected to answer for one usage kind after the dialog has closed.
// The title is compared only when there is a query.
struct Usage {
    int kind;
    const char* query; // nullptr: not offered for selection
    const char* title;
};

// One run of an export options dialog: the object kind, the template it must open, the boxes
// clicked and what comes out.
struct ChoiceCase {
    const char* name;
    int kind;
    UINT dialog;
    // Clicked in this order before the dialog is closed; each is a control id of that dialog.
    std::vector<int> clicks;
    // Chooses between OK and Cancel, and is also the result expected from GetExportOptions.
    bool ok;
    // Expected in the order of the returned options, which is not the click order: the mailbox
    // case clicks the status program first, yet its 158 comes last after 172 and 182.
    std::vector<int> types;
    // Empty by default, so cases without usages skip the second half of the test.
    std::vector<Usage> usages = {};
};

// Takes ownership of the raw pointer from the factory; a null result stays null and is caught by
// the assert in the loop.
std::unique_ptr<CEDIObject> MakeObject(int kind) {
    return std::unique_ptr<CEDIObject>(CreateEDIObject(kind));
}

class SystemProfileExport : public ::testing::Test {
protected:
    void SetUp() override { InstallClientDialogs(); }
};

TEST_F(SystemProfileExport, TheChosenBoxesGiveTheirKinds) {
    // A usage on Select does not appear among the types but is offered through GetUsageExportInfo:
    // in the first case send usages (202) are missing from {200, 153} and have a query instead. On
    // All it is the reverse: 203 is among the types and is not offered for selection.
    const ChoiceCase cases[] = {
        {"continuous receive: send usages on Select with the translation exits",
         104,
         Crp::kTemplateId,
         {Crp::kTradingPartnerProfile, Crp::kSendSelect, Crp::kTranslationExits},
         true,
         {200, 153},
         {{202, "TP EI Send Usages", "Export Trading Partner Send Usages"}, {203, nullptr, nullptr},
          {222, nullptr, nullptr}}},
        {"continuous receive: only rules on Select with the translation exits",
         104,
         Crp::kTemplateId,
         {Crp::kTradingPartnerProfile, Crp::kRulesSelect, Crp::kTranslationExits},
         true,
         {200, 152, 153},
         {{202, nullptr, nullptr},
          {222, "TP EI Data Transformation Rules", "Export Trading Partner Data Transformation Map Rules"}}},
        {"continuous receive: receive usages on All",
         104,
         Crp::kTemplateId,
         {Crp::kTradingPartnerProfile, Crp::kReceiveAll, Crp::kTranslationExits},
         true,
         {200, 203, 152},
         {{203, nullptr, nullptr}}},
        {"continuous receive: cancelled",
         104,
         Crp::kTemplateId,
         {Crp::kTradingPartnerProfile, Crp::kSendSelect},
         false,
         {},
         {{202, nullptr, nullptr}}},
        {"mailbox: everything, read profile, commands, status program",
         101,
         Mailbox::kTemplateId,
         {Mailbox::kRemoteStatusProgram, Mailbox::kNetworkProfile, Mailbox::kNetworkCommands},
         true,
         {172, 182, 158}},
        {"mailbox: the network profile with its commands", 101, Mailbox::kTemplateId,
         {Mailbox::kNetworkProfile, Mailbox::kNetworkCommands}, true, {172, 182}},
        {"mailbox: cancelled", 101, Mailbox::kTemplateId, {Mailbox::kNetworkProfile}, false, {}},
        {"network profile: its commands", 102, CExportNetworkProfileDlg::kTemplateId,
         {CExportNetworkProfileDlg::kNetworkCommands}, true, {107}},
        {"network profile: nothing", 102, CExportNetworkProfileDlg::kTemplateId, {}, true, {}},
        {"application defaults: both", 103, CExportAppDefsProfileDlg::kTemplateId,
         {CExportAppDefsProfileDlg::kMonitorExits, CExportAppDefsProfileDlg::kActivityLogProfile}, true,
         {109, 159}},
        {"application defaults: cancelled", 103, CExportAppDefsProfileDlg::kTemplateId,
         {CExportAppDefsProfileDlg::kMonitorExits}, false, {}},
        {"network security: the four exit kinds", 106, CExportNetSecProfileDlg::kTemplateId,
         {CExportNetSecProfileDlg::kNetworkSecurityExits}, true, {154, 155, 156, 157}},
        {"network security: cancelled", 106, CExportNetSecProfileDlg::kTemplateId,
         {CExportNetSecProfileDlg::kNetworkSecurityExits}, false, {}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, because the usage questions further down are answered from
        // the choices made in this object's dialog, and those must not carry over to the next
        // case.
        std::unique_ptr<CEDIObject> object = MakeObject(c.kind);
        ASSERT_NE(object, nullptr);
        CEDIObRow* row = nullptr;
        ASSERT_TRUE(object->Init(c.kind));
        ASSERT_TRUE(object->Reset());
        ASSERT_TRUE(object->CreateNewRow(row, FALSE));
        // The apostrophe shows that the key comes back as plain text, not with the quote doubled
        // as in an SQL literal.
        const std::string partner = "O'HARA";
        if (c.kind == 104)
            ASSERT_TRUE(row->SetValue(kPartnerField, tcText, &partner, FALSE, FALSE));

        ScriptedDialogs scripts;
        // The script runs inside GetExportOptions, so capturing the case by reference is fine:
        // both live within this turn of the loop.
        scripts.On(c.dialog, [&c](CWnd& open) {
            for (const int click : c.clicks)
                open.GetDlgItem(click)->SendMessage(BM_CLICK);
            open.GetDlgItem(c.ok ? IDOK : IDCANCEL)->SendMessage(BM_CLICK);
        });
        ExportOptions options;
        // A cancelled dialog must report failure, and the empty types of those cases then show
        // that nothing was appended.
        EXPECT_EQ(object->GetExportOptions(options, nullptr, row) != FALSE, c.ok);
        // Exactly one dialog per call, for Cancel as well as for OK.
        EXPECT_EQ(scripts.opened.size(), 1u);
        std::vector<int> types;
        // The options hold raw pointers that the caller owns, so each item is deleted once its
        // type is noted.
        for (CExportTypeItem* item : options) {
            EXPECT_EQ(item->include, 1);
            types.push_back(item->objectType);
            delete item;
        }
        EXPECT_EQ(types, c.types);

        for (const Usage& usage : c.usages) {
            SCOPED_TRACE(usage.kind);
            // The outputs start with values the call has to overwrite: TRUE must become FALSE for
            // a kind not offered, -7 must become 0, and the general title must give way to the
            // specific one.
            BOOL select = TRUE;
            std::string query, key, title = "Export Usages";
            int keyIndex = -7;
            // The call succeeds even for a kind that is not offered, and after a cancelled dialog;
            // the answer lies in select, not in the return value.
            ASSERT_TRUE(object->GetUsageExportInfo(usage.kind, select, row, query, key, title, keyIndex));
            EXPECT_EQ(select != FALSE, usage.query != nullptr);
            // Without a selection the remaining outputs have no expected values, so they are not
            // compared.
            if (usage.query == nullptr)
                continue;
            EXPECT_EQ(query, usage.query);
            EXPECT_EQ(title, usage.title);
            EXPECT_EQ(key, partner);
            EXPECT_EQ(keyIndex, 0);
        }
    }
}

} // namespace
