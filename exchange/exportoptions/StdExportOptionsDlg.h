// CStdExportOptionsDlg: dialogs 108 "Export With EDI Standard Dictionary" and 346 "Export With EDI Standard
// Transaction", in which the user chooses whether the envelope standard, the code lists and the envelope
// profiles travel with an exported dictionary or transaction.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

#include <string>

class CStdExportOptionsDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CStdExportOptionsDlg)

public:
    static constexpr UINT kDictionaryTemplateId = 108;
    static constexpr UINT kTransactionTemplateId = 346;
    enum Control { kCodeLists = 1019, kEnvelopeStandard = 1756, kEnvelopeProfile = 1758 };
    static const ExportOptionForm kDictionaryForm;
    static const ExportOptionForm kTransactionForm;

    // 108 or 346 (std::invalid_argument for any other id).
    explicit CStdExportOptionsDlg(UINT dialogId, CWnd* parent = nullptr);

    // The dictionary's envelope type (INTENV), which names the envelope profile type dialog 108 exports.
    void SetEnvelopeType(std::string envelopeType) { m_model.SetEnvelopeType(std::move(envelopeType)); }

    BOOL GetCodeLists() const { return IsChecked(kCodeLists); }
    BOOL GetEnvStandard() const { return IsChecked(kEnvelopeStandard); }
    BOOL GetEnvProfile() const { return IsChecked(kEnvelopeProfile); }

private:
    static const ExportOptionForm& FormOf(UINT dialogId);
};
