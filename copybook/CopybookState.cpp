/*
 * Holds the single working state of a parse and records messages on the parser it points to. State
 * builds the object on its first call; Clear empties it but keeps the parser link, through which
 * both message functions reach their target.
 */
#include "copybook/CopybookState.h"

#include <new>

CopybookState& State() {
    static CopybookState state;
    return state;
}

void CopybookState::Clear() {
    currentItem.reset();
    nameMap.clear();
    pendingWrappers.clear();
    redefinesRecord = nullptr;
    lineCounter = 1;
    scan = CopybookScanState{};
    openItems.clear();
    childNames.clear();
    uniqueNameNext.clear();
    groupLengths.Clear();
}

namespace {
void AddCopybookMessage(int messageId, const std::string& token, int line, bool isError) {
    CCopybookParser* parser = State().parser;
    // With no parser linked there is nowhere to store the message, so it is dropped.
    if (!parser)
        return;
    // Running out of memory ends here as a status.
    try {
        auto message = std::make_unique<CCopybookMessage>();
        message->line = line;
        message->isError = isError ? 1 : 0;
        message->messageId = messageId;
        message->token = token;
        if (!parser->AddMessage(std::move(message)))
            parser->SetStatus(kStatusNoMemory);
    } catch (const std::bad_alloc&) {
        parser->SetStatus(kStatusNoMemory);
    }
}
} // namespace

void AddCopybookError(int messageId, const std::string& token, int line) {
    AddCopybookMessage(messageId, token, line, true);
}

void AddCopybookWarning(int messageId, const std::string& token, int line) {
    AddCopybookMessage(messageId, token, line, false);
}
