// CEDIDatabase: one ODBC connection of a system. It learns the user, password and database name the
// connection runs under, reads and updates the definitions database's version record, tests whether the
// connection is still alive and reopens it after a loss.
#pragma once

#include "core/InsertBatch.h"
#include "platform/odbc/Database.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CEDILogicalDB;

class CEDIDatabase : public CDatabase {
public:
    // Sees every statement text the link and its recordsets send to the database, as sent.
    using StatementObserver = std::function<void(const std::string& sql)>;

    explicit CEDIDatabase(CEDILogicalDB* system);
    ~CEDIDatabase() override;

    BOOL Connect(const std::string& dataSource, BOOL exclusive, BOOL readOnly, const std::string& connect);
    BOOL Reconnect();
    BOOL ReadVersion();
    // Flag 1 goes to character 12, flag 3 (the update mark) to character 14; rest replaces everything
    // from character 15. Absent values leave their part as it is; kind is not used.
    BOOL WriteVersion(int kind, std::optional<std::string> flag1, std::optional<std::string> flag3,
                      std::optional<std::string> rest);
    // TRUE when the probe ran; alive tells whether the connection is usable.
    BOOL Ping(BOOL& alive);
    // Allocates (TRUE) or frees (FALSE) a statement handle; lost tells a failure from a lost connection.
    BOOL AllocStatement(BOOL allocate, HSTMT& handle, BOOL& lost);

    const std::string& GetUserID() const { return m_strUserID; }
    const std::string& GetPassword() const { return m_strPassword; }
    const std::string& GetDatabaseName() const { return m_strDatabaseName; }
    const std::string& GetRelease() const { return m_strRelease; }
    const std::string& GetVersion() const { return m_strVersion; }
    const std::string& GetFlag1() const { return m_strFlag1; }
    const std::string& GetFlag2() const { return m_strFlag2; }
    const std::string& GetFlag3() const { return m_strUpdateMark; }
    const std::string& GetVersionRest() const { return m_strRest; }
    void SetQualifier(const std::string& qualifier) { m_strQualifier = qualifier; }
    std::string GetQualifier() const { return m_strQualifier; }
    BOOL CanUseDynaset() const { return m_bCanUseDynaset; }
    void SetCanUseDynaset(BOOL can) { m_bCanUseDynaset = can; }
    BOOL CanLockPessimistic() const { return m_bCanLockPessimistic; }
    void SetCanLockPessimistic(BOOL can) { m_bCanLockPessimistic = can; }
    CEDILogicalDB* GetSystem() const { return m_pSystem; }
    BOOL IsSqlite() const { return m_bSqlite; }

    // Tells the system that this link has written since its transaction began.
    void MarkWritten();

    void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = SQL_NULL_HSTMT) override;

    void SetStatementObserver(StatementObserver observer) { m_statementObserver = std::move(observer); }
    void NoteStatement(const std::string& sql) const;

    // ---- batched inserts ----
    // Keeps a row of the INSERT (one value and indicator per parameter) to send with the other rows of
    // that statement; a full batch goes at once. FALSE after a reported failure of a batch sent.
    BOOL AddBatchedInsert(const std::string& table, const std::string& sql,
                          const std::vector<CInsertBatch::Parameter>& parameters,
                          const std::vector<const void*>& data, const std::vector<SQLLEN>& indicators,
                          const std::string& rowName);
    // Sends the rows kept for the table (for every table when empty) before anything reads or changes it,
    // and before a commit. With conditions, only the batches of the table that hold a row that may meet
    // them go: a statement whose conditions no kept row meets sees the same rows whether they are sent
    // before it or after, and an import that looks up each record it writes keeps its batches whole.
    // FALSE after a report; the failed row's name is kept.
    BOOL FlushInserts(const std::string& table, const std::vector<CInsertBatch::Equality>& conditions = {});
    // Runs one write statement of a recordset: `execute` sends it and gives its return code. In a transaction
    // on a server that refuses every later statement of a transaction once one has failed (PostgreSQL), the
    // statement runs under a savepoint of its own, so that a failure leaves the transaction as it was before
    // it and Retry can send it again. Not while the system writes in bulk: each such savepoint holds a server
    // lock until the commit, and the thousands of rows of one imported root would fill the server's lock
    // table; a failed statement there ends the root, which is rolled back whole.
    SQLRETURN RunWriteStatement(const std::function<SQLRETURN()>& execute);
    // Forgets the rows kept: the transaction they belong to is rolled back.
    void DiscardInserts();
    // The name of the row whose batch failed last, emptied by the call.
    std::string TakeFailedInsertName();

    // Runs `execute`, which prepares and executes one statement on this link, with the connection unable to
    // write: a query-only connection on SQLite, a read-only transaction on other databases. The state is
    // lifted again as soon as execute returns or throws, before any row is read beyond the first, so the
    // connection writes again while the rows are read. Throws CDBException when the state cannot be set;
    // a read-only transaction cannot be set inside an update's transaction.
    void ExecuteReadOnly(const std::function<void()>& execute);

    // Makes the transactions that write the rows named `name` (a table and the key they share) take turns:
    // the first to ask holds the name until its transaction ends, and the others wait here until it has.
    // Rows that are replaced whole, where neither writer's rows exist yet for a row lock to wait on, need
    // it. On SQLite, which lets one transaction write at a time, there is nothing to wait for. FALSE after
    // a report.
    BOOL TakeWriterTurn(const std::string& name);

private:
    BOOL OpenDataSource(const std::string& dataSource, BOOL readOnly, const std::string& connectText);
    void LearnTransactions();
    void LearnConnectionTexts(const std::string& dataSource);
    void AttachQualifierDatabase(const std::string& dataSource);
    // Runs a statement of the link's own on the connection, noting it.
    void RunLinkStatement(const std::string& sql);
    BOOL RunProbe(HSTMT statement, BOOL& alive);
    void SplitVersionRecord(const std::string& data);
    // Sends the batches in their order; FALSE after a report of the one refused.
    BOOL SendBatches(std::vector<CInsertBatch*> group);

    CEDILogicalDB* m_pSystem;
    BOOL m_bCanUseDynaset = TRUE;
    BOOL m_bCanLockPessimistic = TRUE;
    std::string m_strUserID;
    std::string m_strPassword;
    std::string m_strQualifier;
    std::string m_strDatabaseName;
    std::string m_strRelease;
    std::string m_strVersion;
    std::string m_strFlag1;
    std::string m_strFlag2;
    std::string m_strUpdateMark;
    std::string m_strRest;
    std::string m_strProbe;
    BOOL m_bExclusive = FALSE;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bSqlite = FALSE; // learnt at every connect
    StatementObserver m_statementObserver;
    std::vector<std::unique_ptr<CInsertBatch>> m_insertBatches;
    std::string m_strFailedInsert;
};
