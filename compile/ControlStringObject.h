// CControlStringObject: the stored object of a map's control string (kind 701). Deleting it takes its
// detail rows along and marks its map to be compiled, all in the one save of the delete. Control strings
// travel in tagged files only, dialog 113 chooses what goes with them, and with Select for the usages the
// usage export offers those of the map's own direction one by one.
#pragma once

#include "core/EDIObject.h"

class CControlStringObject : public CEDIObject {
    DECLARE_DYNCREATE(CControlStringObject)

public:
    // The map header's editor compiles a map's control string.
    int GetCompileObjectType() override;
    // A fixed or comma-separated export file is refused with 16881 before any dialog; Cancel fails too.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    // The map's type is read from the map header with the send usages (the first kind asked) and kept for
    // the two kinds after them; a map whose type cannot be read offers none (16882).
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

    // Deletes the header and detail rows and sets the map's COMPREQD to "1" in one save; a map held by
    // another user fails (11661) before anything is written.
    BOOL Delete(BOOL notify, CEDIObRow* row) override;
    // Marks the detail rows deleted.
    BOOL DeleteRecord() override;

private:
    // Reads the map of the row, locked, and sets its COMPREQD to "1".
    BOOL MarkMapToCompile(CEDIObRow* row);
    // The map header's type, or -1 when it could not be read.
    int ReadMapType(CEDIObject& header);

    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
    int m_nMapType = -1;
};
