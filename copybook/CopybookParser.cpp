// The five exported entry points and the parse's frame: reset, open, grammar, classification.
#include "copybook/CopybookParser.h"

#include "copybook/CopybookFileError.h"
#include "copybook/CopybookGrammar.h"
#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookState.h"

#include <cerrno>
#include <new>

CCopybookParser::CCopybookParser() = default;

// A finished Parse has already closed the file and set copybook to null, so the file is closed
// here only if it is still open.
CCopybookParser::~CCopybookParser() {
    if (copybook)
        fclose(copybook);
    CopybookState& state = State();
    // Another parser may have taken over the shared state through its own Reset. Clearing it then
    // would wipe that parser's work.
    if (state.parser == this) {
        state.Clear();
        state.parser = nullptr;
    }
}

const CopybookItemList* CCopybookParser::GetItems() const {
    return &items;
}

const CopybookMessageList* CCopybookParser::GetMessages() const {
    return &messages;
}

// An error also sets the status, which makes FilterCopybookToken stop delivering tokens; a warning
// leaves the status alone. When memory runs out, the message is dropped and the result is false.
bool CCopybookParser::AddMessage(std::unique_ptr<CCopybookMessage> message) {
    try {
        if (message->isError) {
            messages.push_front(std::move(message));
            status = kStatusError;
        } else {
            messages.push_back(std::move(message));
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CCopybookParser::Reset() {
    CopybookState& state = State();
    state.parser = this;
    status = kStatusOk;
    fieldSequence = 0;
    recordCounter = 0;
    state.Clear(); // before the items go: the state points into them
    items.clear();
    messages.clear();
    // The root item must exist before openItems can hold its address. The list owns it; openItems
    // only borrows the pointer.
    items.push_front(std::make_unique<CCopybookItem>());
    state.openItems.push_back(items.front().get());
    state.currentItem = std::make_unique<CCopybookItem>();
}

int CCopybookParser::Parse(const char* path) {
    try {
        Reset();
    } catch (...) {
        status = kStatusResetException;
    }
    if (status == kStatusOk) {
        copybook = path ? fopen(path, "r") : nullptr;
        if (!copybook) {
            // A null path is reported like a file that does not exist. errno is read at once,
            // before another call can change it.
            int error = path ? errno : ENOENT;
            AddCopybookError(CopybookFileErrorMessageId(error), path ? path : "", 1);
            return status;
        }
    }
    if (status == kStatusOk) {
        try {
            ParseCopybook();
        } catch (...) {
            status = kStatusParseException;
        }
    }
    // Each stage runs only while the status is still OK, so a copybook with errors keeps its items
    // unclassified.
    if (status == kStatusOk) {
        try {
            ClassifyItems();
        } catch (...) {
            status = kStatusClassifyException;
        }
    }
    if (copybook) {
        fclose(copybook);
        copybook = nullptr;
    }
    return status;
}
