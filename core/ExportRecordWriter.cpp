/*
 * Holds one writer pointer without owning it: installing another replaces it and deletes nothing.
 */
#include "core/ExportRecordWriter.h"

namespace {
IExportRecordWriter*& Installed() {
    static IExportRecordWriter* writer = nullptr;
    return writer;
}
} // namespace

IExportRecordWriter* GetExportRecordWriter() {
    return Installed();
}

void SetExportRecordWriter(IExportRecordWriter* writer) {
    Installed() = writer;
}
