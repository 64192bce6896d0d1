/*
 * Gives each test a defined system that already holds one small dictionary, and opens a single
 * stored object by its name through a manager.
 */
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
    // The writer works on the base's database, so it goes before the base is torn down.
    m_writer.reset();
    DefinedSystemTest::TearDown();
}

std::unique_ptr<CEDIObManager> StandardsDbTest::Selected(int kind, const std::string& name) {
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr owns the manager, so it must not delete itself.
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(m_system.get(), kind, nullptr) ||
        !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&name}) ||
        !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

