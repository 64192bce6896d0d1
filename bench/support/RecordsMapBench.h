// What the map benchmarks share: a data transformation map over a records format (records of 9 fields; a
// bound node and a command node of two rows for each element), the format's and the map's first stored row,
// the Details page as the map-detail document asks it, and the plain fetch of the map's rows.
#pragma once

#include "bench/support/BenchSystem.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class CDatabase;
class CDocumentDetail;
class CEDILogicalDB;
class CEDIObRow;

struct RecordsMapNames {
    std::string dictionary;
    std::string format;
    std::string map;
};

// The names of one benchmark map: "<prefix>DICT<n>", "<prefix>FMT<n>", "<prefix><n>".
RecordsMapNames RecordsMapNamesOf(const std::string& prefix, int n);

// Writes the format and its map of `elements` elements in one transaction.
void WriteRecordsMapRows(const BenchSystem& bench, const RecordsMapNames& names, int elements);

// The object of `kind` stored under `key`, with its first row in `row`; nullptr (and no row) when it cannot
// be read.
std::unique_ptr<CEDIObManager> OpenFirstRow(CEDILogicalDB& system, int kind,
                                            const std::vector<std::string>& key, CEDIObRow*& row);

// The map's reference, node and command rows fetched by plain ODBC on a connection in use.
PlainFetch FetchMapRowsPlain(CDatabase& db, const std::string& qualifier, const std::string& map);

// The Details page as the map-detail document sees it: it hands over the base definition and answers every
// reference with its path.
class MapPageStandIn : public CWnd {
public:
    MapPageStandIn();
    CDocumentDetail* definition = nullptr;
};
