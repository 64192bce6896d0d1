/*
 * Registers the converter's dialog templates and then its strings, on the first call only.
 */
#include "resources/schemaloom/SchemaLoomResources.h"

#include "resources/schemaloom/SchemaLoomStrings.h"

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
        // This has a once-guard of its own, so an earlier direct call from code without windows
        // does not install the strings twice.
        InstallSchemaLoomStrings();
        return true;
    }();
    (void)installed;
}
