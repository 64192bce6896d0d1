/*
 * Passes the trading partner profile form to the shared option dialog, with no parent window.
 */
#include "exchange/exportoptions/ExportTPProfileDlg.h"

IMPLEMENT_DYNAMIC(CExportTPProfileDlg, CExportOptionDialog)

CExportTPProfileDlg::CExportTPProfileDlg() : CExportOptionDialog(kForm, nullptr) {}
