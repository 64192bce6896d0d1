// The client's dialog templates, one file each, and their installation into the template registry.
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogTemplate kExecStatusDialog;
extern const DialogTemplate kQuestionDialog;
extern const DialogTemplate kLoginDialog;
extern const DialogTemplate kSystemEditDialog;
extern const DialogTemplate kPreferencesDialog;
extern const DialogTemplate kAboutDialog;
extern const DialogTemplate kOpenBrowserDialog;
extern const DialogTemplate kSelectSystemDialog;
extern const DialogTemplate kCopyObjectDialog;
extern const DialogTemplate kRenameObjectDialog;
extern const DialogTemplate kCopyCntlNumDialog;
// Copy Map, and a global variable's page and its rename and copy dialog.
extern const DialogTemplate kMapCopyDialog;
extern const DialogTemplate kMapGlobalVariablePageDialog;
extern const DialogTemplate kMapGlbRenCpyDialog;
// Copies of trading partners, their usages and map rules.
extern const DialogTemplate kCopyTPDialog;
extern const DialogTemplate kCopySendUsageDialog;
extern const DialogTemplate kCopyRecUsageDialog;
extern const DialogTemplate kCopyRuleUsageDialog;
extern const DialogTemplate kEditTabViewDialog;
extern const DialogTemplate kCommentsPageDialog;
extern const DialogTemplate kCustomLabelPageDialog;
extern const DialogTemplate kEventLogPageDialog;
extern const DialogTemplate kListQueryDialog;
extern const DialogTemplate kListTabPageDialog;
extern const DialogTemplate kSelectFileFormatDialog;
extern const DialogTemplate kMigRelPartialExportDialog;
// The pages of the release-migration wizard.
extern const DialogTemplate kMigRelWizExpImpDialog;
extern const DialogTemplate kMigRelWizImpWhatDialog;
extern const DialogTemplate kMigRelWizImpPathDialog;
extern const DialogTemplate kMigRelWizImpConfirmCfgDialog;
extern const DialogTemplate kMigRelWizImpSelectLdbDialog;
extern const DialogTemplate kMigRelWizImpSelectDataDialog;
extern const DialogTemplate kMigRelWizImpSelectPartsDialog;
extern const DialogTemplate kMigRelWizImpConfirmSystemDialog;
extern const DialogTemplate kMigRelWizExpSelectLdbDialog;
extern const DialogTemplate kMigRelWizExpSelectPartsDialog;
extern const DialogTemplate kMigRelWizExpWhatDialog;
extern const DialogTemplate kMigRelWizExpPathDialog;
extern const DialogTemplate kMigRelWizExpConfirmDialog;
// The query editor, the query list and the prompt dialog of stored queries.
extern const DialogTemplate kQueryColumnsPageDialog;
extern const DialogTemplate kQuerySortPageDialog;
extern const DialogTemplate kQueryFiltersPageDialog;
extern const DialogTemplate kQueryFilterDialog;
extern const DialogTemplate kQueryListDialog;
extern const DialogTemplate kQueryPromptDialog;
// The report list, the report editor and the query choice of a report that runs without one.
extern const DialogTemplate kReportListDialog;
extern const DialogTemplate kReportEditDialog;
extern const DialogTemplate kQuerySelectDialog;
// The export-option dialogs.
extern const DialogTemplate kExportMapDialog;
extern const DialogTemplate kExportControlStringDialog;
extern const DialogTemplate kExportTPProfileDialog;
extern const DialogTemplate kExportAppDefsProfileDialog;
extern const DialogTemplate kExportContRecvProfileDialog;
extern const DialogTemplate kExportMailboxDialog;
extern const DialogTemplate kExportNetSecProfileDialog;
extern const DialogTemplate kExportNetworkProfileDialog;
extern const DialogTemplate kStdDictionaryExportDialog;
extern const DialogTemplate kStdTransactionExportDialog;
extern const DialogTemplate kDataFormatDictionaryExportDialog;
extern const DialogTemplate kDataFormatExportDialog;
extern const DialogTemplate kEnvelopeStandardExportDialog;
// The usage dialogs of exports and imports.
extern const DialogTemplate kExportUsagesDialog;
extern const DialogTemplate kImportUsagesOptionsDialog;
// The pages of standard dictionaries, code lists and translation tables.
extern const DialogTemplate kStdDictPageDialog;
extern const DialogTemplate kEnvAttrPageDialog;
extern const DialogTemplate kCodeListPageDialog;
extern const DialogTemplate kProfACPageDialog;
extern const DialogTemplate kProfPEPageDialog;
extern const DialogTemplate kProfRZPageDialog;
extern const DialogTemplate kProfLPPageDialog;
extern const DialogTemplate kProfADPageDialog;
extern const DialogTemplate kProfAPPageDialog;
extern const DialogTemplate kSendUsageExitsPageDialog;
extern const DialogTemplate kRuleUsageExitsPageDialog;
extern const DialogTemplate kRuleUsageGeneralPageDialog;
extern const DialogTemplate kSendUsageGeneralPageDialog;
extern const DialogTemplate kRecUsageGeneralPageDialog;
extern const DialogTemplate kSendUsageVLOptionsPageDialog;
extern const DialogTemplate kRecUsageVLOptionsPageDialog;
extern const DialogTemplate kRuleUsageVLOptionsPageDialog;
extern const DialogTemplate kSendUsageEnvelopePageDialog;
extern const DialogTemplate kRuleUsageEnvelopePageDialog;
extern const DialogTemplate kRecUsageAttributesPageDialog;
extern const DialogTemplate kProfCRPageDialog;
extern const DialogTemplate kProfNPPageDialog;
extern const DialogTemplate kProfNOPageDialog;
extern const DialogTemplate kProfNSPageDialog;
extern const DialogTemplate kProfMBPageDialog;
extern const DialogTemplate kForwardXLationPageDialog;
extern const DialogTemplate kReverseXLationPageDialog;
// The pages of segments, data elements and their notes.
extern const DialogTemplate kStdSegmPageDialog;
extern const DialogTemplate kStdSegDetailPageDialog;
extern const DialogTemplate kStdElemPageDialog;
extern const DialogTemplate kStdElemDetailPageDialog;
extern const DialogTemplate kStdSegNotesPageDialog;
extern const DialogTemplate kStdCDNotesPageDialog;
extern const DialogTemplate kStdTranPageDialog;
extern const DialogTemplate kStdTranDetailPageDialog;
extern const DialogTemplate kStdTrxNotesPageDialog;
// The import dialog and pages of XML dictionaries and XML DTDs.
extern const DialogTemplate kImportXMLDTDDialog;
extern const DialogTemplate kXMLDictPageDialog;
extern const DialogTemplate kXMLDTDPageDialog;
extern const DialogTemplate kXMLDTDViewPageDialog;
// The General page of a trading partner.
extern const DialogTemplate kProfTPPageDialog;
// The General page of a contact.
extern const DialogTemplate kContactPageDialog;
// The Contacts page of a trading partner.
extern const DialogTemplate kTPContactsPageDialog;
extern const DialogTemplate kADFHeaderOverviewPageDialog;
extern const DialogTemplate kADFHeaderDetailsPageDialog;
extern const DialogTemplate kADFLoopDetailsPageDialog;
extern const DialogTemplate kADFRecordDetailsPageDialog;
extern const DialogTemplate kADFStructDetailsPageDialog;
// The General page of every envelope profile kind, and the segment pages of the E, I, T, U and X kinds.
extern const DialogTemplate kEnvpGeneralPageDialog;
extern const std::span<const DialogTemplate* const> kEnvpSegmentPageDialogs;
// The trading partner's pages beside General and Contacts, and its option dialogs.
extern const std::span<const DialogTemplate* const> kTPPageDialogs;
// The page of a control-numbers record.
extern const DialogTemplate kTPControlNumbersPageDialog;
// The General page of a data-format dictionary.
extern const DialogTemplate kADFDictPageDialog;
extern const DialogTemplate kADFRecordIDInfoPageDialog;
extern const DialogTemplate kADFHeaderGeneralPageDialog;
extern const DialogTemplate kADFLoopGeneralPageDialog;
extern const DialogTemplate kADFRecordGeneralPageDialog;
extern const DialogTemplate kADFStructGeneralPageDialog;
extern const DialogTemplate kADFFieldGeneralPageDialog;
extern const DialogTemplate kADFHeaderRawPageDialog;
// The General page of every map kind.
extern const DialogTemplate kMapGeneralPageDialog;
// The Details page of a data transformation map and its Loading the Map dialog.
extern const DialogTemplate kMapDetailsPageDialog;
extern const DialogTemplate kMapLoadDialog;
// The mapping command and comment editors of the command tree, and its Qualify by Occurrence Number dialog.
extern const DialogTemplate kMapCmdEditDialog;
extern const DialogTemplate kMapCmdSpcEditDialog;
extern const DialogTemplate kMapCmdSpcEditNewDialog;
extern const DialogTemplate kMapCmdEditNewDialog;
extern const DialogTemplate kMapCommentEditDialog;
extern const DialogTemplate kMapCommentEditNewDialog;
extern const DialogTemplate kMapQualOccurDialog;
// The Details page's qualification dialogs: an element by occurrence, a loop or segment by element, and a
// hierarchical loop.
extern const DialogTemplate kMapQualEleOccurDialog;
extern const DialogTemplate kMapQualSegElementDialog;
extern const DialogTemplate kMapHLDialog;
// The special handling dialog of a mapped element.
extern const DialogTemplate kMapElementSpecialDialog;
// The Variable Properties dialog of the map editor's variable panes.
extern const DialogTemplate kMapVarPropsDialog;

// The Create a Map wizard's pages, the list of existing map names and the taken-name question.
extern const std::span<const DialogTemplate* const> kMapCreateWizardDialogs;
extern const std::span<const DialogTemplate* const> kMapQualifyQuestionDialogs;
// The application control fields of a map and their &LIT and &VAR dialogs.
extern const std::span<const DialogTemplate* const> kMapACFieldsDialogs;
// The element qualification dialogs of a map and the window of the qualification's earlier data.
extern const std::span<const DialogTemplate* const> kMapQualElementDialogs;
// The mapping data element editor and its two attribute windows.
extern const std::span<const DialogTemplate* const> kMapElementDialogs;

// Installs every client dialog template (once; later calls do nothing).
void InstallClientDialogs();
