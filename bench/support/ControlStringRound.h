// One round of a control-string compile benchmark: the compile timed with its statements by table, then
// the rows it stored (EDICSTX unless other tables are named) copied and deleted, the plain read of the
// definitions timed, a plain insert of the copies timed and deleted again; the figures go to the rounds,
// and the first round prints the statements.
#pragma once

#include "bench/support/BenchSystem.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CDatabase;

// The round trips of a round's two sides (counted in the first round, see RoundTrips.h).
struct RoundTripFigures {
    long ours = 0;
    long plain = 0;
};

// `statements` is the map the statement observer counts into; false when the compile failed. The first round
// counts and prints the round trips of both sides and leaves them in `roundTrips` when given.
bool RunControlStringRound(CDatabase& plain, const std::string& qualifier, int round, BenchRounds& rounds,
                           std::map<std::string, long>& statements, const std::function<bool()>& compile,
                           const std::function<double()>& plainRead,
                           const std::vector<std::string>& storedTables = {"EDICSTX"},
                           RoundTripFigures* roundTrips = nullptr);
