/*
 * Names the object kind whose editor compiles an envelope control string, and decides an export by
 * the file's format alone, without a dialog.
 */
#include "compile/EnvelopeCtlStrObj.h"

#include "compile/TaggedExportFile.h"

IMPLEMENT_DYNCREATE(CEnvelopeCtlStrObj, CEDIObject)

namespace {
constexpr const char* kModule = "Envcstob";
constexpr int kEnvelopeStandardType = 305;
} // namespace

int CEnvelopeCtlStrObj::GetCompileObjectType() {
    return kEnvelopeStandardType;
}

BOOL CEnvelopeCtlStrObj::GetExportOptions(ExportOptions&, CEIFile* file, CEDIObRow*) {
    return IsTaggedExportFile(file, kModule, __LINE__);
}
