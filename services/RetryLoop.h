// The program's retry convention: a fallible step runs in a loop; a caught exception goes to the message
// service with the caller's source name and line, and the answer Retry runs the step again.
#pragma once

#include "platform/base/Types.h"

// Reports the exception being handled (call only inside a catch block). std::bad_alloc counts as the
// memory exception; anything that is no CException as an unsupported exception. Returns the answer.
int ReportCurrentException(const char* file, int line);

// Runs step() until it returns or an exception is answered with anything but Retry (then FALSE).
template <class Step> BOOL RunWithRetry(const char* file, int line, Step&& step) {
    for (;;) {
        try {
            return step();
        } catch (...) {
            if (ReportCurrentException(file, line) != IDRETRY)
                return FALSE;
        }
    }
}
