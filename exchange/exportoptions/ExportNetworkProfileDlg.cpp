/*
 * Passes the network profile form to the shared option dialog, with no parent window.
 */
#include "exchange/exportoptions/ExportNetworkProfileDlg.h"

IMPLEMENT_DYNAMIC(CExportNetworkProfileDlg, CExportOptionDialog)

CExportNetworkProfileDlg::CExportNetworkProfileDlg() : CExportOptionDialog(kForm, nullptr) {}
