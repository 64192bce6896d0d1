// IMigrationSystems: the databases a release migration reads and writes, as the application holds them:
// the configuration database, and systems found open or connected for the migration alone. The
// application installs its implementation; without one a migration reaches no database.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDILogicalDB;

class IMigrationSystems {
public:
    virtual ~IMigrationSystems() = default;
    // The open configuration database; nullptr after a report.
    virtual CEDILogicalDB* GetConfigDatabase() = 0;
    // The system of that name already open in the application, used as it is (connectedHere FALSE), or
    // connected now (connectedHere TRUE); nullptr after a report.
    virtual CEDILogicalDB* AttachSystem(const std::string& name, BOOL& connectedHere) = 0;
    // Disconnects and deletes a system AttachSystem connected.
    virtual void ReleaseSystem(CEDILogicalDB* system) = 0;
};

// nullptr until the application installs its implementation.
IMigrationSystems* GetMigrationSystems();
void SetMigrationSystems(IMigrationSystems* systems);
