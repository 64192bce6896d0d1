/*
 * Runs one system's database work over one link or two: login and reconnect, a pool of recordsets
 * per link, transactions that span both links, and a colour kept per user. DefineOnce sets up the
 * first link and must succeed before the rest is of use; LinkForKind then decides which link
 * serves a table kind. The alive flags set by CheckConnection steer Reconnect, while the
 * transaction and written flags set from BeginTrans on steer CommitTrans and Rollback. Sets depend
 * on their link, so Disconnect destroys them before the links.
 */
#include "core/EDILogicalDB.h"

#include "core/EDIDatabase.h"
#include "core/EDIObSet.h"
#include "core/LoadingLists.h"
#include "core/SystemSeams.h"
#include "core/TableRegistry.h"
#include "core/WaitCursor.h"
#include "platform/base/Archive.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/ConnectValue.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cctype>

IMPLEMENT_SERIAL(CEDILogicalDB, CObject, 0x408)

namespace {
constexpr const char* kModule = "Edidblog";
constexpr LONG kStateVersionMark = 16448;
constexpr std::size_t kMaxQualifierLength = 40;

// Message numbers passed to ReportMessage. The commit and rollback failures come in pairs, which
// ReportOutcomes sends one after the other with the same two outcome texts.
constexpr UINT kBeginFailed = 11201;
constexpr UINT kCommitFailed = 11202;
constexpr UINT kCommitFailedLogged = 11203;
constexpr UINT kRollbackFailed = 11204;
constexpr UINT kRollbackFailedLogged = 11205;
constexpr UINT kListsLoading = 11206;
constexpr UINT kLoginFailed = 11207;
constexpr UINT kConnectionLost = 11208;
constexpr UINT kDataSourceRefused = 11209;

// Outcome texts, one per link, that fill a failed commit's or rollback's report, so that the
// reader sees what became of each database.
constexpr const char* kCommitNotNeeded = "Commit not needed";
constexpr const char* kCommitCompleted = "Commit already completed successfully";
constexpr const char* kRollbackSucceeded = "Rollback succeeded";
constexpr const char* kRollbackFailedText = "Rollback failed";
constexpr const char* kRollbackNotNeeded = "Rollback not needed";
constexpr const char* kNoTransactions = "Transaction not supported by database";

// Callers may have no status window, so a null one is passed over here instead of being tested at
// every call.
void ShowStatus(ILoginStatusWindow* status, BOOL firstLink, const std::string& text) {
    if (status)
        status->SetStatusText(firstLink, text);
}

// With data source SALES and qualifier EDI the text ends in "SALES.EDI"; without a qualifier the
// dot is left out too.
std::string DataSourceText(const std::string& dataSource, const std::string& qualifier) {
    return "Data Source Name: " + dataSource + (qualifier.empty() ? std::string() : "." + qualifier);
}
} // namespace

CEDILogicalDB::CEDILogicalDB() = default;

CEDILogicalDB::~CEDILogicalDB() {
    Disconnect();
}

// Takes 1 to 40 characters: a letter or underscore first, then letters, digits and underscores.
// EDI_1 passes; 1EDI, EDI.X and the empty text do not.
BOOL CEDILogicalDB::IsQualifierName(const std::string& text) {
    if (text.empty() || text.size() > kMaxQualifierLength)
        return FALSE;
    // The cast is needed because the character tests are undefined for a negative char, which a
    // character above 127 can be.
    if (!std::isalpha(static_cast<unsigned char>(text[0])) && text[0] != '_')
        return FALSE;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// ---- definition and connection ----

BOOL CEDILogicalDB::SetDefinition(const std::string& name, const std::string& dataSource,
                                  const std::optional<std::string>& qualifier,
                                  const std::optional<std::string>& platform) {
    // Only an exception leads to another round. A plain FALSE from DefineOnce has been dealt with
    // there and goes straight back to the caller.
    for (;;) {
        try {
            return DefineOnce(name, dataSource, qualifier, platform);
        } catch (...) {
            // Drops whatever the failed attempt left behind, so that a retry builds a fresh link.
            // The platform is cleared separately because Disconnect leaves it as it is.
            Disconnect();
            m_strPlatform.clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

// Checks its input before it changes a member, so a refused name leaves the present definition
// untouched. A failure from the login onwards ends in Disconnect, which clears the names again.
BOOL CEDILogicalDB::DefineOnce(const std::string& name, const std::string& dataSource,
                               const std::optional<std::string>& qualifier,
                               const std::optional<std::string>& platform) {
    // The data source name goes into the connection string: a name that could end its entry would point
    // the login at another database or server.
    if (!IsConnectValue(dataSource)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDataSourceRefused, dataSource);
        return FALSE;
    }
    // The qualifier is written in front of every table name, so only an identifier is taken.
    if (qualifier && !qualifier->empty() && !IsQualifierName(*qualifier)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLoginFailed);
        return FALSE;
    }
    m_strName = name;
    m_strDataSource1 = dataSource;
    // An absent qualifier keeps the one already held, while a present but empty one clears it.
    // Upper case gives one spelling whichever way the caller wrote it.
    if (qualifier)
        m_strQualifier1 = str::Upper(*qualifier);
    // A definition made here uses one link for all table kinds; the second source and qualifier
    // simply repeat the first.
    m_bSingleLink = 1;
    m_strDataSource2 = m_strDataSource1;
    m_strQualifier2 = m_strQualifier1;
    if (platform)
        m_strPlatform = *platform;
    // Runs after the caller's value is taken, so an empty platform and "HPX" both end as the
    // default, whether passed in now or held from before.
    if (m_strPlatform.empty() || m_strPlatform == "HPX")
        m_strPlatform = kDefaultPlatform;
    if (!m_link1)
        m_link1 = std::make_unique<CEDIDatabase>(this);
    // Set on every definition, because a link kept from an earlier one may still carry another
    // qualifier.
    m_link1->SetQualifier(m_strQualifier1);

    // The version record is read only after the login has ended with OK, as it needs the open
    // link.
    if (!LoginDialog() || !m_link1->ReadVersion()) {
        Disconnect();
        return FALSE;
    }
    // Without a registry the system still works, but its colour is neither restored nor saved. The
    // flag is set before the restore and tells Disconnect that there is a registration to take
    // back.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, m_strName)) {
            Disconnect();
            return FALSE;
        }
        m_bRegistered = 1;
        registry->RestoreObjectState(this);
    }
    m_bDefined = 1;
    return TRUE;
}

// Serves the destructor and each failed definition, so it must cope with a half-built system:
// absent links are skipped and the registry is called only after a registration. A second call
// finds nothing left to close.
void CEDILogicalDB::Disconnect() {
    // The sets go first: they free their statements through their link.
    m_sets1.clear();
    m_sets2.clear();
    for (std::unique_ptr<CEDIDatabase>* link : {&m_link1, &m_link2})
        if (*link) {
            (*link)->Close();
            link->reset();
        }
    m_strName.clear();
    m_strDataSource1.clear();
    m_strDataSource2.clear();
    m_strQualifier1.clear();
    m_strQualifier2.clear();
    if (m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry())
            registry->UnregisterObject(this);
        m_bRegistered = 0;
    }
    // Cleared after the links are gone, so that a later CommitTrans or Rollback returns at once
    // instead of reaching for a link that no longer exists.
    m_bInTransaction = m_bLink1InTrans = m_bLink2InTrans = 0;
    m_bLink1Written = m_bLink2Written = 0;
    m_bDefined = 0;
}

BOOL CEDILogicalDB::Connect(ILoginStatusWindow* status) {
    if (!m_link1)
        return FALSE;
    // Each round opens only the links still closed: if the first opened and the second failed, a
    // retry tries the second alone.
    for (;;) {
        BOOL connected = TRUE;
        if (!m_link1->IsOpen()) {
            ShowStatus(status, TRUE, "Connecting...");
            connected = m_link1->Connect(m_strDataSource1, FALSE, FALSE, "ODBC;");
            ShowStatus(status, TRUE, connected ? "Connected" : "Failed");
        }
        if (connected && !m_bSingleLink && m_link2 && !m_link2->IsOpen()) {
            ShowStatus(status, FALSE, "Connecting...");
            connected = m_link2->Connect(m_strDataSource2, FALSE, FALSE, "ODBC;");
            ShowStatus(status, FALSE, connected ? "Connected" : "Failed");
        }
        if (connected) {
            // Reached only when the links in use are open, so both marks can be set; with a single
            // link the second one just counts as alive.
            m_bLink1Alive = m_bLink2Alive = TRUE;
            return TRUE;
        }
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kLoginFailed) != IDRETRY)
            return FALSE;
        ShowStatus(status, TRUE, "");
        ShowStatus(status, FALSE, "");
    }
}

// Reopens only the links that CheckConnection marked as lost. The pooled sets stay in place, so
// pointers handed out by GetSet remain valid across the reconnect.
BOOL CEDILogicalDB::Reconnect(ILoginStatusWindow* status) {
    if (!m_link1)
        return FALSE;
    ShowStatus(status, TRUE, m_bLink1Alive ? "Connected" : "Not Connected");
    if (!m_bSingleLink)
        ShowStatus(status, FALSE, m_bLink2Alive ? "Connected" : "Not Connected");
    BOOL result = TRUE;
    auto reconnect = [&](BOOL firstLink, CEDIDatabase& link, SetPool& pool, int& alive) {
        ShowStatus(status, firstLink, "Reconnecting...");
        // Statement handles belong to the connection they were made on, so the sets give them up
        // before that connection is replaced.
        for (const auto& set : pool)
            set->AllocStatement(FALSE);
        result = link.Reconnect();
        ShowStatus(status, firstLink, result ? "Reconnected" : "Failed");
        alive = result;
    };
    if (!m_bLink1Alive)
        reconnect(TRUE, *m_link1, m_sets1, m_bLink1Alive);
    // The second link is tried only when the first is usable; otherwise its success would
    // overwrite the failed result.
    if (!m_bSingleLink && result && !m_bLink2Alive && m_link2)
        reconnect(FALSE, *m_link2, m_sets2, m_bLink2Alive);
    return result;
}

BOOL CEDILogicalDB::ShowLoginDialog(int mode) {
    ++m_nLogonCount;
    return RunWithRetry(kModule, __LINE__, [&] {
        const ISystemHost* host = GetSystemHost();
        std::string caption = "VL Client Login";
        // The system's name is added unless it is the host's configured one: a system called
        // ARCHIVE beside another configured name gives "VL Client Login (ARCHIVE System)".
        if (!host || m_strName != host->GetConfigName())
            caption += " (" + m_strName + " System)";
        const std::string first = DataSourceText(m_strDataSource1, m_strQualifier1);
        const std::string second =
            m_bSingleLink ? std::string() : DataSourceText(m_strDataSource2, m_strQualifier2);
        return GetLoginDialog().Run(*this, mode, caption, first, second) == IDOK;
    });
}

BOOL CEDILogicalDB::LoginDialog() {
    return ShowLoginDialog(ILoginDialog::kConnectMode);
}

BOOL CEDILogicalDB::ReconnectWithLogin() {
    // The question and the reconnect's own reports are logged, and the log may live on this very system:
    // its check, made while the user is being asked, finds the link lost without asking a second time.
    if (m_bAskingToReconnect)
        return FALSE;
    // Must be set before the question is reported and cleared after the dialog, since the nested
    // check can come during either. The dialog opens only if the question is answered with OK.
    m_bAskingToReconnect = 1;
    const BOOL reconnected =
        GetMessageLog().ReportMessage(kModule, __LINE__, kConnectionLost, m_strName) == IDOK &&
        ShowLoginDialog(ILoginDialog::kReconnectMode);
    m_bAskingToReconnect = 0;
    return reconnected;
}

BOOL CEDILogicalDB::CheckConnection() {
    // No probe is made inside a transaction: a reopened connection would have lost the work done
    // so far, so a loss shows up in the statements themselves.
    if (m_bInTransaction)
        return TRUE;
    if (!m_link1)
        return FALSE;
    {
        // The inner block ends the wait cursor before ReconnectWithLogin puts its question to the
        // user.
        CCaptureWaitCursor wait;
        BOOL alive1 = FALSE;
        if (!m_link1->Ping(alive1))
            return FALSE;
        // Starts as TRUE so that an absent or unused second link does not count as lost. The
        // members are set only once the probes have run; a probe that could not run leaves the
        // earlier marks.
        BOOL alive2 = TRUE;
        if (!m_bSingleLink && m_link2 && !m_link2->Ping(alive2))
            return FALSE;
        m_bLink1Alive = alive1;
        m_bLink2Alive = alive2;
    }
    if (!m_bLink1Alive || !m_bLink2Alive)
        return ReconnectWithLogin();
    return TRUE;
}

// ---- recordset pool ----

CEDIDatabase* CEDILogicalDB::LinkForKind(int kind) const {
    // The second link serves the definitions kind alone, and only when the system is not on a
    // single link. The result is null when the chosen link has not been created.
    return m_bSingleLink || kind != TABLE_KIND_DEFINITIONS ? m_link1.get() : m_link2.get();
}

// The pool owns the set and the caller only borrows it: the pointer ends with ReleaseSet or
// Disconnect. Null comes back for an unknown object type or a link that is not open.
CEDIObSet* CEDILogicalDB::GetSet(int objectType) {
    const TableDesc* desc = FindTableDesc(objectType);
    if (desc == nullptr)
        return nullptr;
    CEDIDatabase* link = LinkForKind(desc->kind);
    if (link == nullptr || !link->IsOpen())
        return nullptr;
    SetPool& pool = link == m_link1.get() ? m_sets1 : m_sets2;
    CEDIObSet* result = nullptr;
    RunWithRetry(kModule, __LINE__, [&] {
        auto set = std::make_unique<CEDIObSet>(desc, link, objectType);
        pool.push_back(std::move(set));
        result = pool.back().get();
        return TRUE;
    });
    return result;
}

// Closes the set before destroying it, and accepts null. The pointer is dead once its pool entry
// is erased, hence the return straight after.
void CEDILogicalDB::ReleaseSet(CEDIObSet* set) {
    if (set == nullptr)
        return;
    if (set->IsOpen())
        set->Close();
    for (SetPool* pool : {&m_sets1, &m_sets2}) {
        auto it =
            std::find_if(pool->begin(), pool->end(), [set](const auto& owned) { return owned.get() == set; });
        if (it != pool->end()) {
            pool->erase(it);
            return;
        }
    }
}

// Closes the sets but keeps them in the pool, so their holders can open them again after the
// transaction.
void CEDILogicalDB::CloseOpenSets(SetPool& pool) {
    for (const auto& set : pool)
        if (set->IsOpen())
            set->Close();
}

void CEDILogicalDB::ClearPoolStatementTexts() {
    for (SetPool* pool : {&m_sets1, &m_sets2})
        for (const auto& set : *pool)
            set->ClearStatementTexts();
}

// ---- transactions ----

BOOL CEDILogicalDB::BeginTrans() {
    // With transactions switched off m_bInTransaction stays 0, and CommitTrans and Rollback then
    // return TRUE without doing anything.
    if (!m_bUseTransactions)
        return TRUE;
    m_bLink1Written = m_bLink2Written = 0;
    if (CountLoadingLists() != 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kListsLoading);
        return FALSE;
    }
    // A link that is absent, closed, already in a transaction or unable to transact is no failure.
    // Its inTrans mark stays as it was, and only marked links are committed or rolled back later.
    auto begin = [&](CEDIDatabase* link, int& inTrans, const std::string& dataSource) {
        if (inTrans || link == nullptr || !link->IsOpen() || !link->CanTransact())
            return TRUE;
        if (link->BeginTrans()) {
            inTrans = 1;
            return TRUE;
        }
        GetMessageLog().ReportMessage(kModule, __LINE__, kBeginFailed, dataSource);
        // Rollback returns at once unless this is set, and the first link's transaction may
        // already have begun when the second one fails.
        m_bInTransaction = 1;
        Rollback();
        return FALSE;
    };
    if (!begin(m_link1.get(), m_bLink1InTrans, m_strDataSource1))
        return FALSE;
    if (!m_bSingleLink && !begin(m_link2.get(), m_bLink2InTrans, m_strDataSource2))
        return FALSE;
    // Set even if neither link could begin one. Rollback then goes by the written marks to tell
    // whether changes remain that it cannot undo.
    m_bInTransaction = 1;
    return TRUE;
}

void CEDILogicalDB::ReportOutcomes(UINT first, UINT second, const std::string& outcome1,
                                   const std::string& outcome2) {
    GetMessageLog().ReportMessage(kModule, __LINE__, first, outcome1, outcome2);
    GetMessageLog().ReportMessage(kModule, __LINE__, second, outcome1, outcome2);
}

// Commits the links one after the other, not as one unit: if the first fails, the second is rolled
// back, but if the second fails, the first link's commit stands and the report says so.
BOOL CEDILogicalDB::CommitTrans() {
    if (!m_bInTransaction)
        return TRUE;
    // Rows still waiting in batches belong to the transaction.
    for (CEDIDatabase* link : {m_link1.get(), m_link2.get()}) {
        // The empty table name sends the batches of every table. This has to come before the first
        // commit, while both links can still be rolled back.
        if (link != nullptr && !link->FlushInserts({})) {
            Rollback();
            return FALSE;
        }
    }
    BOOL committed = TRUE;
    std::string outcome1 = kCommitNotNeeded;
    std::string outcome2 = kRollbackNotNeeded;
    if (m_bLink1InTrans) {
        if (m_link1->CommitTrans()) {
            outcome1 = kCommitCompleted;
        } else {
            committed = FALSE;
            outcome1 = m_link1->Rollback() ? kRollbackSucceeded : kRollbackFailedText;
            if (m_bLink2InTrans)
                outcome2 = m_link2->Rollback() ? kRollbackSucceeded : kRollbackFailedText;
        }
        // The link's sets are closed whether the commit or the rollback ended its transaction.
        CloseOpenSets(m_sets1);
    }
    if (committed && m_bLink2InTrans) {
        if (!m_link2->CommitTrans()) {
            committed = FALSE;
            outcome2 = m_link2->Rollback() ? kRollbackSucceeded : kRollbackFailedText;
        }
        CloseOpenSets(m_sets2);
    }
    ClearPoolStatementTexts();
    if (!committed)
        ReportOutcomes(kCommitFailed, kCommitFailedLogged, outcome1, outcome2);
    // Cleared after a failure as well: the rollback has been tried and reported, so the next
    // BeginTrans starts afresh.
    m_bInTransaction = m_bLink1InTrans = m_bLink2InTrans = 0;
    m_bLink1Written = m_bLink2Written = 0;
    return committed;
}

BOOL CEDILogicalDB::Rollback() {
    if (!m_bInTransaction)
        return TRUE;
    // The waiting rows go first; kept any longer, they would be sent with a later transaction they
    // do not belong to.
    for (CEDIDatabase* link : {m_link1.get(), m_link2.get()})
        if (link != nullptr)
            link->DiscardInserts();
    auto rollback = [this](CEDIDatabase* link, int inTrans, int written, SetPool& pool,
                           std::string& outcome) {
        if (inTrans) {
            const BOOL rolledBack = link->Rollback();
            CloseOpenSets(pool);
            outcome = rolledBack ? kRollbackSucceeded : kRollbackFailedText;
            return rolledBack;
        }
        // Written without a transaction: the driver could not begin one, so nothing can be undone.
        outcome = written ? kNoTransactions : kRollbackNotNeeded;
        return written ? FALSE : TRUE;
    };
    std::string outcome1;
    std::string outcome2;
    // Both links are handled before the results are joined, so a failure on the first never leaves
    // the second in its transaction.
    const BOOL ok1 = rollback(m_link1.get(), m_bLink1InTrans, m_bLink1Written, m_sets1, outcome1);
    const BOOL ok2 = rollback(m_link2.get(), m_bLink2InTrans, m_bLink2Written, m_sets2, outcome2);
    ClearPoolStatementTexts();
    if (!ok1 || !ok2)
        ReportOutcomes(kRollbackFailed, kRollbackFailedLogged, outcome1, outcome2);
    m_bInTransaction = m_bLink1InTrans = m_bLink2InTrans = 0;
    m_bLink1Written = m_bLink2Written = 0;
    return ok1 && ok2;
}

// Asks the second link only if the first has no name. Since taking a name empties it, a name left
// on the second link is kept for the next call.
std::string CEDILogicalDB::TakeFailedInsertName() {
    std::string name;
    for (CEDIDatabase* link : {m_link1.get(), m_link2.get()})
        if (link != nullptr && name.empty())
            name = link->TakeFailedInsertName();
    return name;
}

void CEDILogicalDB::MarkLinkWritten(const CEDIDatabase* link) {
    // Whatever is not the second link of a two-link system counts as the first, a null link
    // included.
    if (!m_bSingleLink && link != nullptr && link == m_link2.get())
        m_bLink2Written = 1;
    else
        m_bLink1Written = 1;
}

// ---- values of the link that serves a table kind or object type ----

std::string CEDILogicalDB::LinkText(int kind, const std::string& (CEDIDatabase::*get)() const) const {
    // The getter is passed as a member pointer so that the null check stands in one place. The
    // text is returned as a copy, which stays valid after the link is closed.
    const CEDIDatabase* link = LinkForKind(kind);
    return link ? (link->*get)() : std::string();
}

std::string CEDILogicalDB::GetUserID(int kind) const {
    return LinkText(kind, &CEDIDatabase::GetUserID);
}
std::string CEDILogicalDB::GetRelease(int kind) const {
    return LinkText(kind, &CEDIDatabase::GetRelease);
}
std::string CEDILogicalDB::GetVersion(int kind) const {
    return LinkText(kind, &CEDIDatabase::GetVersion);
}
std::string CEDILogicalDB::GetFlag2(int kind) const {
    return LinkText(kind, &CEDIDatabase::GetFlag2);
}
std::string CEDILogicalDB::GetFlag3(int kind) const {
    return LinkText(kind, &CEDIDatabase::GetFlag3);
}
std::string CEDILogicalDB::GetVersionRest(int kind) const {
    return LinkText(kind, &CEDIDatabase::GetVersionRest);
}
BOOL CEDILogicalDB::WriteVersion(int kind, std::optional<std::string> flag1, std::optional<std::string> flag3,
                                 std::optional<std::string> rest) {
    CEDIDatabase* link = LinkForKind(kind);
    // The optional values are moved on with their absence intact, which tells the link to leave
    // that part of the record alone. Without a link the answer is FALSE.
    return link ? link->WriteVersion(kind, std::move(flag1), std::move(flag3), std::move(rest)) : FALSE;
}
BOOL CEDILogicalDB::IsLinkOpen(int kind) const {
    const CEDIDatabase* link = LinkForKind(kind);
    return link != nullptr && link->IsOpen();
}

int CEDILogicalDB::GetTableKind(int objectType) const {
    // The leading :: picks the free function; without it the method would call itself.
    return ::GetTableKind(objectType);
}
CEDIDatabase* CEDILogicalDB::GetDatabaseFor(int objectType) const {
    return LinkForKind(GetTableKind(objectType));
}
std::string CEDILogicalDB::GetUserIDFor(int objectType) const {
    return GetUserID(GetTableKind(objectType));
}
std::string CEDILogicalDB::GetDSN(int objectType) const {
    // The extra test of m_link2 matters when neither link exists: null would then equal null and
    // select the second source, whereas the first is meant to be the fallback.
    return LinkForKind(GetTableKind(objectType)) == m_link2.get() && m_link2 ? m_strDataSource2
                                                                             : m_strDataSource1;
}
std::string CEDILogicalDB::GetQualifier(int objectType) const {
    return LinkForKind(GetTableKind(objectType)) == m_link2.get() && m_link2 ? m_strQualifier2
                                                                             : m_strQualifier1;
}
std::string CEDILogicalDB::GetDatabaseName(int objectType) const {
    return LinkText(GetTableKind(objectType), &CEDIDatabase::GetDatabaseName);
}
std::string CEDILogicalDB::GetPassword(int objectType) const {
    return LinkText(GetTableKind(objectType), &CEDIDatabase::GetPassword);
}

// ---- per-user state ----

void CEDILogicalDB::SetColor(COLORREF color) {
    m_color = color;
    // Saved at once, but only for a registered system. A colour set earlier stays in memory and
    // may be replaced when DefineOnce restores the stored state.
    if (m_bRegistered)
        if (IObjectStateRegistry* registry = GetObjectStateRegistry())
            registry->SaveObjectState(this);
}

void CEDILogicalDB::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The mark goes first and the colour second, and the reading below relies on that order
        // and on the same value sizes.
        ar << kStateVersionMark << DWORD(m_color);
        return;
    }
    try {
        LONG mark = 0;
        DWORD color = 0;
        ar >> mark >> color;
        m_color = color;
    } catch (...) {
        // A state that cannot be read leaves the default colour rather than a leftover one, and
        // the exception still reaches whoever started the restore.
        m_color = kDefaultColor;
        throw;
    }
}
