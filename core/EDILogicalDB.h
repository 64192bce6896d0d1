// CEDILogicalDB: one configured system. It connects its database link behind the connect dialog, hands
// out pooled recordsets, runs transactions across its link, checks the connection before work and
// reconnects after a loss, and keeps its display colour as per-user state.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CEDIDatabase;
class CEDIObSet;
class ILoginStatusWindow;

class CEDILogicalDB : public CObject {
    DECLARE_SERIAL(CEDILogicalDB)

public:
    // The kind under which systems register in the application state.
    static constexpr int kStateKind = 0;
    static constexpr COLORREF kDefaultColor = 0x808080;
    static constexpr const char* kDefaultPlatform = "HPX-KR/770";

    CEDILogicalDB();
    ~CEDILogicalDB() override;

    // The qualifier must be an identifier (it becomes part of every table name); another is refused.
    BOOL SetDefinition(const std::string& name, const std::string& dataSource,
                       const std::optional<std::string>& qualifier = std::nullopt,
                       const std::optional<std::string>& platform = std::nullopt);
    void Disconnect();
    BOOL Connect(ILoginStatusWindow* status);
    BOOL Reconnect(ILoginStatusWindow* status);
    BOOL LoginDialog();
    BOOL ReconnectWithLogin();
    BOOL CheckConnection();

    CEDIObSet* GetSet(int objectType);
    void ReleaseSet(CEDIObSet* set);

    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();
    BOOL IsInTransaction() const { return m_bInTransaction; }
    // The name of the row whose batched insert failed last (see CEDIDatabase), emptied by the call.
    std::string TakeFailedInsertName();
    void MarkLinkWritten(const CEDIDatabase* link);
    void SetUseTransactions(BOOL use) { m_bUseTransactions = use; }
    // Whether the transactions of the system write thousands of rows, as an import does: their write
    // statements then go without a savepoint each (see CEDIDatabase::RunWriteStatement).
    void SetWritesInBulk(BOOL bulk) { m_bWritesInBulk = bulk; }
    BOOL WritesInBulk() const { return m_bWritesInBulk; }

    // By table kind.
    std::string GetUserID(int kind) const;
    std::string GetRelease(int kind) const;
    std::string GetVersion(int kind) const;
    std::string GetFlag2(int kind) const;
    std::string GetFlag3(int kind) const;
    std::string GetVersionRest(int kind) const;
    BOOL WriteVersion(int kind, std::optional<std::string> flag1, std::optional<std::string> flag3,
                      std::optional<std::string> rest);
    BOOL IsLinkOpen(int kind) const;

    // By object type, through the kind of the type's table.
    int GetTableKind(int objectType) const;
    CEDIDatabase* GetDatabaseFor(int objectType) const;
    std::string GetUserIDFor(int objectType) const;
    std::string GetDSN(int objectType) const;
    std::string GetQualifier(int objectType) const;
    std::string GetDatabaseName(int objectType) const;
    std::string GetPassword(int objectType) const;

    const std::string& GetSystemName() const { return m_strName; }
    void SetSystemName(const std::string& name) { m_strName = name; }
    const std::string& GetPlatform() const { return m_strPlatform; }
    // How often the system asked the user to log on: a caller compares it before and after a call to learn
    // whether a log-on dialog was shown meanwhile.
    int GetLogonCount() const { return m_nLogonCount; }
    int IsDefined() const { return m_bDefined; }
    int IsSingleLink() const { return m_bSingleLink; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color);

    void Serialize(CArchive& ar) override;

    // TRUE when the text can be a qualifier: a letter or '_', then letters, digits and '_', at most 40.
    static BOOL IsQualifierName(const std::string& text);

private:
    using SetPool = std::vector<std::unique_ptr<CEDIObSet>>;

    BOOL DefineOnce(const std::string& name, const std::string& dataSource,
                    const std::optional<std::string>& qualifier, const std::optional<std::string>& platform);
    BOOL ShowLoginDialog(int mode);
    CEDIDatabase* LinkForKind(int kind) const;
    std::string LinkText(int kind, const std::string& (CEDIDatabase::*get)() const) const;
    void CloseOpenSets(SetPool& pool);
    void ClearPoolStatementTexts();
    void ReportOutcomes(UINT first, UINT second, const std::string& outcome1, const std::string& outcome2);

    SetPool m_sets1;
    SetPool m_sets2;
    std::string m_strDataSource1;
    std::string m_strDataSource2;
    std::string m_strQualifier1;
    std::string m_strQualifier2;
    std::string m_strPlatform;
    std::string m_strName;
    std::unique_ptr<CEDIDatabase> m_link1;
    std::unique_ptr<CEDIDatabase> m_link2;
    int m_bSingleLink = 0;
    int m_bLink1Alive = TRUE;
    int m_bLink2Alive = TRUE;
    COLORREF m_color = kDefaultColor;
    int m_bDefined = 0;
    int m_bRegistered = 0;
    int m_bInTransaction = 0;
    int m_bLink1InTrans = 0;
    int m_bLink2InTrans = 0;
    int m_bLink1Written = 0;
    int m_bLink2Written = 0;
    int m_bUseTransactions = 1;
    BOOL m_bWritesInBulk = FALSE;
    int m_nLogonCount = 0;
    int m_bAskingToReconnect = 0;
};

// While it lives, the system's transactions write in bulk; afterwards they write as they did before.
class CBulkWrites {
public:
    explicit CBulkWrites(CEDILogicalDB* system) : m_pSystem(system), m_bBefore(system->WritesInBulk()) {
        system->SetWritesInBulk(TRUE);
    }
    ~CBulkWrites() { m_pSystem->SetWritesInBulk(m_bBefore); }
    CBulkWrites(const CBulkWrites&) = delete;
    CBulkWrites& operator=(const CBulkWrites&) = delete;

private:
    CEDILogicalDB* m_pSystem;
    BOOL m_bBefore;
};
