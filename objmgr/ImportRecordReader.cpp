/*
 * Keeps one program-wide maker and runs it for each reader asked for.
 */
#include "objmgr/ImportRecordReader.h"

namespace {
ImportRecordReaderMaker& Maker() {
    // Built on first use, so installing works even during static initialisation.
    static ImportRecordReaderMaker maker;
    return maker;
}
} // namespace

void SetImportRecordReaderMaker(ImportRecordReaderMaker maker) {
    Maker() = std::move(maker);
}

std::unique_ptr<IImportRecordReader> MakeImportRecordReader() {
    return Maker() ? Maker()() : nullptr;
}
