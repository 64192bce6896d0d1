// The "Query Result" list window: one stored or code-built query shown in a list window of a system.
#pragma once

#include "platform/base/Types.h"

#include <memory>

class CEDILogicalDB;
class CQuery;

inline constexpr const char* kQueryResultTitle = "Query Result";

// Opens a list window titled "Query Result" on the system with the query as its one tab (the window takes
// the query over). FALSE when no window opened (reported by the window's opener).
BOOL ShowQueryResultWindow(std::unique_ptr<CQuery> query, CEDILogicalDB* system);
