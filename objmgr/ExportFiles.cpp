/*
 * Holds one program-wide pointer that it neither owns nor deletes.
 */
#include "objmgr/ExportFiles.h"

namespace {
IExportFiles* g_files = nullptr;
} // namespace

IExportFiles* GetExportFiles() {
    return g_files;
}

void SetExportFiles(IExportFiles* files) {
    g_files = files;
}
