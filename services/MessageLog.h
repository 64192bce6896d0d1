// The message service: every message, question and caught exception of the client goes through it. It
// shows messages through the message-box seam, writes them to the message log, and runs the status
// service of batch operations on the Execution Status Window.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"
#include "services/ExecStatusWindow.h"
#include "services/MessageArg.h"
#include "services/MessageLogStore.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class CMessageLog : public CObject {
    DECLARE_SERIAL(CMessageLog)

public:
    // Kind and name under which the service keeps its per-user state.
    static constexpr int kStateKind = 11;
    static constexpr const char* kStateName = "MessageLog";
    // Purge age 30 days (low word), purge switch on (high word).
    static constexpr DWORD kDefaultLogOptions = MAKELONG(30, 1);

    using StatusWindowFactory = std::function<std::unique_ptr<IExecStatusWindow>()>;

    CMessageLog();
    ~CMessageLog() override;

    // Wiring done by the application object before Open.
    void SetStore(IMessageLogStore* store) { m_store = store; }
    void SetStatusWindowFactory(StatusWindowFactory factory) { m_statusWindowFactory = std::move(factory); }

    // Opens logging and the status window and purges the user's old log rows. FALSE ends the start-up.
    BOOL Open();
    // Hands the log set back and destroys the status window.
    BOOL Close();
    // The per-user state: version mark, log options and the two reserve words.
    void Serialize(CArchive& ar) override;

    // Loads message id, formats it with the arguments, shows and/or logs it. Returns the answer, 1 when
    // nothing was asked, 0 when the text is missing or the service failed.
    template <class... Args> int ReportMessage(const char* file, int line, UINT id, const Args&... args) {
        const MessageArg list[] = {MessageArg(args)..., MessageArg(0)};
        return ReportMessageArgs(file, line, id, std::span<const MessageArg>(list, sizeof...(Args)));
    }
    int ReportMessageArgs(const char* file, int line, UINT id, std::span<const MessageArg> args);
    // Reports a caught exception as its message and returns the answer (4 means Retry).
    int ReportException(const char* file, int line, const CException& exception);
    // Shows and/or logs one finished text: style = icon class * 16 + button set, route = c + 1.
    int DeliverMessage(UINT id, const std::string& text, UINT style, WORD route, const char* file, int line,
                       UINT help);
    // The finished text of the last message shown or logged (masked as it was delivered); empty before any.
    const std::string& GetLastMessage() const { return m_strLastMessage; }
    // The out-of-memory warning (string 10502) with an OK button.
    static int ReportOutOfMemory();
    // FALSE while a box without a help context is up: F1 then opens no help.
    static BOOL IsHelpAllowed();

    // Status service of batch operations. Begin gives nullptr when there is no status window.
    IExecStatusWindow* BeginStatusOutput();
    void EndStatusOutput();
    void AddStatusLine(const std::string& text);
    void AddStatusResource(UINT id);
    // TRUE when the user has pressed Cancel.
    BOOL PumpStatusMessages();
    void CancelStatus();
    // Takes back a Cancel the user has since answered otherwise (Retry or go on): Cancel can be pressed again.
    void ResumeStatusOutput();

    void SetLogEnabled(BOOL on) { m_bLogEnabled = on; }
    BOOL IsLogEnabled() const { return m_bLogEnabled; }
    DWORD GetLogOptions() const { return m_dwLogOptions; }
    void SetLogOptions(DWORD options) { m_dwLogOptions = options; }
    // Two words kept with the stored state and otherwise unused.
    WORD GetReserve1() const { return m_wReserve1; }
    WORD GetReserve2() const { return m_wReserve2; }
    void SetReserveWords(WORD reserve1, WORD reserve2);

private:
    void WriteLogRow(UINT id, const std::string& text, const char* file, int line);
    int ReportFileException(const CFileException& exception);
    int ReportDatabaseException(const CDBException& exception);
    void PurgeOldRows();
    void ReportMissingMessage(UINT id, const char* file, int line);

    IMessageLogStore* m_store = nullptr;
    StatusWindowFactory m_statusWindowFactory;
    std::unique_ptr<IExecStatusWindow> m_statusWindow;
    DWORD m_dwLogOptions = kDefaultLogOptions;
    WORD m_wReserve1 = 100;
    WORD m_wReserve2 = 0;
    BOOL m_bLogEnabled = FALSE;
    std::string m_strLastMessage;
};

// The program's message service: the one the application object installed, else a built-in one.
CMessageLog& GetMessageLog();
void SetMessageLog(CMessageLog* log);
