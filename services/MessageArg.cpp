/*
 * Builds message texts from a printf-style format and typed arguments. FormatMessageText runs one
 * MessageFormatter over the format; each conversion takes the next argument, turns it into the
 * type its letter calls for through AsInteger, AsReal or AsText, and leaves padding and precision
 * to snprintf. Letter and argument kind therefore need not agree. A missing argument counts as 0
 * or empty text.
 */
#include "services/MessageArg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

std::int64_t MessageArg::AsInteger() const {
    switch (m_kind) {
    case Kind::Integer:
        return m_integer;
    case Kind::Real:
        // The fraction is cut off, not rounded: 2.9 gives 2.
        return static_cast<std::int64_t>(m_real);
    case Kind::Text:
        // strtoll needs a terminated string, which the copy provides. It reads the leading number,
        // so "12 files" gives 12 and text without one gives 0.
        return std::strtoll(std::string(m_text).c_str(), nullptr, 10);
    }
    return 0;
}

double MessageArg::AsReal() const {
    switch (m_kind) {
    case Kind::Integer:
        return static_cast<double>(m_integer);
    case Kind::Real:
        return m_real;
    case Kind::Text:
        return std::strtod(std::string(m_text).c_str(), nullptr);
    }
    return 0.0;
}

std::string MessageArg::AsText() const {
    switch (m_kind) {
    case Kind::Integer:
        return std::to_string(m_integer);
    case Kind::Real: {
        char buffer[64];
        // %g keeps six significant digits: 1234567.0 becomes 1.23457e+06.
        std::snprintf(buffer, sizeof buffer, "%g", m_real);
        return buffer;
    }
    case Kind::Text:
        return std::string(m_text);
    }
    return {};
}

namespace {

// Walks one format, handing out the arguments in order.
class MessageFormatter {
public:
    MessageFormatter(std::string_view format, std::span<const MessageArg> args)
        : m_format(format), m_args(args) {}

    std::string Run() {
        while (m_pos < m_format.size()) {
            char c = m_format[m_pos++];
            // A percent sign that ends the format starts no conversion and is copied as text.
            if (c != '%' || m_pos >= m_format.size())
                m_out += c;
            else
                Conversion();
        }
        // Moves the result out, so a formatter serves for one run only.
        return std::move(m_out);
    }

private:
    const MessageArg* NextArg() { return m_next < m_args.size() ? &m_args[m_next++] : nullptr; }

    // Width or precision given in the format or taken from the argument list by '*'.
    void CopyCount(std::string& spec) {
        if (m_pos < m_format.size() && m_format[m_pos] == '*') {
            ++m_pos;
            const MessageArg* arg = NextArg();
            // The argument's value is written into the spec as digits, so snprintf needs no extra
            // argument: "%*d" with 5 and 42 is printed with "%5lld".
            spec += std::to_string(arg ? static_cast<int>(arg->AsInteger()) : 0);
            return;
        }
        while (m_pos < m_format.size() && m_format[m_pos] >= '0' && m_format[m_pos] <= '9')
            spec += m_format[m_pos++];
    }

    void Conversion() {
        // Position of the percent sign, kept so that an incomplete or unknown conversion can be
        // copied unchanged.
        std::size_t start = m_pos - 1;
        std::string spec = "%";
        while (m_pos < m_format.size() && std::strchr("-+ #0", m_format[m_pos]))
            spec += m_format[m_pos++];
        CopyCount(spec);
        if (m_pos < m_format.size() && m_format[m_pos] == '.') {
            spec += m_format[m_pos++];
            CopyCount(spec);
        }
        while (m_pos < m_format.size() && std::strchr("hlLqjzt", m_format[m_pos]))
            ++m_pos; // the argument's own kind decides the width
        if (m_pos >= m_format.size()) {
            m_out.append(m_format.substr(start));
            return;
        }
        char conversion = m_format[m_pos++];
        const MessageArg* arg = nullptr;
        // A doubled percent sign, an n and unknown letters take no argument, so the conversions
        // after them still get their own.
        if (std::strchr("diouxXcfFeEgGaAs", conversion))
            arg = NextArg();
        switch (conversion) {
        case '%':
            m_out += '%';
            break;
        case 'd':
        case 'i':
            // The length must match the cast beside it, whatever the format said: "%hd" and "%ld"
            // both become "%lld".
            Print(spec + "lld", static_cast<long long>(arg ? arg->AsInteger() : 0));
            break;
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            Print(spec + "ll" + conversion, static_cast<unsigned long long>(arg ? arg->AsInteger() : 0));
            break;
        case 'c':
            Print(spec + "c", static_cast<int>(arg ? arg->AsInteger() : 0));
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            Print(spec + conversion, arg ? arg->AsReal() : 0.0);
            break;
        case 's': {
            // Held in a variable so that the pointer stays valid while Print formats the text
            // twice.
            std::string text = arg ? arg->AsText() : std::string();
            Print(spec + "s", text.c_str());
            break;
        }
        // In printf this would store a count through a pointer; here it prints nothing.
        case 'n':
            break;
        default:
            m_out.append(m_format.substr(start, m_pos - start));
            break;
        }
    }

    // The first snprintf only measures and the second writes, so the length of the output has no
    // fixed limit. The type of value must match the conversion that ends spec. The extra byte is
    // for the terminator, which is not appended.
    template <class T> void Print(const std::string& spec, T value) {
        int size = std::snprintf(nullptr, 0, spec.c_str(), value);
        if (size <= 0)
            return;
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
        std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
        m_out.append(buffer.data(), static_cast<std::size_t>(size));
    }

    std::string_view m_format;
    std::span<const MessageArg> m_args;
    std::size_t m_pos = 0;
    std::size_t m_next = 0;
    std::string m_out;
};

} // namespace

std::string FormatMessageText(std::string_view format, std::span<const MessageArg> args) {
    return MessageFormatter(format, args).Run();
}
