/*
 * Reads text out of controls and row fields, and copies it into strings or caller-owned buffers.
 */
#include "editor/CtlText.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cstring>

std::string CtlGetWindowText(const CWnd& control) {
    return control.GetWindowText();
}

int CtlGetWindowTextBuf(const CWnd& control, char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    const std::string text = control.GetWindowText();
    // One byte is reserved for the terminator: a size of 5 turns "Column" into "Colu" and returns
    // 4.
    const std::size_t length = std::min(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return int(length);
}

char* CopyTrimRight(char* destination, const char* source, std::size_t length) {
    // Holds the length up to the last non-blank character: "a b  " gives 3, and blanks alone give
    // 0, an empty result. Only spaces are trimmed, not tabs.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < length && source[i] != '\0'; ++i)
        if (source[i] != ' ')
            kept = i + 1;
    std::memcpy(destination, source, kept);
    destination[kept] = '\0';
    return destination;
}

std::string CtlFieldText(const CEDIObRow* row, int field) {
    const void* value = row && field >= 0 ? row->GetValue(field) : nullptr;
    return value ? FormatTypedValue(row->GetColumnType(field), value, FALSE) : std::string();
}
