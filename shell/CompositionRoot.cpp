#include "shell/CompositionRoot.h"

#include "compile/CompileClasses.h"
#include "compile/StdEnvCtrlStrGen.h"
#include "compile/literal/HostLiteralEditUnit.h"
#include "compile/literal/ValidateLiteral.h"
#include "core/ColumnExits.h"
#include "core/CoreClasses.h"
#include "core/EnvelopeCompilerMaker.h"
#include "core/LiteralCheck.h"
#include "core/ReportRunner.h"
#include "core/SystemSeams.h"
#include "core/UsageExportDialog.h"
#include "core/WaitCursor.h"
#include "dataformat/DataFormatClasses.h"
#include "editor/AppDragState.h"
#include "editor/EditorClasses.h"
#include "editor/ObjectColumnExitServices.h"
#include "editor/ObjectRuleHost.h"
#include "editor/QueryEditorService.h"
#include "editor/QueryPromptDlg.h"
#include "exchange/EIFormat.h"
#include "exchange/EIRecordWriter.h"
#include "exchange/ExportFileServices.h"
#include "exchange/ExportUsagesService.h"
#include "exchange/MigrationSystems.h"
#include "mapedit/MapeditClasses.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ExportFiles.h"
#include "objmgr/ImportRecordReader.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/ObjmgrClasses.h"
#include "objmgr/QueryEditor.h"
#include "objmgr/QueryServices.h"
#include "objmgr/ReportHost.h"
#include "objmgr/ReportValueText.h"
#include "partner/PartnerClasses.h"
#include "platform/report/ReportJobEngine.h"
#include "platform/report/ReportValueFormat.h"
#include "platform/ui/UiApplication.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/grids/ClientGrids.h"
#include "resources/menus/ClientMenus.h"
#include "resources/reports/ClientReports.h"
#include "resources/strings/StringTables.h"
#include "resources/toolbars/ClientToolBars.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/LoginDlg.h"
#include "shell/ObjectActionDialogs.h"
#include "shell/ShellClasses.h"
#include "shell/ShellTabWindowState.h"
#include "shell/WindowWaitCursor.h"
#include "standards/StandardsClasses.h"

namespace {
// The implementations that belong to no application object. They are made when the root first runs (never
// before main) and live as long as the process.
CObjectRuleHost& RuleHost() {
    static CObjectRuleHost host;
    return host;
}

CLoginDlg& LoginDialog() {
    static CLoginDlg dialog;
    return dialog;
}

CWindowWaitCursor& WaitCursor() {
    static CWindowWaitCursor cursor;
    return cursor;
}

CQueryEditorService& QueryEditor() {
    static CQueryEditorService editor;
    return editor;
}

CExportFileServices& ExportFiles() {
    static CExportFileServices files;
    return files;
}

CExportUsagesService& UsageExportDialog() {
    static CExportUsagesService dialog;
    return dialog;
}

CReportEngine& ReportEngine() {
    static CReportEngine engine;
    return engine;
}

CEIRecordWriter& ExportRecordWriter() {
    static CEIRecordWriter writer;
    return writer;
}

CObjectActionDialogs& ObjectActionDialogs() {
    static CObjectActionDialogs dialogs;
    return dialogs;
}

CValidateLiteral& LiteralValidator() {
    static CValidateLiteral validator;
    return validator;
}

CShellTabWindowState& TabWindowState() {
    static CShellTabWindowState state;
    return state;
}
} // namespace

void ComposeClientParts() {
    // Resources: string table, dialog templates (with their images), menus, tool bars, grid layouts, report
    // layouts.
    InstallClientStrings();
    InstallClientDialogs();
    InstallClientMenus();
    InstallClientToolBars();
    InstallClientGrids();
    InstallClientReports();

    // Classes created by name or by object type, folder by folder.
    RegisterCoreClasses();
    RegisterObjmgrClasses();
    RegisterEditorClasses();
    RegisterDataFormatClasses();
    RegisterPartnerClasses();
    RegisterMapeditClasses();
    RegisterCompileClasses();
    RegisterStandardsClasses();
    RegisterShellClasses();

    // What the stored objects answer the validation rules and the column exits, and the editor the query
    // engine opens on a stored query.
    SetRuleHost(&RuleHost());
    InstallColumnExitServices(ObjectColumnExitServices());
    SetQueryEditor(&QueryEditor());
    // The object manager reads import records through the export-file formatter and exports through the
    // export files, and the stored objects write their export records through it; the usage export of an
    // object lets the user pick its usages in dialog 201.
    SetImportRecordReaderMaker([] { return std::make_unique<CEIFormat>(); });
    SetExportFiles(&ExportFiles());
    SetUsageExportDialog(&UsageExportDialog());
    SetExportRecordWriter(&ExportRecordWriter());
    // Reports show stored values as the program's lists show them.
    SetReportValueFormatter(&ReportValueText);
    // The managers the stored objects make for their related objects.
    SetObjectManagerMaker([] { return std::make_unique<CEDIObManager>(); });
    // The tab controls and pages ask the application state the shell's dialogs hold for their tab style
    // and their saved state.
    SetTabWindowState(&TabWindowState());
    // The stored objects' questions and their Copy and Rename dialogs.
    SetObjectActionDialogs(&ObjectActionDialogs());
    // Literals of data-format fields and map elements are checked with the host's literal rules: the
    // literal validator runs the host value checks.
    SetLiteralEditUnit(&RunHostLiteralEdits);
    SetLiteralCheck(&LiteralValidator());
    // An envelope standard compiles through the envelope compile driver.
    SetEnvelopeCompilerMaker([] { return std::make_unique<CStdEnvCtrlStrGen>(); });
}

void ComposeProgram(CEDIApp& app) {
    ComposeClientParts();

    // The screen: message boxes as windows and a message pump that runs window events, the connect dialog
    // of every system, and the hourglass of long operations.
    ui::InstallWindowSeams();
    SetLoginDialog(&LoginDialog());
    SetWaitCursorSeam(&WaitCursor());
    // The report engine draws its pages with the window system's fonts and shows its previews in windows.
    SetReportEngine(&ReportEngine());

    // The application object's services: the message service, the stored queries' access to the
    // configuration and their prompt dialog, the object manager's windows, the report manager, and the drag
    // state that the editor's trees share. The application state becomes the registry of open objects when
    // start-up attaches it, and the shell's dialogs get their host once the main frame exists.
    SetMessageLog(&app.GetMessageLog());
    app.GetAppQueryServices().SetPromptDialog(&CQueryPromptDlg::Ask);
    SetQueryServices(&app.GetAppQueryServices());
    SetObManagerHost(&app.GetAppObManagerHost());
    // Stored reports and the detail print of every object reach the application's report manager.
    SetReportHost(&app.GetAppReportHost());
    SetReportRunner(&app.GetAppReportHost());
    SetAppDragState(&app);
    // A release migration reaches the configuration database and the systems through the application.
    SetMigrationSystems(&app.GetAppMigrationSystems());
}
