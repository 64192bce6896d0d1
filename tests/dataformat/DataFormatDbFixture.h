// What the data-format database tests share: a defined system (SQLite or the PostgreSQL test server, with
// and without qualifier) holding the sample dictionary of the fixture writer, the data-format classes in
// the object factory, and objects opened for editing as an editor opens them.
#pragma once

#include "objmgr/EDIObManager.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/StoredObjectDbTest.h"

#include <memory>
#include <string>
#include <vector>

class CEDIObRow;

using TextRows = std::vector<std::vector<std::string>>;

class DataFormatDbTest : public StoredObjectDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    DataFormatFixture& Writer() { return *m_writer; }
    TextRows Query(const std::string& sql) { return QueryRows(m_db->Direct(), sql); }
    void Execute(const std::string& sql) { m_db->Direct().ExecuteSQL(sql); }
    // The stored member rows of the kind (5201 to 5204) in the sample dictionary, as {owner, seq, name,
    // type}.
    TextRows MemberRows(int memberKind, const std::string& owner);

    // A manager of the kind whose object is opened for editing on the key, as an editor holds it; the row
    // is its current row. nullptr when it cannot be opened.
    std::unique_ptr<CEDIObManager> OpenForEdit(int kind, const std::vector<std::string>& key,
                                               CEDIObRow*& row);
    // The member rows of the row's member relation, read as the Details page reads them.
    CEDIObject* LoadMembers(CEDIObRow* row, int relation);
    // A new member row in the member object (its owner's key comes from the relation).
    CEDIObRow* AddMember(CEDIObject* members, const std::string& sequence, const std::string& name,
                         const std::string& type);

    // The statements sent since the last call, for a look at what one step sent.
    std::vector<std::string> TakeStatements();
    // Whether the last message shown had the text.
    bool WasLastShown(const std::string& text) const;

private:
    std::unique_ptr<DataFormatFixture> m_writer;
};

// The test parameter: no qualifier, and a qualifier.
#define DATAFORMAT_DB_TEST_SUITE(suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Qualifier, suite, ::testing::Values("", "qual1"),                               \
                             [](const auto& info) { return info.param.empty() ? "none" : info.param; })
