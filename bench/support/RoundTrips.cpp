#include "bench/support/RoundTrips.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace roundtrips {
namespace {

struct Counting {
    std::string clusterState; // empty on SQLite
    std::string serverLog;
    std::streamoff logRead = 0;
    long statements = 0;
    long statementsTaken = 0;
};

Counting& State() {
    static Counting counting;
    return counting;
}

// The log the cluster script started the server with, in the socket folder its state file names.
std::string ServerLogOf(const std::string& clusterState) {
    std::ifstream in(clusterState + "/cluster");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SOCK=", 0) == 0)
            return line.substr(5) + "/server.log";
    return {};
}

void SetServerLog(bool on) {
    const std::string command = "bash " VL_SOURCE_DIR "/tests/support/pg_cluster.sh statements " +
                                State().clusterState + (on ? " on" : " off");
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "the server's statement log could not be switched %s\n", on ? "on" : "off");
    // The server's processes take the new setting up when the reload signal reaches them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// Lines of statements the server executed (simple and extended protocol) since the last read.
long LoggedSinceLastRead() {
    Counting& counting = State();
    std::ifstream in(counting.serverLog);
    in.seekg(counting.logRead);
    long count = 0;
    std::string line;
    std::streamoff read = counting.logRead;
    while (std::getline(in, line)) {
        if (in.eof())
            break; // a line still being written is read next time
        read += std::streamoff(line.size() + 1);
        if (line.find("LOG:  statement: ") != std::string::npos ||
            line.find("LOG:  execute ") != std::string::npos)
            ++count;
    }
    counting.logRead = read;
    return count;
}

} // namespace

void CountStatement() {
    ++State().statements;
}

void UseServer(const std::string& clusterState) {
    State().clusterState = clusterState;
    State().serverLog = ServerLogOf(clusterState);
}

bool FromServerLog() {
    return !State().clusterState.empty();
}

void Start() {
    if (!State().clusterState.empty()) {
        SetServerLog(true);
        LoggedSinceLastRead();
    }
    State().statementsTaken = State().statements;
}

void Stop() {
    if (!State().clusterState.empty())
        SetServerLog(false);
}

long Take() {
    Counting& counting = State();
    if (!counting.clusterState.empty())
        return LoggedSinceLastRead();
    const long taken = counting.statements - counting.statementsTaken;
    counting.statementsTaken = counting.statements;
    return taken;
}

} // namespace roundtrips
