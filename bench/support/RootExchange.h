// What the import and export benchmarks share: one root object written by the export walk to a tagged
// file, and a file imported through CEIImport::ImportObject, timed, with the statements it sent counted.
#pragma once

#include "bench/support/PlainCopy.h"

#include <functional>
#include <string>
#include <vector>

class CDatabase;
class CEDILogicalDB;
struct BenchTarget;

// The root of `kind` keyed `key` with its code lists exported to `path`; false when it cannot be.
bool ExportRootToFile(CEDILogicalDB& system, int kind, const std::string& key, const std::string& path);

struct TimedImport {
    double seconds = 0;
    long statements = 0; // what the database of `kind` was sent
    bool imported = false;
    bool opened = false; // false when the file could not be read
};

// The first object of the file at `path` imported into `system` with every object the file brings for it;
// with a root type, the first object of that type the file lists, as a user picks it in the file's tree.
TimedImport ImportTimed(CEDILogicalDB& system, int kind, const std::string& path, int rootType = -1);

struct ImportRound {
    TimedImport import;
    double insertSeconds = 0; // the copies' plain prepared INSERTs, a row per execution
    double arraysSeconds = 0; // the same INSERTs sent as parameter arrays of the client's batch size
};

// One round of an import benchmark, in empty systems of its own: the file imported into `imported`, then
// `afterImport` on that system; against the copies inserted in one transaction into `plain` with plain
// prepared INSERTs, then `afterInsert` on that connection, and into `arrays` as parameter arrays. The two
// sides are taken in turn (RunInTurn).
ImportRound RunImportRound(int round, int kind, const std::string& path, const BenchTarget& imported,
                           const BenchTarget& plain, const BenchTarget& arrays,
                           std::vector<TableCopy>& copies,
                           const std::function<void(CEDILogicalDB&)>& afterImport = {},
                           const std::function<void(CDatabase&)>& afterInsert = {});
