/*
 * Starts the shared option dialog with the map's own form.
 */
#include "exchange/exportoptions/ExportMapDlg.h"

IMPLEMENT_DYNAMIC(CExportMapDlg, CExportOptionDialog)

CExportMapDlg::CExportMapDlg() : CExportOptionDialog(kForm, nullptr) {}
