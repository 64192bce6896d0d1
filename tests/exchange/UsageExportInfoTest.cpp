// What the exporting kinds tell the usage export after their options dialog: which usage kinds the user
// picks one by one, from which stored query, under which title and by which key; and that a control string
// goes only into a tagged file.
#include "compile/ControlStringObject.h"
#include "exchange/ExportLayout.h"
#include "exchange/exportoptions/ExportControlStringDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "mapedit/MapHeaderObject.h"
#include "partner/ProfTPObject.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/WindowMessages.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/MessageRecorder.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks what an object reports about its usages once its options dialog has been answered. Each
// case fills a row with a key and a type, lets a script press one button and OK, and then asks the
// same object about one usage kind. The order matters, because the answer depends on the choice
// made in the dialog. A separate test checks that a control string is accepted for the tagged
// layout only.
struct InfoCase {
    const char* name;
    int objectType;
    UINT dialog;
    int press; // 0: the dialog's own choice
    // Position of the type in the row, which differs by object: 5 for the map cases and 64 for the
    // partner cases.
    int typeField;
    const char* type; // the map's type (S send, R receive, A any to any) or the partner's
    int usageKind;
    const char* query; // nullptr: not offered
    const char* title;
    // Compared only when a query is offered, so the 0 in the other cases has no meaning.
    int keyIndex;
};

// Any type other than 200 gives a map header object, so a case for a further kind needs its own
// branch here.
std::unique_ptr<CEDIObject> MakeKind(int objectType) {
    if (objectType == 200)
        return std::make_unique<CProfTPObject>();
    return std::make_unique<CMapHeaderObject>();
}

class UsageExportInfo : public testing::TestWithParam<InfoCase> {
protected:
    void SetUp() override { InstallClientDialogs(); }
};

TEST_P(UsageExportInfo, NamesTheQueryOfAKindTheUserSelects) {
    const InfoCase& c = GetParam();
    std::unique_ptr<CEDIObject> object = MakeKind(c.objectType);
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(object->Init(c.objectType));
    ASSERT_TRUE(object->Reset());
    ASSERT_TRUE(object->CreateNewRow(row, FALSE));
    // The apostrophe shows that the key text comes back as stored, neither doubled nor quoted for
    // a query.
    const std::string key = "K'1";
    const std::string type = c.type;
    ASSERT_TRUE(row->SetValue(0, tcText, &key, FALSE, FALSE));
    ASSERT_TRUE(row->SetValue(c.typeField, tcText, &type, FALSE, FALSE));

    ScriptedDialogs scripts;
    scripts.On(c.dialog, [&c](CWnd& open) {
        if (c.press != 0)
            open.GetDlgItem(c.press)->SendMessage(BM_CLICK);
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ExportImage image(kLayoutTagged);
    ExportOptions options;
    ASSERT_TRUE(object->GetExportOptions(options, &image.file, row));
    // The caller owns the items. The list keeps its pointers after this loop, so it must not be
    // read again.
    for (CExportTypeItem* item : options)
        delete item;

    // The outputs start with values that reveal a missing answer: enabled must be turned off for a
    // kind that is not offered, and no case expects a key index of -7.
    BOOL enabled = TRUE;
    std::string query;
    std::string keyText;
    std::string title = "Export Usages";
    int keyIndex = -7;
    // The call succeeds even for a kind that is not offered; the refusal is told through enabled
    // alone.
    ASSERT_TRUE(object->GetUsageExportInfo(c.usageKind, enabled, row, query, keyText, title, keyIndex));
    EXPECT_EQ(enabled != FALSE, c.query != nullptr);
    // Leaves before the comparisons below, which would otherwise build strings from null pointers.
    // The title must still be the one passed in.
    if (c.query == nullptr) {
        EXPECT_EQ(title, "Export Usages");
        return;
    }
    EXPECT_EQ(query, c.query);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(keyText, key);
    EXPECT_EQ(keyIndex, c.keyIndex);
}

using Map = CExportMapDlg;
using Partner = CExportTPProfileDlg;

// The refused cases differ from accepted ones in one respect each. Pressing kSendSelect for a
// partner offers 202 but not 222, while kRulesSelect offers 222 with key index 2. A map of type S
// offers 202 but not 203 after kUsagesSelect, and not even 202 after kUsagesAll.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UsageExportInfo,
    testing::Values(InfoCase{"SendMapSendUsages", 500, Map::kTemplateId, Map::kUsagesSelect, 5, "S", 202,
                             "Map EI Send Usages", "Export Send Usages", -1},
                    InfoCase{"SendMapNoReceiveUsages", 500, Map::kTemplateId, Map::kUsagesSelect, 5, "S", 203,
                             nullptr, nullptr, 0},
                    InfoCase{"ReceiveMapReceiveUsages", 500, Map::kTemplateId, Map::kUsagesSelect, 5, "R",
                             203, "Map EI Receive Usages", "Export Receive Usages", -1},
                    InfoCase{"TransformationMapRules", 500, Map::kTemplateId, Map::kUsagesSelect, 5, "A", 222,
                             "Map EI Data Transformation Rules", "Export Data Transformation Map Rules", -1},
                    InfoCase{"MapWithoutSelect", 500, Map::kTemplateId, Map::kUsagesAll, 5, "S", 202, nullptr,
                             nullptr, 0},
                    InfoCase{"PartnerSendUsages", 200, Partner::kTemplateId, Partner::kSendSelect, 64, "A",
                             202, "TP EI Send Usages", "Export Trading Partner Send Usages", 1},
                    InfoCase{"PartnerRulesNotSelected", 200, Partner::kTemplateId, Partner::kSendSelect, 64,
                             "E", 222, nullptr, nullptr, 0},
                    InfoCase{"PartnerRules", 200, Partner::kTemplateId, Partner::kRulesSelect, 64, "B", 222,
                             "TP EI Data Transformation Rules",
                             "Export Trading Partner Data Transformation Map Rules", 2}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

// A control string travels in tagged files only: another layout is refused before its dialog opens.
TEST(ControlStringExport, AnUntaggedFileIsRefusedWithItsMessage) {
    InstallClientDialogs();
    // The tagged layout is the counterpart that must succeed, showing that the refusals come from
    // the layout and not from the setup.
    for (const int layout : {kLayoutFixed, kLayoutCsv, kLayoutTagged}) {
        SCOPED_TRACE(layout);
        // Created anew for each layout, so a message from one pass cannot be counted in the next.
        MessageRecorder messages;
        CControlStringObject controlString;
        ASSERT_TRUE(controlString.Init(701));
        ScriptedDialogs scripts;
        // Registered for the refused layouts too, so a dialog opened by mistake would show up in
        // the count below.
        scripts.On(CExportControlStringDlg::kTemplateId,
                   [](CWnd& open) { open.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        ExportImage image(layout);
        ExportOptions options;
        const BOOL asked = controlString.GetExportOptions(options, &image.file, nullptr);
        for (CExportTypeItem* item : options)
            delete item;
        EXPECT_EQ(asked != FALSE, layout == kLayoutTagged);
        // A refusal gives exactly one message, and the accepted layout gives none.
        EXPECT_EQ(messages.ids, layout == kLayoutTagged ? std::vector<UINT>{} : std::vector<UINT>{16881});
        EXPECT_EQ(scripts.opened.size(), layout == kLayoutTagged ? 1u : 0u);
    }
}

} // namespace
