// The event log page shows an entry of the host's log: every field ends read-only, also when the entry is
// not locked by anyone.
#include "platform/base/Seams.h"
#include "resources/dialogs/ClientDialogs.h"
#include "shell/EventLogTabPageGeneral.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
TEST(EventLogPage, EveryFieldIsReadOnlyWhetherTheEntryIsEditableOrNot) {
    InstallClientDialogs();
    ScriptedMessageBoxes boxes;
    for (const BOOL editable : {TRUE, FALSE}) {
        CEventLogTabPageGeneral page;
        ASSERT_TRUE(page.Create(CEventLogTabPageGeneral::kDialogId, nullptr));
        page.SetEditable(editable);
        for (std::size_t i = 0; i < CEventLogTabPageGeneral::kEditCount; ++i) {
            EXPECT_TRUE(page.GetEdit(i).IsReadOnly()) << i;
            EXPECT_FALSE(page.GetEdit(i).IsWindowEnabled()) << i;
        }
        if (editable)
            guitest::Screenshot(page, "event-log-page");
    }
    EXPECT_TRUE(boxes.shown.empty());
}
} // namespace
