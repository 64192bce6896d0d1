// The main of a benchmark that runs the client on both drivers: a folder for the run, the client's parts put
// together as the program does, every message box cancelled, then the run on a SQLite system of the name and
// on a PostgreSQL one of the name led by "PG" (skipped, with a line saying so, when no server can start).
#pragma once

#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "shell/CompositionRoot.h"

#include <functional>
#include <string>

// 1 when the folder cannot be made, else 0.
inline int RunClientBench(const char* folderPrefix, const std::string& name,
                          const std::function<void(const char* driver, const BenchTarget& target)>& run) {
    const BenchFolder bench(folderPrefix);
    if (!bench.IsReady())
        return 1;
    ComposeClientParts();
    CancelEveryBox boxes;
    run("SQLite", SqliteTarget(bench.Path(), name));
    RunOnPostgres(bench.Path(), "PG" + name,
                  [&run](const BenchTarget& target) { run("PostgreSQL", target); });
    return 0;
}
