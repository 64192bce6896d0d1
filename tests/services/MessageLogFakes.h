// Stand-ins for the configuration database and the status window of the message service.
#pragma once

#include "services/ExecStatusWindow.h"
#include "services/MessageLog.h"
#include "services/MessageLogStore.h"

#include <string>
#include <vector>

// A test sets the flags before the call they steer, then reads rows and purges to see what the log
// sent to its store.
struct FakeLogStore : IMessageLogStore {
    bool openOk = true;
    bool registerOk = true;
    bool appendOk = true;
    bool hasConfigSystem = true;
    bool defined = true;
    bool closed = false;
    std::vector<MessageLogRow> rows;
    struct Purge {
        std::string sql;
        std::string userId;
        // Seconds since 1970, compared by the purge test with the current time less the days to
        // keep.
        LONG cutoff;
    };
    std::vector<Purge> purges;
    // Reaches the log through RegisterService, so a test that wants other options must change it
    // before Open.
    DWORD restoredOptions = CMessageLog::kDefaultLogOptions;

    bool OpenLogSet() override { return openOk; }
    void CloseLogSet() override { closed = true; }
    bool AppendLogRow(const MessageLogRow& row) override {
        // A refused row is not recorded, so the size of rows counts successful writes alone.
        if (appendOk)
            rows.push_back(row);
        return appendOk;
    }
    void ExecutePurge(std::string_view sql, const std::string& userId, LONG cutoff) override {
        purges.push_back({std::string(sql), userId, cutoff});
    }
    std::string GetUserId() const override { return "O'Brien"; }
    bool HasConfigSystem() const override { return hasConfigSystem; }
    bool IsConfigSystemDefined() const override { return defined; }
    bool RegisterService(CMessageLog& log) override {
        // A failed registration leaves the log with the options it already had.
        if (registerOk)
            log.SetLogOptions(restoredOptions);
        return registerOk;
    }
};

struct FakeStatusWindow : IExecStatusWindow {
    bool shown = false;
    bool cancel = false;
    // The nesting count lives in the window and is changed through SetNesting, which lets a test
    // read it directly after each begin and end.
    int nesting = 0;
    bool cancelEnabled = false;
    bool closeEnabled = false;
    int extent = 0;
    std::vector<std::string> lines;
    // The number of lines there were each time the window came forward with its lines whole.
    std::vector<std::size_t> wholeLinesShownAtLine;

    bool IsShown() const override { return shown; }
    void SetShown(bool s) override { shown = s; }
    bool IsCancelRequested() const override { return cancel; }
    void SetCancelRequested(bool c) override { cancel = c; }
    int GetNesting() const override { return nesting; }
    void SetNesting(int n) override { nesting = n; }
    void EnableCancelButton(bool e) override { cancelEnabled = e; }
    void EnableCloseButton(bool e) override { closeEnabled = e; }
    void ClearLines() override { lines.clear(); }
    void SetHorizontalExtent(int pixels) override { extent = pixels; }
    void AddLine(const std::string& text) override { lines.push_back(text); }
    void CenterOnScreen() override {}
    // Can hide but not reveal: with shown false, ShowWindow(true) leaves it false, because shown
    // becomes true through SetShown alone.
    void ShowWindow(bool show) override { shown = shown && show; }
    void Activate() override {}
    void ShowWholeLines() override { wholeLinesShownAtLine.push_back(lines.size()); }
    // Swaps Cancel for Close and leaves the request standing until SetCancelRequested(false)
    // withdraws it.
    void OnCancel() override {
        cancelEnabled = false;
        closeEnabled = true;
        cancel = true;
    }
};
