/*
 * Sets up list documents to be opened against real databases: a configuration filled with the
 * built-in lists and a few queries, and a separate system database registered as SYS1. Tests add
 * their own queries and tabs as rows over the direct connection, then open a list by name through
 * Open. The dialog host and the query services are installed globally as plain pointers to the
 * fixture's objects, so setting up and tearing down must keep their order.
 */
#include "tests/shell/ListDocDbFixture.h"

#include "core/EDILogicalDB.h"
#include "shell/AppQueryServices.h"
#include "shell/EDIListDoc.h"
#include "shell/ListDocSection.h"
#include "shell/ShellDialogHost.h"
#include "tools/schema/BuiltInListDocRows.h"
#include "tools/schema/SchemaDdl.h"

#include <tuple>

void ListDocDbTest::SetUp() {
    ConfigDbTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it has to be checked
    // here before m_direct is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    InsertBuiltInListDocs(*m_direct, SchemaDdl(SqlDialect::SQLite, ""));
    // The last value is the selected column list, empty for most. Type 101 has both "All" and
    // "Mine", while 103 has only "Mine".
    for (const auto& [type, name, columns] :
         std::vector<std::tuple<int, std::string, std::string>>{{101, "All", ""},
                                                                {101, "Mine", "0,4"},
                                                                {102, "All", ""},
                                                                {103, "Mine", ""},
                                                                {0, "All", ""},
                                                                {3, "All", "0,1,2,3,4,5"}})
        AddQuery(type, name, columns);
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    SetShellDialogHost({m_appState.get(), m_agent.get(), nullptr});
    m_services = std::make_unique<CAppQueryServices>(*m_agent, nullptr);
    SetQueryServices(m_services.get());
    std::string whyNot;
    m_systemDb = TestSystemDatabase::Create("", whyNot);
    ASSERT_NE(m_systemDb, nullptr) << whyNot;
    m_system = std::make_unique<CEDILogicalDB>();
    ASSERT_TRUE(m_system->SetDefinition("SYS1", m_systemDb->DataSource(), "")) << m_messages->AllTexts();
}

// GoogleTest calls this even when SetUp stopped early, and resetting empty pointers does no harm.
// The global pointers are cleared before their targets go, and the system is released before the
// database it is defined on.
void ListDocDbTest::TearDown() {
    SetQueryServices(nullptr);
    SetShellDialogHost({});
    m_services.reset();
    m_system.reset();
    m_systemDb.reset();
    ConfigDbTest::TearDown();
}

void ListDocDbTest::AddQuery(int type, const std::string& name, const std::string& columns) {
    m_direct->ExecuteSQL("INSERT INTO TQuery (QryType, QryName, DESCRIPT, StrTables, StrSelect, StrWhere, "
                         "StrOrder, SelColList, SortColList, SortDirList, FltrColList, FltrValList, "
                         "FltrPrmtList, FltrOprList, QryFlags) VALUES (" +
                         std::to_string(type) + ", '" + name + "', '', '', '', '', '', '" + columns +
                         "', '', '', '', '', '', '', 0)");
}

// Calls with the same list name add further tabs to one list, told apart by the tab number.
void ListDocDbTest::AddTab(const std::string& list, int tab, const std::string& caption, int type,
                           const std::string& query) {
    m_direct->ExecuteSQL("INSERT INTO TListDoc (DocName, TabID, TabCaption, QryType, QryName) VALUES ('" +
                         list + "', " + std::to_string(tab) + ", '" + caption + "', " + std::to_string(type) +
                         ", '" + query + "')");
}

// Without a system the document gets SYS1, set before opening. A failed opening is reported with
// EXPECT, as ASSERT cannot be used in a function returning a value, so the document is returned
// even then.
std::unique_ptr<CEDIListDoc> ListDocDbTest::Open(const std::string& list, CEDILogicalDB* system) {
    auto doc = std::make_unique<CEDIListDoc>();
    doc->SetSystem(system != nullptr ? system : m_system.get());
    EXPECT_TRUE(doc->OnOpenDocument(list.c_str())) << m_messages->AllTexts();
    return doc;
}

std::vector<std::string> ListDocDbTest::Captions(const CListDoc& doc) {
    std::vector<std::string> captions;
    for (const auto& section : doc.GetSections())
        captions.push_back(section->GetCaption());
    return captions;
}
