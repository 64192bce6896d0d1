// CEDIDatabase: turns between transactions that replace the same rows. The name is reduced to the 64-bit
// number PostgreSQL's transaction-level advisory locks take; two names that meet on one number only make
// their writers wait for each other, which costs time and never a row.
#include "core/EDIDatabase.h"
#include "platform/base/StrUtil.h"

#include "services/RetryLoop.h"

#include <cstdint>

namespace {
constexpr const char* kModule = "Edidb";
constexpr const char* kTurnSavepoint = "VL_WRITER_TURN";

// FNV-1a: stable across runs and builds, so that every client of a system reaches the same number. The
// name's parts (between tabs) count without their trailing blanks: a compile names a string's type as its
// column holds it padded, an import as its file gives it trimmed, and both must reach the same turn.
std::int64_t NameNumber(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ULL;
    std::size_t blanks = 0; // blanks held back until a character other than a tab or the end follows
    for (const unsigned char c : name) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        if (c != '\t')
            for (; blanks > 0; --blanks) {
                hash ^= ' ';
                hash *= 1099511628211ULL;
            }
        blanks = 0;
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return static_cast<std::int64_t>(hash);
}
} // namespace

BOOL CEDIDatabase::TakeWriterTurn(const std::string& name) {
    if (m_bSqlite)
        return TRUE;
    // The number is computed here, never taken from outside: it goes into the text as a literal. A turn is
    // the server's for the whole database, so the name counts with the system's schema: systems sharing a
    // database never wait for each other's turns. The server folds an unquoted schema name's case, and so
    // does the turn.
    const std::string system = str::Upper(m_strQualifier);
    const std::string sql =
        "SELECT pg_advisory_xact_lock(" + std::to_string(NameNumber(system + "\t" + name)) + ")";
    // A wait that ends in the server's deadlock or lock timeout would leave the transaction unusable, and
    // Retry with it: the statement runs under a savepoint of its own, and a failure rolls back to it before
    // the report. The statement writes nothing, so the savepoint leaves no lock behind but the turn's.
    const bool guarded = IsInTransaction() != FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        if (guarded)
            RunLinkStatement(std::string("SAVEPOINT ") + kTurnSavepoint);
        try {
            RunLinkStatement(sql);
        } catch (...) {
            if (guarded)
                RunLinkStatement(std::string("ROLLBACK TO SAVEPOINT ") + kTurnSavepoint);
            throw;
        }
        if (guarded)
            RunLinkStatement(std::string("RELEASE SAVEPOINT ") + kTurnSavepoint);
        return TRUE;
    });
}
