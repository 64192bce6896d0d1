// The tree control's fixed image table: the bitmap of each image index and the object type whose nodes
// show it (0 for images the trees pick by index: roots, groups, queries, marks and the other trees' nodes).
#pragma once

#include "platform/base/Types.h"

#include <array>

struct TreeImageRow {
    UINT bitmapId;
    int objectType;
};

inline constexpr std::array<TreeImageRow, 20> kTreeImageTable = {{
    {151, 300}, {215, 301}, {145, 403}, {154, 302}, {214, 0},   {26574, 303}, {192, 0},
    {156, 402}, {190, 404}, {191, 405}, {192, 406}, {192, 0},   {187, 0},     {186, 0},
    {189, 0},   {193, 0},   {194, 0},   {195, 0},   {26568, 0}, {26573, 0},
}};
