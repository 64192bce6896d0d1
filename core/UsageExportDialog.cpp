/*
 * Keeps a plain pointer to the installed dialog; nothing here deletes it.
 */
#include "core/UsageExportDialog.h"

namespace {
IUsageExportDialog* g_dialog = nullptr;
} // namespace

IUsageExportDialog* GetUsageExportDialog() {
    return g_dialog;
}

void SetUsageExportDialog(IUsageExportDialog* dialog) {
    g_dialog = dialog;
}
