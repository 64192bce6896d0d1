// The system entries a release-migration control file records, found from the keys it holds.
#pragma once

#include <string>
#include <vector>

// The numbers n from 1 to count of the entries the control file's section holds keys of ("LDB n ..."),
// ascending: the entries a walk from 1 to count would meet, found from the keys that are there, so a count
// far beyond the entries written (up to the integer limit) costs nothing.
std::vector<int> RecordedEntryNumbers(const std::string& controlFile, const std::string& section, int count);
