// The element qualification dialogs over a stored map whose qualifying element has a code list (offscreen;
// SQLite and PostgreSQL): the drop-down filled from the list, values in other letter case, values stored
// already, and the previous-data window that the update dialog opens again once asked to.
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"
#include "mapedit/MapDlgQualElementEditPrev.h"
#include "mapedit/MapDlgQualElementRun.h"
#include "mapedit/MapElementInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/MemoryStateRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using Add = CDlgMapQualElementAdd;
using Edit = CDlgMapQualElementEdit;

// Runs the add and update dialogs modally from scripts that press their buttons, over a map and a
// code list written to the database for each test. SetUp builds three elements in memory, and the
// tests hand the dialogs pointers to them. A script drives the dialog while it is open and copies
// what its controls show into locals; the expectations on these follow once the dialog has
// returned. The base fixture's SetUp has to succeed first, and OpenDetails must come before a
// dialog that uses the manager.
class MapDlgQualElementDbTest : public MapTabPageDetailsTest {
protected:
    void SetUp() override {
        MapTabPageDetailsTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here before anything is written to the database.
        if (IsSkipped() || HasFailure())
            return;
        // Inserted out of alphabetical order, so the sorted list the tests expect (BT, SF, ST, Zz)
        // cannot come from the order of insertion.
        for (const char* entry : {"ST", "BT", "SF", "Zz"})
            Insert("EDIPSTV", "TBLID, ENTRY, FIELD", std::string("'ENTITY', '") + entry + "', 'Party'");
        WriteMap("M1");
        for (const auto& [id, position] : {std::pair{"98", 1}, std::pair{"93", 2}, std::pair{"66", 3}}) {
            MapElementInfo info;
            info.deId = id;
            info.position = position;
            info.description = "Element";
            m_elements.push_back(info);
        }
        // Only the qualifying element names a code list, and the name has to equal the TBLID of
        // the rows inserted above for the drop-down to be filled.
        m_elements[0].codeList = "ENTITY";
        m_elements[0].maxLength = "3";
        // The pointers are taken in a second loop because push_back may move the elements of
        // m_elements; nothing may be added to it afterwards.
        for (MapElementInfo& info : m_elements)
            m_candidates.push_back(&info);
    }
    // The command goes straight to the dialog and not through the button, so a press says nothing
    // about whether the button is enabled; tests check that separately.
    static void Press(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static void Type(CWnd& dialog, int combo, const std::string& text) {
        // Setting the text from code does not count as typing, so the edit notification is sent by
        // hand after it, once the handler can read the new text.
        dialog.GetDlgItem(combo)->SetWindowText(text);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(combo, CBN_EDITCHANGE), 0);
    }
    static std::vector<std::string> Offered(CWnd& dialog, int id) {
        auto& combo = *static_cast<CComboBox*>(dialog.GetDlgItem(id));
        // Sized up front because GetLBText writes into an existing string by index.
        std::vector<std::string> texts(std::size_t(combo.GetCount()));
        for (int i = 0; i < combo.GetCount(); ++i)
            combo.GetLBText(i, texts[std::size_t(i)]);
        return texts;
    }
    static std::vector<std::string> Listed(CWnd& dialog, int id) {
        auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(id));
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetCount(); ++i)
            texts.push_back(list.GetText(i));
        return texts;
    }

    std::vector<MapElementInfo> m_elements;
    std::vector<const MapElementInfo*> m_candidates;
};

TEST_P(MapDlgQualElementDbTest, TheCodeListFillsTheDropDownAndAValueInOtherCaseIsListedOnce) {
    ASSERT_NE(OpenDetails("M1"), nullptr);
    std::vector<std::string> offered;
    bool allRight = false;
    std::vector<std::string> listed;
    std::string left;
    ScriptedDialogs scripts;
    scripts.On(Add::kTemplateId, [&](CWnd& dialog) {
        Press(dialog, Add::kElementAllRight);
        Press(dialog, Add::kNext);
        offered = Offered(dialog, Add::kValueEntry);
        allRight = dialog.GetDlgItem(Add::kValueAllRight)->IsWindowEnabled() != FALSE;
        Press(dialog, Add::kValueAllRight);
        // All four values are listed by now, so "bt" meets "BT": the list must stay at four and
        // keep the stored spelling, while the entry is cleared.
        Type(dialog, Add::kValueEntry, "bt");
        Press(dialog, Add::kValueRight);
        listed = Listed(dialog, Add::kValues);
        left = dialog.GetDlgItem(Add::kValueEntry)->GetWindowText();
        Press(dialog, Add::kFinish);
    });
    std::vector<UINT> chosen;
    std::vector<std::string> values;
    EXPECT_EQ(RunMapQualElementAddDialog(m_manager.get(), &m_elements[0], &m_candidates, &chosen, &values),
              IDOK);
    EXPECT_EQ(offered, (std::vector<std::string>{"BT", "SF", "ST", "Zz"}));
    EXPECT_TRUE(allRight);
    EXPECT_EQ(listed, (std::vector<std::string>{"BT", "SF", "ST", "Zz"}));
    EXPECT_EQ(left, "");
    // Indexes into m_candidates: 0 is the qualifying element, 1 and 2 the two moved by the
    // all-right button.
    EXPECT_EQ(chosen, (std::vector<UINT>{0, 1, 2}));
    EXPECT_EQ(values, listed);
}

TEST_P(MapDlgQualElementDbTest, StoredValuesAreNeitherOfferedNorAddedAndThePreviousWindowCanStayOpen) {
    ASSERT_NE(OpenDetails("M1"), nullptr);
    // Declared outside both dialog runs, so that it spans the one that ticks "Always Open" and the
    // one that must find it ticked.
    MemoryStateRegistry states;
    const std::vector<std::string> current{"BT"};
    std::vector<std::string> offered;
    std::vector<std::string> listed;
    ScriptedDialogs scripts;
    scripts.On(Edit::kTemplateId, [&](CWnd& window) {
        auto& dialog = static_cast<Edit&>(window);
        offered = Offered(dialog, Edit::kValueEntry);
        // "BT" is among the current values, so moving it must leave the list of new values empty.
        Type(dialog, Edit::kValueEntry, "BT");
        Press(dialog, Edit::kValueRight);
        listed = Listed(dialog, Edit::kValues);
        // "Always Open" ticked in the previous-data window, which then closes.
        Press(dialog, Edit::kPreviousInfo);
        ASSERT_NE(dialog.GetPrevWindow(), nullptr);
        CWnd& previous = *dialog.GetPrevWindow();
        static_cast<CButton*>(previous.GetDlgItem(CDlgMapQualElementEditPrev::kAlwaysOpen))->SetCheck(1);
        Press(previous, CDlgMapQualElementEditPrev::kClose);
        Press(dialog, IDOK);
    });
    bool reopened = false;
    // A second script for the same template: the first serves the DoModal call below, this one the
    // later RunMapQualElementEditDialog call, so the order of registration matters.
    scripts.On(Edit::kTemplateId, [&](CWnd& window) {
        // Read before anything is pressed, so a window found here was opened by the dialog itself.
        reopened = static_cast<Edit&>(window).GetPrevWindow() != nullptr;
        Press(window, IDCANCEL);
    });
    std::vector<std::string> values;
    {
        // The block destroys the first dialog before the second starts, so the open window can
        // only come from remembered state.
        Edit dialog;
        ASSERT_TRUE(dialog.Init(m_manager.get(), &m_elements[0], &m_candidates, &current, &values));
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"SF", "ST", "Zz"}));
    EXPECT_EQ(listed, std::vector<std::string>{});
    EXPECT_EQ(values, std::vector<std::string>{});
    EXPECT_EQ(RunMapQualElementEditDialog(m_manager.get(), &m_elements[0], &m_candidates, &current, &values),
              IDCANCEL);
    EXPECT_TRUE(reopened);
}

// Each test runs once for each of the two parameters. The empty one is named "none" because a test
// name may not be empty.
INSTANTIATE_TEST_SUITE_P(Qualifier, MapDlgQualElementDbTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
