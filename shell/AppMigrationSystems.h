// CAppMigrationSystems: the application's databases as a release migration reaches them: the configuration
// database the configuration agent opened at start-up, the systems open in the application, and a system
// the application connects for the migration alone, which the migration deletes (disconnecting it) when
// done with it.
#pragma once

#include "exchange/MigrationSystems.h"

class CEDIApp;

class CAppMigrationSystems : public IMigrationSystems {
public:
    explicit CAppMigrationSystems(CEDIApp& app) : m_app(app) {}

    CEDILogicalDB* GetConfigDatabase() override;
    CEDILogicalDB* AttachSystem(const std::string& name, BOOL& connectedHere) override;
    void ReleaseSystem(CEDILogicalDB* system) override;

private:
    CEDIApp& m_app;
};
