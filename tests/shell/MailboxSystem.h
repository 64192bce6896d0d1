// The embedded default of a running-program test: the configuration and one SQLite system holding
// mailboxes, so list and tree windows of the system have rows to show. The system is made afresh: a test
// program runs several such tests one after another, and an earlier one's mailboxes would clash.
#pragma once

#include "tests/shell/FreshSystem.h"

#include <initializer_list>
#include <string>

// Made afresh, so that a test run after another in the same process finds only its own rows.
inline void CreateSystemWithMailboxes(const std::string& system, std::initializer_list<const char*> ids) {
    const auto db = FreshSqliteSystem(system);
    for (const char* id : ids)
        db->ExecuteSQL(std::string("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('") + id + "', 'Mailbox')");
}
