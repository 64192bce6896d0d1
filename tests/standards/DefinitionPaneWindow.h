// A document window of the running program with a definition pane, as a map side has one: the definition
// shown through the tree control the pane makes by its registered name, so that a test sees what a map
// editor would show and can work the tree as the user does.
#pragma once

#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentDetail.h"
#include "platform/ui/MDIChildWnd.h"
#include "shell/EDIApp.h"

#include <string>

namespace stdapp {

struct DefinitionPaneWindow {
    // Deletes itself with its window: close it with DestroyWindow.
    CMDIChildWnd* frame = nullptr;
    // The pane owns it.
    CDocDefTreeCtl* tree = nullptr;
};

// Opens a window titled as given whose pane shows the loaded definition with the tree control registered as
// "CStdTxDocDetCtl", its root item prefixed "Source: ".
void ShowInDefinitionPane(CEDIApp& app, CDocumentDetail& detail, const std::string& dictionary,
                          const std::string& name, const std::string& title, DefinitionPaneWindow& shown);

} // namespace stdapp
