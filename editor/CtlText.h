// Text helpers of the control family, used across the client.
#pragma once

#include <cstddef>
#include <string>

class CWnd;
class CEDIObRow;

// The control's text.
std::string CtlGetWindowText(const CWnd& control);
// The same into a caller's buffer of `size` bytes (cut to fit, always ended by a null character); returns
// the length copied.
int CtlGetWindowTextBuf(const CWnd& control, char* buffer, int size);
// Copies the first `length` characters of the source without their trailing blanks and ends the
// destination with a null character (it needs length + 1 bytes).
char* CopyTrimRight(char* destination, const char* source, std::size_t length);
// A field's value of a row as text (empty when the field has no value).
std::string CtlFieldText(const CEDIObRow* row, int field);
