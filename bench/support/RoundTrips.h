// The round trips a benchmark step costs each side. On PostgreSQL they are the statements the server's own
// log shows, the driver's BEGIN, COMMIT and DEALLOCATE among them, which no client-side count sees; on
// SQLite, where nothing crosses a wire, they are the statements the client and the baseline hand to the
// driver (a parameter array counts once per execution).
#pragma once

#include <string>

namespace roundtrips {

// Called by the baseline for each statement it executes and by the client's statement observers.
void CountStatement();

// The server whose log is read; none (the default) on SQLite. Set by the benchmark system that starts it.
void UseServer(const std::string& clusterState);

// Whether the round trips are the server log's.
bool FromServerLog();

// Counting runs between Start and Stop; the server logs statements only then, so that the rounds timed
// without counting pay nothing for the log.
void Start();
void Stop();

// Round trips since the last Take (or Start).
long Take();

} // namespace roundtrips
