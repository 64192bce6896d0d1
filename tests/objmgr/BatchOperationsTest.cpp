// The object manager over a selection of stored code lists: moving through a selection with an object
// that another client deleted, and the batch operations (delete, unlock, print, compile through another
// type, usages) with their transcripts and answers, over a code list kind whose delete and print fail for
// chosen keys.
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/Query.h"
#include "objmgr/SelectionEntry.h"
#include "tests/objmgr/ObManagerFixture.h"

#include <set>

namespace {

// A code list whose delete and print fail for the keys in failingKeys, as when a dependant cannot be
// removed or the report cannot run; its prints are recorded.
class FailingDeleteCodeList : public CEDIObject {
public:
    // Static, because objects come from the factory registered in SetUp and a test must choose the
    // failures before they exist.
    static std::set<std::string> failingKeys;
    static int attempts;
    static std::vector<std::string> printed;
    static int compileType;
    static std::set<std::string> cancelledAt; // each pressed once, while that key prints

    // Compares the first filter value, formatted as text, with failingKeys; for a listed key it
    // returns before the base class runs, so the stored row stays.
    BOOL Delete(BOOL notify, CEDIObRow* row) override {
        ++attempts;
        if (failingKeys.count(FormatTypedValue(GetFilterType(0), GetFilterValue(0), FALSE)))
            return FALSE;
        return CEDIObject::Delete(notify, row);
    }
    // Plays a print in a fixed order: press Cancel if the key is in cancelledAt, stop if a cancel
    // is pending, then record the print and fail a listed key. The erase finds a key just once, so
    // a retry is not cancelled again. A cancel still pending from an earlier object would stop
    // this one as well, which is how the tests notice whether it was taken back.
    BOOL PrintDetail(const std::string* title, const PrinterSettings* printer, const std::vector<int>&,
                     const std::vector<int>& keyTypes, const std::vector<const void*>& keyValues) override {
        const std::string key = FormatTypedValue(keyTypes[0], keyValues[0], FALSE);
        // A long print stops when the user presses Cancel in the status window, as a compile does.
        if (cancelledAt.erase(key) > 0)
            GetMessageLog().CancelStatus();
        if (GetMessageLog().PumpStatusMessages()) {
            printed.push_back("stopped " + key);
            return FALSE;
        }
        // The title tells the two modes apart: a preview passes one, and the printer is read just
        // when there is none. The line is recorded before the result is known, so a failed print
        // is listed too.
        printed.push_back((title ? "preview " + *title + " " : "print on " + printer->device + " ") + key);
        return !failingKeys.count(key);
    }
    int GetCompileObjectType() override { return compileType; }
    BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) override {
        queries.push_back(std::make_unique<CQuery>("Used by maps", 500));
        return TRUE;
    }
};
std::set<std::string> FailingDeleteCodeList::failingKeys;
int FailingDeleteCodeList::attempts = 0;
std::vector<std::string> FailingDeleteCodeList::printed;
int FailingDeleteCodeList::compileType = 304;
std::set<std::string> FailingDeleteCodeList::cancelledAt;

// The application side: the printer setup dialog answering as the test says, and the list windows opened.
class ApplicationHost : public IObManagerHost {
public:
    // Registers itself as the manager's host for its lifetime, so the tests declare it before the
    // manager and it goes away last.
    ApplicationHost() { SetObManagerHost(this); }
    ~ApplicationHost() override { SetObManagerHost(nullptr); }
    CDocTemplate* GetEditorTemplate() override { return nullptr; }
    // Takes the queries by value, so they are freed on return; what the tests need is kept as one
    // line of title, first query's name and list kind. The list must not be empty.
    BOOL OpenListWindow(CEDILogicalDB*, std::vector<std::unique_ptr<CQuery>> queries, int listKind,
                        const std::string& title) override {
        lists.push_back(title + " | " + queries.front()->GetName() + " | " + std::to_string(listKind));
        return TRUE;
    }
    int RunPrinterSetup(PrinterSettings& settings) override {
        settings.device = "LP1";
        return answer;
    }
    int answer = IDOK;
    std::vector<std::string> lists;
};

class Batch : public ObManagerTest {
protected:
    // The base fixture comes first, since StoreThree needs its database. Registering under the
    // code list's class name makes the factory hand out the failing class, and the statics are
    // cleared because they keep the last test's values.
    void SetUp() override {
        ObManagerTest::SetUp();
        RegisterObjectClass(GetObjectClassName(kCodeList),
                            []() -> CEDIObject* { return new FailingDeleteCodeList; });
        FailingDeleteCodeList::failingKeys.clear();
        FailingDeleteCodeList::attempts = 0;
        FailingDeleteCodeList::printed.clear();
        FailingDeleteCodeList::compileType = kCodeList;
        FailingDeleteCodeList::cancelledAt.clear();
        StoreThree();
    }

    // Empties the table first, so a test can call it again for its next case after rows were
    // deleted.
    void StoreThree() {
        Execute("DELETE FROM " + Qualified("EDIPSTD"));
        for (const char* name : {"CL1", "CL2", "CL3"})
            StoreCodeList(name);
    }

    std::vector<std::vector<std::string>> StoredNames() { return Rows("TBLID", " ORDER BY TBLID"); }

    // Reads the first key value as a std::string, which holds for a code list's text key; gives
    // "-" when no entry is current.
    static std::string CurrentKey(const CEDIObManager& manager) {
        const SelectionEntry* entry = manager.GetCurrentSelection();
        return entry ? *static_cast<const std::string*>(entry->GetValues()[0]) : std::string("-");
    }
};

using Names = std::vector<std::vector<std::string>>;

constexpr const char* kNotAvailableQuestion =
    "The selected object is not available in the system.  Do you want to continue with another selected "
    "object?  Object name: CL2.";

TEST_P(Batch, NextOverAnObjectDeletedElsewhereAsksAndSkipsItOrStops) {
    struct Case {
        int answer;
        BOOL loaded;
        int entriesLeft;
        const char* current;
    };
    // OK drops the missing entry, 3 to 2, and loads CL3. Cancel keeps all 3, stays on CL2 and
    // leaves the object without records.
    for (const Case& c : {Case{IDOK, TRUE, 2, "CL3"}, Case{IDCANCEL, FALSE, 3, "CL2"}}) {
        SCOPED_TRACE(c.answer);
        StoreThree();
        auto manager = ManagerOver({"CL1", "CL2", "CL3"});
        ASSERT_TRUE(manager->LoadFirst(TRUE)) << m_messages->AllTexts();
        // Deleted behind the manager's back after the selection was built, so LoadNext finds out
        // when it reads.
        Execute("DELETE FROM " + Qualified("EDIPSTD") + " WHERE TBLID='CL2'");
        // Messages add up over both cases, so the difference is what counts.
        const int asked = CountMessages(kNotAvailableQuestion);
        m_messages->Answer(c.answer);
        EXPECT_EQ(manager->LoadNext(TRUE), c.loaded);
        EXPECT_EQ(CountMessages(kNotAvailableQuestion), asked + 1);
        EXPECT_EQ(manager->GetSelectionCount(), c.entriesLeft);
        EXPECT_EQ(CurrentKey(*manager), c.current);
        EXPECT_EQ(manager->GetObject()->HasRecords(), c.loaded);
    }
}

TEST_P(Batch, TheLastObjectMissingEndsTheLoadAndStaysSelected) {
    auto manager = ManagerOver({"CL1", "CL3"});
    Execute("DELETE FROM " + Qualified("EDIPSTD") + " WHERE TBLID='CL3'");
    // With no entry after CL3 there is nothing to continue with, so the message is a plain report
    // without the question, and the entry is not dropped.
    EXPECT_FALSE(manager->LoadLast(TRUE));
    EXPECT_EQ(CountMessages("The selected object is not available in the system.  Object name: CL3."), 1);
    EXPECT_EQ(manager->GetSelectionCount(), 2);
    // Without skipping, a missing object is an empty load.
    EXPECT_TRUE(manager->LoadLast(FALSE));
    EXPECT_FALSE(manager->GetObject()->HasRecords());
}

TEST_P(Batch, DeleteOverThreeWithTheSecondFailing) {
    struct Case {
        int answer;
        BOOL result;
        std::vector<std::string> transcript;
        Names left;
    };
    // No skips CL2 and goes on: CL3 is deleted, CL2 is left and the result is still TRUE. Cancel
    // stops there: CL3 was never tried, and CL1 stays deleted, so what was done before is not
    // undone.
    const Case cases[] = {
        {IDNO,
         TRUE,
         {"Deleting...", "    CL1", "    CL2", "    CL3", "Delete completed with errors."},
         {{"CL2"}}},
        {IDCANCEL, FALSE, {"Deleting...", "    CL1", "    CL2", "Delete canceled."}, {{"CL2"}, {"CL3"}}},
    };
    FailingDeleteCodeList::failingKeys = {"CL2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        StoreThree();
        const std::size_t before = Transcript().size();
        auto manager = ManagerOver({"CL1", "CL2", "CL3"});
        const int asked =
            CountMessages("11537 - An error occurred while trying to delete the following object.  "
                          "Do you want to retry?  Object name: CL2.");
        m_messages->Answer(IDOK); // are you sure
        // Answers are used up in the order given: the first goes to the confirmation, this one to
        // the failure of CL2.
        m_messages->Answer(c.answer);
        EXPECT_EQ(manager->DeleteSelected(), c.result) << m_messages->AllTexts();
        EXPECT_EQ(std::vector<std::string>(Transcript().begin() + long(before), Transcript().end()),
                  c.transcript);
        EXPECT_EQ(CountMessages("11537 - An error occurred while trying to delete the following object.  "
                                "Do you want to retry?  Object name: CL2."),
                  asked + 1);
        EXPECT_EQ(StoredNames(), c.left);
        EXPECT_EQ(manager->GetAction(), CEDIObManager::actionDelete);
    }
}

TEST_P(Batch, DeleteRetriesWithoutASecondLineAndTheLastFailureOffersRetryOrCancel) {
    FailingDeleteCodeList::failingKeys = {"CL2", "CL3"};
    auto manager = ManagerOver({"CL2", "CL3"});
    m_messages->Answer(IDOK);
    m_messages->Answer(IDYES); // CL2 again
    m_messages->Answer(IDNO);  // skip CL2
    // CL3 is the last one: Retry/Cancel, and the recorded default is Cancel.
    EXPECT_FALSE(manager->DeleteSelected());
    // CL2 is tried twice but listed once: its line is written per object and not per try.
    EXPECT_EQ(Transcript(),
              (std::vector<std::string>{"Deleting...", "    CL2", "    CL3", "Delete canceled."}));
    EXPECT_EQ(FailingDeleteCodeList::attempts, 3);
    EXPECT_EQ(CountMessages("11536 - An error occurred while trying to delete the following object.  Do you "
                            "want to retry?  Object name: CL3."),
              1);
}

TEST_P(Batch, DeleteAnsweredCancelAtTheStartDeletesNothing) {
    auto manager = ManagerOver({"CL1"});
    m_messages->Answer(IDCANCEL);
    // Declining at the confirmation counts as success, unlike a Cancel in the middle of a run,
    // which gives FALSE.
    EXPECT_TRUE(manager->DeleteSelected());
    EXPECT_EQ(
        CountMessages("Are you sure you want to delete the selected Code List object(s) from the \"SYSA\" "
                      "system?"),
        1);
    EXPECT_TRUE(Transcript().empty());
    EXPECT_EQ(StoredNames(), (Names{{"CL1"}, {"CL2"}, {"CL3"}}));
    EXPECT_EQ(FailingDeleteCodeList::attempts, 0);
}

TEST_P(Batch, UnlockOverASelectionClearsOnlyThoseLocks) {
    // Locks all three, so the lock left on CL2 shows that the unlock kept to the selection.
    Execute("UPDATE " + Qualified("EDIPSTD") + " SET LOGLOCK='OTHER'");
    auto manager = ManagerOver({"CL1", "CL3"});
    const std::size_t before = Transcript().size();
    EXPECT_TRUE(manager->UnlockSelected()) << m_messages->AllTexts();
    EXPECT_EQ(
        std::vector<std::string>(Transcript().begin() + long(before), Transcript().end()),
        (std::vector<std::string>{"Unlocking...", "    CL1", "    CL3", "Unlock completed successfully."}));
    EXPECT_EQ(Rows("TBLID, LOGLOCK", " ORDER BY TBLID"), (Names{{"CL1", ""}, {"CL2", "OTHER"}, {"CL3", ""}}));
    EXPECT_EQ(manager->GetAction(), CEDIObManager::actionUnlock);
    EXPECT_FALSE(manager->IsNewObject());
}

TEST_P(Batch, PrintGoesToTheChosenPrinterAndSkipsAFailedObjectOnNo) {
    ApplicationHost host;
    FailingDeleteCodeList::failingKeys = {"CL2"};
    auto manager = ManagerOver({"CL1", "CL2", "CL3"});
    m_messages->Answer(IDNO);
    const std::size_t before = Transcript().size();
    EXPECT_TRUE(manager->PrintSelected(FALSE, nullptr));
    EXPECT_EQ(std::vector<std::string>(Transcript().begin() + long(before), Transcript().end()),
              (std::vector<std::string>{"Printing...", "    CL1", "    CL2", "    CL3",
                                        "Print completed with errors."}));
    EXPECT_EQ(FailingDeleteCodeList::printed,
              (std::vector<std::string>{"print on LP1 CL1", "print on LP1 CL2", "print on LP1 CL3"}));
    // Print puts the action back to none, where delete and unlock leave theirs set.
    EXPECT_EQ(manager->GetAction(), CEDIObManager::actionNone);
}

TEST_P(Batch, ACancelThatStoppedAnObjectIsTakenBackByRetryOrSkipAndCanBePressedAgain) {
    ApplicationHost host;
    struct Case {
        int answer;
        std::vector<std::string> printed;
        std::string closing;
    };
    // Each case presses Cancel during CL2. Yes clears it and prints CL2 on the second try, so the
    // run ends without errors; No also clears it, or CL3 would be stopped as well, but CL2 counts
    // as an error.
    const Case cases[] = {
        {IDYES,
         {"print on LP1 CL1", "stopped CL2", "print on LP1 CL2", "print on LP1 CL3"},
         "Print completed successfully."},
        {IDNO, {"print on LP1 CL1", "stopped CL2", "print on LP1 CL3"}, "Print completed with errors."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FailingDeleteCodeList::printed.clear();
        FailingDeleteCodeList::cancelledAt = {"CL2"};
        auto manager = ManagerOver({"CL1", "CL2", "CL3"});
        m_messages->Answer(c.answer);
        EXPECT_TRUE(manager->PrintSelected(FALSE, nullptr)) << m_messages->AllTexts();
        EXPECT_EQ(FailingDeleteCodeList::printed, c.printed);
        ASSERT_FALSE(Transcript().empty());
        EXPECT_EQ(Transcript().back(), c.closing);
    }
    // Pressed again after a Retry, Cancel still stops the run when the question is answered Cancel.
    FailingDeleteCodeList::printed.clear();
    // CL2 is stopped, retried on Yes and printed; CL3 is then stopped by the second press, and
    // Cancel ends the run with FALSE.
    FailingDeleteCodeList::cancelledAt = {"CL2", "CL3"};
    auto manager = ManagerOver({"CL1", "CL2", "CL3"});
    m_messages->Answer(IDYES);
    m_messages->Answer(IDCANCEL);
    EXPECT_FALSE(manager->PrintSelected(FALSE, nullptr)) << m_messages->AllTexts();
    EXPECT_EQ(FailingDeleteCodeList::printed,
              (std::vector<std::string>{"print on LP1 CL1", "stopped CL2", "print on LP1 CL2", "stopped CL3"}));
    EXPECT_EQ(Transcript().back(), "Print canceled.");
}

TEST_P(Batch, PrintSetupCancelledPrintsNothingAndAPreviewOfTheCurrentObjectHasNoTranscript) {
    ApplicationHost host;
    // Cancelling the setup is not an error: the call returns TRUE with no print recorded.
    host.answer = IDCANCEL;
    auto manager = ManagerOver({"CL1", "CL2"});
    EXPECT_TRUE(manager->PrintSelected(FALSE, nullptr));
    EXPECT_TRUE(FailingDeleteCodeList::printed.empty());

    FailingDeleteCodeList::failingKeys = {"CL2"};
    ASSERT_TRUE(manager->LoadLast(TRUE));
    const std::size_t before = Transcript().size();
    // Only the current object: Retry/Cancel, answered Cancel.
    EXPECT_FALSE(manager->PreviewSelected(TRUE));
    // The host still answers IDCANCEL, so this recorded preview also shows that a preview does not
    // depend on the printer setup.
    EXPECT_EQ(FailingDeleteCodeList::printed, std::vector<std::string>{"preview Code List CL2"});
    EXPECT_EQ(CountMessages("11531 - An error occurred while trying to print the following object."), 1);
    EXPECT_EQ(Transcript().size(), before);
    EXPECT_EQ(manager->GetAction(), CEDIObManager::actionNone);
}

// Compiling code lists through the forward translation tables of the same names, of which none is stored.
TEST_P(Batch, CompileThroughAnotherTypeReportsAMissingSourceAndKeepsItsOwnQuestion) {
    // Sends the compile through kind 508 in place of the code list's own, so the selected names
    // are looked up there and none is found.
    FailingDeleteCodeList::compileType = 508;
    auto manager = ManagerOver({"CL1", "CL2", "CL3"});
    EXPECT_FALSE(manager->CompileSelected(FALSE, -1));
    // CL1 and CL2 are asked about and skipped (OK is the default), the last one is only reported.
    EXPECT_EQ(
        CountMessages("Unable to compile a control string for the following object.  The source was not "
                      "found in the system.   Do you want to continue with another selected object?"),
        2);
    EXPECT_EQ(
        CountMessages("Unable to compile a control string for the following object.  The source was not "
                      "found in the system.  Object name: CL3."),
        1);
    EXPECT_EQ(manager->GetAction(), CEDIObManager::actionNone);

    // The manager's own question is the usual one again.
    ASSERT_TRUE(manager->LoadFirst(TRUE));
    // The compile used a question text of its own; a plain LoadNext over a missing CL2 must show
    // the usual one. No answer is queued, so the default OK moves on to CL3.
    Execute("DELETE FROM " + Qualified("EDIPSTD") + " WHERE TBLID='CL2'");
    EXPECT_TRUE(manager->LoadNext(TRUE));
    EXPECT_EQ(CountMessages(kNotAvailableQuestion), 1);
}

TEST_P(Batch, UsagesOpenAListTitledWithTheTypeAndTheKey) {
    ApplicationHost host;
    // CL3 is given first although it sorts last, so the title shows that the first selected entry
    // is used and not the lowest key.
    auto manager = ManagerOver({"CL3", "CL1"});
    EXPECT_TRUE(manager->ShowUsages(FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(host.lists, std::vector<std::string>{"Usages for Code List - CL3 | Used by maps | 0"});
    EXPECT_EQ(manager->GetAction(), CEDIObManager::actionNone);
}

TEST_P(Batch, NothingSelectedRunsNothing) {
    auto manager = ManagerOver({});
    EXPECT_FALSE(manager->UnlockSelected());
    EXPECT_FALSE(manager->RenameSelected());
    EXPECT_FALSE(manager->CopySelected());
    EXPECT_TRUE(Transcript().empty());
}

// A test name part cannot be empty, so the empty qualifier is shown as none.
INSTANTIATE_TEST_SUITE_P(Qualifier, Batch, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
