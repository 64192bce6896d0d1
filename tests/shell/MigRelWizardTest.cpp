// The release-migration wizard as the user goes through it: the pages shown for each answer and number of
// configured systems, the answers handed to the migration, the systems listed for an export, the data
// source preselected for an import, and the migration paths offered, saved and browsed to.
#include "shell/MigRelWizard.h"

#include "platform/base/PrivateProfile.h"
#include "platform/base/ProfileStore.h"
#include "platform/base/Seams.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WindowMessages.h"
#include "shell/MigRelWizConfirmPages.h"
#include "shell/MigRelWizPathPages.h"
#include "shell/MigRelWizSystemPages.h"
#include "shell/MigrationPathList.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace {
// The section name is used in the program's profile, where the wizard keeps its paths, and in the
// control file of a migration path.
constexpr const char* kSection = "Release Migration";
// An upper limit for the steps of Walk, so that pages leading round in a circle end the loop. The
// longest way in the cases below shows seven pages.
constexpr int kMaxSteps = 12;

// The names count from 1 with two digits, so Systems(3) gives SYS01, SYS02 and SYS03, and
// Systems(0) gives an empty list. Entry 0 of a list box is thus SYS01.
std::vector<std::string> Systems(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "SYS%02d", i);
        names.push_back(name);
    }
    return names;
}

// A missing control, or one that is no list box, gives an empty list, so the comparison in the
// test fails instead of a null pointer being used.
std::vector<std::string> ListTexts(CWnd& page, int id) {
    std::vector<std::string> texts;
    auto* list = dynamic_cast<CListBox*>(page.GetDlgItem(id));
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
        texts.push_back(list->GetText(i));
    return texts;
}

class MigRelWizardTest : public ::testing::Test {
protected:
    // The saved section is removed first, as paths kept from another run would be offered by the
    // wizard and change what the tests see.
    void SetUp() override {
        m_profile.DeleteProfileSection(kSection);
        const std::string base = testenv::MakeTempDir("migrelwiz");
        // A migration path holding data: the configuration and SYS02 complete, ALPHA in part, OLD not at all.
        m_importPath = base + "/import";
        const std::string control = m_importPath + "/VLClient.mig";
        std::filesystem::create_directories(m_importPath);
        const std::vector<std::pair<std::string, std::string>> keys = {
            {"Version", "040100"}, {"Status Config", "Y"},  {"Count", "3"},
            {"LDB 1 Name", "OLD"}, {"LDB 1 Status", "N"},   {"LDB 2 Name", "SYS02"},
            {"LDB 2 Status", "Y"}, {"LDB 3 Name", "ALPHA"}, {"LDB 3 Status", "P"}};
        // The statuses decide what an import offers. OLD with N must not appear as a data source;
        // SYS02 with Y and ALPHA with P do. ALPHA is expected as the first one although SYS02
        // comes before it in the file, so the order offered is not that of the file.
        for (const auto& [key, value] : keys)
            ASSERT_TRUE(WritePrivateProfileString(kSection, key, value, control));
        // A migration path made by an earlier export.
        m_exportPath = base + "/export";
        std::filesystem::create_directories(m_exportPath);
        ASSERT_TRUE(WritePrivateProfileString(kSection, "Version", "040100", m_exportPath + "/VLClient.mig"));
    }

    // Runs the wizard; `onPage` answers each page shown, then Next is pressed until Finish is offered, where
    // `atFinish` looks at the wizard before Finish ends it.
    // Dialogs the pages open are scripted in `scripts`.
    std::vector<UINT> Walk(CMigRelWizard& wizard, const std::function<void(CPropertyPage&, UINT)>& onPage,
                           const std::function<void()>& atFinish = {}, ScriptedDialogs* scripted = nullptr) {
        std::vector<UINT> shown;
        std::optional<ScriptedDialogs> own;
        // The wizard and the dialogs its pages open need one common set of scripts. A caller with
        // dialogs of its own passes its set in; otherwise one is made here for the length of the
        // call.
        ScriptedDialogs& scripts = scripted != nullptr ? *scripted : own.emplace();
        // The wizard itself is scripted under id 0. The script runs inside DoModal, so it has to
        // be registered before that call and must end the wizard.
        scripts.On(0, [&](CWnd&) {
            for (int step = 0; step < kMaxSteps; ++step) {
                CPropertyPage& page = *wizard.GetActivePage();
                const UINT id = page.GetTemplateId();
                shown.push_back(id);
                // The last page is recorded but not given to `onPage`, so answers for it would
                // have no effect; what is to be read there belongs in `atFinish`.
                if (wizard.GetWizardButtons() & PSWIZB_FINISH)
                    break;
                onPage(page, id);
                // A page that refuses Next, or is still the active one afterwards, ends the loop
                // rather than being answered again and again.
                if (!wizard.PressButton(PSBTN_NEXT) || wizard.GetActivePage()->GetTemplateId() == id)
                    break;
            }
            if (atFinish)
                atFinish();
            // Cancel is the way out if Finish is refused, for instance when the walk stopped on an
            // earlier page; otherwise DoModal would not return.
            if (!wizard.PressButton(PSBTN_FINISH))
                wizard.PressButton(PSBTN_CANCEL);
        });
        m_result = wizard.DoModal();
        EXPECT_TRUE(scripts.unscripted.empty());
        return shown;
    }

    static void Press(CPropertyPage& page, int button) { page.GetDlgItem(button)->SendMessage(BM_CLICK); }

    // Selects entries of the export's system list as the user does, which the page hears of.
    static void SelectSystems(CPropertyPage& page, const std::vector<int>& entries) {
        // SetSel does not notify the page, so LBN_SELCHANGE is sent once after all entries are
        // selected, with the notification code in the high word and the control id in the low one.
        auto* list = dynamic_cast<CListBox*>(page.GetDlgItem(CMigRelWizExpSelectLDB::kSystemList));
        for (int entry : entries)
            list->SetSel(entry);
        page.SendMessage(WM_COMMAND, (WPARAM(LBN_SELCHANGE) << 16) | CMigRelWizExpSelectLDB::kSystemList);
    }

    ProfileStore m_profile{"migrelwiz", "VLClient"};
    std::string m_importPath;
    std::string m_exportPath;
    INT_PTR m_result = 0;
};

// One way through the wizard. `import` decides which of the last three fields are compared, so the
// others stay empty in a case. `pages` includes the last page, where Finish is offered.
struct FlowCase {
    const char* name;
    int systems;
    bool import;
    int whatButton; // on 324 or 337
    std::vector<UINT> pages;
    std::vector<std::string> exported; // export: the systems handed on
    const char* receiving;             // import
    const char* dataSource;            // import
};

class MigRelWizardFlow : public MigRelWizardTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(MigRelWizardFlow, ShowsThePagesTheAnswersCallForAndHandsThemOn) {
    const FlowCase& c = GetParam();
    CMigRelWizard wizard(Systems(c.systems), m_profile);
    ASSERT_TRUE(wizard.PrepareWizard());
    // The answers are copied at the last page, just before Finish is pressed.
    MigrationChoice choice;
    const std::vector<UINT> shown = Walk(
        wizard,
        [&](CPropertyPage& page, UINT id) {
            // Only pages that need an answer are listed here. The others are passed with what they
            // propose, which is how the preselected data source gets into the result.
            switch (id) {
            case 323:
                Press(page, c.import ? 2066 : 2065);
                break;
            case 324:
            case 337:
                Press(page, c.whatButton);
                break;
            case 329: // the receiving system: SYS02 of three
                dynamic_cast<CListBox*>(page.GetDlgItem(CMigRelWizImpSelectLDB::kSystemList))->SetCurSel(1);
                break;
            case 335:
                // Entries 0 and 2 are SYS01 and SYS03. The gap between them shows that the
                // selected systems are handed on and not simply the first two.
                SelectSystems(page, {0, 2});
                break;
            case 325:
                page.GetDlgItem(CMigRelWizImpPath::kPathCombo)->SetWindowText(m_importPath);
                break;
            case 338:
                page.GetDlgItem(CMigRelWizExpPath::kPathCombo)->SetWindowText(m_exportPath);
                break;
            }
        },
        [&] { choice = wizard.GetChoice(); });
    EXPECT_EQ(shown, c.pages);
    // Walk falls back to Cancel when Finish is refused, so this result proves that the wizard was
    // really finished.
    EXPECT_EQ(m_result, INT_PTR(ID_WIZFINISH));
    EXPECT_EQ(choice.import, c.import);
    EXPECT_EQ(choice.path, c.import ? m_importPath : m_exportPath);
    if (c.import) {
        EXPECT_EQ(choice.receivingSystem, c.receiving);
        EXPECT_EQ(choice.dataSource, c.dataSource);
    } else {
        EXPECT_EQ(choice.systems, c.exported);
    }
}

// 324: 2067 system data, 2068 configuration data; 337: 2101 system data, 2102 configuration, 2103 both.
INSTANTIATE_TEST_SUITE_P(
    Cases, MigRelWizardFlow,
    ::testing::Values(
        FlowCase{"ExportSystemsOfNone", 0, false, 2101, {323, 337, 336, 338, 339}, {}, "", ""},
        FlowCase{"ExportTheOnlySystem", 1, false, 2101, {323, 337, 336, 338, 339}, {"SYS01"}, "", ""},
        FlowCase{"ExportChosenSystems",
                 3,
                 false,
                 2101,
                 {323, 337, 335, 336, 338, 339},
                 {"SYS01", "SYS03"},
                 "",
                 ""},
        FlowCase{"ExportBoth", 3, false, 2103, {323, 337, 335, 336, 338, 339}, {"SYS01", "SYS03"}, "", ""},
        FlowCase{"ExportConfiguration", 3, false, 2102, {323, 337, 338, 339}, {}, "", ""},
        FlowCase{"ExportConfigurationBesideTheOnlySystem", 1, false, 2102, {323, 337, 338, 339}, {}, "", ""},
        // The data source named like the receiving system is preselected, else the first one.
        FlowCase{"ImportIntoNoSystem", 0, true, 2067, {323, 324, 325, 330, 333, 334}, {}, "", "ALPHA"},
        FlowCase{
            "ImportIntoTheOnlySystem", 1, true, 2067, {323, 324, 325, 330, 333, 334}, {}, "SYS01", "ALPHA"},
        FlowCase{"ImportIntoAChosenSystem",
                 3,
                 true,
                 2067,
                 {323, 324, 329, 325, 330, 333, 334},
                 {},
                 "SYS02",
                 "SYS02"},
        FlowCase{"ImportConfiguration", 3, true, 2068, {323, 324, 325, 328}, {}, "", ""}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(MigRelWizardTest, FortySelectedSystemsAreAllListedAndExported) {
    const std::vector<std::string> systems = Systems(40);
    CMigRelWizard wizard(systems, m_profile);
    ASSERT_TRUE(wizard.PrepareWizard());
    std::vector<std::string> listed;
    MigrationChoice choice;
    Walk(
        wizard,
        [&](CPropertyPage& page, UINT id) {
            if (id == 335) {
                std::vector<int> all;
                // All forty entries are selected, SYS01 to SYS40, and have to come out in the same
                // order, both in the list on the last page and in the answers.
                for (int i = 0; i < 40; ++i)
                    all.push_back(i);
                SelectSystems(page, all);
            }
            if (id == 338)
                page.GetDlgItem(CMigRelWizExpPath::kPathCombo)->SetWindowText(m_exportPath);
        },
        [&] {
            listed = ListTexts(*wizard.GetActivePage(), CMigRelWizExpConfirm::kExportList);
            choice = wizard.GetChoice();
        });
    EXPECT_EQ(listed, systems);
    EXPECT_EQ(choice.systems, systems);
}

TEST_F(MigRelWizardTest, NextWaitsForASelectedSystem) {
    CMigRelWizard wizard(Systems(3), m_profile);
    ASSERT_TRUE(wizard.PrepareWizard());
    Walk(wizard, [&](CPropertyPage& page, UINT id) {
        // Nothing is selected on this page, so Back has to be the only button offered. Walk then
        // stops there, as Next leads nowhere, and cancels the wizard.
        if (id == 335)
            EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK));
    });
}

// Without saved paths the default folder is offered; a path chosen on Next is saved as the last path and
// under the first numbered key, and a later run offers it instead.
TEST_F(MigRelWizardTest, PathsAreOfferedAndSavedInTheProfile) {
    std::vector<std::string> offered;
    // Each call runs a new wizard on the same profile, so the second run can know the path of the
    // first only from what was saved.
    const auto exportTo = [&](const std::string& path) {
        CMigRelWizard wizard(Systems(1), m_profile);
        ASSERT_TRUE(wizard.PrepareWizard());
        Walk(wizard, [&](CPropertyPage& page, UINT id) {
            if (id == 337)
                Press(page, 2102);
            if (id != 338)
                return;
            auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(CMigRelWizExpPath::kPathCombo));
            // The list is filled anew in each run: first the entries of the drop-down, then the
            // text in its field, marked "shown: ". Both are read before the new path is entered.
            offered.clear();
            for (int i = 0; i < combo->GetCount(); ++i) {
                std::string text;
                combo->GetLBText(i, text);
                offered.push_back(text);
            }
            offered.push_back("shown: " + combo->GetWindowText());
            combo->SetWindowText(path);
        });
    };
    exportTo(m_exportPath);
    EXPECT_EQ(offered,
              (std::vector<std::string>{DefaultMigrationPath(), "shown: " + DefaultMigrationPath()}));
    EXPECT_EQ(m_profile.GetProfileString(kSection, "Path.0"), m_exportPath);
    EXPECT_EQ(m_profile.GetProfileString(kSection, "Last Path"), m_exportPath);

    exportTo(m_exportPath);
    // The default folder is gone from the list once a path is saved. Choosing the same path again
    // must not store it twice, so Path.1 stays empty.
    EXPECT_EQ(offered, (std::vector<std::string>{m_exportPath, "shown: " + m_exportPath}));
    EXPECT_EQ(m_profile.GetProfileString(kSection, "Path.1"), "");
}

// A control file picked in another spelling is refused and the file dialog shown again; the right one puts
// its folder into the path.
TEST_F(MigRelWizardTest, BrowseTakesOnlyAControlFileNamedVLClientMig) {
    std::filesystem::copy_file(m_importPath + "/VLClient.mig", m_exportPath + "/vlclient.mig");
    CMigRelWizard wizard(Systems(1), m_profile);
    ASSERT_TRUE(wizard.PrepareWizard());
    ScriptedMessageBoxes boxes;
    std::vector<std::string> proposed;
    std::string pathShown;
    ScriptedDialogs files;
    // Two scripts under the same id serve two openings of the file dialog in turn: the first picks
    // the wrong spelling, the second the right one. `chosen` is captured by value, because the
    // strings of this loop no longer exist when the dialogs open.
    for (const std::string& chosen : {m_exportPath + "/vlclient.mig", m_importPath + "/VLClient.mig"}) {
        files.On(kFileDialogScriptId, [&proposed, chosen](CWnd& open) {
            auto& dialog = dynamic_cast<CFileDialog&>(open);
            // The proposed name is read before it is overwritten. At first it is the control file
            // in the folder typed into the page, then the file that was just refused.
            proposed.push_back(dialog.GetPathName());
            dialog.SetPathName(chosen);
            dialog.EndDialog(IDOK);
        });
    }
    Walk(
        wizard,
        [&](CPropertyPage& page, UINT id) {
            if (id == 323)
                Press(page, 2066);
            if (id != 325)
                return;
            page.GetDlgItem(CMigRelWizImpPath::kPathCombo)->SetWindowText(m_exportPath);
            // The press returns after the refusal and the second file dialog, so the path read
            // next is the final one.
            Press(page, CMigRelWizImpPath::kBrowseButton);
            pathShown = page.GetDlgItem(CMigRelWizImpPath::kPathCombo)->GetWindowText();
        },
        {}, &files);
    // One refusal gives one message box; only the number at the start of its text is compared.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.substr(0, 5), "10821");
    EXPECT_EQ(proposed,
              (std::vector<std::string>{m_exportPath + "/VLClient.mig", m_exportPath + "/vlclient.mig"}));
    // The path field takes the folder alone, without the name of the control file.
    EXPECT_EQ(pathShown, m_importPath);
}

// The pages looked at: the first question, the export path and the import's summary.
TEST_F(MigRelWizardTest, PagesAsShown) {
    std::set<UINT> shot;
    // The same steps serve both directions. The pages taken are collected in `shot`, so a page
    // that never came up is noticed at the end and not passed over in silence.
    const auto screenshots = [&](CMigRelWizard& wizard, bool import) {
        ASSERT_TRUE(wizard.PrepareWizard());
        Walk(
            wizard,
            [&](CPropertyPage& page, UINT id) {
                if (id == 323) {
                    EXPECT_FALSE(guitest::Screenshot(wizard, "migrelwiz_323").empty());
                    shot.insert(id);
                    Press(page, import ? 2066 : 2065);
                }
                if (id == 325)
                    page.GetDlgItem(CMigRelWizImpPath::kPathCombo)->SetWindowText(m_importPath);
                if (id == 338) {
                    page.GetDlgItem(CMigRelWizExpPath::kPathCombo)->SetWindowText(m_exportPath);
                    EXPECT_FALSE(guitest::Screenshot(wizard, "migrelwiz_338").empty());
                    shot.insert(id);
                }
            },
            [&] {
                if (import) {
                    CPropertyPage& page = *wizard.GetActivePage();
                    // Neither name was chosen by the test: SYS01 is the only system, and ALPHA is
                    // the first data source because none is named like the receiving system.
                    EXPECT_EQ(page.GetDlgItem(CMigRelWizImpConfirmSystem::kSentence)->GetWindowText(),
                              "You have chosen to migrate customization time data into system \"SYS01\" from "
                              "data source "
                              "\"ALPHA\".");
                    EXPECT_FALSE(guitest::Screenshot(wizard, "migrelwiz_334").empty());
                    shot.insert(page.GetTemplateId());
                }
            });
    };
    CMigRelWizard exporting(Systems(1), m_profile);
    screenshots(exporting, false);
    CMigRelWizard importing(Systems(1), m_profile);
    screenshots(importing, true);
    EXPECT_EQ(shot, (std::set<UINT>{323, 334, 338}));
}
} // namespace
