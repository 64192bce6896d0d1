// The node actions of a tree window's menu and tool bar: each command runs one action code on the selected
// nodes and is enabled while the current node offers the action in the third column.
#pragma once

#include "platform/base/Types.h"

struct TreeFrameCommand {
    UINT id;
    int action;
    int enabledBy;
};

inline constexpr TreeFrameCommand kTreeFrameCommands[] = {
    {32781, 1, 1},   // New
    {32782, 2, 2},   // Open
    {32784, 3, 3},   // Copy
    {32783, 4, 4},   // Rename
    {32785, 5, 5},   // Delete
    {32805, 6, 6},   // Unlock
    {32788, 7, 7},   // Export To File
    {32822, 15, 7},  // Export To Other System
    {32807, 8, 8},   // Import
    {32786, 9, 9},   // Print
    {32787, 10, 10}, // Print Preview
    {32804, 12, 12}, // Lock Selected Document(s)
    {32808, 13, 13}, // Usages
    {32809, 14, 14}, // Compile
    {32839, 16, 16}, // Create Standard from Data Format
    {32838, 17, 17}, // EDI Standard Notes
    {32821, 50, 50}, // Browse
};
