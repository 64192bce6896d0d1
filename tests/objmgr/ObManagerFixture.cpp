/*
 * Prepares stored code lists and managers over them by running real object managers on the defined
 * system, then reads the results back with plain SQL on a direct connection, so a check does not
 * rely on the manager under test. SetUp puts a message log with a recording status window over the
 * base fixture's recorded messages, and TearDown takes it away before the base goes. The managers
 * made here delete nothing themselves: one lives on the stack, the other belongs to the caller.
 */
#include "tests/objmgr/ObManagerFixture.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"

namespace {
// Fields of a code list header.
enum { fListId = 0, fListDescription = 1, fListType = 6, fListLocalType = 8 };
} // namespace

void ObManagerTest::SetUp() {
    DefinedSystemTest::SetUp();
    // The recorded boxes and log rows stay; this service adds the status window.
    m_log = std::make_unique<CMessageLog>();
    // The base SetUp has to run first, as it supplies the recorder used as the store here.
    m_log->SetStore(m_messages.get());
    m_log->SetStatusWindowFactory([this]() -> std::unique_ptr<IExecStatusWindow> {
        auto window = std::make_unique<FakeStatusWindow>();
        // The log owns the window; the fixture keeps a plain pointer for Transcript, valid while
        // that window lives.
        m_statusWindow = window.get();
        return window;
    });
    ASSERT_TRUE(m_log->Open());
    SetMessageLog(m_log.get());
}

void ObManagerTest::TearDown() {
    // Unregistered before it is destroyed, so no code can find a dead log.
    SetMessageLog(nullptr);
    m_log.reset();
    DefinedSystemTest::TearDown();
}

void ObManagerTest::StoreCodeList(const std::string& name) {
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    ASSERT_TRUE(manager.Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
    CEDIObject* list = manager.GetObject();
    list->SetOperation(CEDIObject::opNew);
    ASSERT_TRUE(list->Reset());
    CEDIObRow* header = nullptr;
    ASSERT_TRUE(list->CreateNewRow(header, TRUE));
    const std::pair<int, std::string> values[] = {
        {fListId, name}, {fListDescription, "List " + name}, {fListType, "V"}, {fListLocalType, "CH"}};
    for (const auto& [field, text] : values)
        ASSERT_TRUE(header->SetValue(field, tcText, &text, TRUE, TRUE)) << field;
    ASSERT_TRUE(manager.SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
}

std::unique_ptr<CEDIObManager> ObManagerTest::ManagerOver(const std::vector<std::string>& names) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    EXPECT_TRUE(manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
    EXPECT_TRUE(manager->InitSelectionKeys(nullptr, nullptr, FALSE));
    // AddSelection below gives one value per entry, which fits only a type with a single key
    // column.
    EXPECT_EQ(manager->GetKeyTypes().size(), 1u);
    for (const std::string& name : names) {
        const std::string key = name;
        EXPECT_TRUE(manager->AddSelection({&key}));
    }
    return manager;
}

std::vector<std::vector<std::string>> ObManagerTest::Rows(const std::string& select,
                                                          const std::string& rest) {
    return QueryRows(m_db->Direct(), "SELECT " + select + " FROM " + Qualified("EDIPSTD") + rest);
}

// Counts lines, not occurrences: a line holding the text twice counts once.
int ObManagerTest::CountMessages(const std::string& part) const {
    int count = 0;
    for (const std::string& line : str::Split(m_messages->AllTexts(), '\n'))
        if (line.find(part) != std::string::npos)
            ++count;
    return count;
}
