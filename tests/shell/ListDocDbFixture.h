// What the list window database tests share: a configuration database made by the schema tool that also
// with the built-in list windows and a few stored queries, the agent and application state of one start,
// the query services of the program, and the system "SYS1" on a database of its own.
#pragma once

#include "shell/AppQueryServices.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/shell/ConfigDbFixture.h"

#include <memory>
#include <string>

class CEDILogicalDB;
class CEDIListDoc;
class CListDoc;

class ListDocDbTest : public ConfigDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A TQuery row of the type and name showing the columns (numbers; empty for the type's default).
    void AddQuery(int type, const std::string& name, const std::string& columns);
    void AddTab(const std::string& list, int tab, const std::string& caption, int type,
                const std::string& query);
    // A list document of the list on the system (SYS1 when none is given), opened.
    std::unique_ptr<CEDIListDoc> Open(const std::string& list, CEDILogicalDB* system = nullptr);
    static std::vector<std::string> Captions(const CListDoc& doc);

    std::unique_ptr<CAppQueryServices> m_services;
    std::unique_ptr<TestSystemDatabase> m_systemDb;
    std::unique_ptr<CEDILogicalDB> m_system;
};
