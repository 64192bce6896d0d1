// The object manager as an editor's document, over an editor view that records the page calls: a new code
// list saved with the Save command is titled with its key and becomes the selection, and moving on past a
// code list that another client deleted asks whether to go on.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EditorPages.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"
#include "objmgr/SelectionEntry.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

namespace {

// Each page call is noted as a word in one list, so a test can compare the whole sequence; a
// missing, extra or reordered call fails it.
class RecordingPagesView : public CView, public IEditorPages {
    DECLARE_DYNCREATE(RecordingPagesView)

public:
    BOOL LoadPages() override {
        calls.push_back("load");
        // The title is set from inside the load, and the null leaves its wording to the manager;
        // the tests read it back as system, type and key, for example "SYSA - Code List - CL1".
        static_cast<CEDIObManager*>(GetDocument())->SetTitle(nullptr);
        return TRUE;
    }
    BOOL SavePages() override {
        calls.push_back("save");
        return TRUE;
    }
    void PagesSaved(BOOL result) override { calls.push_back(result ? "saved" : "not saved"); }
    void ReleasePages() override { calls.push_back("release"); }
    void LockKeyFields(BOOL lock) override { calls.push_back(lock ? "lock keys" : "unlock keys"); }

    std::vector<std::string> calls;
};
IMPLEMENT_DYNCREATE(RecordingPagesView, CView)

class EditorHost : public IObManagerHost {
public:
    // The template ties the manager as document to a plain frame and the recording view. The host
    // registers itself for the time it lives, and the destructor clears the pointer so that
    // nothing reaches a destroyed host.
    EditorHost()
        : m_template(6, RUNTIME_CLASS(CEDIObManager), RUNTIME_CLASS(CFrameWnd),
                     RUNTIME_CLASS(RecordingPagesView)) {
        SetObManagerHost(this);
    }
    ~EditorHost() override { SetObManagerHost(nullptr); }
    CDocTemplate* GetEditorTemplate() override { return &m_template; }
    BOOL OpenListWindow(CEDILogicalDB*, std::vector<std::unique_ptr<CQuery>>, int,
                        const std::string&) override {
        return FALSE;
    }
    int RunPrinterSetup(PrinterSettings&) override { return IDCANCEL; }

private:
    CDocTemplate m_template;
};

class EditorDocument : public ObManagerTest {
protected:
    // The document has to go before the base class takes down the system and message log it works
    // with. A test that never called NewManager leaves the pointer null, and there is nothing to
    // close.
    void TearDown() override {
        // Closing the frame deletes the document.
        if (m_manager)
            m_manager->OnCloseDocument();
        // Events still queued by the close are run here, while the fixture's system and log exist.
        ui::ProcessPendingEvents();
        ObManagerTest::TearDown();
    }

    CEDIObManager* NewManager() {
        // Unlike the managers in StoreCodeList, this one keeps its automatic deletion, so the
        // fixture holds a plain pointer and must not delete it.
        m_manager = new CEDIObManager;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        return m_manager;
    }
    // The manager hands out the pages as IEditorPages, and the cast leads back to the view that
    // holds the recorded calls. Call this once an object has been opened, since the result is
    // dereferenced without a check.
    RecordingPagesView& View() const {
        return *dynamic_cast<RecordingPagesView*>(m_manager->GetEditorPages());
    }
    // A code list has a single key column holding a text, so the first value is the whole key. "-"
    // stands for no current selection.
    std::string CurrentKey() const {
        const SelectionEntry* entry = m_manager->GetCurrentSelection();
        return entry ? *static_cast<const std::string*>(entry->GetValues()[0]) : std::string("-");
    }

    // As a member the host is registered before SetUp and unregistered after TearDown, so it
    // covers the opening and closing of every document.
    EditorHost m_host;
    CEDIObManager* m_manager = nullptr;
};

TEST_P(EditorDocument, ANewObjectSavedIsTitledWithItsKeyAndBecomesTheSelection) {
    CEDIObManager& manager = *NewManager();
    const std::string key = "CL7";
    // Values, fields and types run in parallel: entry 0 says that field 0 takes "CL7" as trimmed
    // text. The values are addresses, so the key must outlive the call.
    const std::vector<const void*> values = {&key};
    const std::vector<int> fields = {0};
    const std::vector<int> types = {tcTrimmedText};
    ASSERT_TRUE(manager.OpenObject(&values, &fields, &types, TRUE)) << m_messages->AllTexts();
    // The key is already given, yet the title stays untitled until the object has been stored.
    EXPECT_EQ(manager.GetTitle(), "SYSA - Code List - <untitled>");
    EXPECT_TRUE(manager.IsNewObject());

    CEDIObRow* row = manager.GetObject()->GetCurrentRow();
    ASSERT_NE(row, nullptr);
    // The key came in through OpenObject, so just the description, type and local type are filled
    // in, the same fields StoreCodeList sets.
    for (const auto& [field, text] : {std::pair<int, std::string>{1, "Colours"}, {6, "V"}, {8, "CH"}})
        ASSERT_TRUE(row->SetValue(field, tcText, &text, TRUE, TRUE));
    // StoreCodeList passes the opposite flags and leaves its list unlocked; these keep the lock
    // that is checked below.
    ASSERT_TRUE(manager.SaveObject(FALSE, TRUE)) << m_messages->AllTexts();

    EXPECT_EQ(manager.GetTitle(), "SYSA - Code List - CL7");
    EXPECT_FALSE(manager.IsNewObject());
    EXPECT_EQ(manager.GetAction(), CEDIObManager::actionOpen);
    EXPECT_EQ(manager.GetSelectionCount(), 1);
    EXPECT_EQ(CurrentKey(), "CL7");
    // The pages are saved before the object is stored, the key fields are locked, and the pages
    // hear the result last. There is one "load", so the new title did not come from loading the
    // pages again.
    EXPECT_EQ(View().calls, (std::vector<std::string>{"load", "save", "lock keys", "saved"}));
    // Saved without unlocking, the new object stays locked by its editor.
    EXPECT_EQ(Rows("TBLID, LOGLOCK"), (std::vector<std::vector<std::string>>{{"CL7", Link().GetUserID()}}));
    EXPECT_FALSE(manager.IsModified());
}

TEST_P(EditorDocument, ANewObjectPutAwayUnchangedAsksNothing) {
    CEDIObManager& manager = *NewManager();
    // With null lists the new object starts without a key.
    ASSERT_TRUE(manager.OpenObject(nullptr, nullptr, nullptr, TRUE)) << m_messages->AllTexts();
    EXPECT_FALSE(manager.IsModified());
    EXPECT_TRUE(manager.QuerySaveObject(TRUE, TRUE));
    EXPECT_TRUE(m_messages->Ids().empty()) << m_messages->AllTexts();
    // No "save" between the two calls: an unchanged object goes straight to the release, and the
    // table stays empty.
    EXPECT_EQ(View().calls, (std::vector<std::string>{"load", "release"}));
    EXPECT_TRUE(Rows("TBLID").empty());
}

TEST_P(EditorDocument, MoveNextOverAnObjectDeletedElsewhereAsksAndLoadsTheThird) {
    for (const char* name : {"CL1", "CL2", "CL3"})
        StoreCodeList(name);
    CEDIObManager& manager = *NewManager();
    ASSERT_TRUE(manager.InitSelectionKeys(nullptr, nullptr, FALSE));
    // The loop variable is a std::string because AddSelection takes the address of the key value.
    // Each name is gone after its pass, and CurrentKey still reads "CL3" later, so the selection
    // does not depend on it.
    for (const std::string name : {"CL1", "CL2", "CL3"})
        ASSERT_TRUE(manager.AddSelection({&name}));
    // There is no path to open: the document comes from the selection, starting at its first
    // entry.
    ASSERT_TRUE(manager.OnOpenDocument(nullptr)) << m_messages->AllTexts();
    EXPECT_EQ(manager.GetTitle(), "SYSA - Code List - CL1");

    // The view puts the shown object away before it moves on.
    EXPECT_TRUE(manager.QuerySaveObject(TRUE, TRUE));
    // The row is deleted on the test's direct connection, so the manager's selection still lists
    // CL2 when it moves on.
    Execute("DELETE FROM " + Qualified("EDIPSTD") + " WHERE TBLID='CL2'");
    // The answer has to be queued first, because the question is asked inside MoveNext.
    m_messages->Answer(IDOK);
    ASSERT_TRUE(manager.MoveNext()) << m_messages->AllTexts();
    EXPECT_EQ(
        CountMessages("The selected object is not available in the system.  Do you want to continue with "
                      "another selected object?  Object name: CL2."),
        1);
    EXPECT_EQ(manager.GetTitle(), "SYSA - Code List - CL3");
    // The missing object is dropped from the selection: three entries less CL2 leave two.
    EXPECT_EQ(manager.GetSelectionCount(), 2);
    EXPECT_EQ(CurrentKey(), "CL3");
    // The editor locks what it shows.
    EXPECT_EQ(Rows("TBLID, LOGLOCK", " WHERE TBLID='CL3'"),
              (std::vector<std::vector<std::string>>{{"CL3", Link().GetUserID()}}));

    // Put away unchanged, the editor releases its locks.
    EXPECT_TRUE(manager.QuerySaveObject(TRUE, TRUE));
    EXPECT_EQ(Rows("TBLID", " WHERE LOGLOCK<>''"), (std::vector<std::vector<std::string>>{}));
    // Two loads for three selected objects: CL1 and CL3 were shown, and CL2 never reached the
    // pages.
    EXPECT_EQ(View().calls, (std::vector<std::string>{"load", "release", "load", "release"}));
}

// The suite runs without a qualifier only. An empty string cannot serve as a test name suffix, so
// the case is named "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, EditorDocument, ::testing::Values(""),
                         [](const auto&) { return std::string("none"); });

} // namespace
