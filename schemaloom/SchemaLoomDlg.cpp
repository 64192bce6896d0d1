/*
 * Gathers the conversion input and hands it to RunConversion once FirstInputError finds nothing to
 * report. Typed fields reach m_input through DoDataExchange when OnConvert updates the data, while
 * the browse handlers store the chosen files there directly. The status window is created in
 * OnInitDialog, shown for each run and destroyed in OnClose before the dialog ends.
 */
#include "schemaloom/SchemaLoomDlg.h"

#include "schemaloom/ConversionNames.h"
#include "schemaloom/ConvertDTD.h"
#include "schemaloom/InputChecks.h"

#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Menu.h"

IMPLEMENT_DYNAMIC(CSchemaLoomDlg, CDialog)

namespace {
constexpr int kEditLimit = 64;
constexpr int kStandardNameLimit = 8;
constexpr int kTransactionNameLimit = 6;
// The last two ids, 1014 and 1016, show the chosen earlier files; the other eight are the fields
// of DoDataExchange.
constexpr int kEdits[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1014, 1016};
constexpr UINT kLastSystemCommand = 31;
} // namespace

CSchemaLoomDlg::CSchemaLoomDlg(CWnd* parent) : CDialog(IDD, parent) {
    MapCommand(kBrowseDtd, [this] { OnBrowseDTD(); });
    MapCommand(kBrowseStandardFile, [this] { OnBrowseStandardFile(); });
    MapCommand(kBrowseDictionaryFile, [this] { OnBrowseDictionaryFile(); });
    MapCommand(IDHELP, [this] { OnHelp(); });
}

CSchemaLoomDlg::~CSchemaLoomDlg() = default;

// The two earlier-file fields are left out: their paths enter m_input through the browse handlers
// alone.
void CSchemaLoomDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Text(exchange, kDtdName, m_input.dtdName);
    DDX_Text(exchange, kRootElementName, m_input.rootElementName);
    DDX_Text(exchange, kStandardName, m_input.standardName);
    DDX_Text(exchange, kTransactionName, m_input.transactionName);
    DDX_Text(exchange, kSenderId, m_input.senderId);
    DDX_Text(exchange, kSenderQualifier, m_input.senderQualifier);
    DDX_Text(exchange, kReceiverId, m_input.receiverId);
    DDX_Text(exchange, kReceiverQualifier, m_input.receiverQualifier);
}

BOOL CSchemaLoomDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The status window is owned by the main dialog: it stays where the user puts it, but above the dialog
    // (which would otherwise hide the outcome of a conversion) and usable while the dialog is modal.
    m_status = std::make_unique<CStatusDlg>();
    m_status->Create(CStatusDlg::IDD, this);
    m_status->HideAtStart();
    for (int id : kEdits) {
        // The cast gives null for a missing control or one that is not an edit, and such an id is
        // skipped.
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(id == kStandardName      ? kStandardNameLimit
                            : id == kTransactionName ? kTransactionNameLimit
                                                     : kEditLimit);
    }
    return TRUE;
}

// Before OnInitDialog and after OnClose there is no status window, and the line is dropped.
void CSchemaLoomDlg::AddStatusLine(const std::string& text) {
    if (m_status)
        m_status->AddLine(text);
}

void CSchemaLoomDlg::OnContextMenu(CWnd*, CPoint point) {
    const std::string aboutText = LoadString(101);
    if (aboutText.empty())
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kAboutCommand, aboutText);
    // TPM_RETURNCMD makes the call return the chosen command; it is 0 when the menu is dismissed,
    // and then nothing opens.
    if (UINT command =
            menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this))
        OnSysCommand(command);
}

void CSchemaLoomDlg::OnSysCommand(UINT id) {
    if (id >= kAboutCommand && id <= kLastSystemCommand) {
        CDialog about(kAboutDialog, this);
        about.DoModal();
    }
}

bool CSchemaLoomDlg::BrowseFile(const char* defaultExt, const char* filter, const char* title,
                                std::string& path, std::string& fileName) {
    CFileDialog dialog(TRUE, defaultExt, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, filter, this);
    dialog.SetTitle(title);
    if (dialog.DoModal() != IDOK)
        return false;
    // Written only after OK, so Cancel leaves the earlier choice as it was.
    path = dialog.GetPathName();
    fileName = dialog.GetFileName();
    return true;
}

void CSchemaLoomDlg::OnBrowseDTD() {
    if (!BrowseFile("dtd", "XML DTD Files (*.dtd)|*.dtd|All Files (*.*)|*.*||", "Select DTD File",
                    m_input.dtdPath, m_input.dtdFileName))
        return;
    m_input.dtdName = DtdDisplayName(m_input.dtdFileName);
    // The name must also go into the control, because the next UpdateData(TRUE) reads it back from
    // there. The user may edit it without changing which file is converted.
    SetDlgItemText(kDtdName, m_input.dtdName);
}

void CSchemaLoomDlg::OnBrowseStandardFile() {
    if (BrowseFile("eif", "VLClient EIF Files (*.eif)|*.eif|All Files (*.*)|*.*||", "Select EIF File",
                   m_input.previousStandardPath, m_input.previousStandardFileName))
        SetDlgItemText(kStandardFile, m_input.previousStandardPath);
}

void CSchemaLoomDlg::OnBrowseDictionaryFile() {
    if (BrowseFile("dic", "VLClient DIC Files (*.dic)|*.dic|All Files (*.*)|*.*||", "Select DIC File",
                   m_input.previousDictionaryPath, m_input.previousDictionaryFileName))
        SetDlgItemText(kDictionaryFile, m_input.previousDictionaryPath);
}

void CSchemaLoomDlg::OnConvert() {
    // This has to come before the check, which would otherwise see the values of the previous run.
    if (!UpdateData(TRUE))
        return;
    if (std::string error = FirstInputError(m_input); !error.empty()) {
        AfxMessageBox(error, MB_OK);
        return;
    }
    // Shown only once the input has passed, so a refused input does not touch the status window.
    // The pointer is not tested here: OnInitDialog must have run.
    m_status->ShowForRun();
    const ConversionInput& in = m_input;
    // The text arguments are all strings, so a swapped pair would still compile: each file name
    // goes before its path, and each id before its qualifier.
    RunConversion(this, in.dtdFileName, in.dtdPath, in.dtdName, in.rootElementName, in.standardName,
                  in.transactionName, in.senderId, in.senderQualifier, in.receiverId, in.receiverQualifier,
                  in.previousStandardFileName, in.previousStandardPath, in.previousDictionaryFileName,
                  in.previousDictionaryPath);
}

void CSchemaLoomDlg::OnClose() {
    if (m_status) {
        m_status->DestroyWindow();
        // Resetting the pointer makes a second close skip this block and lets AddStatusLine ignore
        // late lines.
        m_status.reset();
    }
    EndDialog(IDCANCEL);
}

void CSchemaLoomDlg::OnHelp() {
    WinHelp(kHelpContext, HELP_CONTEXT);
}

BOOL CSchemaLoomDlg::OnHelpInfo(HELPINFO*) {
    OnHelp();
    return TRUE;
}
