// CControlStringObject: the stored object of a map's control string (kind 701). So far only its export:
// control strings travel in tagged files only, dialog 113 chooses what goes with them, and with Select for
// the usages the usage export offers those of the map's own direction one by one.
#pragma once

#include "core/EDIObject.h"

class CControlStringObject : public CEDIObject {
    DECLARE_DYNCREATE(CControlStringObject)

public:
    // A fixed or comma-separated export file is refused with 16881 before any dialog; Cancel fails too.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    // The map's type is read from the map header with the send usages (the first kind asked) and kept for
    // the two kinds after them; a map whose type cannot be read offers none (16882).
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

private:
    // The map header's type, or -1 when it could not be read.
    int ReadMapType(CEDIObject& header);

    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
    int m_nMapType = -1;
};
