// The program put together by its own start-up, as a user gets it: this test program runs no composition
// root of its own, so whatever the running program holds, its start-up gave it. Its object classes, the
// connect dialog of every system, the answers the column exits get, the hourglass of a long list, the
// beep that replaces a rule's message in an open editor, and the dialogs of stored queries.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "editor/CustomObject.h"
#include "editor/EDIEditTabView.h"
#include "editor/QueryEditSheet.h"
#include "editor/QueryPromptDlg.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/LoginDlg.h"
#include "tests/app/ExpectedObjectClasses.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/DisplayedLabelEditor.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
using Program = RunningApp<CEDIApp>;

constexpr const char* kSystem = "SYS1";
constexpr int kMailboxes = 101;
constexpr int kStandardDictionary = 300;
constexpr int kStandardTransaction = 301;
constexpr int kCodeList = 304;
constexpr int kContinuousReceive = 104;
constexpr int kDisplayedLabel = 7;

// The embedded default as scripts/run makes it, with one system beside the configuration; made afresh for
// every test, as what an earlier start stored there (the systems it had open) changes what the next opens.
class ProgramWiring : public ::testing::Test {
protected:
    void SetUp() override { FreshSqliteSystem(kSystem); }
};

// The field of the object type whose export keyword is the one given; -1 when there is none.
int FieldOf(int objectType, const std::string& keyword) {
    const ObjDesc* desc = FindObjDesc(objectType);
    for (std::size_t f = 0; desc != nullptr && f < desc->fields.size(); ++f)
        if (keyword == desc->fields[f].field.keyword.keyword)
            return int(f);
    return -1;
}

// A new object of the type from the factory, bound to the system as an object manager binds its object but
// without the manager (so no editor shows it), with one new row.
struct NewObject {
    EDIObjectContext context;
    std::unique_ptr<CEDIObject> object;
    CEDIObRow* row = nullptr;
};
std::unique_ptr<NewObject> NewObjectOf(int objectType, CEDILogicalDB* system) {
    auto made = std::make_unique<NewObject>();
    made->context.system = system;
    made->object.reset(CreateEDIObject(objectType));
    EXPECT_TRUE(made->object && made->object->Create(&made->context, objectType, nullptr, nullptr, FALSE) &&
                made->object->Reset() && made->object->CreateNewRow(made->row, TRUE))
        << objectType;
    return made;
}

bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

} // namespace

TEST_F(ProgramWiring, EveryObjectClassTheSourcesImplementIsWhatTheRunningProgramCreates) {
    const std::vector<ExpectedObjectClass> expected = FindExpectedObjectClasses(VL_SOURCE_DIR);
    ASSERT_FALSE(expected.empty());
    // Nothing is registered before the program starts: no static initialiser did it.
    EXPECT_EQ(CreateEDIObject(kDisplayedLabel), nullptr);

    Program program;
    program.whileRunning = [&](Program&) {
        for (const ExpectedObjectClass& objectClass : expected)
            for (const int type : objectClass.objectTypes) {
                std::unique_ptr<CEDIObject> object(CreateEDIObject(type));
                ASSERT_NE(object, nullptr) << type;
                EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, objectClass.className.c_str())
                    << "object type " << type << " (" << objectClass.implementedIn << ")";
            }
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(program.BoxTexts(), std::vector<std::string>{});
}

TEST_F(ProgramWiring, EveryConnectShowsTheLoginDialogWithItsStatusInOrder) {
    // What the user sees of each connect: the caption and first row when the dialog comes up, then each
    // status text as it is drawn; the picture is taken once the connect has written its outcome.
    std::vector<std::string> seen;
    int shown = 0;
    const DialogScript watchConnect = [&](CWnd& dialog) {
        seen.push_back(dialog.GetWindowText());
        seen.push_back(dialog.GetDlgItemText(CLoginDlg::kFirstText));
        CWnd* status = dialog.GetDlgItem(CLoginDlg::kFirstStatus);
        ASSERT_NE(status, nullptr);
        std::string drawn;
        const ui::PaintWatch watch(*status, [&] {
            const std::string text = status->GetWindowText();
            if (text != drawn)
                seen.push_back(drawn = text);
        });
        EXPECT_TRUE(guitest::RunUntilDialogEnds(dialog)); // the connect starts once the dialog is shown
        seen.push_back("second row: " + dialog.GetDlgItemText(CLoginDlg::kSecondStatus));
        if (status->GetWindowText() == "Connected") {
            EXPECT_FALSE(guitest::Screenshot(dialog, "vlclient_login_" + std::to_string(++shown)).empty());
        }
    };
    ScriptedDialogs scripts;
    scripts.On(CLoginDlg::kTemplateId, watchConnect); // the configuration, during start-up
    scripts.On(CLoginDlg::kTemplateId, watchConnect); // the system the user opens

    Program program;
    program.whileRunning = [](Program& app) { EXPECT_NE(app.OpenSystem(kSystem), nullptr); };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(program.BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(scripts.unscripted, std::vector<UINT>{});
    const std::string source = "Data Source Name: ";
    EXPECT_EQ(seen,
              (std::vector<std::string>{"VL Client Login", source + kConfigDsn, "Connecting...", "Connected",
                                        "second row: ", "VL Client Login (SYS1 System)", source + kSystem,
                                        "Connecting...", "Connected", "second row: "}));
    EXPECT_EQ(shown, 2);
}

TEST_F(ProgramWiring, TheColumnExitsGetTheStoredObjectsAnswers) {
    Program program;
    program.whileRunning = [](Program& app) {
        // A code list's record length goes into an export record zero-padded to its export width.
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        const std::unique_ptr<NewObject> codeList = NewObjectOf(kCodeList, system);
        const int keyLength = FieldOf(kCodeList, "KEYLN");
        ASSERT_GE(keyLength, 0);
        const FieldExportExit exportExit =
            FindObjDesc(kCodeList)->fields[std::size_t(keyLength)].field.exportExit;
        ASSERT_NE(exportExit, nullptr);
        const LONG five = 5;
        std::string text;
        BOOL skip = FALSE;
        EXPECT_TRUE(exportExit(keyLength, text, tcInteger, &five, skip, "", nullptr, codeList->object.get()));
        EXPECT_EQ(text, "000005");

        // A dictionary's "all transactions" flag says Y only where the export started from the dictionary:
        // one that a transaction's export brings along says N.
        const std::unique_ptr<NewObject> dictionary = NewObjectOf(kStandardDictionary, system);
        const std::unique_ptr<NewObject> transaction = NewObjectOf(kStandardTransaction, system);
        NewObject brought;
        brought.context.system = system;
        brought.object.reset(CreateEDIObject(kStandardDictionary));
        ASSERT_TRUE(brought.object->Create(&brought.context, kStandardDictionary, nullptr,
                                           transaction->object.get(), FALSE));
        const int allTransactions = FieldOf(kStandardDictionary, "ALLTRXS");
        ASSERT_GE(allTransactions, 0);
        const FieldExportExit allExit =
            FindObjDesc(kStandardDictionary)->fields[std::size_t(allTransactions)].field.exportExit;
        const std::string none;
        for (const auto& [object, flag] :
             {std::pair{dictionary->object.get(), "Y"}, {brought.object.get(), "N"}}) {
            text.clear();
            EXPECT_TRUE(allExit(allTransactions, text, tcText, &none, skip, "", nullptr, object));
            EXPECT_EQ(text, flag);
        }

        // A continuous-receive profile's exception name that its rules refuse, and that is not "&UNIQUE", is
        // refused on saving with the message of the rule that refused it.
        const std::unique_ptr<NewObject> profile = NewObjectOf(kContinuousReceive, system);
        const int exceptionName = FieldOf(kContinuousReceive, "EXCPNM");
        ASSERT_GE(exceptionName, 0);
        const std::string refused = "PRT 1";
        EXPECT_FALSE(profile->object->ValidateField(profile->row, exceptionName, tcText, &refused));
        EXPECT_TRUE(Contains(app.BoxTexts(), "An invalid character was specified in the"))
            << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ProgramWiring, TheHourglassShowsWhileAListFillsAndGoesAfterIt) {
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("DELETE FROM EDIPSRQ");
        for (int i = 0; i < 3 * CQuery::kFirstSection; ++i)
            db.ExecuteSQL("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('BOX" + std::to_string(i) +
                          "', 'Mailbox')");
        db.Close();
    }
    Program program;
    program.whileRunning = [](Program& app) {
        EXPECT_FALSE(IsWaitCursorShown()); // the start-up's hourglass has gone
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        std::vector<bool> shownWhileSelecting;
        system->GetDatabaseFor(kMailboxes)->SetStatementObserver([&](const std::string& sql) {
            if (sql.starts_with("SELECT") && sql.find("EDIPSRQ") != std::string::npos)
                shownWhileSelecting.push_back(IsWaitCursorShown());
        });
        ASSERT_TRUE(app.OpenListWindowForObject(kSystem, "Setup"));
        ui::ProcessPendingEvents();
        system->GetDatabaseFor(kMailboxes)->SetStatementObserver(nullptr);

        auto* list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetListPage(0)->GetGrid().GetRowCount(), 3 * CQuery::kFirstSection);
        EXPECT_EQ(shownWhileSelecting, std::vector<bool>{true});
        EXPECT_FALSE(IsWaitCursorShown());
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(program.BoxTexts(), std::vector<std::string>{});
}

TEST_F(ProgramWiring, ARuleInAnOpenEditorBeepsWhereOtherwiseItExplains) {
    Program program;
    program.whileRunning = [](Program& app) {
        CEDIEditTabView* editor = OpenDisplayedLabelEditor(app).editor;
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIObject* label = editor->GetDocument()->GetObject();
        ASSERT_NE(label, nullptr);

        // A label is at most 20 characters long: one of 25 is refused with a beep while its editor is open.
        const std::string tooLong(CCustomObject::kLabelLength + 5, 'L');
        const int beeps = ui::BeepsHeard();
        EXPECT_FALSE(
            label->ValidateField(label->GetCurrentRow(), CCustomObject::kLabelField, tcText, &tooLong));
        EXPECT_EQ(ui::BeepsHeard(), beeps + 1);
        EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});

        // Without an editor the same refusal explains itself.
        const std::unique_ptr<NewObject> unseen =
            NewObjectOf(kDisplayedLabel, app.GetConfigAgent().GetConfigDB());
        EXPECT_FALSE(
            unseen->object->ValidateField(unseen->row, CCustomObject::kLabelField, tcText, &tooLong));
        EXPECT_EQ(ui::BeepsHeard(), beeps + 1);
        EXPECT_TRUE(Contains(app.BoxTexts(), "field can not exceed 20 characters."))
            << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ProgramWiring, StoredQueriesOpenTheQueryEditorAndAskTheirPromptsInTheirDialogs) {
    const DialogScript connect = [](CWnd& dialog) { EXPECT_TRUE(guitest::RunUntilDialogEnds(dialog)); };
    ScriptedDialogs scripts;
    scripts.On(CLoginDlg::kTemplateId, connect);
    scripts.On(CQueryEditSheet::kScriptId,
               [](CWnd& sheet) { dynamic_cast<CQueryEditSheet&>(sheet).PressButton(PSBTN_CANCEL); });
    scripts.On(CLoginDlg::kTemplateId, connect);
    scripts.On(CQueryPromptDlg::kTemplateId,
               [](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });

    Program program;
    program.whileRunning = [](Program& app) {
        CQuery edited(kMailboxes);
        EXPECT_FALSE(edited.Edit()) << "the editor was cancelled";
        CQuery prompted(kMailboxes);
        ASSERT_TRUE(prompted.Load());
        prompted.AddCondition({0, "?", "Mailbox", " = "});
        EXPECT_FALSE(prompted.Execute(app.OpenSystem(kSystem), nullptr, FALSE))
            << "the prompts were cancelled";
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(program.BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(scripts.opened, (std::vector<UINT>{CLoginDlg::kTemplateId, CQueryEditSheet::kScriptId,
                                                 CLoginDlg::kTemplateId, CQueryPromptDlg::kTemplateId}));
    EXPECT_EQ(scripts.unscripted, std::vector<UINT>{});
}
