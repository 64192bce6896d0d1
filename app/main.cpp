// VLClient: the desktop client. Its one application object is built before main runs and started by the
// window layer's entry.
#include "dataformat/DataFormatClasses.h"
#include "objmgr/CfgQueryObject.h"
#include "platform/ui/WinApp.h"
#include "shell/EDIApp.h"

namespace {
CEDIApp theApp;
} // namespace

int main(int argc, char** argv) {
    // Stored queries export and import as objects: their class registers itself with the object factory
    // when its code is linked in, which this reference makes sure of.
    static_cast<void>(RUNTIME_CLASS(CCfgQueryObject));
    RegisterDataFormatClasses();
    return AfxWinMain(argc, argv);
}
