/*
 * Copies a report's values into the dialog's own members when the window opens and back into the
 * report only once OK has accepted them all, so a cancelled or refused edit leaves the report as
 * it was. OnInitDialog fills the lists first, then loads the members and pushes them to the
 * controls with UpdateData(FALSE). A click on a radio button reads the controls back and lets
 * ShowChoices switch the combos to match. Nothing here writes to the database: that is left to the
 * caller, after IDOK.
 */
#include "objmgr/ReportEditDlg.h"

#include "objmgr/QueryLists.h"
#include "objmgr/Report.h"
#include "objmgr/ReportHost.h"
#include "objmgr/ReportManager.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Utf8Text.h"
#include "platform/report/ReportLayoutStore.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CReportEditDlg, CDialog)

namespace {
constexpr const char* kModule = "Report";
constexpr UINT kBadName = 13101;
constexpr UINT kNoLayoutFile = 13102;
constexpr UINT kNoLayoutName = 13103;
constexpr UINT kNoQueryName = 13104;
constexpr int kAbortedDialog = 3;
constexpr int kListedQueries = queryListEditable | queryListBuiltIn;
constexpr const char* kLayoutExtension = ".rpt";

// The layout files of the folder: plain files named *.rpt in any case, in name order.
std::vector<std::string> FolderLayouts(const std::string& folder) {
    // A folder that cannot be opened gives an empty list, because with an error code the iterator
    // starts at its end instead of throwing.
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        // More than four characters are required, so that substr cannot start before the name and
        // a file called just ".rpt" is left out: "A.RPT" has five, its last four are ".RPT" and it
        // is listed. is_regular_file follows links, hence the separate test for them.
        if (entry.is_regular_file(kind) && !entry.is_symlink(kind) && name.size() > 4 &&
            str::EqualsNoCase(name.substr(name.size() - 4), kLayoutExtension))
            names.push_back(name);
    }
    // The file system gives entries in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

CReportEditDlg::CReportEditDlg(std::unique_ptr<CReport> report, CWnd* parent)
    : CDialog(kTemplateId, parent), m_pReport(std::move(report)) {
    for (int id : {kQueryNameRadio, kQueryAtRunTimeRadio, kPredefinedLayoutRadio, kCustomLayoutRadio})
        MapCommand(id, [this] {
            // The choice members must be refreshed from the buttons before ShowChoices reads them.
            if (UpdateData(TRUE))
                ShowChoices();
        });
}

CReportEditDlg::~CReportEditDlg() = default;

void CReportEditDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Text(exchange, kNameEdit, m_strName);
    // The radio exchange names the first button of a pair and carries the position chosen: 0 for
    // kQueryNameRadio, 1 for kQueryAtRunTimeRadio. The tests for 0 and 1 below rest on that order.
    DDX_Radio(exchange, kQueryNameRadio, m_nQueryChoice);
    DDX_CBString(exchange, kQueryCombo, m_strQueryName);
    DDX_Radio(exchange, kPredefinedLayoutRadio, m_nLayoutChoice);
    DDX_CBString(exchange, kLayoutNameCombo, m_strLayoutName);
    DDX_CBString(exchange, kLayoutFileCombo, m_strLayoutFile);
}

void CReportEditDlg::FillLayoutFiles() {
    auto* files = dynamic_cast<CComboBox*>(GetDlgItem(kLayoutFileCombo));
    if (files == nullptr)
        throw std::runtime_error("Report Editor Window without its layout files");
    files->ResetContent();
    IReportHost* host = GetReportHost();
    CReportManager* manager = host ? host->GetReportManager() : nullptr;
    // Without a host or manager there is no folder to read, and the list falls back on the
    // built-in layouts.
    std::vector<std::string> names =
        manager ? FolderLayouts(manager->GetLayoutFolder()) : std::vector<std::string>();
    // The site's files first; a built-in layout the folder does not replace after them.
    for (const std::string& builtIn : BuiltInReportLayoutNames())
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string& name) { return str::EqualsNoCase(name, builtIn); }))
            names.push_back(builtIn);
    // The report's own file stays selectable even if it has left the folder. This comparison is
    // exact, unlike the one for built-in names, so a name that differs only in case gets an entry
    // of its own.
    if (!m_pReport->GetLayoutFile().empty() &&
        std::find(names.begin(), names.end(), m_pReport->GetLayoutFile()) == names.end())
        names.push_back(m_pReport->GetLayoutFile());
    for (const std::string& name : names)
        files->AddString(name);
    files->SetCurSel(0);
}

BOOL CReportEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    try {
        auto* layouts = dynamic_cast<CComboBox*>(GetDlgItem(kLayoutNameCombo));
        auto* queries = dynamic_cast<CComboBox*>(GetDlgItem(kQueryCombo));
        if (layouts == nullptr || queries == nullptr)
            throw std::runtime_error("Report Editor Window without its lists");
        FillLayoutCombo(m_pReport->GetReportType(), layouts);
        FillQueryCombo(m_pReport->GetReportType(), queries, kListedQueries);
        FillLayoutFiles();
        m_strName = m_pReport->GetName();
        m_nQueryChoice = m_pReport->IsQueryAtRunTime() ? 1 : 0;
        m_nLayoutChoice = m_pReport->IsCustomLayout() ? 1 : 0;
        m_strQueryName = m_pReport->GetQueryName();
        m_strLayoutName = m_pReport->GetLayoutName();
        m_strLayoutFile = m_pReport->GetLayoutFile();
        // A report without a file of its own starts on the first file listed.
        if (auto* files = dynamic_cast<CComboBox*>(GetDlgItem(kLayoutFileCombo));
            m_strLayoutFile.empty() && files != nullptr && files->GetCount() > 0)
            files->GetLBText(0, m_strLayoutFile);
        UpdateData(FALSE);
        CenterWindow();
        // The name can be typed only while the report has none.
        if (CWnd* name = GetDlgItem(kNameEdit))
            name->EnableWindow(m_pReport->GetName().empty());
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(m_pReport->GetFlags() == CReport::kEditable);
        ShowChoices();
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        // The code 3 is not IDOK, so a caller that saves on IDOK saves nothing after a failed
        // start.
        EndDialog(kAbortedDialog);
    }
    return TRUE;
}

void CReportEditDlg::ShowChoices() {
    auto show = [this](int id, bool visible) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    show(kQueryCombo, m_nQueryChoice == 0);
    show(kLayoutNameCombo, m_nLayoutChoice == 0);
    show(kLayoutFileCombo, m_nLayoutChoice == 1);
}

void CReportEditDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // The limit counts characters, not bytes: 50 two-byte characters take 100 bytes and pass, 51
    // characters of any kind are refused.
    const std::size_t nameChars = utf8::CharCount(m_strName);
    if (nameChars == 0 || nameChars > std::size_t(kMaxNameChars)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kBadName, kMaxNameChars);
        return;
    }
    // The side not chosen is cleared, so the report ends up with a layout name or a layout file
    // but not both. A refusal after the clearing loses no typed text: the controls still hold it
    // and the next OK reads them again.
    if (m_nLayoutChoice == 1) {
        m_strLayoutName.clear();
        if (m_strLayoutFile.empty()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoLayoutFile);
            return;
        }
    } else {
        m_strLayoutFile.clear();
        if (m_strLayoutName.empty()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoLayoutName);
            return;
        }
    }
    // A query picked at run time leaves no query name behind in the report.
    if (m_nQueryChoice == 1) {
        m_strQueryName.clear();
    } else if (m_strQueryName.empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoQueryName);
        return;
    }
    m_pReport->SetName(m_strName);
    m_pReport->SetQueryAtRunTime(m_nQueryChoice == 1);
    m_pReport->SetQueryName(m_strQueryName);
    m_pReport->SetCustomLayout(m_nLayoutChoice == 1);
    m_pReport->SetLayoutName(m_strLayoutName);
    m_pReport->SetLayoutFile(m_strLayoutFile);
    CDialog::OnOK();
}
