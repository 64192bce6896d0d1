/*
 * Rethrows the exception being handled to learn its type, then reports it to the message log as a
 * CException.
 */
#include "services/RetryLoop.h"

#include "platform/base/Exceptions.h"
#include "services/MessageLog.h"

#include <new>

int ReportCurrentException(const char* file, int line) {
    try {
        // With no exception being handled, this ends the program.
        throw;
    } catch (const CException& exception) {
        return GetMessageLog().ReportException(file, line, exception);
    } catch (const std::bad_alloc&) {
        return GetMessageLog().ReportException(file, line, CMemoryException());
    } catch (...) {
        return GetMessageLog().ReportException(file, line, CException());
    }
}
