// The generic detail layout made concrete for one object type: the generic layout's own lines (page header
// and footer) followed by the type's title, its table, the statement that reads its fields, one labelled
// line per field of its field map (values shown as lists show them), and one subreport per kind of child
// the type's relations own, linked by the relation's key columns. The tables are the object's own, so the
// report manager logs them on, points them at the system's qualifier and splices the selection as it does
// for any layout.
#pragma once

#include <string>

// Empty when the type has no table or no object descriptor.
std::string ExpandDetailLayout(const std::string& genericLayout, int objectType);
