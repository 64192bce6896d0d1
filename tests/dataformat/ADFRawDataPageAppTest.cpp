// The Raw Data page of a data format in the running program: a stored choice that names no member shown
// before any list is read, the records and fields offered at the first drop-down, Delete clearing a choice
// for the save, saves of other editors making some lists stale, and Move Next to a format of another
// dictionary reading the lists again.
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "dataformat/ADFHeaderTabPageRaw.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "services/ObjectNotice.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dfapp;

constexpr int kBeginningRecord = 1660;
constexpr int kTradingPartner = 1663;
constexpr int kSenderQualifier = 1792;
constexpr int kApplicationNickname = 2058;
// Their places in the page's list of ten.
constexpr int kBeginningIndex = 0;
constexpr int kTradingPartnerIndex = 2;
constexpr int kSenderQualifierIndex = 4;
constexpr int kNicknameIndex = 8;

std::vector<std::string> Entries(CWnd& page, int comboId) {
    auto& combo = *dynamic_cast<CComboBox*>(page.GetDlgItem(comboId));
    std::vector<std::string> entries(std::size_t(combo.GetCount()));
    for (int i = 0; i < combo.GetCount(); ++i)
        combo.GetLBText(i, entries[std::size_t(i)]);
    return entries;
}

void DropDown(CWnd& page, int comboId) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_DROPDOWN), LPARAM(page.GetDlgItem(comboId)));
    ui::ProcessPendingEvents();
}

class ADFRawDataPageAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        fixture.Dictionary("OTHER");
        fixture.Format("OTHER", "OTHERFMT", DataFormatFixture::kRawIds);
        fixture.Record("OTHER", "OREC", DataFormatFixture::kRawIds, "77");
        fixture.Field("OTHER", "OFIELD");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET BEGRECID = 'GHOST' WHERE ADFNAME = 'ORDERS'");
    }
};

TEST_F(ADFRawDataPageAppTest, ChoicesOfRecordsAndFieldsOfTheFormatsDictionary) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int tab = 0;
        CEDIListTabView* list = OpenListOnTab(app, "Data Formats", 402, tab);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(SelectRows(*list, tab, {"ORDERS", "OTHERFMT"}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The list shows OTHERFMT (dictionary OTHER) before ORDERS.
        ASSERT_EQ(editor->GetPageCount(), 5);
        editor->SelectPage(3);
        ui::ProcessPendingEvents();
        auto* page = dynamic_cast<CADFHeaderTabPageRaw*>(editor->GetPage(3));
        ASSERT_NE(page, nullptr);
        DropDown(*page, kBeginningRecord);
        EXPECT_EQ(Entries(*page, kBeginningRecord), std::vector<std::string>{"OREC"});
        DropDown(*page, kTradingPartner);
        EXPECT_EQ(Entries(*page, kTradingPartner), std::vector<std::string>{"OFIELD"});

        // The next format is of another dictionary: its lists are its own, read again. Its stored choice,
        // no member of it, shows before any list is read.
        editor->OnMoveNext();
        ui::ProcessPendingEvents();
        EXPECT_EQ(page->GetDlgItemText(kBeginningRecord), "GHOST");
        EXPECT_EQ(Entries(*page, kBeginningRecord), std::vector<std::string>{"GHOST"});
        EXPECT_FALSE(page->IsListLoaded(kBeginningIndex));
        DropDown(*page, kBeginningRecord);
        EXPECT_EQ(Entries(*page, kBeginningRecord),
                  (std::vector<std::string>{"GHOST", "LINENOTE", "ORDHDR", "ORDLINE", "ORDTRL"}));
        EXPECT_EQ(page->GetDlgItemText(kBeginningRecord), "GHOST");
        DropDown(*page, kTradingPartner);
        EXPECT_EQ(Entries(*page, kTradingPartner).size(), 10u);
        // Reading the list chooses nothing.
        EXPECT_EQ(page->GetDlgItemText(kTradingPartner), "");
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_raw_321");

        // Saves elsewhere in this system: a field makes the field lists stale, not the nickname lists; a
        // record the record lists; a dictionary all.
        DropDown(*page, kSenderQualifier);
        DropDown(*page, kApplicationNickname);
        CObjectChange change;
        change.m_nObjectType = 406;
        change.m_pSystem = editor->GetDocument()->GetObject()->GetLogicalDB();
        ObjectNotice notice(ObjectNotice::recordChanged);
        notice.data = &change;
        page->OnObjectNotify(&notice);
        EXPECT_TRUE(page->IsListLoaded(kBeginningIndex));
        EXPECT_FALSE(page->IsListLoaded(kTradingPartnerIndex));
        EXPECT_FALSE(page->IsListLoaded(kSenderQualifierIndex));
        EXPECT_TRUE(page->IsListLoaded(kNicknameIndex));
        change.m_nObjectType = 404;
        page->OnObjectNotify(&notice);
        EXPECT_FALSE(page->IsListLoaded(kBeginningIndex));
        EXPECT_TRUE(page->IsListLoaded(kNicknameIndex));
        change.m_nObjectType = 400;
        page->OnObjectNotify(&notice);
        EXPECT_FALSE(page->IsListLoaded(kNicknameIndex));

        // Delete clears the choice; the save stores it empty.
        page->GetDlgItem(kBeginningRecord)->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
        EXPECT_EQ(page->GetDlgItemText(kBeginningRecord), "");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT COALESCE(BEGRECID, ''), COALESCE(TRADPARTIDFLD, '') FROM EDIADFHEADER "
                             "WHERE ADFNAME = 'ORDERS'"),
                  (TextRows{{"", ""}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
