// CEIImport::ImportTableFile: the import side of a release migration, one table file read straight through
// into the receiving system.
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

namespace {
constexpr UINT kInvalidMigrationFile = 14359;
// Code-list entries stand in a table file without the code-list records that would announce them.
constexpr int kCodeListEntry = 5400;
constexpr int kCodeList = 304;
constexpr std::size_t kLineEndLength = 2;
} // namespace

BOOL CEIImport::ImportTableFile(int objectType, const std::string& path, CEDILogicalDB* system,
                                BOOL checkExisting, BOOL replaceWithoutAsking, BOOL updateInPlace) {
    m_pSystem = system;
    m_bAsk = FALSE;
    m_bTableFile = TRUE;
    m_bReplaceWithoutAsking = replaceWithoutAsking;
    m_bCheckExisting = checkExisting;
    m_bStop = FALSE;
    m_strRecordText.clear();

    std::unique_ptr<CEDIObManager> manager = CreateManager(objectType, FALSE);
    if (!manager)
        return FALSE;
    CEIFile file;
    if (!file.OpenExisting(path))
        return FALSE;
    if (file.GetFileFormat() != kLayoutTagged) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kInvalidMigrationFile, path);
        return FALSE;
    }
    m_pFile = &file;
    if (objectType == kCodeListEntry)
        file.SetTableType(kCodeList);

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
            std::string record = m_strRecordText;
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
