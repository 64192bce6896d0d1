// Whether a list's query may run again (Refresh, the Query dialog's OK): a query stands as run both after
// a run and when its stored definition was not found, and the second must never run, since it would list
// every row of its type unfiltered.
#pragma once

class CQuery;

// TRUE for a query that has not run yet, one whose run returned rows, and one whose stored definition is
// still there (read again to tell; a definition gone is reported as when the query was first loaded).
bool CanRunAgain(CQuery& query);
