/*
 * Gives the object manager's exports their file operations, mostly by passing each call on to the
 * CEIFile. The caller owns the file that NewFile makes and hands it back for each later step.
 * Importing is separate: it opens its own file by path and closes over nothing the export holds.
 */
#include "exchange/ExportFileServices.h"

#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "services/RetryLoop.h"

#include <memory>

namespace {
constexpr const char* kModule = "Eifile";

// Deletion happens here, where CEIFile is a complete type, so the holder of the pointer can manage
// with a forward declaration.
void DeleteFile(CEIFile* file) {
    delete file;
}
} // namespace

ExportFilePtr CExportFileServices::NewFile() {
    ExportFilePtr file(nullptr, &DeleteFile);
    // The outcome of the loop is not returned: if no attempt succeeds, the caller receives a null
    // pointer and must test for it.
    RunWithRetry(kModule, __LINE__, [&] {
        file.reset(new CEIFile);
        return TRUE;
    });
    return file;
}

BOOL CExportFileServices::OpenChosen(CEIFile& file, CEDILogicalDB* system) {
    return file.SelectAndOpenExport(system, kLayoutNone, std::string(), std::string());
}

BOOL CExportFileServices::OpenTemporary(CEIFile& file, CEDILogicalDB* system) {
    return file.OpenTempExport(system, kLayoutTagged);
}

BOOL CExportFileServices::HoldLines(CEIFile& file, BOOL hold) {
    return file.HoldLines(hold);
}

BOOL CExportFileServices::WriteTrailer(CEIFile& file) {
    return file.WriteTrailer();
}

ULONGLONG CExportFileServices::GetLength(const CEIFile& file) {
    return file.GetLength();
}

BOOL CExportFileServices::CutBackTo(CEIFile& file, ULONGLONG length) {
    // The lines still held are written first, so that everything past the length is on disk to be cut.
    if (!file.FlushLines())
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        file.SetLength(length);
        return TRUE;
    });
}

std::string CExportFileServices::GetPath(const CEIFile& file) {
    return file.GetPath();
}

BOOL CExportFileServices::ImportFirstObject(const std::string& path, CEDILogicalDB* system) {
    try {
        CEIFile file;
        CEIImport importer;
        // The steps run left to right and the first failure ends them, so no connection is checked
        // for a file that did not open. The system must not be null.
        return file.OpenImport(path) && system->CheckConnection() && importer.ImportObject(&file, system, -1);
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}
