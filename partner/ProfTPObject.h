// CProfTPObject: the stored object of a trading partner (kinds 200 and 221). Its save checks that the
// interchange qualifier/ID and the network account/user ID name one partner only and that the control-number
// masks read right. Its export asks
// which related kinds travel with it (dialog 117); the usage groups set to Select let the user pick the
// partner's send usages, receive usages and map rules one by one in the usage export that follows.
#pragma once

#include "core/EDIObject.h"

class CProfTPObject : public CEDIObject {
    DECLARE_DYNCREATE(CProfTPObject)

public:
    BOOL CanShowUsages() override;
    // The partner's send usages, receive usages and map rules, selected by bound values.
    BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) override;
    // Cancel fails the export and appends nothing.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL ValidateRow(CEDIObRow* row) override;
    // The partner's send usages, receive usages and map rules, on either side, go with it.
    BOOL DeleteRecord() override;
    // Every usage and map rule that names the partner, on either side, takes the new nickname.
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    // For a kind whose group stands on Select: the "TP EI" query keyed by the nickname, with the partner's
    // type as key index, so that the usages naming the partner on either side are listed.
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

private:
    // The rows of a relation naming the partner, opened under the current row for the action.
    CEDIObject* OpenNamingRows(int relation, int action);
    // FALSE (reported with the other partner's nickname) when another partner has the same pair of fields.
    BOOL CheckUniquePair(CEDIObRow* row, int relation, int firstField, int secondField, UINT message);

    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
};
