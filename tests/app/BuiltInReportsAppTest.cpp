// Every built-in report the Report List Window offers, previewed in the program on a system with stored
// objects of every kind. Each opens its previews without a message and shows values; every yes/no flag reads
// as stored (the fixture stores "Y" in every flag of "Y"/"N" and "N" in every flag where only "N" means no,
// the two values a failed conversion turns round); no value shows a byte in its raw "X'..'" form, and the
// one-byte fields, each holding the zero byte an empty field is stored as, show what their columns' exits
// give. Each report's first preview is photographed. And a DTD previewed from the XML list keeps each word
// of its text whole.
#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/QuerySelectDlg.h"
#include "objmgr/ReportListDlg.h"
#include "objmgr/ReportWnd.h"
#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "platform/report/ReportTestDriver.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/app/ObjectsOfEveryKind.h"
#include "tests/core/SchemaProbe.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/DialogMoves.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;
constexpr UINT kOpenReportList = 32797;
constexpr const char* kSystem = "SYS1";
constexpr const char* kEveryRow = "Every row";
constexpr int kBuiltInFlags = 1;
constexpr const char* kAreas[] = {"Setup",   "Trading Partner",   "EDI Standards", "Data Formats",
                                  "Mapping", "Transaction Store", "Message Log"};

// A report as the Report List offers it: its functional area, the report type's tab caption and its name.
struct OfferedReport {
    std::string area;
    std::string type;
    int reportType = 0;
    std::string name;

    std::string Title() const { return area + " > " + type + " > " + name; }
};

// The two flag kinds whose stored text the fixture chooses, with the text each shows for it.
struct StoredFlag {
    int type;
    const char* stored;
    const char* shown;
};
constexpr StoredFlag kStoredFlags[] = {{tcFlagYN, "Y", "Yes"}, {tcFlagNotN, "N", "No"}};

// The names a report may put above a column's values: the captions of the fields stored in it and its own
// label.
std::set<std::string> NamesOf(const ObjDesc& object, int column, const ColumnDesc& desc) {
    std::set<std::string> names;
    if (desc.label && *desc.label)
        names.insert(desc.label);
    for (const FieldMapEntry& entry : object.fields)
        if (entry.column == column && entry.field.caption && *entry.field.caption)
            names.insert(entry.field.caption);
    return names;
}

// The labels under which every report shows one of the flags the fixture chose, with the text they must
// show; a label that some other column carries too is left out, as its value cannot be told apart.
std::map<std::string, std::string> FlagLabels() {
    std::map<std::string, std::set<std::string>> shown;
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        const TableDesc* table = FindTableDesc(entry.objectType);
        const ObjDesc* object = FindObjDesc(entry.objectType);
        if (table == nullptr || object == nullptr)
            continue;
        for (std::size_t column = 0; column < table->columns.size(); ++column) {
            const ColumnDesc& desc = table->columns[column];
            std::string text = "<not a chosen flag>";
            for (const StoredFlag& flag : kStoredFlags)
                if (desc.type == flag.type && desc.displayExit == nullptr)
                    text = flag.shown;
            for (const std::string& name : NamesOf(*object, int(column), desc))
                shown[name].insert(text);
        }
    }
    std::map<std::string, std::string> labels;
    for (const auto& [label, texts] : shown)
        if (texts.size() == 1 && texts.begin()->front() != '<')
            labels.emplace(label, *texts.begin());
    return labels;
}

// Every yes/no flag of every table holds the text a failed conversion would show turned round, and every
// one-byte field the zero byte of an empty field.
void StoreTellingValues(CDatabase& db) {
    std::set<std::string> tables;
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        const TableDesc* table = FindTableDesc(entry.objectType);
        if (table == nullptr || table->kind == TABLE_KIND_CONFIGURATION ||
            !tables.insert(table->tableName).second)
            continue;
        std::string assignments;
        auto assign = [&](const char* column, const std::string& literal) {
            assignments += std::string(assignments.empty() ? "" : ", ") + column + " = " + literal;
        };
        for (const ColumnDesc& desc : table->columns) {
            for (const StoredFlag& flag : kStoredFlags)
                if (desc.type == flag.type)
                    assign(desc.name, std::string("'") + flag.stored + "'");
            if (desc.type == tcBinary && desc.length == 1)
                assign(desc.name, "X'00'");
        }
        if (assignments.empty())
            continue;
        try {
            db.ExecuteSQL("UPDATE " + std::string(table->tableName) + " SET " + assignments);
        } catch (const CDBException&) {
            // A view the schema makes over other tables: its values are theirs.
        }
    }
}

// One transaction in the store, with its group and interchange: a row of each view of the store.
void StoreOneTransaction(CDatabase& db) {
    const std::string keys = "'TP1', 'S', '000000001', 'RCV1', 'DOC1'";
    db.ExecuteSQL("INSERT INTO EDITSEV (TPNICKNM, DIREC, INTCTLNO, RECVERID, DOCID) VALUES (" + keys + ")");
    db.ExecuteSQL("INSERT INTO EDITSGP (TPNICKNM, DIREC, INTCTLNO, RECVERID, DOCID, GRPCTLNO) VALUES (" +
                  keys + ", '1')");
    db.ExecuteSQL("INSERT INTO EDITSTU (TPNICKNM, DIREC, INTCTLNO, RECVERID, DOCID, GRPCTLNO, TRNCTLNO, "
                  "THANDLE) VALUES (" +
                  keys + ", '1', '0001', 'TH1')");
    db.ExecuteSQL("INSERT INTO EDITSTH (THANDLE, ATFID) VALUES ('TH1', 'ORDMAP')");
}

// A value one report shows, among others under its label, for the rows the fixture wrote.
struct ShownValue {
    const char* area;
    const char* type;
    const char* report;
    const char* label;
    const char* text;
};
const ShownValue kShownValues[] = {
    {"Mapping", "Maps", "Detail Format", "Compile Required", "Yes"},
    {"Mapping", "Maps", "Map Implementation Guide", "Compile Required", "Yes"},
    {"Setup", "I Envelope Profiles", "Detail Format", "ICS01 - Subelement Sep", "00"},
    {"Trading Partner", "Send Map Usages", "Detail Format", "Validation Level", "0"},
    {"EDI Standards", "Code Lists", "Detail Format", "Flags", "00"},
    // A data format's detail report reads the file its own print writes.
    {"Data Formats", "Data Formats", "Detail Format", "Name", DataFormatFixture::kSampleFormat},
    {"Transaction Store", "Transactions", "Detail Format", "Transaction Handle", "TH1"},
};

bool IsRawByteForm(const std::string& text) {
    static const std::regex raw("X'[0-9A-Fa-f]*'");
    return std::regex_search(text, raw);
}

class BuiltInReportsAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            const auto db = FreshSqliteSystem(kSystem);
            WriteObjectsOfEveryKind(*db, "", "", false);
            StoreTellingValues(*db);
            StoreOneTransaction(*db);
            db->Close();
            CDatabase config;
            config.OpenEx(std::string("DSN=") + kConfigDsn);
            // One query of each report type that selects every record, chosen when a report runs.
            config.ExecuteSQL(std::string("INSERT INTO TQuery (QryType, QryName, DESCRIPT, SelColList, "
                                          "SortColList, SortDirList, FltrColList, FltrValList, FltrPrmtList, "
                                          "FltrOprList, QryFlags) SELECT DISTINCT RptType, '") +
                              kEveryRow + "', '', '0', '0', '1', '', '', '', '', 0 FROM TReport");
            for (const Texts& row :
                 QueryRows(config, "SELECT RptType, RptName FROM TReport WHERE RptFlags = " +
                                       std::to_string(kBuiltInFlags)))
                m_builtIn.insert({std::stoi(row[0]), row[1]});
            config.Close();
        } catch (const CException& exception) {
            FAIL() << "the system could not be made: " << exception.GetErrorMessage();
        }
    }

    // The built-in reports the Report List offers, walked through its lists as a user walks them.
    std::vector<OfferedReport> OfferedBuiltInReports(RunningApp<CEDIApp>& app) {
        std::vector<OfferedReport> offered;
        ScriptedDialogs scripts;
        scripts.On(CReportListDlg::kTemplateId, [&](CWnd& dialog) {
            for (const char* area : kAreas) {
                dialogmoves::Choose(dialog, CReportListDlg::kAreaCombo, area);
                CListBox& types = dialogmoves::ListOf(dialog, CReportListDlg::kTypeList);
                for (int t = 0; t < types.GetCount(); ++t) {
                    const std::string type = types.GetText(t);
                    const int reportType = int(types.GetItemData(t) & 0xFFFF);
                    dialogmoves::Choose(dialog, CReportListDlg::kTypeList, type);
                    for (const std::string& name : dialogmoves::Entries(dialog, CReportListDlg::kReportList))
                        if (m_builtIn.count({reportType, name}))
                            offered.push_back({area, type, reportType, name});
                }
            }
            dialogmoves::Click(dialog, CReportListDlg::kCloseButton);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        return offered;
    }

    // Previews the report with the query that selects every record; the preview windows it opened, each
    // closed once its values are taken, and the first photographed.
    std::vector<std::vector<reporttest::PreviewValue>> Preview(RunningApp<CEDIApp>& app,
                                                               const OfferedReport& report) {
        ScriptedDialogs scripts;
        scripts.On(CReportListDlg::kTemplateId, [&](CWnd& dialog) {
            dialogmoves::Choose(dialog, CReportListDlg::kAreaCombo, report.area);
            dialogmoves::Choose(dialog, CReportListDlg::kTypeList, report.type);
            dialogmoves::Choose(dialog, CReportListDlg::kReportList, report.name);
            dialogmoves::Click(dialog, CReportListDlg::kPreviewButton);
        });
        scripts.On(CQuerySelectDlg::kTemplateId, [](CWnd& dialog) {
            dialogmoves::Choose(dialog, CQuerySelectDlg::kQueryList, kEveryRow);
            dialogmoves::Click(dialog, IDOK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        ui::ProcessPendingEvents();
        std::vector<std::vector<reporttest::PreviewValue>> previews;
        while (auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive())) {
            if (previews.empty()) {
                preview->ActivateFrame(SW_SHOWMAXIMIZED);
                ui::ProcessPendingEvents();
                std::string name = "builtin_report_" + std::to_string(report.reportType) + "_" + report.name;
                std::replace(name.begin(), name.end(), ' ', '_');
                guitest::Screenshot(*app.GetMainFrame(), name);
            }
            CWnd* pages = preview->GetEngineWindow();
            previews.push_back(pages ? reporttest::PreviewValues(*pages)
                                     : std::vector<reporttest::PreviewValue>());
            preview->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
        }
        return previews;
    }

    std::set<std::pair<int, std::string>> m_builtIn;
};

TEST_F(BuiltInReportsAppTest, EveryBuiltInReportPreviewsItsValuesAsStored) {
    const std::map<std::string, std::string> flagLabels = FlagLabels();
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        ASSERT_NE(app.OpenSystem(kSystem), nullptr);
        std::set<std::string> previewed;
        int flagsSeen = 0;
        for (const OfferedReport& report : OfferedBuiltInReports(app)) {
            app.boxes->shown.clear();
            const auto previews = Preview(app, report);
            Texts wrong = app.BoxTexts();
            if (previews.empty())
                wrong.push_back("no preview");
            for (const std::vector<reporttest::PreviewValue>& values : previews) {
                if (values.empty())
                    wrong.push_back("a preview without values");
                for (const reporttest::PreviewValue& value : values) {
                    const auto flag = flagLabels.find(value.label);
                    if (flag != flagLabels.end() && !value.text.empty()) {
                        ++flagsSeen;
                        if (value.text != flag->second)
                            wrong.push_back(value.label + ": " + value.text + " for " + flag->second);
                    }
                    if (IsRawByteForm(value.text))
                        wrong.push_back(value.label + ": " + value.text);
                }
            }
            for (const ShownValue& shown : kShownValues) {
                if (report.area != shown.area || report.type != shown.type || report.name != shown.report)
                    continue;
                Texts texts;
                for (const std::vector<reporttest::PreviewValue>& values : previews)
                    for (const reporttest::PreviewValue& value : values)
                        if (value.label == shown.label)
                            texts.push_back(value.text);
                if (std::find(texts.begin(), texts.end(), shown.text) == texts.end())
                    wrong.push_back(std::string(shown.label) + ": " + ::testing::PrintToString(texts) +
                                    " for " + shown.text);
            }
            EXPECT_TRUE(wrong.empty()) << report.Title() << ": " << ::testing::PrintToString(wrong);
            previewed.insert(report.Title());
        }
        for (const ShownValue& shown : kShownValues)
            EXPECT_TRUE(previewed.count(std::string(shown.area) + " > " + shown.type + " > " + shown.report))
                << shown.area << " > " << shown.type << " > " << shown.report << " is not offered";
        EXPECT_GT(flagsSeen, 0) << "the reports show flags";
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A DTD previewed from the XML list: its attribute lists, in a Data column narrower than their lines, wrap
// wherever they must but never inside their lists of values, which the rules of line breaking would cut
// after a bar.
TEST_F(BuiltInReportsAppTest, ADtdPreviewedFromTheXmlListKeepsItsWordsWhole) {
    constexpr int kDtdKind = 460;
    constexpr int kLines = 12;
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        MapFixture(db, "").Dtd(MapFixture::kXmlDictionary, "X12", "ISA", [] {
            Texts lines;
            for (int length = 1; length <= kLines; ++length)
                lines.push_back("<!ATTLIST " + std::string(std::size_t(length), 'X') +
                                " code (BY|SE|ST) #REQUIRED>");
            return lines;
        }());
        db.Close();
    }
    const std::string pdf = testenv::MakeTempDir("dtdreport") + "/x12.pdf";
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        ASSERT_NE(app.OpenSystem(kSystem), nullptr);
        int tab = -1;
        CEDIListTabView* view = dfapp::OpenListOnTab(app, "XML", kDtdKind, tab);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(dfapp::SelectRows(*view, tab, {"X12"}));
        view->RunAction(CEDIObManager::actionPrintPreview);
        ui::ProcessPendingEvents();
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(preview->GetEngineWindow(), nullptr);
        preview->ActivateFrame(SW_SHOWMAXIMIZED);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "dtd_report_from_xml_list");
        ASSERT_TRUE(reporttest::SavePreviewPages(*preview->GetEngineWindow(), pdf));
        preview->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    };
    EXPECT_EQ(RunProgram(), 0);
    const std::string text = testenv::PdfText(pdf);
    int whole = 0;
    for (std::size_t at = text.find("(BY|SE|ST)"); at != std::string::npos;
         at = text.find("(BY|SE|ST)", at + 1))
        ++whole;
    EXPECT_EQ(whole, kLines) << text;
}
} // namespace
