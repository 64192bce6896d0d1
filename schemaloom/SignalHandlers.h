// Signals during a conversion. An interrupt or termination request ends the running conversion as a
// failure at its next safe point; a fault signal (or any signal outside a conversion) ends the program
// after the trace file has been finished, because no code can safely go on after a fault.
#pragma once

void InstallSignalHandlers();
void OnSignal(int signalNumber);

// Raises edixException "Signal received" when a signal arrived during the running conversion.
void ThrowIfSignalReceived();
// Whether an interrupt or termination request waits to end the running conversion; safe to poll often,
// also from inside the XML parser.
bool SignalPending();

// Marks the span of one conversion for the handlers.
class ConversionSignalScope {
public:
    ConversionSignalScope();
    ~ConversionSignalScope();
    ConversionSignalScope(const ConversionSignalScope&) = delete;
    ConversionSignalScope& operator=(const ConversionSignalScope&) = delete;
};
