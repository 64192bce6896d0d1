/*
 * Turns SIGINT or SIGTERM during a conversion into an exception, and lets the other handled cases
 * end the process. The handler only sets a flag; ThrowIfSignalReceived raises the exception later,
 * in ordinary code. ConversionSignalScope marks the time in which this applies.
 */
#include "schemaloom/SignalHandlers.h"

#include "schemaloom/EdixException.h"
#include "schemaloom/Trace.h"

#include <csignal>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t g_conversionRunning = 0;
volatile std::sig_atomic_t g_signalPending = 0;

// Appends the decimal digits of a small non-negative number; async-signal-safe.
size_t AppendNumber(char* buffer, size_t at, int number) {
    char digits[12];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0 && count < sizeof digits);
    // The digits were stored lowest first, so 15 is held as 5, 1 and copied out backwards.
    while (count > 0)
        buffer[at++] = digits[--count];
    return at;
}

// The line is built without a terminating NUL: its length travels with it.
size_t AppendText(char* buffer, size_t at, const char* text) {
    while (*text)
        buffer[at++] = *text++;
    return at;
}

bool EndsConversionOnly(int signalNumber) {
    return signalNumber == SIGINT || signalNumber == SIGTERM;
}
} // namespace

void OnSignal(int signalNumber) {
    char line[64];
    size_t length = AppendText(line, 0, "Signal ");
    length = AppendNumber(line, length, signalNumber);
    length = AppendText(line, length, " received - exiting...");
    // The terminal gets a plain line feed; the trace file keeps its CR LF line ends.
    size_t consoleLength = AppendText(line, length, "\n");
    (void)!::write(STDERR_FILENO, line, consoleLength);
    // Starts at the same length again, so CR LF overwrites the terminal's line feed.
    size_t traceLength = AppendText(line, length, "\r\n");
    CloseTraceFileFromSignal(line, traceLength);

    if (g_conversionRunning && EndsConversionOnly(signalNumber)) {
        g_signalPending = 1;
        return;
    }
    // The default action must be restored before the raise, or the signal would come back to this
    // handler.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void InstallSignalHandlers() {
    for (int signalNumber : {SIGINT, SIGILL, SIGFPE, SIGSEGV, SIGTERM})
        std::signal(signalNumber, OnSignal);
}

bool SignalPending() {
    return g_signalPending != 0;
}

void ThrowIfSignalReceived() {
    if (!g_signalPending)
        return;
    // Cleared before the throw, so that one signal does not raise a second exception at the next
    // check.
    g_signalPending = 0;
    edixException::Raise(EdixMessage::SignalReceived);
}

ConversionSignalScope::ConversionSignalScope() {
    // Clearing comes first: in the other order, a signal arriving between the two lines would be
    // lost.
    g_signalPending = 0;
    g_conversionRunning = 1;
}

ConversionSignalScope::~ConversionSignalScope() {
    g_conversionRunning = 0;
}
