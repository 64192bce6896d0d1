// CExportOptionsDlg: the single-option dialogs 347 "Export With Data Format Dictionary", 348 "Export With
// Data Format" and 279 "Export With Envelope Standard", in which the user chooses whether the code lists
// travel with the exported object.
#pragma once

#include "exchange/exportoptions/ExportOptionDialog.h"

class CExportOptionsDlg : public CExportOptionDialog {
    DECLARE_DYNAMIC(CExportOptionsDlg)

public:
    static constexpr UINT kDataFormatDictionaryTemplateId = 347;
    static constexpr UINT kDataFormatTemplateId = 348;
    static constexpr UINT kEnvelopeStandardTemplateId = 279;
    enum Control { kCodeLists = 1316 };
    static const ExportOptionForm kDataFormatDictionaryForm;
    static const ExportOptionForm kDataFormatForm;
    static const ExportOptionForm kEnvelopeStandardForm;

    // 347, 348 or 279 (std::invalid_argument for any other id).
    explicit CExportOptionsDlg(UINT dialogId, CWnd* parent = nullptr);

    BOOL GetCodeLists() const { return IsChecked(kCodeLists); }

private:
    static const ExportOptionForm& FormOf(UINT dialogId);
};
