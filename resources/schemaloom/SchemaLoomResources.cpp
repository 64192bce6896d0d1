#include "resources/schemaloom/SchemaLoomResources.h"

namespace {
const DialogTemplate* const kSchemaLoomDialogs[] = {
    &kAboutDialog,
    &kConversionDialog,
    &kStatusDialog,
};
} // namespace

void InstallSchemaLoomResources() {
    static const bool installed = [] {
        DialogTemplates::Install(kSchemaLoomDialogs);
        StringTable::Install(SchemaLoomStrings());
        return true;
    }();
    (void)installed;
}
