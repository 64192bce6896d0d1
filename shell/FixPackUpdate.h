// CDBUpdate: brings databases created for the base release 4.1 to the fix-pack level. On the configuration
// database it rewrites the two built-in queries of the transaction-store list in TQuery.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CEDILogicalDB;
class CEDIObSet;
struct FixPackQueryRow;

class CDBUpdate : public CObject {
    DECLARE_DYNCREATE(CDBUpdate)

public:
    CDBUpdate() = default;

    // Inserts or updates the TQuery rows "All" and "Find" of type 601; FALSE after a reported failure.
    BOOL MigrateToFixPack(CEDILogicalDB* configSystem);

private:
    // Writes one row into the set, which is open on that row's key.
    static BOOL WriteQueryRow(CEDIObSet& set, const FixPackQueryRow& row);
};
