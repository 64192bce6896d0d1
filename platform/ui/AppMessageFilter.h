// The application's look at input before any window gets it: key presses and mouse-button presses go to
// CWinApp::PreTranslateMessage first, as the class library's message loop hands them over, and a message
// the application takes there reaches no window. Key messages say that a key was pressed, not which.
#pragma once

// Installs the look once the window system runs; later calls do nothing.
void InstallAppMessageFilter();
