// What the import and export benchmarks share: one root object written by the export walk to a tagged
// file, and a file imported through CEIImport::ImportObject, timed, with the statements it sent counted.
#pragma once

#include <string>

class CEDILogicalDB;

// The root of `kind` keyed `key` with its code lists exported to `path`; false when it cannot be.
bool ExportRootToFile(CEDILogicalDB& system, int kind, const std::string& key, const std::string& path);

struct TimedImport {
    double seconds = 0;
    long statements = 0; // what the database of `kind` was sent
    bool imported = false;
    bool opened = false; // false when the file could not be read
};

// Every object of the file at `path` imported into `system`.
TimedImport ImportTimed(CEDILogicalDB& system, int kind, const std::string& path);
