// CProfTPObject: the stored object of a trading partner (kinds 200 and 221). Its save checks that the
// interchange qualifier/ID and the network account/user ID name one partner only and that the control-number
// masks read right. Its export asks
// which related kinds travel with it (dialog 117); the usage groups set to Select let the user pick the
// partner's send usages, receive usages and map rules one by one in the usage export that follows.
#pragma once

#include "editor/MemberOwnerObject.h"

class CProfTPObject : public CMemberOwnerObject {
    DECLARE_DYNCREATE(CProfTPObject)

public:
    BOOL CanShowUsages() override;
    // The partner's send usages, receive usages and map rules, selected by bound values.
    BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) override;
    // Cancel fails the export and appends nothing.
    BOOL GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow* row) override;
    BOOL ValidateRow(CEDIObRow* row) override;
    // The partner's own copy dialog (116), which may take its usages and rules along.
    int AskCopyName(CEDIObRow* newRow) override;
    // For a kind whose group stands on Select: the "TP EI" query keyed by the nickname, with the partner's
    // type as key index, so that the usages naming the partner on either side are listed.
    BOOL GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                            std::string& keyText, std::string& title, int& keyIndex) override;

protected:
    // The partner's send usages, receive usages and map rules, on either side: a delete removes them and a
    // rename gives them the new nickname, in the partner's save.
    CMemberRows Members() override;

private:
    // FALSE (reported with the other partner's nickname) when another partner has the same pair of fields.
    BOOL CheckUniquePair(CEDIObRow* row, int relation, int firstField, int secondField, UINT message);

    // The ExportSelectFlag bits of the last export-options question.
    unsigned m_selectFlags = 0;
};
