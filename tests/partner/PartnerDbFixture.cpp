/*
 * Gives each test a partner fixture writer on the defined system's database and opens stored
 * objects by name through a manager. SetUp makes the writer after the base class has the
 * connection ready, and TearDown drops it before the base ends. Opened finds the records whose
 * field 0 is the name and answers null when a step fails or nothing is found.
 */
#include "tests/partner/PartnerDbFixture.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"

void PartnerDbTest::SetUp() {
    DefinedSystemTest::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    m_writer = std::make_unique<PartnerFixture>(m_db->Direct(), m_db->Qualifier(),
                                                TestDriver() == ScratchDatabase::Driver::PostgreSQL);
    m_statements.clear();
}

void PartnerDbTest::TearDown() {
    m_writer.reset();
    DefinedSystemTest::TearDown();
}

std::unique_ptr<CEDIObManager> PartnerDbTest::Opened(int kind, const std::string& name, BOOL forEdit) {
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr owns the manager, so the manager must not delete itself.
    manager->m_bAutoDelete = FALSE;
    if (!manager->Init(m_system.get(), kind, nullptr))
        return nullptr;
    CEDIObject& object = *manager->GetObject();
    const std::vector<const void*> values{&name};
    const std::vector<int> fields{0};
    const std::vector<int> types{tcText};
    if (!object.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE) ||
        !object.HasRecords() || (forEdit && !object.OpenForEdit()))
        return nullptr;
    return manager;
}

void PartnerDbTest::SetNumber(CEDIObRow* row, int field, long number) {
    const LONG value = LONG(number);
    ASSERT_TRUE(row->SetValue(field, tcInteger, &value, FALSE, TRUE)) << field << " " << number;
}

long PartnerDbTest::Number(const CEDIObRow* row, int field) {
    // -1 stands for no value or a failed conversion, so a stored -1 looks the same.
    LONG value = -1;
    const void* stored = row->GetValue(field);
    if (stored == nullptr || !ConvertTypedValue(tcInteger, &value, row->GetColumnType(field), stored))
        return -1;
    return value;
}
