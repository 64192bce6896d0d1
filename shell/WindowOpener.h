// Opening windows for the application object: list windows of a stored list definition on a system or of
// query results with one tab per query, shown with their current tab loaded, and database tree windows of
// a list definition. Each reports its own failures (12031 to 12035, with the window and system names).
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CEDILogicalDB;
class CQuery;

// `listTemplate` is the list-window template, or nullptr when it could not be made.
BOOL OpenStoredListWindow(CEDILogicalDB* system, const std::string& listName, CDocTemplate* listTemplate);
// The window's tabs take the loaded queries over.
BOOL OpenQueryListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int section,
                         const std::string& title, CDocTemplate* listTemplate);
// `treeTemplate` is the tree-window template, or nullptr when it could not be made.
BOOL OpenDatabaseTreeWindow(CEDILogicalDB* system, const std::string& treeName, CDocTemplate* treeTemplate);
