// A combo box filled from the child relation of a stored object, as pages fill their choice lists: 10,000
// entries arrive in their stored order in a time that grows with them, a text the list holds already (in
// any letter case) is not added again, and the text shown before the fill is chosen again or kept.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlComboBox.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/WindowStyles.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/shell/TestMainFrame.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kEntries = 10000;
constexpr int kEntryRelation = 1;
constexpr int kEntryValueField = 1;

std::string EntryName(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "E%05d", number);
    return text;
}

class ComboFill : public ObManagerTest {
protected:
    void SetUp() override {
        ObManagerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_main = CreateTestMainFrame(m_app);
        ASSERT_NE(m_main, nullptr);
        StoreCodeList("MANY");
        for (int first = 1; first <= kEntries; first += 500) {
            std::string values;
            for (int i = first; i < first + 500 && i <= kEntries; ++i)
                values += (values.empty() ? "('MANY', '" : ", ('MANY', '") + EntryName(i) + "', 'Entry')";
            Execute("INSERT INTO " + Qualified("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES " + values);
        }
        m_manager = ManagerOver({"MANY"});
        std::vector<CEDIObRow*> rows;
        ASSERT_TRUE(m_manager->LoadFirst(FALSE) && m_manager->GetObject()->ReadAllRows(rows))
            << m_messages->AllTexts();
        ASSERT_EQ(rows.size(), 1u);
        m_list = rows.front();
        ASSERT_TRUE(m_combo.Create(CBS_DROPDOWN | WS_VSCROLL, CRect{0, 0, 120, 200}, m_main, 1301));
    }
    void TearDown() override {
        m_combo.DestroyWindow();
        m_manager.reset();
        if (m_main)
            m_main->DestroyWindow();
        ObManagerTest::TearDown();
    }

    BOOL Fill(BOOL reset) {
        return m_combo.FillFromChildSet(m_list, kEntryRelation, kEntryValueField, reset);
    }

    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_list = nullptr;
    CCtlComboBox m_combo;
};

TEST_P(ComboFill, TenThousandEntriesFillInTheirOrderAndTheShownOneIsChosenAgain) {
    m_combo.AddString("GONE");
    m_combo.SetWindowText("E05000");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Fill(TRUE)) << m_messages->AllTexts();
    EXPECT_LT(std::chrono::steady_clock::now() - start, testenv::TimeLimit(std::chrono::seconds(3)));
    std::vector<std::string> expected;
    for (int i = 1; i <= kEntries; ++i)
        expected.push_back(EntryName(i));
    EXPECT_EQ(m_combo.GetTexts(), expected);
    EXPECT_EQ(m_combo.GetCurSel(), 4999);
    EXPECT_EQ(m_combo.GetWindowText(), "E05000");
}

TEST_P(ComboFill, AFillWithoutResetAddsOnlyWhatTheListLacks) {
    m_combo.AddString("OTHER");
    m_combo.AddString("e00002"); // the stored E00002 in another letter case
    m_combo.SetWindowText("NOT LISTED");
    ASSERT_TRUE(Fill(FALSE)) << m_messages->AllTexts();
    std::vector<std::string> expected{"OTHER", "e00002", "E00001"};
    for (int i = 3; i <= kEntries; ++i)
        expected.push_back(EntryName(i));
    EXPECT_EQ(m_combo.GetTexts(), expected);
    EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(m_combo.GetWindowText(), "NOT LISTED");

    // Filled again, it holds every text already.
    m_combo.SetCurSel(2);
    ASSERT_TRUE(Fill(FALSE));
    EXPECT_EQ(m_combo.GetTexts(), expected);
    EXPECT_EQ(m_combo.GetWindowText(), "E00001");
}

INSTANTIATE_TEST_SUITE_P(Qualifier, ComboFill, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});
} // namespace
