// The messages of export/import files and the internal numbers some of them carry.
#pragma once

#include "platform/base/Types.h"

// Several causes share this number, as they do 14306, so the internal number that goes with it is
// what tells them apart.
inline constexpr UINT kInternalError = 10511;
inline constexpr UINT kNoWidth = 14304;
inline constexpr UINT kValueTooWide = 14305;
inline constexpr UINT kInternalProcessingError = 14306;
inline constexpr UINT kBreakAfterTag = 14307;
inline constexpr UINT kNoDelimiter = 14308;
inline constexpr UINT kNoLeftParenthesis = 14309;
inline constexpr UINT kNoParenthesisAfterTag = 14310;
inline constexpr UINT kValueUnterminated = 14311;
inline constexpr UINT kNoRightParenthesis = 14312;
inline constexpr UINT kNoCrLf = 14313;
inline constexpr UINT kNoTrailingDelimiter = 14314;
// 14315 has no name here, nor has 14353 further down. Every constant states its own number, so
// adding or removing one leaves the others unchanged.
inline constexpr UINT kBadHexadecimal = 14316;
inline constexpr UINT kInvalidImportFile = 14351;
inline constexpr UINT kRecordReadError = 14352;
inline constexpr UINT kGroupNotWhole = 14354;
inline constexpr UINT kUnsupportedRelease = 14355;
inline constexpr UINT kNoImportObjects = 14356;
inline constexpr UINT kWrongExportFormat = 14357;
inline constexpr UINT kUndefinedTableType = 14358;

// Internal numbers of 10511 and 14306.
inline constexpr int kNoRootObject = 16;
// 17 is not named here, while 18 to 25 run without a gap. A new cause needs a number of its own,
// since two causes sharing one could no longer be told apart.
inline constexpr int kWriterDispatch = 18;
inline constexpr int kParserDispatch = 19;
inline constexpr int kNoTaggedRow = 20;
inline constexpr int kValueDispatch = 21;
inline constexpr int kNoFixedRow = 22;
inline constexpr int kNoCsvRow = 23;
inline constexpr int kNoKeyword = 24;
inline constexpr int kShortProfileRecord = 25;
