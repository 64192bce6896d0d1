/*
 * Holds one process-wide pointer that the setter replaces and the getter returns; nothing here
 * deletes it.
 */
#include "exchange/MigrationSystems.h"

namespace {
IMigrationSystems* g_migrationSystems = nullptr;
} // namespace

IMigrationSystems* GetMigrationSystems() {
    return g_migrationSystems;
}

void SetMigrationSystems(IMigrationSystems* systems) {
    g_migrationSystems = systems;
}
