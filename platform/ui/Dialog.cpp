/*
 * Turns a dialog template into a window with its controls and runs it modally or modeless. Both
 * ways build the window first and then send WM_INITDIALOG, whose handler loads the controls from
 * the members. Clicks on IDOK and IDCANCEL arrive through OnCommand: OnOK saves the controls back
 * and ends the dialog only if that succeeds, while OnCancel ends it without saving. DoModal
 * destroys the window when its loop returns, but the members remain for the caller to read.
 */
#include "platform/ui/Dialog.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Seams.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/DialogMnemonics.h"
#include "platform/ui/DialogWidget.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndQt.h"

#include <QGuiApplication>
#include <QScreen>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool asChild) {
    const DialogTemplate* dialog = DialogTemplates::Find(m_nIDTemplate);
    if (!dialog || IsWindow())
        return FALSE;
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    InstallDialogMnemonics();
    auto* widget = new DialogWidget(parentWidget, asChild ? Qt::Widget : Qt::Dialog);
    const QFont font = DialogFont(*dialog);
    widget->setFont(font);
    // The units are measured from the dialog's own font, so the controls and the window size below
    // scale with it.
    const DialogUnits units = DialogUnits::Of(font);
    AttachWidget(widget, true);
    m_controls = BuildControls(*dialog, widget, units);
    ModifyStyleEx(0, dialog->exStyle);
    // WS_VISIBLE is held back because the window is not shown here; Create reads it from the
    // template again to decide whether to show the dialog.
    ModifyStyle(0, (dialog->style & ~WS_VISIBLE) | (asChild ? WS_CHILD : 0));
    SetWindowText(dialog->caption ? dialog->caption : "");
    // A top-level dialog keeps its size against the user: the window manager is told so by equal least
    // and largest sizes. A page cannot be resized by the user anyway, and its view sizes it to the tab.
    const QSize size(units.X(dialog->cx), units.Y(dialog->cy));
    if (asChild)
        widget->resize(size);
    else
        widget->setFixedSize(size);
    if (asChild) {
        widget->move(units.X(dialog->x), units.Y(dialog->y));
    } else if ((dialog->style & DS_CENTER) || (dialog->x == 0 && dialog->y == 0)) {
        // A template that gives no place of its own opens centred on its owner (the screen without one).
        CenterWindow();
    } else {
        QPoint origin = parentWidget ? parentWidget->mapToGlobal(QPoint(0, 0))
                                     : QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        widget->move(origin + QPoint(units.X(dialog->x), units.Y(dialog->y)));
    }
    // Clears the state of an earlier run, so the same object can be opened again. This comes
    // before WM_INITDIALOG is sent, so an EndDialog called from OnInitDialog still counts for the
    // new run.
    m_modal = ModalState();
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    // A modal dialog opened without a parent belongs to the main window, above which it opens.
    CWnd* owner = m_pParentWnd;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd && AfxGetApp()->m_pMainWnd->IsWindowVisible())
        owner = AfxGetApp()->m_pMainWnd;
    if (!CreateFromTemplate(owner, false))
        return -1;
    SendMessage(WM_INITDIALOG);
    const int result = RunModal(*this, m_nIDTemplate, m_modal);
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    if (!CreateFromTemplate(parent, false))
        return FALSE;
    // Initialised before it is shown, so the dialog appears with its values already loaded.
    SendMessage(WM_INITDIALOG);
    const DialogTemplate* dialog = DialogTemplates::Find(templateId);
    if (dialog->style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    QWidget* widget = GetWidget();
    // Equal least and largest sizes mark a dialog fixed by CreateFromTemplate. They would block
    // the resize, so they are opened for the move and then set to the resulting size: a 300x200
    // dialog moved to 400x250 ends up fixed at 400x250.
    const bool fixed = widget && widget->minimumSize() == widget->maximumSize();
    if (fixed) {
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    CWnd::MoveWindow(x, y, width, height, repaint);
    if (fixed)
        widget->setFixedSize(widget->size());
}

void CDialog::EndDialog(int result) {
    EndModal(*this, m_modal, result);
}

BOOL CDialog::DestroyWindow() {
    // The control handlers must outlive the window's teardown, so they are released afterwards.
    // Pointers to the template's controls are invalid from then on.
    const BOOL destroyed = CWnd::DestroyWindow();
    m_controls.clear();
    return destroyed;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    return RunDataExchange(this, saveAndValidate,
                           [this](CDataExchange* exchange) { DoDataExchange(exchange); });
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (!control)
        return;
    control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(control))
        edit->SetSel(0, -1);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so a command it reports as handled never reaches OnOK or
    // OnCancel.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(DWORD(wParam)) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(DWORD(wParam))) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Closing is sent as a click on IDCANCEL, so it takes the same path as the button,
        // including an overridden OnCancel. The base class does not see WM_CLOSE, which leaves the
        // decision to end the dialog with that handler.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
