// A page's field exchange on save: a text the row takes is stored; a text the row does not take is reported
// and fails the exchange, the control keeping what was typed (the page stays open for it to be mended).
#include "standards/FieldExchange.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "editor/CustomObject.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Seams.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr UINT kLabelPage = 236;
constexpr int kLabelEdit = 1405;
constexpr int kDisplayedLabel = 7;

TEST(FieldExchange, ATextTheRowRefusesIsReportedAndKeptOnThePage) {
    InstallClientDialogs();
    CDialog page;
    ASSERT_TRUE(page.Create(kLabelPage));
    const struct {
        const char* what;
        bool rowHoldsField;
        bool refused;
    } cases[] = {
        {"held field", true, false},
        // A row made while the object bound other fields only holds no value for the label.
        {"field the row does not hold", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCustomObject object;
        ASSERT_TRUE(object.Init(kDisplayedLabel));
        ASSERT_TRUE(object.Reset());
        const std::vector<int> keyOnly{0};
        if (!c.rowHoldsField)
            object.SetBoundFields(&keyOnly);
        CEDIObRow* row = nullptr;
        ASSERT_TRUE(object.CreateNewRow(row, TRUE));
        page.SetDlgItemText(kLabelEdit, "NEW LABEL");
        ScriptedMessageBoxes boxes;
        CDataExchange save(&page, TRUE);
        bool failed = false;
        try {
            ExchangeFieldText(&save, kLabelEdit, row, CCustomObject::kLabelField);
        } catch (const CUserException&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.refused);
        EXPECT_EQ(page.GetDlgItemText(kLabelEdit), "NEW LABEL");
        if (!c.refused) {
            EXPECT_EQ(CtlFieldText(row, CCustomObject::kLabelField), "NEW LABEL");
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text.rfind("16091 - The value \"NEW LABEL\" is not valid for the", 0),
                      0u)
                << boxes.shown[0].text;
        }
    }
}
} // namespace
