// A name-keyed list of the rows of one child relation, on a stored code list (SQLite): the entries of code
// list 304 (relation 1) keyed by their text. A load stopped after its first row keeps that row and counts as
// loaded; of two rows of one name the one read later stays; the list's progress window hears each name.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/DocDefMessages.h"
#include "editor/DocumentList.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/Wnd.h"
#include "tests/core/DbLinkFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;
enum { fListId = 0, fListDescription = 1, fListType = 6, fListLocalType = 8 };
enum { fEntryValue = 1, fEntryText = 2 };

// The window a loading list reports to: it notes each name and may act on it.
class ProgressWindow : public CWnd {
public:
    ProgressWindow() {
        MapMessage(WM_DOCDEF_LOADITEM, [this](WPARAM wParam, LPARAM) {
            names.push_back(reinterpret_cast<const char*>(wParam));
            if (onName)
                onName();
            return LRESULT(0);
        });
    }
    std::vector<std::string> names;
    std::function<void()> onName;
};

// Notes which entry each accepted row is, in the order they come.
class EntryList : public CDocumentList {
public:
    BOOL Accept(std::string& name, CEDIObRow* row) override {
        accepted.push_back(name + "=" + *static_cast<const std::string*>(row->GetValue(fEntryValue)));
        return CDocumentList::Accept(name, row);
    }
    std::vector<std::string> accepted;
};

std::string EntryOf(CEDIObRow* row) {
    return row ? *static_cast<const std::string*>(row->GetValue(fEntryValue)) : "-";
}

class DocumentListDb : public DefinedSystemTest {
protected:
    void SetUp() override {
        DefinedSystemTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_manager = std::make_unique<CEDIObManager>();
        ASSERT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        CEDIObject* list = m_manager->GetObject();
        list->SetOperation(CEDIObject::opNew);
        ASSERT_TRUE(list->Reset());
        ASSERT_TRUE(list->CreateNewRow(m_header, TRUE));
        for (const auto& [field, text] : {std::pair<int, std::string>{fListId, "CL1"},
                                          {fListDescription, "Colours"},
                                          {fListType, "V"},
                                          {fListLocalType, "CH"}})
            Set(m_header, field, text);
        CEDIObject* entries = m_header->GetChild(TRUE, kEntryRelation, -1, FALSE, nullptr, nullptr);
        ASSERT_NE(entries, nullptr) << m_messages->AllTexts();
        for (const auto& [value, text] :
             {std::pair<std::string, std::string>{"RED", "warm"}, {"BLUE", "cool"}, {"GREEN", "cool"}}) {
            CEDIObRow* entry = nullptr;
            ASSERT_TRUE(entries->CreateNewRow(entry, TRUE));
            Set(entry, fEntryValue, value);
            Set(entry, fEntryText, text);
        }
        ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
        // The list reads the relation afresh from the row.
        delete m_header->TakeChildObject(kEntryRelation);
    }
    void TearDown() override {
        m_manager.reset();
        DefinedSystemTest::TearDown();
    }
    static void Set(CEDIObRow* row, int field, const std::string& text) {
        ASSERT_TRUE(row->SetValue(field, tcText, &text, TRUE, TRUE)) << field << " " << text;
    }

    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_header = nullptr;
};

TEST_P(DocumentListDb, RowsAreKeyedByTheirNameAndTheLaterOfOneNameStays) {
    EntryList list;
    ProgressWindow progress;
    ASSERT_TRUE(list.Init(&progress, m_header, kEntryRelation, fEntryText));
    ASSERT_TRUE(list.Load()) << m_messages->AllTexts();
    EXPECT_TRUE(list.IsLoaded());
    EXPECT_FALSE(list.IsLoading());
    ASSERT_EQ(list.accepted.size(), 3u);
    EXPECT_EQ(progress.names.size(), 3u);
    EXPECT_EQ(list.GetCount(), 2);
    std::string laterCool;
    for (const std::string& accepted : list.accepted)
        if (accepted.rfind("cool=", 0) == 0)
            laterCool = accepted.substr(5);
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    ASSERT_TRUE(list.Lookup("cool", row, found));
    EXPECT_TRUE(found);
    EXPECT_EQ(EntryOf(row), laterCool);
    ASSERT_TRUE(list.Lookup("warm", row, found));
    EXPECT_EQ(EntryOf(row), "RED");

    std::vector<std::string> walked;
    std::string name;
    for (list.GetFirst(row, &name); row; list.GetNext(row, &name))
        walked.push_back(name + "=" + EntryOf(row));
    EXPECT_EQ(walked, (std::vector<std::string>{"cool=" + laterCool, "warm=RED"}));

    ASSERT_TRUE(list.RemoveAll());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.IsLoaded());
}

TEST_P(DocumentListDb, ALoadCancelledAfterItsFirstRowKeepsThatRowAndIsLoaded) {
    EntryList list;
    ProgressWindow progress;
    progress.onName = [&] { list.Cancel(); };
    ASSERT_TRUE(list.Init(&progress, m_header, kEntryRelation, fEntryText));
    EXPECT_TRUE(list.Load()) << m_messages->AllTexts();
    EXPECT_TRUE(list.IsLoaded());
    ASSERT_EQ(list.accepted.size(), 1u);
    EXPECT_EQ(list.GetCount(), 1);
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    list.Lookup(progress.names.front(), row, found);
    EXPECT_TRUE(found);

    // The stop is forgotten: the next load reads every row, and a Cancel outside a load does nothing.
    progress.onName = nullptr;
    list.Cancel();
    ASSERT_TRUE(list.Init(&progress, m_header, kEntryRelation, fEntryText));
    EXPECT_TRUE(list.Load());
    EXPECT_EQ(list.accepted.size(), 4u);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_P(DocumentListDb, AListWithoutAnOwnerRowDoesNotLoad) {
    CDocumentList list;
    ASSERT_TRUE(list.Init(nullptr, nullptr, kEntryRelation, fEntryText));
    EXPECT_FALSE(list.Load());
    EXPECT_FALSE(list.IsLoaded());
    EXPECT_EQ(list.GetCount(), 0);
    CEDIObRow* row = nullptr;
    EXPECT_FALSE(list.CreateNewRow(row, FALSE));
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DocumentListDb, ::testing::Values(""),
                         [](const auto&) { return std::string("none"); });
} // namespace
