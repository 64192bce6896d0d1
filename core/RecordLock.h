// CRecordLock: writes a user's ID into LOGLOCK of the record a recordset stands on, with one conditional
// UPDATE that changes the record only while LOGLOCK is still empty. The number of records it changed says
// who won: two clients that read the same free record can never both take it.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDIObSet;

class CRecordLock {
public:
    // The set must stand on the record to lock (its key column values select it).
    explicit CRecordLock(CEDIObSet& set);

    // Takes the lock for lockText. won tells whether this statement changed the record; FALSE (reported)
    // when the statement failed.
    BOOL Take(const std::string& lockText, BOOL& won);
    // The LOGLOCK stored now, trimmed: who holds the record after a lost race. FALSE (reported) on failure.
    BOOL ReadHolder(std::string& holder);

    // The statement texts, as sent.
    std::string TakeSQL() const;
    std::string HolderSQL() const;

private:
    std::string WhereText() const;
    // Runs the statement with the lock text (when given) and the key values bound; the affected row count,
    // or the first column of the first row into `read` when asked.
    BOOL Run(const std::string& sql, const std::string* lockText, long& affected, std::string* read);

    CEDIObSet& m_set;
};
