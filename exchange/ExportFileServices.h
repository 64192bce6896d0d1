// CExportFileServices: the export/import files behind the object manager's exports (IExportFiles): the
// file objects, their opening for an export, the trailer, and the import of a written file into another
// system.
#pragma once

#include "objmgr/ExportFiles.h"

class CExportFileServices : public IExportFiles {
public:
    ExportFilePtr NewFile() override;
    BOOL OpenChosen(CEIFile& file, CEDILogicalDB* system) override;
    BOOL OpenTemporary(CEIFile& file, CEDILogicalDB* system) override;
    BOOL HoldLines(CEIFile& file, BOOL hold) override;
    BOOL WriteTrailer(CEIFile& file) override;
    ULONGLONG GetLength(const CEIFile& file) override;
    BOOL CutBackTo(CEIFile& file, ULONGLONG length) override;
    std::string GetPath(const CEIFile& file) override;
    BOOL ImportFirstObject(const std::string& path, CEDILogicalDB* system) override;
};
