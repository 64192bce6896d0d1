// Opening windows for the application object: list windows of a stored list definition on a system or of
// query results with one tab per query, shown with their current tab loaded, and database tree windows of
// a list definition, and tree windows of an export/import file. Each reports its own failures (12031 to
// 12035, with the window and system names).
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CEDILogicalDB;
class CEIFile;
class CQuery;

// `listTemplate` is the list-window template, or nullptr when it could not be made.
BOOL OpenStoredListWindow(CEDILogicalDB* system, const std::string& listName, CDocTemplate* listTemplate);
// The window's tabs take the loaded queries over.
BOOL OpenQueryListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int section,
                         const std::string& title, CDocTemplate* listTemplate);
// `treeTemplate` is the tree-window template, or nullptr when it could not be made.
BOOL OpenDatabaseTreeWindow(CEDILogicalDB* system, const std::string& treeName, CDocTemplate* treeTemplate);
// The window takes the file over; it is titled with the file's path and the view name.
BOOL OpenImportFileTreeWindow(std::unique_ptr<CEIFile> file, const std::string& viewName,
                              CDocTemplate* treeTemplate);
