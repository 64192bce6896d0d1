// The pictures of the command tree in the order of their image indexes (CMapNode::GetImageIndex): the
// document nodes by kind and state, the root, the commands, the qualifications and the comments.
#pragma once

#include "platform/base/Types.h"

#include <array>

inline constexpr std::array<UINT, 39> kMapTreeIcons = {
    362, 364, 363, 365, 382,      // field, attribute, simple element
    366, 367, 368, 369, 381,      // structure, DTD element, attribute list, sequence, choice
    370, 371, 372, 373, 380,      // record or segment
    374, 375, 383, 384, 379,      // loop
    415, 416, 417,                // table
    406, 409, 407,                // root
    378,                          // any other node
    398, 399, 400, 401, 404, 405, // command, command group, If chain
    419, 420, 422, 423,           // Qualify, multi-occurrence
    402, 403,                     // comment, comment group
};
