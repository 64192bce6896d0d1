// CEDIObManager: the export of the selected objects into an export/import file, and the copy of each into
// another system through a temporary file. The object kinds decide what belongs to an object and the file
// how a record looks; this side fixes the order, the locks, the trailers and the transcript.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ExportFiles.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/SelectionEntry.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <filesystem>
#include <memory>

namespace {
constexpr UINT kLockedByOther = 11574;
constexpr UINT kNotAvailable = 11599;
constexpr const char* kExportTitle = "Exporting...";
constexpr const char* kObjectIndent = "    ";
constexpr const char* kTableIndent = "        ";

const char* ClosingLine(BOOL canceled, BOOL result) {
    return canceled ? "Export canceled" : result ? "Export completed" : "Export Failed";
}

IExportFiles* ExportFilesOrReport(int line) {
    IExportFiles* files = GetExportFiles();
    if (files == nullptr)
        GetMessageLog().ReportMessage(CEDIObManager::kSourceName, line, kNotAvailable);
    return files;
}
} // namespace

// The working data of one export run: the related kinds the user chose (kept for the run), and the
// references followed and header keys written for the current object (emptied after each), so that an
// object two selected objects share is written with each of them.
struct ExportRun {
    ExportOptions types;
    ExportDonePairs followed;
    ExportedKeys writtenKeys;

    ExportRun() = default;
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;
    ~ExportRun() {
        EndObject();
        for (CExportTypeItem* item : types)
            delete item;
    }
    void EndObject() {
        for (ExportDonePair* pair : followed)
            delete pair;
        followed.clear();
        writtenKeys.clear();
    }
};

namespace {
// The objects the header of an object's export relation brings along, written after the object's records.
BOOL ExportHeaderRelated(CEDIObRow& exportRow, int relation, ExportRun& run, CEIFile& file) {
    CEDIObject* header = exportRow.OpenChild(relation, -1, TRUE, nullptr, nullptr, TRUE);
    const BOOL exported = header != nullptr && header->ExportRelatedOfRows(header->GetObjectType(), run.types,
                                                                           run.followed, &run.writtenKeys, &file);
    delete exportRow.TakeChildObject(relation);
    return exported;
}
} // namespace

BOOL CEDIObManager::OpenExportFile(int kind, IExportFiles& files, CEIFile& file) {
    switch (kind) {
    case exportChosenFile:
        return files.OpenChosen(file, m_context.system);
    case exportTemporaryFile:
        return files.OpenTemporary(file, m_context.system);
    default:
        return TRUE; // the caller's file, as the caller opened it
    }
}

BOOL CEDIObManager::ExportToFile(int kind, CEIFile* file) {
    m_bOwnTransaction = TRUE;
    IExportFiles* files = ExportFilesOrReport(__LINE__);
    if (files == nullptr)
        return FALSE;
    ExportFilePtr ownFile(nullptr, nullptr);
    if (file == nullptr) {
        ownFile = files->NewFile();
        if (!ownFile)
            return FALSE;
        file = ownFile.get();
    }
    if (!OpenExportFile(kind, *files, *file))
        return FALSE;
    files->HoldLines(*file, TRUE);
    CMessageLog& log = GetMessageLog();
    BOOL result = CheckConnection() && LoadFirst(TRUE);
    BOOL statusShown = FALSE;
    BOOL canceled = FALSE;
    CEDIObRow* exportRow = nullptr;
    if (result && m_pObject->HasRecords()) {
        m_nAction = actionExport;
        m_bEditable = FALSE;
        ExportRun run;
        // The options are asked once, with the first object's row, and hold for the whole selection.
        if (kind != exportWholeTable)
            result = m_pObject->ReadRow(exportRow, FALSE, TRUE) &&
                     m_pObject->GetExportOptions(run.types, file, exportRow);
        if (result && kind == exportChosenFile && log.BeginStatusOutput() != nullptr) {
            statusShown = TRUE;
            log.AddStatusLine(kExportTitle);
        }
        while (result) {
            result = ExportLoadedObject(kind, *files, *file, run, exportRow, statusShown, canceled);
            if (!result || !LoadNext(TRUE))
                break;
        }
    }
    delete exportRow;
    m_pObject->CloseSet();
    // What the file still holds is written before the run is judged.
    result = files->HoldLines(*file, FALSE) && result;
    if (statusShown) {
        canceled = canceled || log.PumpStatusMessages();
        log.AddStatusLine(ClosingLine(canceled, result));
        log.EndStatusOutput();
    }
    return result;
}

BOOL CEDIObManager::ExportLoadedObject(int kind, IExportFiles& files, CEIFile& file, ExportRun& run,
                                       CEDIObRow*& exportRow, BOOL statusShown, BOOL& canceled) {
    CEDIObject& object = *m_pObject;
    CMessageLog& log = GetMessageLog();
    const BOOL wholeTable = kind == exportWholeTable;
    // The root record stays locked while it is written, so that no other client changes it halfway. A
    // record another user holds (or took between the read and the lock) is not written.
    if (!object.ReadRow(exportRow, !wholeTable, FALSE) || exportRow == nullptr)
        return FALSE;
    if (!wholeTable && !exportRow->IsLockedByMe() && object.IsLockedByOther()) {
        log.ReportMessage(kSourceName, __LINE__, kLockedByOther, object.GetObSet()->GetLockOwner(),
                          object.GetKeyText(exportRow), object.GetTypeName(), GetSystemName());
        return FALSE;
    }
    // The record was read before the lock was taken: a client that saved and let go in between left a
    // newer version, and the records read after the lock (comments, members) are of that one. What goes
    // into the file is the version as of the lock.
    if (exportRow->IsLockedByMe()) {
        BOOL gone = FALSE;
        if (!object.RereadLockedRow(exportRow, gone)) {
            if (gone)
                AskAboutObject(m_nNotAvailableMsg + 1, GetCurrentSelection());
            object.UnlockRow(exportRow);
            return FALSE;
        }
    }
    // An object is in the file whole or not at all: records without their trailer, or a trailer after an
    // object cut short, would import as a different object without a word.
    const ULONGLONG objectStart = files.GetLength(file);
    BOOL result = TRUE;
    try {
        const int relation = wholeTable ? -1 : object.GetExportRelation();
        if (relation >= 0) {
            // The records an object needs before its own (a member's dictionary header), written first.
            CEDIObject* child = exportRow->OpenChild(relation, -1, TRUE, nullptr, nullptr, TRUE);
            result = child != nullptr && child->ExportRows(child->GetObjectType(), run.types, run.followed,
                                                           &run.writtenKeys, &file, TRUE, FALSE, FALSE);
            delete exportRow->TakeChildObject(relation);
        }
        if (result && statusShown && log.PumpStatusMessages()) {
            canceled = TRUE;
            result = FALSE;
        }
        if (result) {
            log.AddStatusLine(wholeTable ? kTableIndent + object.GetTypeName()
                                         : kObjectIndent + object.GetKeyText(exportRow));
            BOOL written = object.Export(-1, run.types, run.followed, wholeTable ? nullptr : &run.writtenKeys,
                                         &file, wholeTable, FALSE);
            // What the header brings along (a standard's envelope standard) follows the member's records,
            // as it follows a whole dictionary's: between the header and the member it would stand in the
            // dictionary's group as a dictionary of its own, and the member would be read as its.
            if (written && relation >= 0 && (object.GetRelation(relation).flags & RELATION_EXPORT_IF_INCLUDED))
                written = ExportHeaderRelated(*exportRow, relation, run, file);
            if (written && !wholeTable)
                written = object.ExportAllUsages(exportRow, run.types, run.followed, &run.writtenKeys, &file);
            result = written && files.WriteTrailer(file);
        }
    } catch (...) {
        ReportCurrentException(kSourceName, __LINE__);
        result = FALSE;
    }
    if (!result)
        files.CutBackTo(file, objectStart);
    if (exportRow->IsLockedByMe())
        object.UnlockRow(exportRow);
    run.EndObject();
    // Loading the next object frees the object's rows: the row goes now instead of being left to dangle.
    delete exportRow;
    exportRow = nullptr;
    return result;
}

BOOL CEDIObManager::ExportToSystem(CEDILogicalDB* target) {
    if (m_selections.empty())
        return FALSE;
    if (target == nullptr) {
        IObManagerHost* host = GetObManagerHost();
        target = host != nullptr ? host->ChooseTargetSystem(*m_context.system) : nullptr;
        if (target == nullptr)
            return FALSE;
    }
    IExportFiles* files = ExportFilesOrReport(__LINE__);
    if (files == nullptr)
        return FALSE;
    // The entries themselves stay as they are: each copy runs on a manager of its own.
    std::vector<const SelectionEntry*> entries;
    for (const auto& entry : m_selections)
        entries.push_back(entry.get());
    CMessageLog& log = GetMessageLog();
    const BOOL statusShown = log.BeginStatusOutput() != nullptr;
    if (statusShown)
        log.AddStatusLine(kExportTitle);
    BOOL result = TRUE;
    BOOL canceled = FALSE;
    for (const SelectionEntry* entry : entries) {
        result = CopyToSystem(*entry, *files, *target);
        if (result && statusShown && log.PumpStatusMessages())
            canceled = TRUE;
        if (!result || canceled)
            break;
    }
    result = result && !canceled;
    if (statusShown) {
        log.AddStatusLine(ClosingLine(canceled, result));
        log.EndStatusOutput();
    }
    return result;
}

BOOL CEDIObManager::CopyToSystem(const SelectionEntry& entry, IExportFiles& files, CEDILogicalDB& target) {
    ExportFilePtr file = files.NewFile();
    if (!file)
        return FALSE;
    BOOL copied = FALSE;
    try {
        auto exporter = std::make_unique<CEDIObManager>();
        exporter->m_bAutoDelete = FALSE;
        copied = exporter->Init(m_context.system, m_nObjectType, nullptr) &&
                 exporter->InitSelectionKeys(&m_keyColumns, nullptr, m_bKeysByFieldIndex) &&
                 exporter->AddSelection(entry.GetValues()) &&
                 exporter->ExportToFile(exportTemporaryFile, file.get());
    } catch (...) {
        // Like any failed step, without a message of the copy's own.
        copied = FALSE;
    }
    // The file is complete on disk once its object is gone; whatever happens, it is removed afterwards.
    const std::string path = files.GetPath(*file);
    file.reset();
    copied = copied && files.ImportFirstObject(path, &target);
    if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return copied;
}
