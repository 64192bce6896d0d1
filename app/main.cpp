// VLClient: the desktop client. Its one application object lives for the run of main, and its start-up puts
// the program together (shell/CompositionRoot.h) before anything else happens.
#include "platform/ui/WinApp.h"
#include "shell/EDIApp.h"

int main(int argc, char** argv) {
    CEDIApp app;
    return AfxWinMain(argc, argv);
}
