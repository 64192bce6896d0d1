// The embedded default of a running-program test: the configuration and one SQLite system holding
// mailboxes, so list and tree windows of the system have rows to show.
#pragma once

#include "tests/shell/FreshSystem.h"

#include <initializer_list>
#include <string>

inline void CreateSystemWithMailboxes(const std::string& system, std::initializer_list<const char*> ids) {
    const auto db = CreateSqliteSystem(system);
    for (const char* id : ids)
        db->ExecuteSQL(std::string("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('") + id + "', 'Mailbox')");
}
