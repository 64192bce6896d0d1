// What the message service needs of the configuration database and the application state: the TMsgLog
// set, the purge of old rows, the user id, the configuration system's state and the registration under
// which the service keeps its per-user options. The configuration agent implements it; tests replace it.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <string_view>

class CMessageLog;

// One TMsgLog row as the service fills it; LASTUDT and LASTUID are stamped by the recordset on insert.
struct MessageLogRow {
    LONG msgId = 0;
    std::string context; // Module, at most 20 characters
    LONG location = 0;   // Line
    std::string msg;     // Message Text, at most 2000 characters
};

class IMessageLogStore {
public:
    virtual ~IMessageLogStore() = default;

    // Opens the TMsgLog set without a user filter; false when it cannot be opened.
    virtual bool OpenLogSet() = 0;
    // Hands the set back.
    virtual void CloseLogSet() = 0;
    // AddNew, the four fields, Update; false (or an exception) when any step fails.
    virtual bool AppendLogRow(const MessageLogRow& row) = 0;
    // Runs the purge statement on the configuration tables' link with the user id and the cutoff bound as
    // its two parameters, in that order.
    virtual void ExecutePurge(std::string_view sql, const std::string& userId, LONG cutoff) = 0;

    virtual std::string GetUserId() const = 0;
    // Whether the configuration agent has a configuration system, and whether that system is defined.
    virtual bool HasConfigSystem() const = 0;
    virtual bool IsConfigSystemDefined() const = 0;

    // Registers the service in the application state (kind 11, "MessageLog") and restores its stored
    // state into it; false when the registration fails.
    virtual bool RegisterService(CMessageLog& log) = 0;
};
