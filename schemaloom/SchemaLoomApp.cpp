#include "schemaloom/SchemaLoomApp.h"

#include "schemaloom/SchemaLoomDlg.h"

#include "platform/ui/UiApplication.h"
#include "resources/schemaloom/SchemaLoomResources.h"

bool CSchemaLoomApp::InitInstance(int argc, char** argv) {
    // The window system keeps argc and argv for the whole run.
    ui::EnsureApplication(argc, argv);
    ui::InstallWindowSeams();
    InstallSchemaLoomResources();
    CSchemaLoomDlg dialog;
    dialog.DoModal();
    return false;
}

int main(int argc, char** argv) {
    CSchemaLoomApp app;
    app.InitInstance(argc, argv);
    return 0;
}
