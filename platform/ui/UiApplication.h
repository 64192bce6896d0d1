// Start of the window system: the Qt application object, and the seams of platform/base (message boxes,
// message pump) switched to real windows.
#pragma once

namespace ui {
// Creates the application object once (argc/argv may be omitted); later calls do nothing.
void EnsureApplication(int argc = 0, char** argv = nullptr);
// Message boxes become windows; PumpMessages runs pending window events.
void InstallWindowSeams();
// Runs pending window events once (what PumpMessages does after InstallWindowSeams).
void ProcessPendingEvents();
} // namespace ui
