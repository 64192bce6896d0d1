#include "tests/standards/StandardsDbFixture.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"

void StandardsDbTest::SetUp() {
    DefinedSystemTest::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    m_writer = std::make_unique<StandardsFixture>(m_db->Direct(), m_db->Qualifier());
    m_writer->WriteDictionary(kDictionary, StandardsFixture::kSmall);
    m_statements.clear();
}

void StandardsDbTest::TearDown() {
    m_writer.reset();
    DefinedSystemTest::TearDown();
}

std::unique_ptr<CEDIObManager> StandardsDbTest::NewObject(int kind, CEDIObRow*& row) {
    row = nullptr;
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(m_system.get(), kind, nullptr))
        return nullptr;
    CEDIObject* object = manager->GetObject();
    object->SetOperation(CEDIObject::opNew);
    if (!object->Reset() || !object->CreateNewRow(row, TRUE))
        return nullptr;
    object->SetCurrentRow(row);
    return manager;
}

std::unique_ptr<CEDIObManager> StandardsDbTest::Selected(int kind, const std::string& name) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(m_system.get(), kind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&name}) ||
        !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

void StandardsDbTest::Set(CEDIObRow* row, int field, const std::string& text) {
    ASSERT_TRUE(row->SetValue(field, tcText, &text, FALSE, TRUE)) << field << " " << text;
}

std::vector<UINT> StandardsDbTest::TakeMessages() {
    const std::vector<UINT> all = m_messages->Ids();
    std::vector<UINT> recent(all.begin() + long(m_seenMessages), all.end());
    m_seenMessages = all.size();
    return recent;
}
