// A validation that reads ahead: what its rows would look up one by one is read for all of them first and
// kept for the validation's length only.
#pragma once

#include "platform/base/Types.h"
#include "services/RetryLoop.h"

// Runs `read` (which fills what the rows look up), then `validate`, and `forget` in any case. A failed
// read (reported by its recordset, or an exception reported here) ends with FALSE before anything is
// validated.
template <class Read, class Validate, class Forget>
BOOL ValidateWithReadAhead(const char* module, int line, Read&& read, Validate&& validate, Forget&& forget) {
    BOOL readDone = FALSE;
    try {
        readDone = read();
    } catch (...) {
        ReportCurrentException(module, line);
    }
    const BOOL valid = readDone && validate();
    forget();
    return valid;
}
