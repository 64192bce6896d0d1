// The embedded default of a running-program test: the configuration and one SQLite system holding
// mailboxes, so list and tree windows of the system have rows to show.
#pragma once

#include "platform/odbc/Database.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <initializer_list>
#include <string>

inline void CreateSystemWithMailboxes(const std::string& system, std::initializer_list<const char*> ids) {
    DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(), {system, "", DatabaseSetup::LoginName()},
                                UserOdbcIniPath());
    CDatabase db;
    db.OpenEx("DSN=" + system);
    for (const char* id : ids)
        db.ExecuteSQL(std::string("INSERT INTO EDIPSRQ (REQID, DESCRIPT) VALUES ('") + id + "', 'Mailbox')");
    db.Close();
}
