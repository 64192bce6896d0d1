// Copying a map from its list through the Copy Map dialog on a stored system (SQLite or PostgreSQL, with and
// without qualifier, offscreen): an unchanged name and another map's name keep the dialog open, a new name
// copies the map with its own rows, and the copy takes the map's usages (or rules) along only when asked,
// every copy inactive and the originals as they were.
#include "mapedit/MapCopyDlg.h"
#include "core/TypedValue.h"
#include "editor/EDIEditTabPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;

constexpr int kMapKind = 500;

bool PressOk(CWnd& dialog) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return static_cast<CDialog&>(dialog).IsDialogEnded();
}

void TypeName(CWnd& dialog, const std::string& text) {
    CWnd& edit = *dialog.GetDlgItem(CMapCopyDlg::kNameEdit);
    edit.SetWindowText("");
    ui::TypeText(edit, text);
}

class MapCopy : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
    }

    // A map of the type ("S" send, "R" receive, "2" data transformation) with one active and one inactive
    // usage (or rule) when asked.
    void StoreMap(const std::string& map, const std::string& type, bool withUsages) {
        Insert(
            "EDIMAPHEAD", "MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE",
            SqlText(map) + ", '', 'Map', 'X12V4010', '850', 'SAMPLE', 'ORDERS', " + SqlText(type) + ", 'S'");
        if (!withUsages)
            return;
        if (type == "2") {
            for (const char* row : {"'PROC1', 'Y'", "'PROC2', 'N'"})
                Insert("EDIRULE", "DICTID, DOCID, MAPID, SENDTPID, RECVTPID, PROCESS, ACTIVE",
                       "'SAMPLE', 'ORDERS', " + SqlText(map) + ", '', '', " + row);
            return;
        }
        PartnerFixture partners(m_db->Direct(), m_db->Qualifier(),
                                TestDriver() == ScratchDatabase::Driver::PostgreSQL);
        if (type == "S")
            partners.WriteSendUsages(
                {{"ID1", map, "ORDERS", "P1", "APP", 'Y'}, {"ID2", map, "ORDERS", "P2", "APP", 'N'}});
        else
            partners.WriteReceiveUsages(
                {{"P1", map, "850", "", "", "APP", 'Y'}, {"P2", map, "850", "", "", "APP", 'N'}});
    }
    // The usages (or rules) of the map: their partner and ACTIVE.
    Table Usages(const std::string& type, const std::string& map) {
        if (type == "2")
            return Select("SELECT PROCESS, ACTIVE FROM " + Qualified("EDIRULE") +
                          " WHERE MAPID = " + SqlText(map) + " ORDER BY 1");
        const std::string table = type == "S" ? "EDITPST" : "EDITPRT";
        return Select("SELECT TPNICKNM, ACTIVE FROM " + Qualified(table) + " WHERE TPTID = " + SqlText(map) +
                      " ORDER BY 1");
    }
    // Copies the map from a list of maps; the script answers the Copy Map dialog.
    BOOL CopyFromList(const std::string& map, DialogScript script) {
        ScriptedDialogs scripts;
        scripts.On(CMapCopyDlg::kTemplateId, std::move(script));
        CEDIObManager list;
        list.m_bAutoDelete = FALSE;
        EXPECT_TRUE(list.Init(m_system.get(), kMapKind, nullptr)) << m_messages->AllTexts();
        EXPECT_TRUE(list.InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(list.AddSelection({&map}));
        const BOOL copied = list.CopySelected();
        EXPECT_TRUE(scripts.unscripted.empty());
        return copied;
    }

    std::unique_ptr<MapFixture> m_maps;
};

TEST_P(MapCopy, TheOldNameAndAnotherMapsNameAreRefusedAndANewOneCopiesNoUsages) {
    StoreMap("M1", "S", true);
    StoreMap("M2", "S", false);
    const BOOL copied = CopyFromList("M1", [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Copy Map");
        EXPECT_EQ(dialog.GetDlgItemText(CMapCopyDlg::kNameEdit), "M1");
        EXPECT_EQ(dialog.GetDlgItemText(CMapCopyDlg::kCopyUsagesCheck), "Copy &Associated Usages");
        guitest::Screenshot(dialog, "map_copy_112");

        EXPECT_FALSE(PressOk(dialog));
        EXPECT_EQ(CountMessages("15650 - You must specify a new name when copying an object."), 1);
        TypeName(dialog, "m2");
        EXPECT_EQ(dialog.GetDlgItemText(CMapCopyDlg::kNameEdit), "M2");
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_EQ(
            CountMessages("already exists in the system.  Please select an alternate name and try again.  "
                          "Object name: M2."),
            1);
        // No name at all is no new name either.
        TypeName(dialog, "");
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_EQ(CountMessages("16011 - The \"Map Name\" field is required"), 1);
        TypeName(dialog, "copy1");
        EXPECT_TRUE(PressOk(dialog));
    });
    ASSERT_TRUE(copied) << m_messages->AllTexts();
    EXPECT_EQ(Select("SELECT MAPID, DESCRIPT FROM " + Qualified("EDIMAPHEAD") + " ORDER BY 1"),
              (Table{{"COPY1", "Map"}, {"M1", "Map"}, {"M2", "Map"}}));
    EXPECT_TRUE(Usages("S", "COPY1").empty());
    EXPECT_EQ(Usages("S", "M1"), (Table{{"P1", "Y"}, {"P2", "N"}}));
}

// With the box ticked the usages or rules of each map type come along, all inactive; a map without any
// copies as it would without the box.
TEST_P(MapCopy, TheBoxTakesTheUsagesOrRulesAlongInactiveAndLeavesTheOriginals) {
    struct Case {
        const char* type;
        bool withUsages;
        const char* checkText;
        Table copied;
        Table originals;
    };
    const Case cases[] = {
        {"S", true, "Copy &Associated Usages", {{"P1", "N"}, {"P2", "N"}}, {{"P1", "Y"}, {"P2", "N"}}},
        {"R", true, "Copy &Associated Usages", {{"P1", "N"}, {"P2", "N"}}, {{"P1", "Y"}, {"P2", "N"}}},
        {"2",
         true,
         "Copy &Associated Data Transformation Map Rules",
         {{"PROC1", "N"}, {"PROC2", "N"}},
         {{"PROC1", "Y"}, {"PROC2", "N"}}},
        {"S", false, "Copy &Associated Usages", {}, {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string map = "M" + std::to_string(++number);
        const std::string copy = "COPY" + std::to_string(number);
        SCOPED_TRACE(map + " of type " + c.type);
        StoreMap(map, c.type, c.withUsages);
        const BOOL copied = CopyFromList(map, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(CMapCopyDlg::kCopyUsagesCheck), c.checkText);
            static_cast<CButton*>(dialog.GetDlgItem(CMapCopyDlg::kCopyUsagesCheck))->SetCheck(BST_CHECKED);
            TypeName(dialog, copy);
            EXPECT_TRUE(PressOk(dialog));
        });
        ASSERT_TRUE(copied) << m_messages->AllTexts();
        EXPECT_EQ(Usages(c.type, copy), c.copied);
        EXPECT_EQ(Usages(c.type, map), c.originals);
    }
}

// A data transformation map's copy holds its documents, references, nodes, commands and local variables
// under the new name, row for row.
TEST_P(MapCopy, ADataTransformationMapsRowsComeAlongUnderTheNewName) {
    m_maps->WriteSample();
    const std::string original = MapFixture::kSampleMap;
    const BOOL copied = CopyFromList(original, [](CWnd& dialog) {
        TypeName(dialog, "ordcopy");
        EXPECT_TRUE(PressOk(dialog));
    });
    ASSERT_TRUE(copied) << m_messages->AllTexts();
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPREF", "EDIMAPNODES", "EDIMAPCMDS", "EDIMAPLCLVAR"}) {
        SCOPED_TRACE(table);
        const std::string count =
            "SELECT MAPID, COUNT(*) FROM " + Qualified(table) + " GROUP BY MAPID ORDER BY 1";
        const Table counts = Select(count);
        ASSERT_EQ(counts.size(), 2u);
        EXPECT_EQ(counts[0][0], "ORDCOPY");
        EXPECT_EQ(counts[0][1], counts[1][1]);
        EXPECT_NE(counts[0][1], "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapCopy, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
