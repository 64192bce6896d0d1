/*
 * Runs the shared option dialog on kForm, then replaces the caption once the base class has
 * initialised the window.
 */
#include "exchange/exportoptions/ExportControlStringDlg.h"

IMPLEMENT_DYNAMIC(CExportControlStringDlg, CExportOptionDialog)

CExportControlStringDlg::CExportControlStringDlg() : CExportOptionDialog(kForm, nullptr) {}

BOOL CExportControlStringDlg::OnInitDialog() {
    const BOOL result = CExportOptionDialog::OnInitDialog();
    SetWindowText("Control Strings");
    return result;
}
