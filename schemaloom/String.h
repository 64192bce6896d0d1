// cString: the converter's string value. It tells a string made without text ("no text") from one whose
// text is empty; most comparisons treat "no text" as equal to nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class cString {
public:
    cString() = default;
    cString(const char* text); // a null pointer gives no text
    cString(const std::string& text);
    explicit cString(char character);
    cString(const char* text, int count);

    // Appends the other's characters; a string without text gains text unless the other has none either.
    void append(const cString& other);
    cString concat(const cString& other) const;

    // The character at index for 0 <= index <= length (the end gives NUL); a bad index is traced.
    char at(int index) const;

    bool equals(const char* text) const;
    bool operator==(const cString& other) const;
    bool startsWith(const char* text) const;

    bool isNull() const { return !text_.has_value(); }
    bool isEmpty() const { return text_.has_value() && text_->empty(); }
    bool isZeroLength() const { return length() == 0; }

    int reverseFind(char character) const;
    cString substring(int start, int count) const;
    cString toUpper() const;

    // The text, or a null pointer when the string has none.
    const char* text() const { return text_ ? text_->c_str() : nullptr; }
    int length() const { return text_ ? static_cast<int>(text_->size()) : 0; }
    // The characters as a standard string (empty when there is no text).
    const std::string& str() const;

private:
    static std::string Allocate(std::string_view characters);

    std::optional<std::string> text_;
};
