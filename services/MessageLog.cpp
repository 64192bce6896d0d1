/*
 * Turns a message id or a caught exception into a finished text and brings it to a message box,
 * the status window or the log table. A report runs from ReportMessageArgs through parsing and
 * formatting to DeliverMessage, which masks passwords, picks the target and calls WriteLogRow.
 * ReportException chooses by type and joins that path where it has an id to report. Open uses the
 * store and the window factory, so both are set before it; it turns logging on, and WriteLogRow
 * turns it off around its write. The status methods share one window, whose nesting count lets
 * batch operations run inside one another.
 */
#include "services/MessageLog.h"

#include "platform/base/Archive.h"
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "services/FileExceptionMessages.h"
#include "services/MessageBoxes.h"
#include "services/MessageText.h"
#include "services/PasswordMask.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace {

// The service's own source name on the reports it makes itself.
constexpr const char* kModule = "Msglog";

constexpr UINT kOutOfMemory = 10502;
constexpr UINT kDatabaseError = 12170;
constexpr UINT kLogWriteFailed = 12171;
constexpr UINT kOpenFailed = 12180;
constexpr UINT kMissingMessage = 12181;
constexpr UINT kResourceError = 12183;
constexpr UINT kNotSupported = 12184;
constexpr UINT kUnsupportedException = 12185;
constexpr UINT kSymbolicLinkRefused = 12164;

// Bits of the route, which ParseMessageText builds as c + 1: c = 0 gives 1 (show), c = 1 gives 2
// (log), c = 2 gives 3 (both).
constexpr WORD kRouteShow = 1;
constexpr WORD kRouteLog = 2;

constexpr std::size_t kMaxModule = 20;
constexpr std::size_t kMaxLoggedText = 2000;
constexpr int kStatusListExtent = 400;

// The user id and the cutoff are bound as parameters; neither becomes part of the statement text.
constexpr const char* kPurgeSql = "DELETE FROM TMsgLog WHERE LASTUID=? AND LASTUDT<?";
constexpr long long kSecondsPerDay = 86400;

// Every stored state record starts with this mark; readers skip it.
constexpr LONG kStateVersionMark = 0x4040;

CMessageLog* g_installed = nullptr;

// Picks the answers to a question that still go to the log, those that break something off; after
// Yes, No, OK or Retry no row is written.
bool AnswerIsLogged(int answer) {
    return answer == IDABORT || answer == IDCANCEL || answer == IDIGNORE;
}

} // namespace

IMPLEMENT_SERIAL(CMessageLog, CObject, 0x408)

CMessageLog::CMessageLog() = default;
CMessageLog::~CMessageLog() = default;

void CMessageLog::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The fields carry no names in the archive, so this order must match the reading branch
        // below.
        ar << kStateVersionMark << m_dwLogOptions << m_wReserve1 << m_wReserve2;
        return;
    }
    LONG versionMark = 0;
    ar >> versionMark >> m_dwLogOptions >> m_wReserve1 >> m_wReserve2;
}

void CMessageLog::SetReserveWords(WORD reserve1, WORD reserve2) {
    m_wReserve1 = reserve1;
    m_wReserve2 = reserve2;
}

BOOL CMessageLog::Open() {
    // A service without a store counts as a failed opening, the same as a log set that cannot be
    // opened.
    bool failed = !m_store || !m_store->OpenLogSet();
    if (!failed) {
        // Set before the registration, so that a failure reported below can already reach the log.
        m_bLogEnabled = TRUE;
        failed = !m_store->RegisterService(*this);
    }
    // Yes ends the start-up. With another answer, or 0 when the text is missing, the program goes
    // on without a status window and without the purge.
    if (failed)
        return ReportMessage(kModule, __LINE__, kOpenFailed) == IDYES ? FALSE : TRUE;

    if (m_statusWindowFactory) {
        try {
            m_statusWindow = m_statusWindowFactory();
        } catch (...) {
            return FALSE;
        }
        // A factory may return an empty pointer; the status methods test for that and then do
        // nothing.
        if (m_statusWindow) {
            m_statusWindow->ShowWindow(false);
            m_statusWindow->SetShown(false);
        }
    }
    // Runs after RegisterService, which restores the user's stored options. The default
    // MAKELONG(30, 1) has high word 1, so it purges, and low word 30, which puts the cutoff 30 *
    // 86400 = 2592000 seconds back.
    if (HIWORD(m_dwLogOptions) != 0)
        PurgeOldRows();
    return TRUE;
}

void CMessageLog::PurgeOldRows() {
    try {
        // Up to 65535 days back: counted in 64 bits, a cutoff before 1970 simply deletes nothing.
        const long long cutoff = static_cast<long long>(std::time(nullptr)) -
                                 static_cast<long long>(LOWORD(m_dwLogOptions)) * kSecondsPerDay;
        m_store->ExecutePurge(kPurgeSql, m_store->GetUserId(),
                              static_cast<LONG>(std::max<long long>(cutoff, 0)));
    } catch (...) {
        // Old rows stay until the next start; nothing the user could do about it now.
    }
}

BOOL CMessageLog::Close() {
    if (m_store)
        m_store->CloseLogSet();
    m_statusWindow.reset();
    return TRUE;
}

// Calls AfxMessageBox directly instead of ReportMessage: if the notice itself is missing from the
// string table, reporting it the usual way would lead back here without end.
void CMessageLog::ReportMissingMessage(UINT id, const char* file, int line) {
    const std::string* notice = StringTable::Find(kMissingMessage);
    if (!notice)
        return;
    const MessageArg args[] = {id, file ? file : "", line};
    SetHelpAllowed(FALSE);
    AfxMessageBox(FormatMessageText(*notice, args), MB_OK | MB_ICONINFORMATION, 0);
    SetHelpAllowed(TRUE);
}

// Lets no exception out, since it is itself called while exceptions are being handled; a failure
// gives 0, which is no button's answer. For example "4,3,1,0,Retry %s?" gives style 3 * 16 + 4 =
// 52, route 2 and the id in front of the text.
int CMessageLog::ReportMessageArgs(const char* file, int line, UINT id, std::span<const MessageArg> args) {
    try {
        const std::string* loaded = StringTable::Find(id);
        if (!loaded) {
            ReportMissingMessage(id, file, line);
            return 0;
        }
        const MessageText message = ParseMessageText(*loaded);
        std::string text = message.ShowsId() ? std::to_string(id) + " - " : std::string();
        text += FormatMessageText(message.format, args);
        if (message.help > 0)
            text += kHelpHint;
        return DeliverMessage(id, text, message.Style(), static_cast<WORD>(message.route), file, line,
                              static_cast<UINT>(message.help));
    } catch (...) {
        return 0;
    }
}

// A style with button bits is a question and is shown whatever its route says; the route's show
// bit matters only for plain messages, which return IDOK. The text is masked first, so the box,
// the status window, the log row and GetLastMessage all get the same masked form.
int CMessageLog::DeliverMessage(UINT id, const std::string& unmasked, UINT style, WORD route,
                                const char* file, int line, UINT help) {
    // Driver texts and connection strings among the arguments may carry a password in any spelling.
    const std::string text = MaskConnectPasswords(unmasked);
    m_strLastMessage = text;
    int result = IDOK;
    if (help == 0)
        SetHelpAllowed(FALSE);
    if ((style & MB_TYPEMASK) != 0) {
        // A question during a batch operation is about the lines the status window has just shown.
        if (m_statusWindow && m_statusWindow->IsShown())
            m_statusWindow->ShowWholeLines();
        result = AfxMessageBox(text, style, help);
        // Leaves early, so the help flag has to be raised here as well as at the end.
        if (!AnswerIsLogged(result)) {
            SetHelpAllowed(TRUE);
            return result;
        }
    }
    if ((route & kRouteShow) && (style & MB_TYPEMASK) == 0) {
        // While a batch operation shows its window, a plain message becomes a line there and does
        // not stop the work with a box.
        if (m_statusWindow && m_statusWindow->IsShown())
            m_statusWindow->AddLine(text);
        else
            AfxMessageBox(text, style, help);
    }
    if ((route & kRouteLog) && m_bLogEnabled)
        WriteLogRow(id, text, file, line);
    SetHelpAllowed(TRUE);
    return result;
}

void CMessageLog::WriteLogRow(UINT id, const std::string& text, const char* file, int line) {
    MessageLogRow row;
    row.msgId = static_cast<LONG>(id);
    // A null or empty source name is stored as one blank, so the context column is never empty;
    // longer names are cut to 20 characters.
    row.context = std::string(file && *file ? file : " ").substr(0, kMaxModule);
    row.location = line;
    row.msg = text.substr(0, kMaxLoggedText);
    // Off while the row is written: a report made by the write itself cannot recurse into logging.
    m_bLogEnabled = FALSE;
    bool written = false;
    try {
        written = m_store && m_store->AppendLogRow(row);
    } catch (...) {
        written = false;
    }
    // After a failed write logging stays off, so the failure report below can be shown but does
    // not try to write a row and fail again.
    if (written)
        m_bLogEnabled = TRUE;
    else
        ReportMessage(kModule, __LINE__, kLogWriteFailed);
}

int CMessageLog::ReportException(const char* file, int line, const CException& exception) {
    if (auto* db = dynamic_cast<const CDBException*>(&exception))
        return ReportDatabaseException(*db);
    // Gives no message, only an answer other than Retry, so that RunWithRetry stops its loop with
    // FALSE.
    if (dynamic_cast<const CMemoryException*>(&exception))
        return IDCANCEL;
    if (auto* fileException = dynamic_cast<const CFileException*>(&exception))
        return ReportFileException(*fileException);
    if (dynamic_cast<const CResourceException*>(&exception))
        return ReportMessage(kModule, __LINE__, kResourceError);
    if (dynamic_cast<const CNotSupportedException*>(&exception))
        return ReportMessage(kModule, __LINE__, kNotSupported);
    return ReportMessage(kModule, __LINE__, kUnsupportedException);
}

// Without a configuration system nothing is shown and the answer is 0. With a defined one the
// error takes the normal message path; otherwise the driver's text appears in a plain box and is
// not logged.
int CMessageLog::ReportDatabaseException(const CDBException& exception) {
    if (!m_store || !m_store->HasConfigSystem())
        return 0;
    if (m_store->IsConfigSystemDefined())
        return ReportMessage(kModule, __LINE__, kDatabaseError, exception.m_nRetCode, exception.m_strError,
                             exception.m_strStateNativeOrigin);
    // The earlier value is kept and put back, because a box that disabled help may already be up.
    const BOOL helpAllowed = IsHelpAllowed();
    SetHelpAllowed(FALSE);
    // Masked here because this box does not pass through DeliverMessage.
    AfxMessageBox(MaskConnectPasswords(exception.m_strError), MB_OK, 0);
    SetHelpAllowed(helpAllowed);
    return IDOK;
}

int CMessageLog::ReportFileException(const CFileException& exception) {
    if (exception.m_cause == CFileException::none)
        return 0;
    // Files are opened for writing without following a link in their place; the refusal names the file, so
    // the user knows what to change.
    if (exception.m_lOsError == ELOOP)
        return ReportMessage(kModule, __LINE__, kSymbolicLinkRefused, exception.m_strFileName);
    auto it = std::find_if(kFileExceptionMessages.begin(), kFileExceptionMessages.end(),
                           [&](const FileExceptionMessage& m) { return m.cause == exception.m_cause; });
    // A cause without an entry in the table falls back to the general message.
    const FileExceptionMessage& message =
        it != kFileExceptionMessages.end() ? *it : kOtherFileExceptionMessage;
    // The table entry tells which numbers its format expects; with both, the cause comes before
    // the system error.
    switch (message.args) {
    case FileExceptionMessage::OsError:
        return ReportMessage(kModule, __LINE__, message.messageId, exception.m_lOsError);
    case FileExceptionMessage::CauseAndOsError:
        return ReportMessage(kModule, __LINE__, message.messageId, exception.m_cause, exception.m_lOsError);
    case FileExceptionMessage::None:
        break;
    }
    return ReportMessage(kModule, __LINE__, message.messageId);
}

// Takes the short way through the string table, without formatting, masking or logging.
int CMessageLog::ReportOutOfMemory() {
    return MessageBoxFromResource(kOutOfMemory, MB_ICONEXCLAMATION, 0);
}

BOOL CMessageLog::IsHelpAllowed() {
    return ::IsHelpAllowed();
}

// The returned window stays owned by the service and is gone after Close. Each call needs its
// EndStatusOutput: two nested operations count 1, 2, 1, 0, and the window is dismissed only at 0.
IExecStatusWindow* CMessageLog::BeginStatusOutput() {
    if (!m_statusWindow)
        return nullptr;
    IExecStatusWindow& window = *m_statusWindow;
    window.EnableCancelButton(true);
    window.EnableCloseButton(false);
    window.SetCancelRequested(false);
    // Only a window not yet shown is cleared and centred; a nested operation adds to the lines
    // already there.
    if (!window.IsShown()) {
        window.ClearLines();
        window.SetHorizontalExtent(kStatusListExtent);
        window.CenterOnScreen();
        window.ShowWindow(true);
        window.SetShown(true);
    }
    window.SetNesting(window.GetNesting() + 1);
    window.Activate();
    return &window;
}

void CMessageLog::EndStatusOutput() {
    if (!m_statusWindow)
        return;
    IExecStatusWindow& window = *m_statusWindow;
    // An End without a matching Begin must not take the count below 0.
    if (window.GetNesting() > 0)
        window.SetNesting(window.GetNesting() - 1);
    if (window.GetNesting() != 0)
        return;
    window.Activate();
    window.OnCancel();
    // The button's handler marks a cancel; the finished output has nothing left to cancel, and a later
    // operation run without an output of its own must not see one.
    window.SetCancelRequested(false);
}

// Lines go straight to the window, past DeliverMessage, so they are masked here.
void CMessageLog::AddStatusLine(const std::string& text) {
    if (m_statusWindow)
        m_statusWindow->AddLine(MaskConnectPasswords(text));
}

void CMessageLog::AddStatusResource(UINT id) {
    if (!m_statusWindow)
        return;
    std::string text;
    try {
        text = LoadString(id);
    } catch (...) {
        // A line that cannot be loaded is left out; the operation itself goes on.
        return;
    }
    m_statusWindow->AddLine(text);
}

BOOL CMessageLog::PumpStatusMessages() {
    if (!m_statusWindow || !m_statusWindow->IsShown())
        return FALSE;
    // Waiting messages are handled first, so that a click on Cancel has set its mark before it is
    // read.
    PumpMessages();
    return m_statusWindow->IsCancelRequested() ? TRUE : FALSE;
}

void CMessageLog::CancelStatus() {
    if (m_statusWindow)
        m_statusWindow->OnCancel();
}

void CMessageLog::ResumeStatusOutput() {
    if (!m_statusWindow || !m_statusWindow->IsCancelRequested())
        return;
    m_statusWindow->SetCancelRequested(false);
    m_statusWindow->EnableCancelButton(true);
    m_statusWindow->EnableCloseButton(false);
}

// The fallback is built on first use and has no store and no window factory. With its defaults it
// shows messages in boxes and logs nothing.
CMessageLog& GetMessageLog() {
    static CMessageLog fallback;
    return g_installed ? *g_installed : fallback;
}

// Only the pointer is kept: the caller must keep the log alive while it is installed, and nullptr
// brings the fallback back.
void SetMessageLog(CMessageLog* log) {
    g_installed = log;
}
