/*
 * Runs any export-option dialog from its form: the constructor maps the form's controls to
 * handlers, the handlers change the model, and ShowModel writes the model back to the window.
 * Check states and radio positions travel through DoDataExchange, while enabling is worked out by
 * the model. AskExportTypes ties it together for a caller: it shows the dialog, then reads the
 * flags and types from the model.
 */
#include "exchange/exportoptions/ExportOptionDialog.h"

#include "core/EDIObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CExportOptionDialog, CDialog)

CExportOptionDialog::CExportOptionDialog(const ExportOptionForm& form, CWnd* parent)
    : CDialog(form.dialogId, parent), m_model(form) {
    // Boxes get their own handler because the new state is read from the control, whereas the
    // radios and buttons below are passed to the model by id. The id is captured by value, so the
    // handler does not depend on the loop variable.
    for (const ExportOptionBox& box : form.boxes)
        MapCommand(box.id, [this, id = box.id] { OnBoxClicked(id); });
    for (const ExportUsageGroup& group : form.usageGroups)
        for (const int radio : {group.none, group.all, group.select})
            MapCommand(radio, [this, radio] { OnModelClick(radio); });
    for (const int button : {form.selectAll, form.deselectAll})
        if (button != 0)
            MapCommand(button, [this, button] { OnModelClick(button); });
}

BOOL CExportOptionDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowModel();
    const ExportOptionForm& form = m_model.GetForm();
    if (form.centred) {
        // The dialogs have no parent of their own; they open over the program's main window.
        CWinApp* app = AfxGetApp();
        CenterWindow(app != nullptr ? app->m_pMainWnd : nullptr);
    }
    // TRUE lets Windows give the focus to the first control; FALSE tells it that the focus has
    // been set here.
    if (form.firstFocus == 0)
        return TRUE;
    GotoDlgCtrl(GetDlgItem(form.firstFocus));
    return FALSE;
}

// The members are handed over by reference, so data read from the controls lands in the model
// directly, without its enabled check or Settle. A radio group is addressed by its None button,
// and the index 0, 1 or 2 matches ExportUsageChoice.
void CExportOptionDialog::DoDataExchange(CDataExchange* exchange) {
    const ExportOptionForm& form = m_model.GetForm();
    for (const ExportOptionBox& box : form.boxes)
        DDX_Check(exchange, box.id, m_model.CheckMember(box.id));
    for (size_t g = 0; g < form.usageGroups.size(); ++g)
        DDX_Radio(exchange, form.usageGroups[g].none, m_model.UsageMember(g));
}

// Sets the state the control now shows instead of toggling the model, so the two cannot drift
// apart. A control that is not found counts as unchecked.
void CExportOptionDialog::OnBoxClicked(int boxId) {
    const auto* box = dynamic_cast<const CButton*>(GetDlgItem(boxId));
    m_model.SetCheck(boxId, box != nullptr && box->GetCheck() == BST_CHECKED);
    ShowModel();
}

void CExportOptionDialog::OnModelClick(int controlId) {
    m_model.Click(controlId);
    ShowModel();
}

// Every control is refreshed, not just the clicked one, since one click can clear and disable a
// whole chain of dependents.
void CExportOptionDialog::ShowModel() {
    UpdateData(FALSE);
    const ExportOptionForm& form = m_model.GetForm();
    const auto enable = [this](int id) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_model.IsEnabled(id));
    };
    for (const ExportOptionBox& box : form.boxes)
        enable(box.id);
    for (const ExportOptionFrame& frame : form.frames)
        enable(frame.id);
    for (const ExportUsageGroup& group : form.usageGroups)
        for (const int radio : {group.none, group.all, group.select})
            enable(radio);
}

BOOL CExportOptionDialog::OnHelpInfo(HELPINFO*) {
    // The help topic follows the template id: dialog 111 asks for HID_BASE_RESOURCE + 111.
    WinHelp(HID_BASE_RESOURCE + m_nIDTemplate, HELP_CONTEXT);
    return TRUE;
}

BOOL CExportOptionDialog::AddExportTypes(CEDIObject& exporter, ExportOptions& options) const {
    // Types added before a failure are not taken back here.
    for (const int type : GetExportTypes())
        if (!exporter.AddExportType(1, type, options))
            return FALSE;
    return TRUE;
}

BOOL CExportOptionDialog::AskExportTypes(CEDIObject& exporter, ExportOptions& options,
                                         unsigned& selectFlags) {
    // Cleared before the dialog is shown, so Cancel leaves 0. After OK the flags are set before
    // the appends, so they stay set even when an append fails and FALSE is returned.
    selectFlags = 0;
    if (DoModal() != IDOK)
        return FALSE;
    selectFlags = GetSelectFlags();
    return AddExportTypes(exporter, options);
}
