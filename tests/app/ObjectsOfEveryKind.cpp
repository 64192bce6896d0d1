#include "tests/app/ObjectsOfEveryKind.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "tests/shell/FreshSystem.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"
#include "tests/support/RegistryRows.h"
#include "tests/support/StandardsFixture.h"

namespace {
constexpr int kSystemsType = 0;

std::string Qualified(const std::string& qualifier, const std::string& table) {
    return qualifier.empty() ? table : qualifier + "." + table;
}
} // namespace

void WriteObjectsOfEveryKind(CDatabase& db, const std::string& qualifier, const std::string& configQualifier,
                             bool postgres) {
    DataFormatFixture(db, qualifier).WriteSample();
    MapFixture maps(db, qualifier);
    maps.WriteSample();
    maps.WriteDtdSample();
    // The sample map's target, the same format: a data transformation map with both its documents.
    maps.Document(MapFixture::kSampleMap, MapFixture::kSampleDocumentId + 1, "T", 1, "F",
                  DataFormatFixture::kSampleDictionary, DataFormatFixture::kSampleFormat);
    StandardsFixture standards(db, qualifier);
    standards.WriteDictionary("D1", StandardsFixture::kSmall);
    // The envelope standard that D1 names, whose stored envelope control string (the generated row "X")
    // then has its source.
    standards.WriteDictionary("X", StandardsFixture::kSmall);
    standards.WriteTable("XLATE", "T", 10, 10, 2);
    PartnerFixture(db, qualifier, postgres).WritePartners({{"TP1", 'E', "ZZ", "TP1ID", "", ""}});
    CDatabase config;
    config.OpenEx(std::string("DSN=") + kConfigDsn);
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        // A configured system must name a data source that exists: the one the fixture made is enough.
        if (entry.objectType == kSystemsType)
            continue;
        const RegistryRow row = MakeRegistryRow(entry.objectType, postgres);
        if (row.table.empty())
            continue;
        const bool configuration = GetTableKind(entry.objectType) == TABLE_KIND_CONFIGURATION;
        CDatabase& target = configuration ? config : db;
        const std::string table = Qualified(configuration ? configQualifier : qualifier, row.table);
        try {
            target.ExecuteSQL("INSERT INTO " + table + " (" + row.columns + ") VALUES " + row.values);
        } catch (const CDBException&) {
            // The key is taken already (types that share a table, rows the fixtures wrote).
        }
    }
    config.Close();
    // The generated map control string is the sample map's, as a compile of that map stores it.
    for (const char* table : {"EDIMAPCSTHDR", "EDIMAPCSTDET"})
        db.ExecuteSQL("UPDATE " + Qualified(qualifier, table) + " SET MAPID = '" + MapFixture::kSampleMap +
                      "' WHERE MAPID = 'M701'");
    // Every envelope type a standard header names has its attribute row, as the import of a standard makes
    // it.
    const std::string headers = Qualified(qualifier, "EDISTDSTH");
    const std::string attributes = Qualified(qualifier, "EDISTDENV");
    db.ExecuteSQL("INSERT INTO " + attributes + " (STDID) SELECT STDID FROM " + headers +
                  " WHERE STDID NOT IN (SELECT STDID FROM " + attributes + ") UNION SELECT ENVNAME FROM " +
                  headers + " WHERE ENVNAME <> '' AND ENVNAME NOT IN (SELECT STDID FROM " + attributes + ")");
}
