// Accelerator tables: key combinations that send a command to the frame. With FVIRTKEY the key is a
// virtual-key code (VK_*, 'A'-'Z', '0'-'9'); without it, a character.
#pragma once

#include "platform/ui/ResourceRegistry.h"

#include <span>

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

// Virtual keys that accelerator tables bind besides letters, digits and VK_F1 (KeyState.h).
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
inline constexpr WORD VK_F4 = 0x73;
inline constexpr WORD VK_F5 = 0x74;
inline constexpr WORD VK_F6 = 0x75;
inline constexpr WORD VK_F10 = 0x79;
// The context-menu key.
inline constexpr WORD VK_APPS = 0x5D;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct AcceleratorTemplate {
    UINT id;
    std::span<const ACCEL> entries;
};

using AcceleratorTemplates = ResourceRegistry<AcceleratorTemplate>;
