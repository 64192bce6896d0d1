/*
 * Writes the sample dictionary before each test and gives the tests short ways to open, extend and
 * query it. OpenForEdit yields a manager and its current row, LoadMembers goes from that row to a
 * member object, and AddMember puts a new row into that object. The rows are plain pointers, so a
 * test holds the manager while it uses them.
 */
#include "tests/dataformat/DataFormatDbFixture.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/LoadedObject.h"

void DataFormatDbTest::SetUp() {
    DefinedSystemTest::SetUp();
    // A base set-up that skipped or failed may leave no database to write to.
    if (IsSkipped() || HasFailure())
        return;
    m_writer = std::make_unique<DataFormatFixture>(m_db->Direct(), m_db->Qualifier());
    m_writer->WriteSample();
    // Drops what WriteSample sent, so TakeStatements starts with the test's own statements.
    m_statements.clear();
}

void DataFormatDbTest::TearDown() {
    // The writer was built on the connection of m_db, so it goes before the base class tears down.
    m_writer.reset();
    DefinedSystemTest::TearDown();
}

TextRows DataFormatDbTest::MemberRows(int memberKind, const std::string& owner) {
    const DataFormatFixture::MemberTable& table = DataFormatFixture::MemberTableOf(memberKind);
    return Query(std::string("SELECT ") + table.ownerColumn + ", SEQNUM, MEMBERNAME, MEMBERTYPE FROM " +
                 Qualified(table.table) + " WHERE DICTIONARYNAME = 'SAMPLE' AND " + table.ownerColumn +
                 " = " + SqlText(owner) + " ORDER BY SEQNUM");
}

std::unique_ptr<CEDIObManager> DataFormatDbTest::OpenForEdit(int kind, const std::vector<std::string>& key,
                                                             CEDIObRow*& row) {
    row = nullptr;
    auto manager = LoadFirstObject(*m_system, kind, key);
    if (!manager || !manager->GetObject()->OpenForEdit())
        return nullptr;
    row = manager->GetObject()->GetCurrentRow();
    return manager;
}

CEDIObject* DataFormatDbTest::LoadMembers(CEDIObRow* row, int relation) {
    CEDIObject* members = row->GetChild(TRUE, relation, -1, FALSE, nullptr, nullptr);
    std::vector<CEDIObRow*> rows;
    if (!members || !members->ReadAllRows(rows))
        return nullptr;
    members->CloseSet();
    return members;
}

CEDIObRow* DataFormatDbTest::AddMember(CEDIObject* members, const std::string& sequence,
                                       const std::string& name, const std::string& type) {
    CEDIObRow* row = nullptr;
    if (!members->CreateNewRow(row, TRUE))
        return nullptr;
    // Fields 2, 3 and 4 are SEQNUM, MEMBERNAME and MEMBERTYPE.
    Set(row, 2, sequence);
    Set(row, 3, name);
    Set(row, 4, type);
    return row;
}

std::vector<std::string> DataFormatDbTest::TakeStatements() {
    std::vector<std::string> taken;
    taken.swap(m_statements);
    return taken;
}

bool DataFormatDbTest::WasLastShown(const std::string& text) const {
    // Only the end is compared, so a longer last message that ends in the text counts too.
    return str::EndsWith(m_messages->AllTexts(), text + "\n");
}
