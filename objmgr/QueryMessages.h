// Message ids of the query engine.
#pragma once

#include "platform/base/Types.h"

// These ids go to the message log's ReportMessage; for kQueryReadOnly, CQuery::Edit continues only
// on IDOK.
inline constexpr UINT kQueryDeleteQuestion = 13502;
inline constexpr UINT kQueryReadOnly = 13503;
inline constexpr UINT kQueryMissing = 13504;
inline constexpr UINT kQueryValueRefused = 13505;
inline constexpr UINT kQueryTextRefused = 13506;
inline constexpr UINT kQueryOperatorRefused = 13507;
