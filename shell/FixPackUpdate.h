// CDBUpdate: brings databases created for the base release 4.1 to the fix-pack level. On the configuration
// database it rewrites the two built-in queries of the transaction-store list in TQuery; on a system's PC
// database it gives the transaction-store tables their document id and new primary keys and recreates the
// transaction-store and map-report views.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <initializer_list>
#include <string>

class CEDILogicalDB;
class CEDIObSet;
class PcDatabase;
struct FixPackQueryRow;

class CDBUpdate : public CObject {
    DECLARE_DYNCREATE(CDBUpdate)

public:
    CDBUpdate() = default;

    // Each answers FALSE after reporting the failure; a failure half-way keeps what was done, and a second
    // run finds it done.
    // Inserts or updates the TQuery rows "All" and "Find" of type 601.
    BOOL MigrateToFixPack(CEDILogicalDB* configSystem);
    // The transaction-store tables of the data source's PC database, then its view EDIVTSIS.
    BOOL UpdateTransactionStore(const std::string& dataSource);
    // The map-report view EDIMAPRPT of the data source's PC database, created anew.
    BOOL CreateMapReportView(const std::string& dataSource);
    // The database file of one of the current user's data sources.
    BOOL GetDatabasePath(const std::string& dataSource, std::string& path);

private:
    // Writes one row into the set, which is open on that row's key.
    static BOOL WriteQueryRow(CEDIObSet& set, const FixPackQueryRow& row);

    // Steps on the PC database; each reports its own message with the names involved.
    BOOL OpenDatabase(PcDatabase& db, const std::string& dataSource, const std::string& path);
    BOOL OpenTableDef(PcDatabase& db, const std::string& table, const std::string& dataSource);
    BOOL FieldExists(PcDatabase& db, const std::string& field, const std::string& table,
                     const std::string& dataSource, BOOL& found);
    BOOL AddMissingFields(PcDatabase& db, const std::string& table, const std::string& dataSource);
    BOOL IndexExists(PcDatabase& db, const std::string& index, const std::string& table,
                     const std::string& dataSource, BOOL& found);
    BOOL DeleteIndexIfPresent(PcDatabase& db, const std::string& index, const std::string& table,
                              const std::string& dataSource);
    BOOL CreateIndexIfMissing(PcDatabase& db, const std::string& index, const std::string& table,
                              std::initializer_list<const char*> fields, const std::string& dataSource);
    BOOL QueryDefExists(PcDatabase& db, const std::string& query, const std::string& dataSource, BOOL& found);
    BOOL DeleteQueryDefIfPresent(PcDatabase& db, const std::string& query, const std::string& dataSource);
    BOOL CreateQueryDefIfMissing(PcDatabase& db, const std::string& query, const char* select,
                                 const std::string& dataSource);
    // Deletes the stored query when present and creates it with its text.
    BOOL RecreateQueryDef(PcDatabase& db, const std::string& query, const char* select,
                          const std::string& dataSource);
};
