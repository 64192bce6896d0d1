// The notice that tells open list and editor frames about a change they must show: a system's display
// settings, a lock taken or released, a record saved or deleted. It travels as the lParam of
// kObjectNoticeMessage, sent synchronously, so a sender may keep it on its stack.
#pragma once

#include "platform/base/Types.h"

#include <array>

class CObject;

inline constexpr UINT kObjectNoticeMessage = WM_USER + 140;

struct ObjectNotice {
    enum Kind : DWORD { systemDisplayChanged = 3, lockChanged = 6, recordChanged = 7 };
    enum Operation : LONG { locked = 1001, unlocked = 1002 };

    explicit ObjectNotice(DWORD noticeKind) : kind(noticeKind) {}

    CObject* sender = nullptr; // the object that sends
    LONG operation = 0;        // a code of the sender's kind
    void* data = nullptr;      // depends on the kind: the system (3) or the change (6, 7)
    std::array<DWORD, 7> reserved{};
    DWORD kind;
};
