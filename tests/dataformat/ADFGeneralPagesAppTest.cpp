// The General pages of the data-format editors in the running program: a format's record delimiter, file
// type and key texts over five formats stepped through with Move Next, and its changed record-ID info
// emptying the Details grid; a record-ID info switched between raw data and C&D records, new and stored,
// and its Where Used; a record's Record ID following its record-ID info; a field's defaults, Where Used
// (bound names) and pick lists.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "dataformat/ADFFieldTabPageGeneral.h"
#include "dataformat/ADFHeaderTabPageGeneral.h"
#include "dataformat/ADFMemberTabPage.h"
#include "dataformat/ADFRecordIDInfoTabPageGeneral.h"
#include "dataformat/ADFRecordTabPageGeneral.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "services/ObjectNotice.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace dfapp;

constexpr int kDictionaryCombo = 1341;
constexpr int kRecordIdInfoCombo = 1658;
constexpr int kWhereUsed = 1346;

// Opens the editor of the named objects of a kind (stepping through them in list order).
CEDIEditTabView* OpenEditor(RunningApp<CEDIApp>& app, int kind, const std::vector<std::string>& names) {
    int tab = 0;
    CEDIListTabView* list = OpenListOnTab(app, "Data Formats", kind, tab);
    if (list == nullptr || !SelectRows(*list, tab, names))
        return nullptr;
    list->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
    if (editor != nullptr && editor->SelectPage(0))
        ui::ProcessPendingEvents();
    return editor;
}

CEDIEditTabView* NewEditor(RunningApp<CEDIApp>& app, int kind) {
    int tab = 0;
    CEDIListTabView* list = OpenListOnTab(app, "Data Formats", kind, tab);
    if (list == nullptr)
        return nullptr;
    list->RunAction(CEDIObManager::actionNew);
    ui::ProcessPendingEvents();
    return dynamic_cast<CEDIEditTabView*>(ActiveView(app));
}

template <class Page> Page* General(CEDIEditTabView* editor) {
    return editor != nullptr ? dynamic_cast<Page*>(editor->GetPage(0)) : nullptr;
}

CComboBox& ComboOf(CWnd& page, int id) {
    return *dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}

CButton& ButtonOf(CWnd& page, int id) {
    return *dynamic_cast<CButton*>(page.GetDlgItem(id));
}

std::string Shown(CWnd& page, int comboId) {
    CComboBox& combo = ComboOf(page, comboId);
    std::string text;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

std::vector<std::string> Entries(CWnd& page, int comboId) {
    CComboBox& combo = ComboOf(page, comboId);
    std::vector<std::string> entries(std::size_t(combo.GetCount()));
    for (int i = 0; i < combo.GetCount(); ++i)
        combo.GetLBText(i, entries[std::size_t(i)]);
    return entries;
}

// The user picks the entry: the control hears of it as from the window system.
void Choose(CWnd& page, int comboId, const std::string& text) {
    CComboBox& combo = ComboOf(page, comboId);
    ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, text)), 0) << text;
    page.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), LPARAM(&combo));
}

void DropDown(CWnd& page, int comboId) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_DROPDOWN), LPARAM(&ComboOf(page, comboId)));
    ui::ProcessPendingEvents();
}

// The user clicks the radio button `on` of the pair.
void ClickRadio(CWnd& page, int on, int off) {
    ButtonOf(page, on).SetCheck(BST_CHECKED);
    ButtonOf(page, off).SetCheck(BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(on, BN_CLICKED), LPARAM(&ButtonOf(page, on)));
}

bool Enabled(CWnd& page, int id) {
    return page.GetDlgItem(id)->IsWindowEnabled();
}

bool Visible(CWnd& page, int id) {
    return page.GetDlgItem(id)->IsWindowVisible();
}

// Where Used's list window: per section, the first two columns of its rows.
std::vector<std::vector<std::string>> UsageSections(RunningApp<CEDIApp>& app) {
    std::vector<std::vector<std::string>> sections;
    auto* view = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    for (int tab = 0; view != nullptr && tab < view->GetPageCount(); ++tab) {
        view->SelectPage(tab);
        ui::ProcessPendingEvents();
        CQuery& query = *view->GetDocument()->GetSection()->GetQuery();
        sections.emplace_back();
        for (int row = 0; row < query.GetRowCount(); ++row)
            sections.back().push_back(query.GetCellText(row, 0) + "." + query.GetCellText(row, 1));
        std::sort(sections.back().begin(), sections.back().end());
    }
    return sections;
}

void NoticeWritten(CEDIEditTabView& editor, int kind, CEDILogicalDB* system) {
    CObjectChange change;
    change.m_nObjectType = kind;
    change.m_pSystem = system;
    ObjectNotice notice(ObjectNotice::recordChanged);
    notice.operation = CEDIObject::opOpen;
    notice.data = &change;
    for (int i = 0; i < editor.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CEDIEditTabPage*>(editor.GetPage(i)))
            page->OnObjectNotify(&notice);
}

class ADFGeneralPagesAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        // Four more formats, stepped through after ORDERS, with their record delimiters.
        for (const char* name : {"FMTCR", "FMTNL", "FMTODD", "FMTNONE"})
            fixture.Format(DataFormatFixture::kSampleDictionary, name, DataFormatFixture::kRawIds);
        db.ExecuteSQL("UPDATE EDIADFHEADER SET RECDELIM = 'CR', CMDELIM = 'Y' WHERE ADFNAME = 'FMTCR'");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET RECDELIM = 'NL', CMDELIM = 'N' WHERE ADFNAME = 'FMTNL'");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET RECDELIM = 'ZZ', CMDELIM = 'Y' WHERE ADFNAME = 'FMTODD'");
        db.ExecuteSQL("UPDATE EDIADFHEADER SET FILETYPE = '' WHERE ADFNAME = 'ORDERS'");
        // A record of the C&D info; a field whose name holds a quote, used by a record and a structure, and
        // a field nothing uses.
        fixture.Record(DataFormatFixture::kSampleDictionary, "CDREC", DataFormatFixture::kCandDIds, "");
        fixture.Field(DataFormatFixture::kSampleDictionary, "O'NAME");
        fixture.Field(DataFormatFixture::kSampleDictionary, "O");
        fixture.Field(DataFormatFixture::kSampleDictionary, "UNUSED");
        fixture.Member(5203, DataFormatFixture::kSampleDictionary, "ORDTRL", 3, "O'NAME", "FIELD");
        fixture.Member(5204, DataFormatFixture::kSampleDictionary, "ADDRESS", 3, "O'NAME", "FIELD");
        fixture.Member(5203, DataFormatFixture::kSampleDictionary, "ORDHDR", 5, "O", "FIELD");
        db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLTYPE) VALUES ('VALS1', 'V')");
        db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLTYPE) VALUES ('VALS2', 'V')");
    }
};

TEST_F(ADFGeneralPagesAppTest, AFormatsDelimiterFileTypeAndKeysOverFiveFormats) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = OpenEditor(app, 402, {"ORDERS", "FMTCR", "FMTNL", "FMTODD", "FMTNONE"});
        auto* page = General<CADFHeaderTabPageGeneral>(editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        struct Expected {
            std::string delimiter;
            bool commaEnabled;
            bool commaChecked;
        };
        // An unknown code shows "No Delimiter"; without a delimiter shown there are no comma-delimited
        // fields.
        const std::map<std::string, Expected> expected = {
            {"ORDERS", {"No Delimiter", false, false}},  {"FMTCR", {"Carriage Return/Line Feed", true, true}},
            {"FMTNL", {"New Line", true, false}},        {"FMTODD", {"No Delimiter", false, false}},
            {"FMTNONE", {"No Delimiter", false, false}},
        };
        std::vector<std::string> seen;
        for (int step = 0; step < 5; ++step) {
            const std::string name = page->GetDlgItemText(1364);
            seen.push_back(name);
            ASSERT_TRUE(expected.count(name)) << name;
            const Expected& e = expected.at(name);
            EXPECT_EQ(Shown(*page, CADFHeaderTabPageGeneral::kRecordDelimiterCombo), e.delimiter) << name;
            EXPECT_EQ(Enabled(*page, CADFHeaderTabPageGeneral::kCommaDelimitedCheck), e.commaEnabled) << name;
            EXPECT_EQ(ButtonOf(*page, CADFHeaderTabPageGeneral::kCommaDelimitedCheck).GetCheck() ==
                          BST_CHECKED,
                      e.commaChecked)
                << name;
            EXPECT_EQ(Shown(*page, kDictionaryCombo), "SAMPLE");
            EXPECT_EQ(Shown(*page, kRecordIdInfoCombo), "RAWIDS");
            // Stored keys are locked; Where Used is there for a named format.
            EXPECT_FALSE(Enabled(*page, 1364));
            EXPECT_TRUE(Enabled(*page, kWhereUsed));
            if (name == "FMTODD") {
                // Saved, the unknown code is stored as what the page shows.
                ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
                    << ::testing::PrintToString(app.BoxTexts());
                EXPECT_EQ(StoredRows("SELECT COALESCE(RECDELIM, ''), CMDELIM FROM EDIADFHEADER "
                                     "WHERE ADFNAME = 'FMTODD'"),
                          (TextRows{{"", "N"}}));
            }
            if (step < 4) {
                editor->OnMoveNext();
                ui::ProcessPendingEvents();
            }
        }
        EXPECT_EQ(seen.size(), 5u);
        EXPECT_EQ(Entries(*page, CADFHeaderTabPageGeneral::kRecordDelimiterCombo),
                  (std::vector<std::string>{"No Delimiter", "New Line", "Carriage Return/Line Feed"}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ADFGeneralPagesAppTest, AFormatsChoicesAreStoredAndAChangedRecordIdInfoEmptiesTheDetails) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = OpenEditor(app, 402, {"FMTCR"});
        auto* page = General<CADFHeaderTabPageGeneral>(editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // What the other pages are told the keys show.
        std::string text = "untouched";
        page->SendMessage(CADFTabPageGeneral::kGetKeyText, kRecordIdInfoCombo, LPARAM(&text));
        EXPECT_EQ(text, "RAWIDS");
        page->SendMessage(CADFTabPageGeneral::kGetKeyText, 1364, LPARAM(&text));
        EXPECT_EQ(text, "FMTCR");
        page->SendMessage(CADFTabPageGeneral::kGetKeyText, 1343, LPARAM(&text));
        EXPECT_EQ(text, "FMTCR");

        // An empty file type shows (and stores) the first type.
        EXPECT_EQ(Shown(*page, CADFHeaderTabPageGeneral::kFileTypeCombo), "TD");
        Choose(*page, CADFHeaderTabPageGeneral::kRecordDelimiterCombo, "No Delimiter");
        EXPECT_FALSE(Enabled(*page, CADFHeaderTabPageGeneral::kCommaDelimitedCheck));
        EXPECT_NE(ButtonOf(*page, CADFHeaderTabPageGeneral::kCommaDelimitedCheck).GetCheck(), BST_CHECKED);
        Choose(*page, CADFHeaderTabPageGeneral::kRecordDelimiterCombo, "New Line");
        EXPECT_TRUE(Enabled(*page, CADFHeaderTabPageGeneral::kCommaDelimitedCheck));
        Choose(*page, CADFHeaderTabPageGeneral::kRecordDelimiterCombo, "No Delimiter");
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_general_264");
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT COALESCE(RECDELIM, ''), CMDELIM, FILETYPE FROM EDIADFHEADER "
                             "WHERE ADFNAME = 'FMTCR'"),
                  (TextRows{{"", "N", "TD"}}));

        // The Details page has its members; another record-ID info chosen on General drops them.
        editor->SelectPage(1);
        ui::ProcessPendingEvents();
        auto* details = dynamic_cast<CADFMemberTabPage*>(editor->GetPage(1));
        ASSERT_NE(details, nullptr);
        editor->SelectPage(0);
        ui::ProcessPendingEvents();
        Choose(*page, kRecordIdInfoCombo, "CDIDS");
        EXPECT_EQ(CtlFieldText(editor->GetDocument()->GetObject()->GetCurrentRow(), 1), "CDIDS");
        EXPECT_EQ(details->GetTable().GetSize(), 0);
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ADFGeneralPagesAppTest, ARecordIdInfoSwitchedBetweenRawDataAndCDRecords) {
    using Page = CADFRecordIDInfoTabPageGeneral;
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        const auto identifier = [](Page& page) {
            return std::vector<std::string>{page.GetDlgItemText(Page::kPositionEdit),
                                            page.GetDlgItemText(Page::kLengthEdit),
                                            Shown(page, Page::kDataTypeCombo)};
        };
        const auto typedIn = [](Page& page) {
            return Enabled(page, Page::kPositionEdit) && Enabled(page, Page::kLengthEdit) &&
                   Enabled(page, Page::kDataTypeCombo) && Visible(page, 1501) && Visible(page, 1829) &&
                   Visible(page, 1833);
        };
        // A stored C&D info: its identifier is not typed in.
        Page* page = General<Page>(OpenEditor(app, 401, {DataFormatFixture::kCandDIds}));
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(ButtonOf(*page, Page::kCDRecordsRadio).GetCheck(), BST_CHECKED);
        EXPECT_FALSE(Enabled(*page, Page::kPositionEdit));
        EXPECT_FALSE(Visible(*page, 1501));

        // A raw-data one: switched to C&D records and back, its own values return.
        CEDIEditTabView* editor = OpenEditor(app, 401, {DataFormatFixture::kRawIds});
        page = General<Page>(editor);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ButtonOf(*page, Page::kRawDataRadio).GetCheck(), BST_CHECKED);
        EXPECT_TRUE(typedIn(*page));
        EXPECT_EQ(identifier(*page), (std::vector<std::string>{"1", "2", "CH"}));
        ClickRadio(*page, Page::kCDRecordsRadio, Page::kRawDataRadio);
        EXPECT_EQ(identifier(*page), (std::vector<std::string>{"2", "16", "CH"}));
        EXPECT_FALSE(Enabled(*page, Page::kPositionEdit));
        EXPECT_FALSE(Visible(*page, 1829));
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_general_144");
        ClickRadio(*page, Page::kRawDataRadio, Page::kCDRecordsRadio);
        EXPECT_EQ(identifier(*page), (std::vector<std::string>{"1", "2", "CH"}));
        EXPECT_TRUE(typedIn(*page));
        // Saved as C&D records.
        ClickRadio(*page, Page::kCDRecordsRadio, Page::kRawDataRadio);
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows("SELECT ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE FROM EDIADFRECIDINFO "
                             "WHERE RECIDINFONAME = 'RAWIDS'"),
                  (TextRows{{"1", "2", "16", "CH"}}));

        // Where Used: the formats, loops and records of every dictionary naming it.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kWhereUsed, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        const auto sections = UsageSections(app);
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_EQ(sections[0], (std::vector<std::string>{"SAMPLE.FMTCR", "SAMPLE.FMTNL", "SAMPLE.FMTNONE",
                                                         "SAMPLE.FMTODD", "SAMPLE.ORDERS"}));
        EXPECT_EQ(sections[1], (std::vector<std::string>{"SAMPLE.LINES", "SAMPLE.ORDER"}));
        EXPECT_EQ(sections[2].size(), 4u);

        // A new one: neither kind chosen, nothing to type until one is; raw data starts at 1, 1, CH.
        CEDIEditTabView* created = NewEditor(app, 401);
        page = General<Page>(created);
        ASSERT_NE(page, nullptr);
        EXPECT_NE(ButtonOf(*page, Page::kRawDataRadio).GetCheck(), BST_CHECKED);
        EXPECT_NE(ButtonOf(*page, Page::kCDRecordsRadio).GetCheck(), BST_CHECKED);
        EXPECT_FALSE(Enabled(*page, Page::kPositionEdit));
        EXPECT_TRUE(Enabled(*page, 1658));
        ClickRadio(*page, Page::kRawDataRadio, Page::kCDRecordsRadio);
        EXPECT_EQ(identifier(*page), (std::vector<std::string>{"1", "1", "CH"}));
        EXPECT_TRUE(typedIn(*page));
        created->CloseEditor();
    };
    EXPECT_EQ(RunProgram(), 0);
}

// On a stored raw-data record-ID info the user presses Alt with the underlined letters of the page's radio
// buttons and labels, the description's edit having the focus: the radio buttons are chosen (the 'w' of
// "Ra&w Data" before the menu bar's "&Window") and the labels move the focus to their fields; nothing is
// typed.
TEST_F(ADFGeneralPagesAppTest, AltAndAnUnderlinedLetterChooseARecordIdInfosControls) {
    using Page = CADFRecordIDInfoTabPageGeneral;
    constexpr int kDescriptionEdit = 1343;
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        Page* page = General<Page>(OpenEditor(app, 401, {DataFormatFixture::kRawIds}));
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        const std::string description = page->GetDlgItemText(kDescriptionEdit);
        page->GetDlgItem(kDescriptionEdit)->SetFocus();
        ui::ProcessPendingEvents();
        struct Step {
            char letter;
            int focused;
            int checked;
            bool positionTyped;
        };
        // "Ra&w Data" shares its letter with the menu bar's "&Window", which opens instead; the radio
        // button is then clicked.
        for (const Step& step : {Step{'c', Page::kCDRecordsRadio, Page::kCDRecordsRadio, false},
                                 Step{'w', Page::kRawDataRadio, Page::kRawDataRadio, true},
                                 Step{'p', Page::kPositionEdit, Page::kRawDataRadio, true},
                                 Step{'d', kDescriptionEdit, Page::kRawDataRadio, true}}) {
            SCOPED_TRACE(std::string(1, step.letter));
            ASSERT_TRUE(ui::PressCharacterKey(step.letter, true));
            ui::ProcessPendingEvents();
            if (step.letter == 'w') {
                EXPECT_TRUE(ui::PressKeyInOpenMenu(VK_ESCAPE)) << "the Window menu opens";
                CWnd& raw = ButtonOf(*page, Page::kRawDataRadio);
                CRect box;
                raw.GetClientRect(&box);
                ui::ClickMouse(raw, CPoint{box.left + 4, box.CenterPoint().y});
                raw.SetFocus();
                ui::ProcessPendingEvents();
            }
            CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus != nullptr ? focus->GetDlgCtrlID() : 0, step.focused);
            EXPECT_EQ(ButtonOf(*page, step.checked).GetCheck(), BST_CHECKED);
            EXPECT_EQ(Enabled(*page, Page::kPositionEdit), step.positionTyped);
            EXPECT_EQ(page->GetDlgItemText(kDescriptionEdit), description);
        }
        EXPECT_EQ(page->GetDlgItemText(Page::kPositionEdit), "1");
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_general_144_mnemonics");
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ADFGeneralPagesAppTest, ARecordsIdFollowsItsRecordIdInfo) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        constexpr int kRecordId = 1098;
        constexpr int kRecordIdMarker = 1358;
        auto* page = General<CADFRecordTabPageGeneral>(OpenEditor(app, 404, {"CDREC"}));
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_FALSE(Enabled(*page, kRecordId));
        EXPECT_FALSE(Visible(*page, kRecordIdMarker));

        CEDIEditTabView* editor = OpenEditor(app, 404, {"ORDTRL"});
        page = General<CADFRecordTabPageGeneral>(editor);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Enabled(*page, kRecordId));
        EXPECT_TRUE(Visible(*page, kRecordIdMarker));
        EXPECT_EQ(page->GetDlgItemText(kRecordId), "09");
        Choose(*page, kRecordIdInfoCombo, "CDIDS");
        EXPECT_FALSE(Enabled(*page, kRecordId));
        EXPECT_FALSE(Visible(*page, kRecordIdMarker));
        Choose(*page, kRecordIdInfoCombo, "RAWIDS");
        EXPECT_TRUE(Enabled(*page, kRecordId));

        // A new record: its keys are open and marked. Its lists show their first entries, and the record has
        // them at once: its Record ID follows the C&D info shown, before anything is saved.
        CEDIEditTabView* created = NewEditor(app, 404);
        page = General<CADFRecordTabPageGeneral>(created);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Enabled(*page, 1362));
        EXPECT_TRUE(Visible(*page, 2208));
        EXPECT_EQ(Shown(*page, kDictionaryCombo), "SAMPLE");
        EXPECT_EQ(Shown(*page, kRecordIdInfoCombo), "CDIDS");
        const CEDIObRow* record = created->GetDocument()->GetObject()->GetCurrentRow();
        EXPECT_EQ(CtlFieldText(record, adf::kDictionaryField), "SAMPLE");
        EXPECT_EQ(CtlFieldText(record, adf::kRecordIdInfoField), "CDIDS");
        EXPECT_FALSE(Enabled(*page, kRecordId));
        EXPECT_FALSE(Visible(*page, kRecordIdMarker));
        EXPECT_FALSE(created->GetDocument()->IsModified());
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_general_275_new");
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ADFGeneralPagesAppTest, AFieldsDefaultsWhereUsedAndPickLists) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        constexpr int kCodeList = 1069;
        // A new field: one character of type CH, the length at most 5 characters.
        CEDIEditTabView* created = NewEditor(app, 406);
        auto* page = General<CADFFieldTabPageGeneral>(created);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(Shown(*page, 1353), "CH");
        EXPECT_EQ(page->GetDlgItemText(2203), "1");
        EXPECT_EQ(Entries(*page, 1353).size(), 95u);
        EXPECT_FALSE(created->GetDocument()->IsModified());

        // Where Used with bound names: a quote is a name character, and a name is not a prefix.
        CEDIEditTabView* editor = OpenEditor(app, 406, {"O'NAME"});
        page = General<CADFFieldTabPageGeneral>(editor);
        ASSERT_NE(page, nullptr);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kWhereUsed, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        EXPECT_EQ(UsageSections(app),
                  (std::vector<std::vector<std::string>>{{"SAMPLE.ORDTRL"}, {"SAMPLE.ADDRESS"}}));
        auto* unused = General<CADFFieldTabPageGeneral>(OpenEditor(app, 406, {"UNUSED"}));
        ASSERT_NE(unused, nullptr);
        unused->SendMessage(WM_COMMAND, MAKEWPARAM(kWhereUsed, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        EXPECT_EQ(UsageSections(app), (std::vector<std::vector<std::string>>{{}, {}}));

        // The code lists are read at the first drop-down only.
        editor = OpenEditor(app, 406, {"O"});
        page = General<CADFFieldTabPageGeneral>(editor);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Entries(*page, kCodeList), std::vector<std::string>{});
        DropDown(*page, kCodeList);
        EXPECT_EQ(Entries(*page, kCodeList), (std::vector<std::string>{"VALS1", "VALS2"}));
        EXPECT_EQ(page->GetDlgItemText(kCodeList), "");
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("INSERT INTO EDIPSTD (TBLID, TBLTYPE) VALUES ('VALS3', 'V')");
        DataFormatFixture(db, "").Dictionary("OTHERDICT");
        db.Close();
        CEDILogicalDB* system = editor->GetDocument()->GetObject()->GetLogicalDB();
        NoticeWritten(*editor, 450, system);
        DropDown(*page, kCodeList);
        EXPECT_EQ(Entries(*page, kCodeList).size(), 2u);

        // A dictionary saved in another system leaves the list as it is; one saved in this system is
        // listed at the next drop-down.
        const std::vector<std::string> before = Entries(*page, kDictionaryCombo);
        NoticeWritten(*editor, 400, nullptr);
        DropDown(*page, kDictionaryCombo);
        EXPECT_EQ(Entries(*page, kDictionaryCombo), before);
        NoticeWritten(*editor, 400, system);
        DropDown(*page, kDictionaryCombo);
        std::vector<std::string> after = before;
        after.push_back("OTHERDICT");
        std::sort(after.begin(), after.end());
        EXPECT_EQ(Entries(*page, kDictionaryCombo), after);
        EXPECT_EQ(Shown(*page, kDictionaryCombo), "SAMPLE");
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace

// A field mapped in send maps is saved only with a literal the host's rules accept, as the program's
// composition root installs them: "&FOO" is refused with the host's message and nothing is written,
// "&DATE" is saved.
TEST_F(ADFGeneralPagesAppTest, AFieldsMappingLiteralIsCheckedWithTheHostRules) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        const std::string stored = "SELECT SENDMAP, MAPCMDS FROM EDIADFFIELD WHERE FIELDNAME = 'O'";
        const TextRows before = StoredRows(stored);
        CEDIEditTabView* editor = OpenEditor(app, 406, {"O"});
        auto* page = General<CADFFieldTabPageGeneral>(editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ButtonOf(*page, 1702).SetCheck(BST_CHECKED);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(1702, BN_CLICKED), LPARAM(&ButtonOf(*page, 1702)));
        page->SetDlgItemText(2206, "&FOO");
        ui::ProcessPendingEvents();
        EXPECT_FALSE(editor->GetDocument()->SaveObject(FALSE, FALSE));
        ASSERT_FALSE(app.BoxTexts().empty());
        EXPECT_EQ(app.BoxTexts().back(), "16122 - An invalid literal keyword was specified.");
        EXPECT_EQ(StoredRows(stored), before);
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_field_literal_refused");

        page->SetDlgItemText(2206, "&DATE");
        ui::ProcessPendingEvents();
        ASSERT_TRUE(editor->GetDocument()->SaveObject(FALSE, FALSE))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(StoredRows(stored), (TextRows{{"1", "&DATE"}}));
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_field_literal_saved");
    };
    EXPECT_EQ(RunProgram(), 0);
}
