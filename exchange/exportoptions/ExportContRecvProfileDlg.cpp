/*
 * Builds the shared option dialog from kForm, without overriding its behaviour.
 */
#include "exchange/exportoptions/ExportContRecvProfileDlg.h"

IMPLEMENT_DYNAMIC(CExportContRecvProfileDlg, CExportOptionDialog)

CExportContRecvProfileDlg::CExportContRecvProfileDlg() : CExportOptionDialog(kForm, nullptr) {}
