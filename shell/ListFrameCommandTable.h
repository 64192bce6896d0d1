// The object actions of a list window's menu and tool bar: each command runs one action code on the
// selected rows.
#pragma once

#include "platform/base/Types.h"

struct ListFrameCommand {
    UINT id;
    int action;
};

inline constexpr ListFrameCommand kListFrameCommands[] = {
    {32781, 1},  // New
    {32782, 2},  // Open
    {32784, 3},  // Copy
    {32783, 4},  // Rename
    {32785, 5},  // Delete
    {32805, 6},  // Unlock
    {32788, 7},  // Export To File
    {32786, 9},  // Print
    {32787, 10}, // Print Preview
    {32808, 13}, // Usages
    {32809, 14}, // Compile
    {32822, 15}, // Export To Other System
    {32836, 16}, // Create Standard from Data Format
    {32838, 17}, // EDI Standard Notes
};
