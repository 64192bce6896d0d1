// What a list shows of a query's secrets: which of its shown columns carry one, and the mask a set secret
// shows as (neither the text nor its length).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class CQuery;

// The set's columns of a run of the query, in their order: its keys, then the shown ones, then the flags
// column of the types that have one.
std::vector<int> QueryRunColumns(const CQuery& query);
// Per shown column, whether its cells hold a secret: a secret column of the query's table, or (under a
// SELECT text of the query's own, which fills the run's columns by position) a result column whose
// expression reads one.
std::vector<bool> QuerySecretCells(const CQuery& query);
// The text shown for a cell: a set secret as the mask, an empty one empty.
std::string_view ShownSecretText(bool secret, std::string_view text);
