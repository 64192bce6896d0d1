/*
 * Creates or changes one system's row in TLogicalDB, together with the colour kept by its system
 * object. OnInitDialog reads the row of an existing system, finds or makes the object and fills
 * the combo boxes; OnOK checks the entries, announces the colour and then writes the row.
 * m_bNewSystem, and m_strSystemName for an existing system, have to be set before the dialog runs.
 * LoadSystem and WriteSystemRow open a recordset through their caller's pointer, and a guard in
 * the caller hands it back to the agent.
 */
#include "shell/SystemEditDlg.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/ConnectValue.h"
#include "platform/odbc/DataSources.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageBoxes.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "shell/AppState.h"
#include "shell/ColorSwatch.h"
#include "shell/ConfigAgent.h"
#include "shell/PreferencesDlg.h"
#include "shell/ShellDialogHost.h"

#include <array>

IMPLEMENT_DYNCREATE(CSystemEditDlg, CEDIDialog)

namespace {
constexpr const char* kModule = "dlgsysedt";

enum : UINT {
    kSystemExists = 10400,
    kBadSystemName = 10401,
    kSystemGone = 10402,
    kBadQualifier = 10403,
    kNoDataSource = 10404,
    kRestartNeeded = 10501,
    kDataSourceRefused = 11209,
};

// TLogicalDB columns.
enum : int { kDBNameColumn = 0, kRunDSNColumn = 1, kRunLocColumn = 2, kSrvPlatformColumn = 3 };

constexpr std::array kServerPlatforms = {"OVX", "HPX-KR/770", "KTPS", "Windows"};

// The cast is unchecked, so the column must be one bound to a std::string. The reference serves
// for reading a value and for assigning the one to be written.
std::string& TextColumn(CEDIObSet& set, int column) {
    return *static_cast<std::string*>(set.GetColumnValue(column));
}

// An empty set stands at both ends at once; being at neither means there is a current row.
BOOL HasRow(const CEDIObSet& set) {
    return !set.IsEOF() && !set.IsBOF();
}

// The TLogicalDB set goes back to the agent whatever happens in between.
class SystemSetHandBack {
public:
    // Holds a reference to the caller's pointer and not a copy of it, because the guard is built
    // while the pointer is still null and the set is opened later.
    explicit SystemSetHandBack(CEDIObSet*& set) : m_set(set) {}
    ~SystemSetHandBack() {
        if (m_set != nullptr && GetShellDialogHost().agent != nullptr)
            GetShellDialogHost().agent->CloseRecordset(m_set);
        // Clears the caller's pointer as well, so that the returned set cannot be used through it.
        m_set = nullptr;
    }
    SystemSetHandBack(const SystemSetHandBack&) = delete;
    SystemSetHandBack& operator=(const SystemSetHandBack&) = delete;

private:
    CEDIObSet*& m_set;
};
} // namespace

CSystemEditDlg::CSystemEditDlg() : CEDIDialog(kTemplateId, nullptr) {
    MapCommand(kChangeColor, [this] { OnChangeColor(); });
}

CSystemEditDlg::~CSystemEditDlg() {
    // A system object the dialog made keeps its colour in TAppState under its (possibly new) name.
    if (!m_bBorrowed && m_pSystem != nullptr)
        if (CAppState* appState = GetShellDialogHost().appState)
            appState->ReleaseObject(m_pSystem);
}

void CSystemEditDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Text(exchange, kSystemName, m_strSystemName);
    // Each length check follows the transfer of its own field: 30 characters for the name, 60 for
    // the data source, 40 for the qualifier.
    DDV_MaxChars(exchange, m_strSystemName, 30);
    DDX_CBString(exchange, kPlatform, m_strPlatform);
    DDX_CBString(exchange, kDataSource, m_strDataSource);
    DDV_MaxChars(exchange, m_strDataSource, 60);
    DDX_Text(exchange, kQualifier, m_strQualifier);
    DDV_MaxChars(exchange, m_strQualifier, 40);
}

BOOL CSystemEditDlg::OnInitDialog() {
    // The class library's initialisation, not the dialog base's: this dialog has no context-help button.
    BOOL ready = FALSE;
    CEDIObSet* set = nullptr;
    try {
        // Declared inside the try block, so the set is back with the agent before the handler
        // reports an exception.
        SystemSetHandBack handBack(set);
        if (CDialog::OnInitDialog() && LoadSystem(set) && FillLists()) {
            // The base initialisation transferred the members before LoadSystem had set them, so
            // they are transferred again. The lists are filled by now, and the combo boxes can
            // find the loaded values in them.
            UpdateData(FALSE);
            CenterWindow();
            ready = TRUE;
        }
    } catch (const CException& e) {
        GetMessageLog().ReportException(kModule, __LINE__, e);
    }
    // A failed step and a caught exception both end here, with the dialog closed as kInitFailed.
    if (!ready)
        EndDialog(kInitFailed);
    return TRUE;
}

BOOL CSystemEditDlg::LoadSystem(CEDIObSet*& set) {
    const ShellDialogHost& host = GetShellDialogHost();
    if (host.appState == nullptr || host.agent == nullptr)
        return FALSE;
    if (!m_bNewSystem) {
        // The name is the key by which the row and the system object are found, so it stays fixed
        // for an existing system.
        GetDlgItem(kSystemName)->EnableWindow(FALSE);
        set = host.agent->OpenSystemSet(&m_strSystemName);
        if (set == nullptr)
            return FALSE;
        if (!HasRow(*set)) {
            MessageBoxFromResource(kSystemGone, MB_OK, 0);
            return FALSE;
        }
        // Trailing blanks are dropped so that the values can match the list entries and are not
        // written back with the row.
        m_strDataSource = str::TrimRight(TextColumn(*set, kRunDSNColumn));
        m_strQualifier = str::TrimRight(TextColumn(*set, kRunLocColumn));
        m_strPlatform = str::TrimRight(TextColumn(*set, kSrvPlatformColumn));
        m_pSystem = dynamic_cast<CEDILogicalDB*>(
            host.appState->FindObjectByName(CEDILogicalDB::kStateKind, m_strSystemName));
        if (m_strPlatform.empty())
            m_strPlatform = CEDILogicalDB::kDefaultPlatform;
    }
    // Borrowed unless the object is made below; the destructor releases just the one made here. A
    // new system normally has no object yet, so it gets one now, before the user has typed its
    // name.
    m_bBorrowed = TRUE;
    if (m_pSystem == nullptr) {
        m_pSystem = dynamic_cast<CEDILogicalDB*>(
            host.appState->CreateRegisteredObject(CEDILogicalDB::kStateKind, m_strSystemName));
        if (m_pSystem == nullptr)
            return FALSE;
        m_bBorrowed = FALSE;
    }
    m_color = m_pSystem->GetColor();
    return TRUE;
}

BOOL CSystemEditDlg::FillLists() {
    auto* dataSources = dynamic_cast<CComboBox*>(GetDlgItem(kDataSource));
    auto* platforms = dynamic_cast<CComboBox*>(GetDlgItem(kPlatform));
    if (dataSources == nullptr || platforms == nullptr)
        return FALSE;
    // Without a data source the dialog cannot name one: it does not open.
    const std::vector<DataSourceInfo> sources = EnumDataSources(SQL_FETCH_FIRST);
    if (sources.empty())
        return FALSE;
    for (const DataSourceInfo& source : sources)
        dataSources->AddString(source.name);
    for (const char* platform : kServerPlatforms)
        platforms->AddString(platform);
    return TRUE;
}

void CSystemEditDlg::OnOK() {
    BOOL saved = FALSE;
    CEDIObSet* set = nullptr;
    try {
        SystemSetHandBack handBack(set);
        if (UpdateData(TRUE) && CheckEntries()) {
            // The colour is stored and shown before the row is written, so it holds even when the write
            // fails.
            ShowNewColor();
            saved = WriteSystemRow(set);
        }
    } catch (const CException& e) {
        GetMessageLog().ReportException(kModule, __LINE__, e);
    }
    // A refused entry or a failed write leaves the dialog open with what the user typed, ready for
    // another try.
    if (!saved)
        return;
    GetMessageLog().ReportMessage(kModule, __LINE__, kRestartNeeded);
    EndDialog(IDOK);
}

// The first entry that fails is reported and ends the check. An empty qualifier is allowed, and an
// empty platform is not checked because WriteSystemRow replaces it with the default.
BOOL CSystemEditDlg::CheckEntries() {
    if (m_strSystemName.empty()) {
        MessageBoxFromResource(kBadSystemName, MB_OK, 0);
        return FALSE;
    }
    if (m_strDataSource.empty()) {
        MessageBoxFromResource(kNoDataSource, MB_OK, 0);
        return FALSE;
    }
    // Every client connects with the stored name: one that could end its entry of the connection string
    // would send their logins elsewhere.
    if (!IsConnectValue(m_strDataSource)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDataSourceRefused, m_strDataSource);
        GotoDlgCtrl(GetDlgItem(kDataSource));
        return FALSE;
    }
    // The qualifier is written in front of every table name of the system: only an identifier is stored.
    if (!m_strQualifier.empty() && !CEDILogicalDB::IsQualifierName(m_strQualifier)) {
        MessageBoxFromResource(kBadQualifier, MB_OK, 0);
        GotoDlgCtrl(GetDlgItem(kQualifier));
        return FALSE;
    }
    return TRUE;
}

void CSystemEditDlg::ShowNewColor() {
    CAppState* appState = GetShellDialogHost().appState;
    m_pSystem->SetColor(m_color);
    // The object of a new system was made before its name was known. The object and its entry in
    // the application state both take the name now; otherwise the colour would be kept under the
    // earlier one.
    if (m_bNewSystem) {
        m_pSystem->SetSystemName(m_strSystemName);
        if (CAppStateEntry* entry = appState->FindObject(m_pSystem))
            entry->m_strName = m_strSystemName;
    }
    // Receivers get the colour and the system from the notice's sender, so an unshown preferences
    // object stands in for one. It lives on the stack, so its address is good just until this
    // method returns, and CarryColor keeps its destructor from releasing m_pSystem.
    CPreferencesDlg carrier(nullptr);
    carrier.CarryColor(m_color, m_pSystem);
    ObjectNotice notice(ObjectNotice::systemDisplayChanged);
    notice.sender = &carrier;
    notice.data = m_pSystem;
    appState->NotifyObjects(&notice, TRUE);
}

BOOL CSystemEditDlg::WriteSystemRow(CEDIObSet*& set) {
    // Opened again under the name as entered, so for a new system a row found here means that the
    // name is taken.
    set = GetShellDialogHost().agent->OpenSystemSet(&m_strSystemName);
    if (set == nullptr)
        return FALSE;
    const BOOL exists = HasRow(*set);
    if (m_bNewSystem && exists) {
        MessageBoxFromResource(kSystemExists, MB_OK, 0);
        return FALSE;
    }
    if (m_strPlatform.empty())
        m_strPlatform = CEDILogicalDB::kDefaultPlatform;
    try {
        // An existing system whose row has disappeared since the dialog opened is added again,
        // just like a new one.
        if (exists) {
            set->Edit();
        } else {
            set->AddNew();
            // The name is written for an added row alone; an edited row keeps its key.
            TextColumn(*set, kDBNameColumn) = m_strSystemName;
        }
        TextColumn(*set, kRunDSNColumn) = m_strDataSource;
        TextColumn(*set, kRunLocColumn) = m_strQualifier;
        TextColumn(*set, kSrvPlatformColumn) = m_strPlatform;
        if (!set->Update()) {
            // Ends the pending edit before the guard returns the set to the agent.
            set->CancelUpdate();
            return FALSE;
        }
    } catch (...) {
        // The pending edit is dropped here as well, and the exception goes on to OnOK, which
        // reports it.
        set->CancelUpdate();
        throw;
    }
    return TRUE;
}

void CSystemEditDlg::OnPaint() {
    PaintColorSwatch(*this, kColorSwatch, m_color);
}

void CSystemEditDlg::OnChangeColor() {
    CColorDialog dialog(m_color, CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The new colour stays in the dialog, where the repainted swatch shows it; the system object
    // gets it in ShowNewColor, after OK.
    m_color = dialog.GetColor();
    Invalidate();
}
