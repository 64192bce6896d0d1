// One printf argument of a message, kept with its kind so that a string-table format can never read an
// argument as something it is not (a message text with %s given a number prints the number).
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class MessageArg {
public:
    template <std::integral T>
    MessageArg(T value) : m_kind(Kind::Integer), m_integer(static_cast<std::int64_t>(value)) {}
    template <class T>
    requires std::is_enum_v<T> MessageArg(T value)
        : MessageArg(static_cast<std::underlying_type_t<T>>(value)) {}
    template <std::floating_point T>
    MessageArg(T value) : m_kind(Kind::Real), m_real(static_cast<double>(value)) {}
    MessageArg(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    MessageArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    MessageArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}

    std::int64_t AsInteger() const;
    double AsReal() const;
    std::string AsText() const;

private:
    enum class Kind { Integer, Real, Text };
    Kind m_kind;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    std::string_view m_text;
};

// printf formatting of a run-time format with checked arguments: each conversion takes the next argument
// in the form the conversion needs; a missing argument prints as 0 or an empty text; %n prints nothing.
std::string FormatMessageText(std::string_view format, std::span<const MessageArg> args);
