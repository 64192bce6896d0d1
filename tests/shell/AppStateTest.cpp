/*
 * Exercises the application state as a registry of open objects, as a sender of notices to frames,
 * and as a stored record of the open list windows. The reopening tests follow one path: list
 * documents are registered, CollectOpenObjects turns them into quoted text entries, the archive
 * carries those as bytes, and a second state loads them and reopens the windows through an opener.
 * Small recording classes stand in for frames, documents and the opener, so that the order of
 * calls can be compared as a list of strings.
 */
#include "shell/AppState.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/ui/Wnd.h"
#include "services/ObjectNotice.h"
#include "shell/ListWindowReopen.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Has no data of its own; the registry tests tell instances apart by address alone.
class Plain : public CObject {};

// A frame that records the notices it receives, and may close another frame while it handles one.
class RecordingFrame : public CWnd {
public:
    RecordingFrame(std::string id, std::vector<std::string>& log) : m_id(std::move(id)), m_log(log) {}
    // The notice arrives as a pointer in lParam and is logged as "id:kind", for example "list1:7".
    // The callback runs after logging and still inside the delivery, so it can change the registry
    // while the sender is going through its frames.
    LRESULT WindowProc(UINT message, WPARAM, LPARAM lParam) override {
        if (message == kObjectNoticeMessage) {
            m_log.push_back(m_id + ":" + std::to_string(reinterpret_cast<ObjectNotice*>(lParam)->kind));
            if (onNotice)
                onNotice();
        }
        return 0;
    }
    std::function<void()> onNotice;

private:
    std::string m_id;
    // Shared by all frames of a test, which is what makes the order between frames visible; the
    // vector must outlive them.
    std::vector<std::string>& m_log;
};

// Supplies the list and system names that get stored. They are independent of the name the
// document is registered under, which the reopening test sets to "x" and "y".
class ListDocument : public CObject, public IListWindowDocument {
public:
    ListDocument(std::string list, std::string system)
        : m_list(std::move(list)), m_system(std::move(system)) {}
    std::string GetListName() const override { return m_list; }
    std::string GetSystemName() const override { return m_system; }

private:
    std::string m_list;
    std::string m_system;
};

class RecordingOpener : public IListWindowOpener {
public:
    CEDILogicalDB* OpenSystem(const std::string& name) override {
        calls.push_back("system " + name);
        // The recorder's own address serves only as a non-null token for an opened system; it is
        // not a CEDILogicalDB and must not be dereferenced.
        return name == "GONE" ? nullptr : reinterpret_cast<CEDILogicalDB*>(this);
    }
    BOOL OpenDatabaseTree(CEDILogicalDB*, const std::string& window) override {
        calls.push_back("tree " + window);
        return TRUE;
    }
    BOOL OpenListWindowForObject(const std::string& system, const std::string& list) override {
        calls.push_back("list " + system + "/" + list);
        return TRUE;
    }
    std::vector<std::string> calls;
};

// An entry is identified by its object pointer, while several objects may share a kind and a name.
TEST(AppStateRegistry, RegistersOncePerObjectAndFindsByKindAndExactName) {
    CAppState state;
    Plain a, b, c;
    EXPECT_TRUE(state.RegisterObject(&a, 1, "List"));
    EXPECT_TRUE(state.RegisterObject(&a, 4, "Other")); // already registered: the first entry stays
    EXPECT_TRUE(state.RegisterObject(&b, 1, "List"));
    EXPECT_TRUE(state.RegisterObject(&c, 1, "list"));
    ASSERT_EQ(state.GetEntryCount(), 3u);
    EXPECT_EQ(state.FindObject(&a)->m_nKind, 1);
    EXPECT_EQ(state.FindObject(&a)->m_strName, "List");

    // Names compare case-sensitively, so "list" is left out of the first count; without a name the
    // kind alone decides, which gives 3.
    EXPECT_EQ(state.CountObjects(1, "List"), 2);
    EXPECT_EQ(state.CountObjects(1), 3);
    EXPECT_EQ(state.FindObjectByName(1, "List"), &a);
    // The search continues after the given object in registration order, and a start object that
    // isn't registered finds nothing.
    EXPECT_EQ(state.FindNextObject(&a, 1, "List"), &b);
    EXPECT_EQ(state.FindNextObject(&b, 1, "List"), nullptr);
    Plain stranger;
    EXPECT_EQ(state.FindNextObject(&stranger, 1, "List"), nullptr);

    state.UnregisterObject(&a);
    EXPECT_EQ(state.FindObject(&a), nullptr);
    EXPECT_EQ(state.FindObjectByName(1, "List"), &b);
    state.UnregisterObject(&stranger); // nothing to remove
    EXPECT_EQ(state.GetEntryCount(), 2u);
}

TEST(AppStateRegistry, CloseAllDeletesNewestFirstButNotTheServices) {
    CAppState state;
    std::vector<std::string> deleted;
    struct Tracked : CObject {
        Tracked(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
        ~Tracked() override { log.push_back(name); }
        std::string name;
        std::vector<std::string>& log;
    };
    // Lives on the stack, so CloseAll must drop its entry without deleting it; the other two are
    // allocated with new because CloseAll deletes them.
    Tracked service("service", deleted);
    state.RegisterObject(new Tracked("first", deleted), 1, "A");
    state.RegisterObject(&service, CAppState::kindService, "MessageLog");
    state.RegisterObject(new Tracked("last", deleted), 8, "");
    state.CloseAll();
    EXPECT_EQ(deleted, (std::vector<std::string>{"last", "first"}));
    EXPECT_EQ(state.GetEntryCount(), 0u);
}

TEST(AppStateRegistry, ReleaseAndCreateByKind) {
    CAppState state;
    EXPECT_FALSE(state.ReleaseObject(nullptr));
    auto* owned = new Plain;
    state.RegisterObject(owned, 4, "MAP1");
    EXPECT_TRUE(state.ReleaseObject(owned));
    EXPECT_EQ(state.GetEntryCount(), 0u);

    // Kinds without a class create nothing; kind 0 makes a system, registered under its name.
    EXPECT_EQ(state.CreateRegisteredObject(2, "x"), nullptr);
    CObject* system = state.CreateRegisteredObject(CAppState::kindSystem, "SYSA");
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->GetRuntimeClass()->m_lpszClassName, "CEDILogicalDB");
    EXPECT_EQ(state.FindObjectByName(CAppState::kindSystem, "SYSA"), system);
    state.CloseAll();
}

TEST(AppStateNotices, GoToUnnamedListFramesThenEditorFramesSynchronously) {
    CAppState state;
    std::vector<std::string> log;
    RecordingFrame edit1("edit1", log), list1("list1", log), named("named", log), list2("list2", log);
    // The editor frame is registered first on purpose: the expected log then shows that delivery
    // goes by frame kind, not by registration order.
    state.RegisterObject(&edit1, CAppState::kindEditorFrame, "");
    state.RegisterObject(&list1, CAppState::kindListFrame, "");
    state.RegisterObject(&named, CAppState::kindListFrame, "Loading");
    state.RegisterObject(&list2, CAppState::kindListFrame, "");
    // The first list frame closes the second while it handles the notice: the second gets nothing.
    list1.onNotice = [&] { state.UnregisterObject(&list2); };

    ObjectNotice notice(ObjectNotice::recordChanged);
    state.NotifyObjects(&notice, TRUE);
    // The log is complete as soon as the call returns, with no message loop run in between. The
    // frame named "Loading" is skipped although its kind matches.
    EXPECT_EQ(log, (std::vector<std::string>{"list1:7", "edit1:7"}));
    state.NotifyObjects(nullptr, TRUE);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(state.SendToObject(&notice, nullptr, TRUE), 0);
}

TEST(AppStateNotices, NoticeIsElevenWordsWideOnItsOwnPlatform) {
    ObjectNotice notice(ObjectNotice::lockChanged);
    EXPECT_EQ(notice.kind, 6u);
    EXPECT_EQ(notice.sender, nullptr);
    EXPECT_EQ(notice.operation, 0);
    for (DWORD word : notice.reserved)
        EXPECT_EQ(word, 0u);
}

TEST(AppStateRecord, StoresTheExactByteLayout) {
    CAppState state;
    ListDocument document("Inbound", "SYSA");
    state.RegisterObject(&document, CAppState::kindListDocument, "Inbound");
    state.SetListDisplayMode(CAppState::treeView);
    ASSERT_TRUE(state.CollectOpenObjects());
    const std::string text = "\"Inbound\",\"SYSA\"";
    // The text is preceded by its length in a single byte: 9 characters for the quoted list name,
    // 1 for the comma and 6 for the quoted system name make 16.
    std::vector<BYTE> expected = {0x40, 0x40, 0, 0, 1, 0, 1, 0, 0, 0, BYTE(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    expected.insert(expected.end(), {2, 0, 0, 0});
    const std::vector<BYTE> bytes = StoreObject(state);
    EXPECT_EQ(bytes, expected);

    CAppState restored;
    // Cleared before loading, so that the 1 found afterwards must have come from the bytes.
    restored.m_bRestoreListWindows = 0;
    LoadObject(restored, bytes);
    EXPECT_EQ(restored.GetOpenListWindows(), std::vector<std::string>{text});
    EXPECT_EQ(restored.m_bRestoreListWindows, 1);
    EXPECT_TRUE(restored.IsTreeViewMode());
    EXPECT_EQ(StoreObject(restored), bytes);
}

TEST(AppStateReopen, NamesWithCommasAndQuotesComeBackAsTheyWere) {
    CAppState before;
    ListDocument awkward("Sent, \"late\"", "SYS \"B\", east");
    ListDocument plain("Inbound", "GONE");
    before.RegisterObject(&awkward, CAppState::kindListDocument, "x");
    before.RegisterObject(&plain, CAppState::kindListDocument, "y");
    // Storing writes the entries gathered here, so the documents must be collected before
    // StoreObject.
    before.CollectOpenObjects();
    const std::vector<BYTE> bytes = StoreObject(before);

    struct Case {
        int mode;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {CAppState::multilineTabs, {"list SYS \"B\", east/Sent, \"late\"", "list GONE/Inbound"}},
        // A system that no longer opens gets no tree window.
        {CAppState::treeView, {"system SYS \"B\", east", "tree Sent, \"late\"", "system GONE"}},
    };
    for (const Case& c : cases) {
        RecordingOpener opener;
        CAppState after;
        after.Attach(nullptr, nullptr, &opener);
        LoadObject(after, bytes);
        // Must follow LoadObject, because loading brings back the stored display mode and would
        // overwrite the case's own.
        after.SetListDisplayMode(c.mode);
        EXPECT_TRUE(after.ReopenObjects());
        EXPECT_EQ(opener.calls, c.calls) << c.mode;
    }
}

TEST(AppStateReopen, WithTheRestoreByteOffTheStoredListStaysAsRead) {
    CAppState state;
    ListDocument document("Inbound", "SYSA");
    state.RegisterObject(&document, CAppState::kindListDocument, "Inbound");
    state.CollectOpenObjects();
    const std::vector<BYTE> stored = StoreObject(state);

    // The next run switches the byte off: at exit nothing is collected and the same list is stored again.
    CAppState next;
    LoadObject(next, stored);
    // Set after loading, since the stored byte would switch it on again.
    next.m_bRestoreListWindows = 0;
    std::vector<BYTE> expected = stored;
    // Index 4 is the restore byte; everything else, the list entry included, must come out
    // unchanged.
    expected[4] = 0;
    EXPECT_EQ(StoreObject(next), expected);
}

TEST(AppStateRegistry, InstallsItselfAsTheProgramsRegistryWhileAttached) {
    {
        // The inner scope destroys the state before the last two checks, which shows that its
        // destructor withdraws both global pointers.
        CAppState state;
        state.Attach(nullptr, nullptr, nullptr);
        EXPECT_EQ(GetObjectStateRegistry(), &state);
        EXPECT_EQ(GetSystemHost(), &state);
    }
    EXPECT_EQ(GetObjectStateRegistry(), nullptr);
    EXPECT_EQ(GetSystemHost(), nullptr);
}

} // namespace
