// CMapHeaderObject: the stored object of a map header (kind 500). So far only its export: which related
// kinds travel with a map (dialog 111), and, when the user chose Select for the usages, the usages of the
// map's own direction offered one by one in the usage export that follows.
#pragma once

#include "core/EDIObject.h"

class CMapHeaderObject : public CEDIObject {
    DECLARE_DYNCREATE(CMapHeaderObject)

public:
    // The Control String choice is offered for a tagged export file only. Cancel fails the export.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    // A send map offers its send usages, a receive map its receive usages, a data transformation map its
    // map rules, each keyed by the map's name; never another kind.
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

private:
    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
};
