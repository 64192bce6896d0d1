// CEIImport::ImportTableFile: the import side of a release migration, one table file read straight through
// into the receiving system.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <map>

namespace {
constexpr UINT kInvalidMigrationFile = 14359;
// Code-list entries stand in a table file without the code-list records that would announce them.
constexpr int kCodeListEntry = 5400;
constexpr int kCodeList = 304;
constexpr std::size_t kLineEndLength = 2;

// The key texts of the kind's stored objects that are locked, with their holders, in one statement. Only
// header and comment records are checked against a stored object, so other kinds have none to report.
BOOL ReadLockedKeys(CEDIObject& object, CEDILogicalDB* system, std::map<std::string, std::string>& holders) {
    holders.clear();
    if ((!object.IsHeaderType() && !object.IsCommentType()) || system == nullptr)
        return TRUE;
    CEDIObSet* set = system->GetSet(object.GetObjectType());
    if (set == nullptr)
        return FALSE;
    const int lock = set->GetLockColumn();
    std::vector<std::string> names;
    std::vector<int> keyColumns;
    if (lock < 0 || !set->GetColumnNames(names) || !set->GetKeyColumns(keyColumns)) {
        system->ReleaseSet(set);
        return lock < 0;
    }
    // The object's key fields are the key columns it maps, in the set's order.
    std::vector<int> columns;
    std::vector<int> types;
    for (int column : keyColumns)
        if (object.FindField(column) >= 0) {
            columns.push_back(column);
            types.push_back(set->GetColumnType(column));
        }
    std::vector<int> selected = columns;
    selected.push_back(lock);
    const BOOL read = RunWithRetry(CEIImport::kSourceName, __LINE__, [&] {
        holders.clear();
        // The sort order comes first: setting it starts the statement's conditions afresh.
        if (!set->SetSelectColumns(selected) || !set->SetFilterText("") || !set->SetSortOrder({}, {}, TRUE) ||
            !set->AddFilterText(names[lock] + " <> ''", {}, TRUE) ||
            !set->Open(CRecordset::forwardOnly, CRecordset::readOnly))
            return FALSE;
        std::vector<const void*> values;
        for (; !set->IsEOF(); set->MoveNext()) {
            set->GetCurrentValues(columns, values);
            if (const std::string holder = set->GetLockOwner(); !holder.empty())
                holders[object.FormatKeyValues(values, types)] = holder;
        }
        return TRUE;
    });
    system->ReleaseSet(set);
    return read;
}
} // namespace

// The table file opened for reading, its records of the object type found by the table type.
BOOL CEIImport::OpenTableFile(int objectType, const std::string& path, CEIFile& file) {
    if (!file.OpenExisting(path))
        return FALSE;
    if (file.GetFileFormat() != kLayoutTagged) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kInvalidMigrationFile, path);
        return FALSE;
    }
    m_pFile = &file;
    m_nLayout = file.GetFileFormat();
    if (objectType == kCodeListEntry)
        file.SetTableType(kCodeList);
    return TRUE;
}

BOOL CEIImport::FindLockedTableObjects(int objectType, const std::string& path, CEDILogicalDB* system,
                                       std::vector<std::pair<std::string, std::string>>& locked) {
    m_pSystem = system;
    std::unique_ptr<CEDIObManager> manager = CreateManager(objectType, FALSE);
    std::map<std::string, std::string> holders;
    if (!manager || !ReadLockedKeys(*manager->GetObject(), system, holders))
        return FALSE;
    if (holders.empty())
        return TRUE;
    CEIFile file;
    if (!OpenTableFile(objectType, path, file))
        return FALSE;
    for (;;) {
        const int read = file.ReadRecord(m_strRecordText);
        if (read < 0)
            return TRUE;
        if (read == 0)
            return FALSE;
        if (!file.IsRecordImportable())
            continue;
        if (file.GetRecordType() != objectType) {
            file.ResetRecordCode();
            continue;
        }
        BOOL exists = FALSE;
        CEDIObRow* row = nullptr;
        if (!manager->ImportObject(m_strRecordText, &exists, &file, &row))
            return FALSE;
        const std::string key = manager->GetObject()->GetKeyText(row);
        if (const auto found = holders.find(key); exists && found != holders.end()) {
            locked.emplace_back(key, found->second);
            holders.erase(found);
        }
    }
}

std::unique_ptr<CEDIObManager> CEIImport::BeginTableFile(int objectType, CEDILogicalDB* system,
                                                         BOOL checkExisting, BOOL replaceWithoutAsking) {
    m_pSystem = system;
    m_bAsk = FALSE;
    m_bTableFile = TRUE;
    m_bReplaceWithoutAsking = replaceWithoutAsking;
    m_bCheckExisting = checkExisting;
    m_bStop = FALSE;
    m_strRecordText.clear();
    return CreateManager(objectType, FALSE);
}

BOOL CEIImport::TryTableFile(int objectType, const std::string& path, CEDILogicalDB* system,
                             BOOL checkExisting, BOOL replaceWithoutAsking, BOOL updateInPlace) {
    const CBulkWrites bulk(system);
    std::unique_ptr<CEDIObManager> manager =
        BeginTableFile(objectType, system, checkExisting, replaceWithoutAsking);
    CEIFile file;
    if (!manager || !OpenTableFile(objectType, path, file))
        return FALSE;
    file.ResetRecordCode();
    if (!file.SeekTo(0))
        return FALSE;
    try {
        // The kind's rows go to its own link; the rows waiting there are sent now, as a commit would.
        CEDIDatabase* link = system->GetDatabaseFor(objectType);
        if (ImportTableRecords(objectType, *manager, updateInPlace) && link != nullptr &&
            link->FlushInserts({}))
            return TRUE;
    } catch (...) {
        ReportCurrentException(kSourceName, __LINE__);
        return FALSE;
    }
    const std::string failed = system->TakeFailedInsertName();
    if (!failed.empty())
        m_strRecordText = failed;
    return FALSE;
}

BOOL CEIImport::ImportTableFile(int objectType, const std::string& path, CEDILogicalDB* system,
                                BOOL checkExisting, BOOL replaceWithoutAsking, BOOL updateInPlace) {
    const CBulkWrites bulk(system);
    std::unique_ptr<CEDIObManager> manager =
        BeginTableFile(objectType, system, checkExisting, replaceWithoutAsking);
    if (!manager)
        return FALSE;
    CEIFile file;
    if (!OpenTableFile(objectType, path, file))
        return FALSE;

    for (;;) {
        file.ResetRecordCode();
        if (!file.SeekTo(0) || !system->BeginTrans())
            return FALSE;
        BOOL imported = FALSE;
        try {
            imported = ImportTableRecords(objectType, *manager, updateInPlace);
        } catch (...) {
            system->Rollback();
            if (ReportCurrentException(kSourceName, __LINE__) != IDRETRY)
                return FALSE;
            // The file is read again from its start into a table as it was before.
            continue;
        }
        if (imported && system->CommitTrans())
            return TRUE;
        if (!imported)
            system->Rollback();
        const std::string failed = system->TakeFailedInsertName();
        if (!failed.empty())
            m_strRecordText = failed;
        return FALSE;
    }
}

BOOL CEIImport::ImportTableRecords(int objectType, CEDIObManager& manager, BOOL updateInPlace) {
    CMessageLog& log = GetMessageLog();
    for (;;) {
        const int read = m_pFile->ReadRecord(m_strRecordText);
        if (read < 0)
            return TRUE;
        if (read == 0)
            return FALSE;
        if (!m_pFile->IsRecordImportable())
            continue;
        if (m_pFile->GetRecordType() != objectType) {
            m_pFile->ResetRecordCode();
            continue;
        }
        if (!ImportRecordLine(m_strRecordText, &manager, updateInPlace)) {
            std::string record = GetRecordText();
            record.resize(record.size() >= kLineEndLength ? record.size() - kLineEndLength : 0);
            for (const std::string& line :
                 {std::string(), std::string("Failed record is:"), std::string(), record})
                log.AddStatusLine(line);
            return FALSE;
        }
        // Cancel ends the import without the stop flag: the migration driver reports it as a failed table.
        if (log.PumpStatusMessages())
            return FALSE;
    }
}
