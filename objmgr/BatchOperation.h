// BatchOperation: what tells one batch operation over selected objects from another: its action code,
// the title and closing word of its status transcript, the retry question asked for a failed object
// (the first when it is the last one to do, the second when more follow) and when the loop looks at the
// status window's Cancel button. BatchSteps: the per-object work a run is made of.
#pragma once

#include "platform/base/Types.h"

#include <functional>

struct BatchOperation {
    int action;
    const char* title;
    const char* closingWord;
    UINT lastMessage;
    UINT moreMessage;
    // TRUE: Cancel is looked at before each object and after each attempt; FALSE: after each success.
    BOOL pollAroundEachAttempt;
};

enum BatchOperationIndex : int {
    batchUnlock,
    batchDelete,
    batchRename,
    batchCopy,
    batchCompile,
    batchCreateStandard,
    batchPrint,
    batchOperationCount
};

// The outcome of one object's step.
enum class BatchStepResult { failed, done, stop };

struct BatchSteps {
    std::function<BatchStepResult()> run; // the operation on the current object
    std::function<BOOL()> next;           // moves to the next object; FALSE when none is left or it failed
    std::function<BOOL()> again;          // prepares the current object for another attempt
};

const BatchOperation& GetBatchOperation(BatchOperationIndex index);
