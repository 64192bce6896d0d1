// What the user chose for one release migration: its direction, what and which parts are moved, the
// migration path, and the systems on either side.
#pragma once

#include <string>
#include <vector>

struct MigrationChoice {
    enum What : int { kSystemData = 0, kConfigurationData = 1, kBoth = 2 };
    enum Parts : int { kCustomizationTime = 0, kRuntime = 1, kBothParts = 2 };

    bool import = false;
    int what = kSystemData;
    int parts = kBothParts;
    std::string path;                 // the migration path, a full path
    std::string receivingSystem;      // import: the system that receives the data
    std::string dataSource;           // import: the recorded system whose data is imported
    std::vector<std::string> systems; // export: the systems exported, in order
};
