#include "bench/support/RecordsMapBench.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapMessages.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

namespace {
constexpr int kFieldsPerRecord = 9;
} // namespace

RecordsMapNames RecordsMapNamesOf(const std::string& prefix, int n) {
    const std::string number = std::to_string(n);
    return {prefix + "DICT" + number, prefix + "FMT" + number, prefix + number};
}

void WriteRecordsMapRows(const BenchSystem& bench, const RecordsMapNames& names, int elements) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    // A record counts as an element beside its 9 fields, so 1000 elements make 100 records; a
    // remainder is dropped, and 1005 make 100 as well.
    const DataFormatFixture::FormatSize size{elements / (kFieldsPerRecord + 1), kFieldsPerRecord};
    db.BeginTrans();
    DataFormatFixture(db, bench.Qualifier()).WriteRecordsFormat(names.dictionary, names.format, size);
    // Takes the same names and size as the format, so that the map's references fit the records
    // just written.
    MapFixture(db, bench.Qualifier()).WriteRecordsMap(names.map, names.dictionary, names.format, size);
    db.CommitTrans();
}

std::unique_ptr<CEDIObManager> OpenFirstRow(CEDILogicalDB& system, int kind,
                                            const std::vector<std::string>& key, CEDIObRow*& row) {
    // Cleared first, so the caller never keeps an old pointer when the object cannot be read. On
    // success the row comes from the manager's object, so the manager has to be kept as long as
    // the row is used.
    row = nullptr;
    auto manager = LoadFirstObject(system, kind, key);
    std::vector<CEDIObRow*> rows;
    if (!manager || !manager->GetObject()->ReadAllRows(rows) || rows.empty())
        return nullptr;
    row = rows.front();
    return manager;
}

PlainFetch FetchMapRowsPlain(CDatabase& db, const std::string& qualifier, const std::string& map) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    PlainFetch all;
    // The three tables are fetched one after another, and the total is the sum of their own times.
    for (const char* table : {"EDIMAPREF", "EDIMAPNODES", "EDIMAPCMDS"}) {
        const PlainFetch one = FetchTablePlainTimed(db, prefix, table, "MAPID", map);
        all.rows += one.rows;
        all.seconds += one.seconds;
    }
    return all;
}

MapPageStandIn::MapPageStandIn() {
    MapMessage(WM_MAP_GETBASEDOCUMENT, [this](WPARAM wParam, LPARAM) {
        *reinterpret_cast<CDocumentDetail**>(wParam) = definition;
        return LRESULT(TRUE);
    });
    MapMessage(WM_MAP_RESOLVEREFERENCE, [](WPARAM, LPARAM lParam) {
        auto& request = *reinterpret_cast<CMapRefRequest*>(lParam);
        request.result = request.name;
        return LRESULT(TRUE);
    });
}
