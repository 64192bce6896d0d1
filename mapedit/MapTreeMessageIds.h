// The messages of the command tree (their texts are in the string table).
#pragma once

#include "platform/base/Types.h"

namespace maptreemsg {
inline constexpr UINT kCannotCreateImages = 15661;
inline constexpr UINT kCannotCreateWindow = 15662;
inline constexpr UINT kCannotAddIcon = 15663;
inline constexpr UINT kCannotLoadIcon = 15664;
inline constexpr UINT kCannotExpand = 15665;
inline constexpr UINT kCannotAddNode = 15666;
inline constexpr UINT kElementNotInTree = 15667;
inline constexpr UINT kCommandExists = 15668;
inline constexpr UINT kConfirmDelete = 15669;
inline constexpr UINT kCannotCreateMenu = 15670;
inline constexpr UINT kQualificationUnknown = 15671;
inline constexpr UINT kCannotUpdateText = 15672;
inline constexpr UINT kCannotReadCommand = 15673;
inline constexpr UINT kQualifyExpected = 15674;
} // namespace maptreemsg
