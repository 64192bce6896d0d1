// The kinds of control-string rows an export file carries: a map's, a data format's (two), an envelope's
// and a standard's. Their records share one field layout: the owner's name, the generation date and time,
// the length, the row number, the continuation mark, the string type and the data.
#pragma once

inline constexpr int kControlStringRowKinds[] = {702, 703, 705, 706, 707};

// Fields of a control-string row record.
inline constexpr int kControlRowOwner = 0;
inline constexpr int kControlRowGenDate = 1;
inline constexpr int kControlRowGenTime = 2;
inline constexpr int kControlRowBytes = 3;
inline constexpr int kControlRowNumber = 4;
inline constexpr int kControlRowContinued = 5;
inline constexpr int kControlRowType = 6;
inline constexpr int kControlRowData = 7;
