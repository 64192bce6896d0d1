/*
 * A null file is handled like one of the wrong format: one logged message at the caller's module
 * and line, then FALSE.
 */
#include "compile/TaggedExportFile.h"

#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "services/MessageLog.h"

namespace {
constexpr UINT kTaggedOnly = 16881;
} // namespace

BOOL IsTaggedExportFile(CEIFile* file, const char* module, int line) {
    if (file != nullptr && file->GetFileFormat() == kLayoutTagged)
        return TRUE;
    GetMessageLog().ReportMessage(module, line, kTaggedOnly);
    return FALSE;
}
