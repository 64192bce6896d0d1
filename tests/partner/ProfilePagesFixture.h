// What the profile page tests share: editors opened on stored or new profiles of a defined system
// (offscreen), the entries and state of their controls, recorded help requests and screenshots.
#pragma once

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "services/ObjectNotice.h"
#include "tests/core/SchemaProbe.h"
#include "tests/editor/EditorHost.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace profilepages {

using Texts = std::vector<std::string>;
using Table = std::vector<std::vector<std::string>>;

// An empty result can mean an empty list, a missing control or a control that is no combo box, so
// a test that expects no entries proves little unless it also checks the control.
inline Texts Entries(CWnd& page, int id) {
    Texts texts;
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    if (combo == nullptr)
        return texts;
    for (int i = 0; i < combo->GetCount(); ++i) {
        std::string text;
        combo->GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

inline long Count(const Texts& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
}

// Sends the page the notification that a user's click on the arrow would raise. Lists that are
// read at their first drop-down need this before Entries looks at them.
inline void DropDown(CWnd& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_DROPDOWN), 0);
    ui::ProcessPendingEvents();
}

// SetCurSel does not notify the parent itself, so the page learns of the choice only through the
// CBN_SELCHANGE sent afterwards. A text that is not listed gives -1 and fails here with its name.
// The assertion leaves only this helper, and the calling test goes on.
inline void Choose(CWnd& page, int id, const std::string& text) {
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->SetCurSel(combo->FindStringExact(-1, text)), 0) << text;
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

// A missing control counts as disabled, so expecting false does not prove that the control exists.
inline bool Enabled(CWnd& page, int id) {
    return page.GetDlgItem(id) != nullptr && page.GetDlgItem(id)->IsWindowEnabled();
}

// Receives the help requests for as long as it lives. The destructor sets the sink to null and
// does not restore an earlier one, so two of these must not overlap.
class RecordedHelp : public IHelpSink {
public:
    RecordedHelp() { SetHelpSink(this); }
    ~RecordedHelp() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT command, DWORD_PTR data) override { requests.emplace_back(command, DWORD(data)); }
    std::vector<std::pair<UINT, DWORD>> requests;
};

class ProfilePagesTest : public ObManagerTest {
protected:
    void SetUp() override {
        ObManagerTest::SetUp();
        // The base may skip or fail without throwing. A derived SetUp has to repeat this check
        // before it uses anything built here.
        if (IsSkipped() || HasFailure())
            return;
        m_host = std::make_unique<EditorHost>();
    }
    // The editor goes first, while its host window and the base's system still exist. After a
    // skipped SetUp there is no view and these steps do nothing.
    void TearDown() override {
        CloseEditor();
        m_host.reset();
        ObManagerTest::TearDown();
    }

    void CloseEditor() {
        if (m_view != nullptr) {
            // An editor closed by the user releases its pages before its document goes, also when the
            // close is refused for unsaved changes.
            m_view->ReleasePages();
            m_view->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
            // The view is not owned here, so the pointer is cleared as soon as its frame has been
            // closed.
            m_view = nullptr;
        }
        m_manager.reset();
    }
    // The texts are pasted into the statement as they are, so the caller writes the quotes around
    // character values.
    void Insert(const std::string& table, const std::string& columns, const std::string& values) {
        Execute("INSERT INTO " + Qualified(table) + " (" + columns + ") VALUES (" + values + ")");
    }
    // The editor of the stored objects with these keys, on the first.
    template <class Page> Page* Open(int kind, const std::vector<std::string>& keys) {
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager and CloseEditor deletes it, so the manager must not
        // delete itself as well.
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kind, nullptr));
        EXPECT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        // One selection for each key. OpenKeyed instead puts all parts of one key into a single
        // selection.
        for (const std::string& key : keys)
            EXPECT_TRUE(m_manager->AddSelection({&key}));
        // EXPECT is used because ASSERT cannot leave a function that returns a value. After a
        // failure the code goes on to Shown, and the caller has to check the returned page.
        EXPECT_TRUE(m_manager->OnOpenDocument(nullptr)) << m_messages->AllTexts();
        return Shown<Page>();
    }
    template <class Page> Page* OpenNew(int kind) {
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kind, nullptr));
        EXPECT_TRUE(m_manager->OpenObject(nullptr, nullptr, nullptr, TRUE)) << m_messages->AllTexts();
        return Shown<Page>();
    }
    // Sets m_view, on which PageOf, Screenshot and CloseEditor depend. The result is null when
    // there is no tab view or when the first page is of another class, but in the latter case
    // m_view stays set.
    template <class Page> Page* Shown() {
        m_view = dynamic_cast<CEDIEditTabView*>(m_manager->GetEditorPages());
        if (m_view == nullptr)
            return nullptr;
        ui::ProcessPendingEvents();
        return dynamic_cast<Page*>(m_view->GetPage(0));
    }
    // The editor of the stored object with the whole key.
    template <class Page> Page* OpenKeyed(int kind, const std::vector<std::string>& key) {
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        // Holds pointers to the caller's strings, in the order of the key columns.
        std::vector<const void*> values;
        for (const std::string& part : key)
            values.push_back(&part);
        EXPECT_TRUE(m_manager->Init(m_system.get(), kind, nullptr));
        EXPECT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(m_manager->AddSelection(values));
        EXPECT_TRUE(m_manager->OnOpenDocument(nullptr)) << m_messages->AllTexts();
        Page* page = Shown<Page>();
        // Drops what opening reported, so the test's next TakeMessages returns only what its own
        // steps caused.
        TakeMessages();
        return page;
    }
    // The editor's page of the class, selected (the editors do not have all their pages yet).
    template <class Page> Page* PageOf() {
        // The first null page ends the search. A page that refuses to be selected is passed over,
        // and the page is fetched again after the pending events have run.
        for (int index = 0; m_view != nullptr && m_view->GetPage(index) != nullptr; ++index)
            if (dynamic_cast<Page*>(m_view->GetPage(index)) != nullptr && m_view->SelectPage(index)) {
                ui::ProcessPendingEvents();
                return dynamic_cast<Page*>(m_view->GetPage(index));
            }
        return nullptr;
    }
    // Returns the messages added since the last call: with three recorded and m_seen at 1 it
    // returns the last two and sets m_seen to 3. Nothing is removed, so AllTexts still shows them
    // all, and the record must not shrink between calls.
    std::vector<UINT> TakeMessages() {
        const std::vector<UINT> all = m_messages->Ids();
        std::vector<UINT> recent(all.begin() + long(m_seen), all.end());
        m_seen = all.size();
        return recent;
    }
    // Like Choose, but passes the combo box along as the sender. The control must exist, and one
    // of another class throws std::bad_cast.
    static void Pick(CWnd& page, int control, const std::string& text) {
        auto& combo = dynamic_cast<CComboBox&>(*page.GetDlgItem(control));
        ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, text)), 0) << text;
        page.SendMessage(WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), LPARAM(&combo));
    }
    // Sends only the notification and does not set the button's check, so a check seen afterwards
    // was set by the page.
    static void Click(CWnd& page, int control) {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), 0);
    }
    // The old text is cleared first because typing would otherwise add to it.
    static void Type(CWnd& page, int control, const std::string& text) {
        CWnd& edit = *page.GetDlgItem(control);
        edit.SetWindowText("");
        ui::TypeText(edit, text);
    }
    static bool Visible(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    Table Select(const std::string& sql) { return QueryRows(m_db->Direct(), sql); }
    void Save() { ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts(); }
    void Screenshot(const std::string& name) {
        if (m_view != nullptr)
            guitest::Screenshot(*m_view->GetParentFrame(), name);
    }
    // A row of the kind written in the system, as an editor that stored it tells the others.
    void NotifyWritten(CEDIEditTabPage& page, int kind, CEDILogicalDB* system) {
        // The notice points at this local object, so it is valid only during the direct call to
        // the page below.
        CObjectChange change;
        change.m_nObjectType = kind;
        change.m_pSystem = system;
        ObjectNotice notice(ObjectNotice::recordChanged);
        notice.data = &change;
        page.OnObjectNotify(&notice);
    }

    std::unique_ptr<EditorHost> m_host;
    std::unique_ptr<CEDIObManager> m_manager;
    CEDIEditTabView* m_view = nullptr;
    std::size_t m_seen = 0;
};

} // namespace profilepages
