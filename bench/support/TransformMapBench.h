// The data transformation maps the compile benchmarks compile: a records format as the source (records of
// 19 fields), an XML DTD as the target, and below the root the records, their fields, and under each field a
// command node that moves the field into the local variable VALUE.
#pragma once

#include "bench/support/RecordsMapBench.h"

#include <string>

class CDatabase;

namespace transformbench {

inline constexpr int kFieldsPerRecord = 19;
inline constexpr const char* kXmlDictionary = "BENCHXML";

// "DICT<n>", "FMT<n>" and "MAP<n>" for the map of n referenced elements.
RecordsMapNames NamesOf(int elements);
// The nodes of that map below its root: a node per record, two per field.
int NodeCount(int elements);
// The XML dictionary and the DTD every such map writes into; once per system.
void WriteXmlTarget(CDatabase& db, const std::string& qualifier);
// The map of `elements` referenced elements and its format, in one transaction.
void WriteMap(CDatabase& db, const std::string& qualifier, int elements);

} // namespace transformbench
