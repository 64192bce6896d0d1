/*
 * Gives the object manager access to the application's windows, printer choice and systems. Editor
 * and list window requests pass straight to the application, while a printer or a target system is
 * first chosen by the user in a modal dialog.
 */
#include "shell/AppObManagerHost.h"

#include "core/EDILogicalDB.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/Query.h"
#include "platform/ui/PrintDialog.h"
#include "shell/EDIApp.h"
#include "shell/SelectSystemDlg.h"

CDocTemplate* CAppObManagerHost::GetEditorTemplate() {
    return m_app.GetDocTemplate(CEDIApp::editorTemplate);
}

BOOL CAppObManagerHost::OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries,
                                       int listKind, const std::string& title) {
    // Ownership of the queries moves on to the application; the vector is not used here
    // afterwards.
    return m_app.OpenListWindow(system, std::move(queries), listKind, title);
}

// The print dialog in print-setup mode with its default options: every page, no page numbers, no
// selection, copies in the device mode.
int CAppObManagerHost::RunPrinterSetup(PrinterSettings& settings) {
    CPrintDialog dialog(
        TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
        m_app.m_pMainWnd);
    const int answer = int(dialog.DoModal());
    // Any answer but IDOK returns before the first assignment, so the caller's settings stay
    // unchanged.
    if (answer != IDOK)
        return answer;
    settings.driver = dialog.GetDriverName();
    settings.device = dialog.GetDeviceName();
    settings.port = dialog.GetPortName();
    settings.deviceMode = dialog.GetDevMode();
    settings.jobNumber = 1;
    return IDOK;
}

CEDILogicalDB* CAppObManagerHost::ChooseTargetSystem(CEDILogicalDB& source) {
    CSelectSystemDlg dialog;
    // Set before the dialog runs, so that it knows the source system.
    dialog.m_strCurrentSystem = source.GetSystemName();
    if (!dialog.ChooseTargetSystem())
        return nullptr;
    return m_app.OpenSystem(dialog.m_strSelectedSystem);
}
