// CProfContRcvObject: the stored object of a continuous receive profile (kind 104). Its export asks which
// related kinds travel with it (dialog 119); the usage groups set to Select let the user pick the usages of
// the profile's trading partner one by one in the usage export that follows.
#pragma once

#include "core/EDIObject.h"

class CProfContRcvObject : public CEDIObject {
    DECLARE_DYNCREATE(CProfContRcvObject)

public:
    // Cancel fails the export and appends nothing.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    // For a kind whose group stands on Select: the "TP EI" query keyed by the profile's trading partner.
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

private:
    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
};
