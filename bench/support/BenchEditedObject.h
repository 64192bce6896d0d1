// An object of a benchmark's system opened as its editor opens it: a document that selects the object by
// its key, reads it and locks it for editing. The object and its current row live as long as the document.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;
class CEDIObManager;

// nullptr, after saying so on stderr, when the object cannot be opened.
std::unique_ptr<CEDIObManager> OpenForEditing(CEDILogicalDB& system, int kind,
                                              const std::vector<std::string>& key);
