/*
 * Gathers the addresses of dialog templates defined in other files and hands them to the registry
 * in one call, followed by the client's images.
 */
#include "resources/dialogs/ClientDialogs.h"

#include "resources/images/ClientImages.h"

namespace {
// A template is registered by this call only if it has an entry here; declaring it in
// ClientDialogs.h is not enough. The entries are addresses of objects with static storage, so the
// array is ready before any code runs.
const DialogTemplate* const kClientDialogs[] = {
    &kExecStatusDialog,
    &kQuestionDialog,
    &kLoginDialog,
    &kSystemEditDialog,
    &kPreferencesDialog,
    &kAboutDialog,
    &kOpenBrowserDialog,
    &kSelectSystemDialog,
    &kCopyObjectDialog,
    &kRenameObjectDialog,
    &kEditTabViewDialog,
    &kCommentsPageDialog,
    &kCustomLabelPageDialog,
    &kEventLogPageDialog,
    &kListQueryDialog,
    &kListTabPageDialog,
    &kSelectFileFormatDialog,
    &kMigRelPartialExportDialog,
    &kQueryColumnsPageDialog,
    &kQuerySortPageDialog,
    &kQueryFiltersPageDialog,
    &kQueryFilterDialog,
    &kQueryListDialog,
    &kQueryPromptDialog,
    &kReportListDialog,
    &kReportEditDialog,
    &kQuerySelectDialog,
    &kExportMapDialog,
    &kExportControlStringDialog,
    &kExportTPProfileDialog,
    &kExportAppDefsProfileDialog,
    &kExportContRecvProfileDialog,
    &kExportMailboxDialog,
    &kExportNetSecProfileDialog,
    &kExportNetworkProfileDialog,
    &kStdDictionaryExportDialog,
    &kStdTransactionExportDialog,
    &kDataFormatDictionaryExportDialog,
    &kDataFormatExportDialog,
    &kEnvelopeStandardExportDialog,
    &kExportUsagesDialog,
    &kImportUsagesOptionsDialog,
    &kStdDictPageDialog,
    &kCodeListPageDialog,
    &kForwardXLationPageDialog,
    &kReverseXLationPageDialog,
    &kImportXMLDTDDialog,
    &kXMLDictPageDialog,
    &kXMLDTDPageDialog,
    &kXMLDTDViewPageDialog,
    &kADFHeaderOverviewPageDialog,
    &kADFHeaderDetailsPageDialog,
    &kADFLoopDetailsPageDialog,
    &kADFRecordDetailsPageDialog,
    &kADFStructDetailsPageDialog,
};
} // namespace

// Must run before a dialog from the list is looked up in the registry. No flag is kept here, so a
// repeated call reaches both installers again.
void InstallClientDialogs() {
    DialogTemplates::Install(kClientDialogs);
    // The About box draws the application icon, and the start-up window its picture.
    InstallClientImages();
}
