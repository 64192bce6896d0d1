// What the object manager tests share: a defined system with a few stored code lists, a manager over a
// selection of them, and a status window whose transcript the test reads.
#pragma once

#include "objmgr/EDIObManager.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/services/MessageLogFakes.h"

#include <memory>
#include <string>
#include <vector>

class ObManagerTest : public DefinedSystemTest {
protected:
    static constexpr int kCodeList = 304;

    void SetUp() override;
    void TearDown() override;

    // Stores an unlocked code list with the name.
    void StoreCodeList(const std::string& name);
    // A manager of code lists over the named ones, in that order.
    std::unique_ptr<CEDIObManager> ManagerOver(const std::vector<std::string>& names);
    std::vector<std::vector<std::string>> Rows(const std::string& select, const std::string& rest = {});
    void Execute(const std::string& sql) { m_db->Direct().ExecuteSQL(sql); }
    // How many boxes and log rows so far contain the text.
    int CountMessages(const std::string& part) const;
    // The status window's lines.
    const std::vector<std::string>& Transcript() const { return m_statusWindow->lines; }

private:
    FakeStatusWindow* m_statusWindow = nullptr;
    std::unique_ptr<CMessageLog> m_log;
};
