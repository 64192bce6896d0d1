/*
 * Opens the configuration database named by the profile or the command line, checks that it holds
 * a configuration of the client's release, and hands out record sets over its tables. Initialize
 * opens the database first, then reads the user id and the system names from it, then copies the
 * functional areas. Object states use the same openers: a registered object is serialized into
 * memory and stored in one row per user, kind and name. The openers return null while no database
 * is held, and the sets they return go back through CloseRecordset.
 */
#include "shell/ConfigAgent.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/ProfileStore.h"
#include "platform/base/StrUtil.h"
#include "services/CheckedProfile.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "shell/AppState.h"
#include "shell/FixPackUpdate.h"
#include "shell/FunctionalAreas.h"
#include "shell/OdbcStatement.h"

#include <sstream>

IMPLEMENT_SERIAL(CConfigAgent, CObject, 0x408)

namespace {
constexpr const char* kModule = "Configdb";

constexpr UINT kNoUserId = 12103;
constexpr UINT kNoSystems = 12104;
constexpr UINT kNewerRelease = 12105;
constexpr UINT kPriorRelease = 12106;
constexpr UINT kNotInitialized = 12107;
constexpr UINT kFixPackFailed = 12108;
constexpr UINT kNoConfiguration = 12109;

constexpr const char* kKeyName = "Config Name";
constexpr const char* kKeyDsn = "Config DSN";
constexpr const char* kKeyQualifier = "Config Qual";
constexpr const char* kKeyPlatform = "Config Srv Plat";

// Command-line words longer than these are not taken: a cut data source or qualifier would name another.
constexpr std::size_t kMaxDataSourceWord = 255;
constexpr std::size_t kMaxQualifierWord = 19;

constexpr const char* kUpdatedMark = "A";
constexpr const char* kPendingMark = " ";
constexpr const char* kDefaultVersionRest = "NNNNNNNNNN";

// TAppState columns.
constexpr int kUserIdColumn = 0;
constexpr int kObTypeColumn = 1;
constexpr int kObNameColumn = 2;
constexpr int kObInfoColumn = 3;

constexpr UINT kArchiveBuffer = 4096;
constexpr UINT kMemFileGrowth = 1024;

// The release is part of the section name, so clients of different releases keep separate
// configuration settings in one profile.
std::string SectionName() {
    return std::string("Config.") + CConfigAgent::kClientRelease;
}

// False for an empty set and also once MoveNext has passed the last row, which is what ends the
// read loops.
BOOL HasRow(const CEDIObSet& set) {
    return !set.IsEOF() && !set.IsBOF();
}

// The cast is unchecked, so the column must be a text column. Assigning through the reference sets
// the value that the next Update writes.
std::string& TextColumn(CEDIObSet& set, int column) {
    return *static_cast<std::string*>(set.GetColumnValue(column));
}
} // namespace

CConfigAgent::CConfigAgent() = default;

CConfigAgent::~CConfigAgent() {
    Close();
}

// The profile and the application state are kept as plain pointers and must outlive their use
// here.
void CConfigAgent::Attach(ProfileStore* profile, std::string commandLine, CAppState* appState) {
    m_pProfile = profile;
    m_strCommandLine = std::move(commandLine);
    m_pAppState = appState;
}

void CConfigAgent::Serialize(CArchive&) {}

BOOL CConfigAgent::Initialize() {
    // The second step reads from the database that the first one opened. If only the second fails,
    // the database stays held until Close.
    if (!OpenConfigDatabase() || !ReadUserAndSystems())
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        m_functionalAreas.clear();
        try {
            m_functionalAreas.assign(kFunctionalAreas.begin(), kFunctionalAreas.end());
        } catch (...) {
            // A partly copied list would pass for a complete one, so it is emptied before the
            // exception goes on to RunWithRetry.
            m_functionalAreas.clear();
            throw;
        }
        return TRUE;
    });
}

// ---- opening the configuration database ----

BOOL CConfigAgent::OpenConfigDatabase() {
    BOOL result = FALSE;
    // Only an exception can lead to another attempt, and only when the report is answered with
    // Retry. A plain FALSE ends the loop at once.
    for (;;) {
        try {
            result = OpenConfigDatabaseOnce();
            break;
        } catch (...) {
            // Dropped before the report appears, so an opener called meanwhile finds no
            // half-opened database.
            m_pConfigDB.reset();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY) {
                result = FALSE;
                break;
            }
        }
    }
    // Refusals such as a wrong release end here too: after this call the database is held only if
    // every check passed.
    if (!result)
        m_pConfigDB.reset();
    return result;
}

BOOL CConfigAgent::OpenConfigDatabaseOnce() {
    if (!ReadProfileKeys())
        return FALSE;
    // Applied after the profile so that its words win. They count for this run only and are not
    // written back.
    ApplyCommandLine();

    // Held before it connects: the state restore that the connect triggers must recognise it.
    m_pConfigDB = std::make_unique<CEDILogicalDB>();
    if (!m_pConfigDB->SetDefinition(m_strConfigName, m_strConfigDSN, m_strConfigQualifier,
                                    m_strServerPlatform))
        return FALSE;
    // Not an open system of the user's: never counted, closed or saved as one.
    if (m_pAppState)
        m_pAppState->UnregisterObject(m_pConfigDB.get());
    m_pConfigDB->SetUseTransactions(0);

    // The table check goes first, so a database without the systems table gets that message alone
    // and no release message as well.
    if (!CheckHoldsConfiguration() || !CheckRelease())
        return FALSE;
    BringToFixPack();
    return TRUE;
}

BOOL CConfigAgent::ReadProfileKeys() {
    if (m_pProfile == nullptr)
        return FALSE;
    const std::string section = SectionName();
    // An empty name or data source is replaced by the default and written back, so the profile
    // shows the value in use; a failed write stops the opening. Qualifier and platform may stay
    // empty and are not written.
    auto readWithDefault = [&](const char* key, std::string& value) {
        value = m_pProfile->GetProfileString(section, key, "");
        if (!value.empty())
            return TRUE;
        value = kDefaultConfigName;
        return WriteProfileStringChecked(*m_pProfile, section, key, value);
    };
    if (!readWithDefault(kKeyName, m_strConfigName) || !readWithDefault(kKeyDsn, m_strConfigDSN))
        return FALSE;
    m_strConfigQualifier = m_pProfile->GetProfileString(section, kKeyQualifier, "");
    m_strServerPlatform = m_pProfile->GetProfileString(section, kKeyPlatform, "");
    return TRUE;
}

void CConfigAgent::ApplyCommandLine() {
    // Words end at white space: "PROD DB1 X" gives data source PROD and qualifier DB1, and X is
    // ignored. One word changes the data source only. A qualifier of 20 characters is passed over,
    // and the profile's stays in force.
    std::istringstream words(m_strCommandLine);
    std::string dataSource;
    std::string qualifier;
    words >> dataSource >> qualifier;
    if (!dataSource.empty() && dataSource.size() <= kMaxDataSourceWord)
        m_strConfigDSN = dataSource;
    if (!qualifier.empty() && qualifier.size() <= kMaxQualifierWord)
        m_strConfigQualifier = qualifier;
}

// A system's database carries a version record of the same release, so the release check alone would let
// a system's data source and qualifier through, and the fix-pack update would then write its marks into
// that system. The configuration's list of systems is what tells the two apart, before anything is written.
BOOL CConfigAgent::CheckHoldsConfiguration() {
    CEDIObSet* set = m_pConfigDB->GetSet(typeSystems);
    CEDIDatabase* link = m_pConfigDB->GetDatabaseFor(typeSystems);
    if (set == nullptr || link == nullptr)
        return FALSE;
    const std::string table = set->GetTableName(TRUE);
    // Only the table name was needed; the set must not be used after this.
    m_pConfigDB->ReleaseSet(set);
    // Only database errors count as "no configuration here". Other exceptions travel on to the
    // retry loop in OpenConfigDatabase.
    try {
        // The condition matches no row: the statement only proves that the table and its DBName
        // column can be read.
        OdbcStatement::Rows(*link, "SELECT DBName FROM " + table + " WHERE 1 = 0");
        return TRUE;
    } catch (const CDBException& e) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoConfiguration, m_strConfigDSN,
                                      m_strConfigQualifier, table, e.m_strError);
        return FALSE;
    }
}

BOOL CConfigAgent::CheckRelease() {
    const std::string release = m_pConfigDB->GetRelease(TABLE_KIND_CONFIGURATION);
    if (release == kRelease)
        return TRUE;
    const std::string version = m_pConfigDB->GetVersion(TABLE_KIND_CONFIGURATION);
    // Releases compare character by character, so both need the same number of digits: "0408"
    // sorts before "0410", but "9" after "10". An empty release sorts first and is reported as
    // prior.
    GetMessageLog().ReportMessage(kModule, __LINE__, release < kRelease ? kPriorRelease : kNewerRelease,
                                  m_strConfigName, kClientRelease, version);
    return FALSE;
}

void CConfigAgent::BringToFixPack() {
    if (m_pConfigDB->GetFlag3(TABLE_KIND_CONFIGURATION) == kUpdatedMark)
        return;
    std::string rest = m_pConfigDB->GetVersionRest(TABLE_KIND_CONFIGURATION);
    if (rest.empty())
        rest = kDefaultVersionRest;
    CDBUpdate update;
    const BOOL migrated = update.MigrateToFixPack(m_pConfigDB.get());
    // The mark is written after either outcome: "A" makes later starts return at the check above,
    // a blank does not.
    m_pConfigDB->WriteVersion(TABLE_KIND_CONFIGURATION, std::nullopt,
                              std::string(migrated ? kUpdatedMark : kPendingMark), rest);
    // The next start tries again; the client runs on meanwhile.
    if (!migrated)
        GetMessageLog().ReportMessage(kModule, __LINE__, kFixPackFailed, m_strConfigName);
}

// ---- user and installed systems ----

BOOL CConfigAgent::ReadUserAndSystems() {
    return RunWithRetry(kModule, __LINE__, [&] { return ReadUserAndSystemsOnce(); });
}

BOOL CConfigAgent::ReadUserAndSystemsOnce() {
    // Opened before any member changes, so a failure here leaves the previous user id and system
    // list in place.
    CEDIObSet* set = OpenSystemSet(nullptr);
    if (set == nullptr)
        return FALSE;
    // Hands the set back on every way out, including the early FALSE in the loop and an exception.
    struct HandBack {
        CConfigAgent& agent;
        CEDIObSet* set;
        ~HandBack() { agent.CloseRecordset(set); }
    } handBack{*this, set};

    m_strUserId = m_pConfigDB->GetUserIDFor(typeMessageLog);
    if (m_strUserId.empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoUserId);
        // The id is also the key of the stored object states, so users without one share the
        // states kept under this name.
        m_strUserId = kAnonymousUser;
    }
    // A repeated attempt starts from an empty list; otherwise the names already read would appear
    // twice.
    m_systems.clear();
    while (HasRow(*set)) {
        // The retry covers the append alone. With the move inside it, a repeat could skip a row.
        const BOOL appended = RunWithRetry(kModule, __LINE__, [&] {
            m_systems.push_back(str::TrimRight(TextColumn(*set, 0)));
            return TRUE;
        });
        if (!appended || !set->MoveNext())
            return FALSE;
    }
    // An empty list is reported but is no failure.
    if (m_systems.empty())
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoSystems);
    return TRUE;
}

// ---- configuration table openers ----

CEDIObSet* CConfigAgent::OpenTable(int objectType, const std::vector<FilterTerm>& terms, BOOL selectAll) {
    // The configuration database is checked before each use, as a system is before each action: a server
    // that restarted meanwhile has dropped its connection, and every read and write of the per-user state,
    // the lists and the log would fail on it until the program ends. A lost one is reconnected the way a
    // system's is.
    if (!m_pConfigDB || !m_pConfigDB->CheckConnection())
        return nullptr;
    // The set is borrowed from the database: a failure below gives it back, success passes that
    // duty to the caller.
    CEDIObSet* set = m_pConfigDB->GetSet(objectType);
    if (set == nullptr)
        return nullptr;
    BOOL ready = !selectAll || set->SetSelectColumns();
    if (ready && !terms.empty()) {
        std::vector<int> columns;
        std::vector<const void*> values;
        // Columns and values are matched by position. The values are addresses of the callers'
        // variables, which must therefore live until this call returns.
        for (const FilterTerm& term : terms) {
            columns.push_back(term.column);
            values.push_back(term.value);
        }
        ready = set->SetFilter(columns, {}, TRUE) && set->SetParameterValues(values);
    }
    if (ready)
        ready = set->Open(CRecordset::dynaset, CRecordset::none);
    if (!ready) {
        m_pConfigDB->ReleaseSet(set);
        return nullptr;
    }
    return set;
}

CEDIObSet* CConfigAgent::OpenSystemSet(const std::string* systemName) {
    // A null or empty name adds no term and so selects all systems. A name without a match still
    // gives an open set, with no row in it.
    std::vector<FilterTerm> terms;
    if (systemName && !systemName->empty())
        terms.push_back({0, systemName});
    return OpenTable(typeSystems, terms, TRUE);
}

CEDIObSet* CConfigAgent::OpenListDocSet(const std::string& documentName) {
    // OpenTable would return null here as well; the test is made first so that the message
    // appears.
    if (!m_pConfigDB) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNotInitialized);
        return nullptr;
    }
    std::vector<FilterTerm> terms;
    if (!documentName.empty())
        terms.push_back({0, &documentName});
    return OpenTable(typeListDocs, terms, TRUE);
}

CEDIObSet* CConfigAgent::OpenTypedNamedTable(int objectType, int type, const std::string& name) {
    // The term stores an address, so the int is copied into a LONG that lives until the set is
    // open. Type -1 and an empty name each drop their term: (3, "") filters column 0 only, (-1,
    // "X") column 1 only, and (-1, "") nothing.
    const LONG typeValue = type;
    std::vector<FilterTerm> terms;
    if (type != -1)
        terms.push_back({0, &typeValue});
    if (!name.empty())
        terms.push_back({1, &name});
    return OpenTable(objectType, terms, TRUE);
}

CEDIObSet* CConfigAgent::OpenQuerySet(int queryType, const std::string& queryName) {
    return OpenTypedNamedTable(typeQueries, queryType, queryName);
}

CEDIObSet* CConfigAgent::OpenReportSet(int reportType, const std::string& reportName) {
    return OpenTypedNamedTable(typeReports, reportType, reportName);
}

CEDIObSet* CConfigAgent::OpenAppStateSet(const std::string& userId, int kind, const std::string& name) {
    const LONG type = kind;
    // The user is always a term, so kind -1 or an empty name widens the result only within that
    // user's rows.
    std::vector<FilterTerm> terms{{kUserIdColumn, &userId}};
    if (kind != -1)
        terms.push_back({kObTypeColumn, &type});
    if (!name.empty())
        terms.push_back({kObNameColumn, &name});
    return OpenTable(typeAppState, terms, TRUE);
}

CEDIObSet* CConfigAgent::OpenMessageLogSet(const std::string& userId) {
    constexpr int kLastUidColumn = 1;
    std::vector<FilterTerm> terms;
    // Here an empty user id selects the entries of all users.
    if (!userId.empty())
        terms.push_back({kLastUidColumn, &userId});
    return OpenTable(typeMessageLog, terms, FALSE);
}

void CConfigAgent::CloseRecordset(CEDIObSet* set) {
    // A null set is accepted, and so is a call after Close, when there is no database left to take
    // the set.
    if (set != nullptr && m_pConfigDB)
        m_pConfigDB->ReleaseSet(set);
}

// ---- per-user state ----

const CAppStateEntry* CConfigAgent::StateEntryOf(const CObject* object) const {
    // The configuration database is excluded because its own state would have to be read through
    // the connection still being made.
    if (object == nullptr || object == m_pConfigDB.get() || m_pAppState == nullptr)
        return nullptr;
    const CAppStateEntry* entry = m_pAppState->FindObject(object);
    // A nameless object has no row of its own: OpenAppStateSet would drop the name term and match
    // any row of that kind.
    return entry && !entry->m_strName.empty() ? entry : nullptr;
}

void CConfigAgent::SaveObjectState(CObject* object) {
    const CAppStateEntry* entry = StateEntryOf(object);
    if (entry == nullptr)
        return;
    TypedBytes bytes;
    // Serialized completely before the table is touched, so an object that fails here keeps its
    // earlier stored state.
    try {
        CMemFile file(kMemFileGrowth);
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        object->Serialize(ar);
        // The archive holds back up to a buffer of data; without the flush the bytes taken next
        // would lack the end of the state.
        ar.Flush();
        bytes = file.GetBytes();
    } catch (...) {
        return;
    }
    // A longer state would come back cut off; the stored one stays as it was.
    if (bytes.size() > kMaxStateBytes)
        return;
    const int kind = entry->m_nKind;
    const std::string name = entry->m_strName;
    CEDIObSet* set = OpenAppStateSet(m_strUserId, kind, name);
    if (set == nullptr)
        return;
    try {
        // An existing row keeps its key columns and gets new state bytes; a new row needs all
        // three keys, or the next search would not find it.
        if (HasRow(*set)) {
            set->Edit();
        } else {
            set->AddNew();
            TextColumn(*set, kUserIdColumn) = m_strUserId;
            *static_cast<LONG*>(set->GetColumnValue(kObTypeColumn)) = kind;
            TextColumn(*set, kObNameColumn) = name;
        }
        *static_cast<TypedBytes*>(set->GetColumnValue(kObInfoColumn)) = std::move(bytes);
        set->Update();
    } catch (...) {
        // The recordset has reported the database error; the state is simply not kept this time.
        set->CancelUpdate();
    }
    // Reached after a failed update too, since the handler above does not leave the method.
    CloseRecordset(set);
}

void CConfigAgent::RestoreObjectState(CObject* object) {
    const CAppStateEntry* entry = StateEntryOf(object);
    if (entry == nullptr)
        return;
    CEDIObSet* set = OpenAppStateSet(m_strUserId, entry->m_nKind, entry->m_strName);
    if (set == nullptr)
        return;
    // Without a row, as before the first save, the object keeps the values it has.
    if (HasRow(*set)) {
        try {
            CMemFile file(*static_cast<const TypedBytes*>(set->GetColumnValue(kObInfoColumn)),
                          kMemFileGrowth);
            CArchive ar(&file, CArchive::load, kArchiveBuffer);
            // The same Serialize that stored the state loads it, so it must read the fields in the
            // order it wrote them.
            object->Serialize(ar);
        } catch (...) {
            // A state that cannot be read leaves the object as it is.
        }
    }
    CloseRecordset(set);
}

BOOL CConfigAgent::Close() {
    // May run repeatedly, as the destructor calls it again. Open sets should be handed back before
    // this point; the user id is left as it was.
    m_pConfigDB.reset();
    m_systems.clear();
    m_functionalAreas.clear();
    return TRUE;
}
