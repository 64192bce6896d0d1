/*
 * Holds the text in an optional, so that absent text and empty text stay apart through
 * construction, joining and comparison. The constructors that take characters copy them through
 * Allocate, which turns a failed allocation into the converter's own error; append and concat do
 * the same with their own handlers.
 */
#include "schemaloom/String.h"

#include "schemaloom/EdixException.h"
#include "schemaloom/Trace.h"

#include "platform/base/StrUtil.h"

#include <cstring>
#include <new>

std::string cString::Allocate(std::string_view characters) {
    try {
        return std::string(characters);
    } catch (const std::bad_alloc&) {
        // The size reported includes the closing NUL, so four characters are reported as 5 bytes.
        RaiseAllocationFailure(
            str::Format("Failed to allocate new cString (%d bytes)", static_cast<int>(characters.size()) + 1)
                .c_str());
    }
}

cString::cString(const char* text) {
    if (text)
        text_ = Allocate(text);
}

cString::cString(const std::string& text) : text_(Allocate(text)) {}

cString::cString(char character) : text_(Allocate(std::string_view(&character, 1))) {}

// The text must end in NUL, as its length is measured first. The count is then clipped: "ABC" with
// 10 gives "ABC", and a negative count gives empty text, not absent text.
cString::cString(const char* text, int count) {
    if (!text)
        return;
    size_t available = std::strlen(text);
    size_t wanted = count < 0 ? 0 : static_cast<size_t>(count);
    text_ = Allocate(std::string_view(text, wanted < available ? wanted : available));
}

const std::string& cString::str() const {
    // Static, so that the reference returned for absent text stays valid after the call.
    static const std::string kNoText;
    return text_ ? *text_ : kNoText;
}

void cString::append(const cString& other) {
    if (!other.text_)
        return;
    // A failed append leaves the text as it was.
    try {
        if (text_)
            *text_ += *other.text_;
        else
            text_ = *other.text_;
    } catch (const std::bad_alloc&) {
        RaiseAllocationFailure(
            str::Format("Failed to allocate new cString (%d bytes)", length() + other.length() + 1).c_str());
    }
}

// Absent text on the right gives a plain copy of this string; empty text on the right gives a
// string with text, even if this one has none.
cString cString::concat(const cString& other) const {
    if (!other.text_)
        return *this;
    cString result;
    try {
        std::string joined;
        joined.reserve(str().size() + other.text_->size());
        joined += str();
        joined += *other.text_;
        result.text_ = std::move(joined);
    } catch (const std::bad_alloc&) {
        RaiseAllocationFailure(
            str::Format("Failed to allocate new cString (%d bytes)", length() + other.length() + 1).c_str());
    }
    return result;
}

// For "AB", index 2 gives NUL without a trace line, while 3 and -1 are traced. Absent text has
// length 0, so index 0 returns before the optional is read.
char cString::at(int index) const {
    if (index < 0 || index > length()) {
        LogMessage("*** Error - Bad Index for subscript (%d), length(%d)", index, length());
        return '\0';
    }
    return index == length() ? '\0' : (*text_)[static_cast<size_t>(index)];
}

bool cString::equals(const char* text) const {
    return text_ && text && *text_ == text;
}

// Two strings without text are not equal, so such a string does not even equal itself.
bool cString::operator==(const cString& other) const {
    return text_ && other.text_ && *text_ == *other.text_;
}

bool cString::startsWith(const char* text) const {
    return text_ && text && str::StartsWith(*text_, text);
}

int cString::reverseFind(char character) const {
    if (!text_)
        return -1;
    size_t at = text_->rfind(character);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// A start at or past the end gives absent text: "ABCDE" from 1 for 3 is "BCD", but "ABC" from 3
// has no text.
cString cString::substring(int start, int count) const {
    if (start < 0 || start >= length())
        return cString();
    return cString(text_->c_str() + start, count);
}

cString cString::toUpper() const {
    if (!text_)
        return cString();
    return cString(str::Upper(*text_));
}
