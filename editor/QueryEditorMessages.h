// Message ids of the query editor, its Filter Condition dialog and the prompt dialog of running queries.
#pragma once

#include "platform/base/Types.h"

inline constexpr UINT kQueryValueNotConverted = 13501;
inline constexpr UINT kQueryNameDuplicate = 13521;
inline constexpr UINT kQueryWithoutColumn = 13522;
inline constexpr UINT kQueryNameLength = 13523;
inline constexpr UINT kQueryConditionIncomplete = 13524;
inline constexpr UINT kQueryWithoutSortColumn = 13525;
