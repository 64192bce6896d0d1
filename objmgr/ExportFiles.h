// IExportFiles: export/import files as the object manager's exports use them: a file object made, opened to
// write (chosen by the user, or a new temporary file in the tagged layout), a trailer after each object,
// and a written file imported into another system. The export/import file classes implement it and the
// composition root installs them; without them nothing can be exported.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>

class CEDILogicalDB;
class CEIFile;

// A file object with the deleter of the part that made it (the object manager knows the class by name only).
using ExportFilePtr = std::unique_ptr<CEIFile, void (*)(CEIFile*)>;

class IExportFiles {
public:
    virtual ~IExportFiles() = default;
    // A new file object, nothing opened yet; an empty pointer after a report.
    virtual ExportFilePtr NewFile() = 0;
    // The user chooses the file; a new file gets a header in the layout chosen for it, an existing one keeps
    // its own. FALSE on Cancel or after a report.
    virtual BOOL OpenChosen(CEIFile& file, CEDILogicalDB* system) = 0;
    // A new temporary file of the system with the header of the tagged layout.
    virtual BOOL OpenTemporary(CEIFile& file, CEDILogicalDB* system) = 0;
    // Records written while the file holds its lines reach the disk in large writes; ending the hold writes
    // those still waiting (FALSE after a report).
    virtual BOOL HoldLines(CEIFile& file, BOOL hold) = 0;
    // The trailer record that ends an object's records.
    virtual BOOL WriteTrailer(CEIFile& file) = 0;
    // The file's length, lines still held included: where the next object's records begin.
    virtual ULONGLONG GetLength(const CEIFile& file) = 0;
    // Takes back whatever was written after the length (an object that could not be written whole); FALSE
    // after a report.
    virtual BOOL CutBackTo(CEIFile& file, ULONGLONG length) = 0;
    // The path of the file the object opened last (empty when it opened none).
    virtual std::string GetPath(const CEIFile& file) = 0;
    // Imports the first object of the written file at the path into the system, in a transaction of the
    // system's own. FALSE after a report (or when the user stopped it).
    virtual BOOL ImportFirstObject(const std::string& path, CEDILogicalDB* system) = 0;
};

// nullptr until the composition root installs them.
IExportFiles* GetExportFiles();
void SetExportFiles(IExportFiles* files);
