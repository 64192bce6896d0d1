/*
 * Converts string and integer lists to and from their stored text form. Writing joins the quoted
 * elements with commas; reading steps QuotedListReader through the text one character at a time,
 * with two flags telling whether it is inside quotes and whether a separator came last. The string
 * functions are built so that a repeated attempt starts from the same state as the first.
 */
#include "core/QuotedList.h"

#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <cstdlib>
#include <new>

namespace {

constexpr const char* kModule = "Utility";
constexpr UINT kUnterminatedToken = 10901;
constexpr UINT kUnexpectedCharacter = 10902;

// An element such as a"b becomes "a""b", while an empty one yields no characters and shows only
// through its commas.
std::string QuotedElement(const std::string& element) {
    if (element.empty())
        return {};
    return "\"" + str::ReplaceAll(element, "\"", "\"\"") + "\"";
}

// Reads a list in text form, reporting what does not belong to it.
class QuotedListReader {
public:
    explicit QuotedListReader(std::vector<std::string>& list) : m_list(list) {}

    bool Read(const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (m_inQuotes)
                i = Quoted(text, i);
            else if (c == ',')
                Separator();
            else if (c == '"')
                m_inQuotes = true;
            else
                Unexpected();
        }
        if (m_inQuotes && !m_element.empty()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kUnterminatedToken);
            m_ok = false;
        }
        return m_ok;
    }

private:
    // Handles the character at i inside quotes; returns the index of the last character used.
    std::size_t Quoted(const std::string& text, std::size_t i) {
        if (text[i] != '"') {
            m_element += text[i];
            return i;
        }
        // A doubled quote stands for one quote in the element, and returning i + 1 skips its
        // second half.
        if (i + 1 < text.size() && text[i + 1] == '"') {
            m_element += '"';
            return i + 1;
        }
        m_list.push_back(std::move(m_element));
        m_element.clear();
        m_inQuotes = false;
        m_afterSeparator = false;
        return i;
    }

    void Separator() {
        // A separator right after another, or at the start, marks an empty element: "a",,"b" gives
        // a, an empty string and b.
        if (m_afterSeparator)
            m_list.emplace_back();
        m_afterSeparator = true;
    }

    void Unexpected() {
        GetMessageLog().ReportMessage(kModule, __LINE__, kUnexpectedCharacter);
        m_ok = false;
    }

    std::vector<std::string>& m_list;
    std::string m_element;
    bool m_inQuotes = false;
    bool m_afterSeparator = true;
    bool m_ok = true;
};

} // namespace

BOOL ExchangeStringList(std::string& text, const std::vector<std::string>& list, BOOL clearFirst) {
    return RunWithRetry(kModule, __LINE__, [&] {
        std::string written = clearFirst ? std::string() : text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0 || !written.empty())
                written += ',';
            written += QuotedElement(list[i]);
        }
        text = std::move(written);
        return TRUE;
    });
}

BOOL SplitToStringArray(std::vector<std::string>& list, const std::string& text, BOOL clearFirst) {
    if (clearFirst)
        list.clear();
    const std::size_t earlierSize = list.size();
    bool wellFormed = true;
    const BOOL completed = RunWithRetry(kModule, __LINE__, [&] {
        // Drops what an interrupted attempt appended, so a retry adds no element twice.
        list.resize(earlierSize);
        // Malformed text does not fail the attempt: it has been reported already, and the elements
        // read stay in list.
        wellFormed = QuotedListReader(list).Read(text);
        return TRUE;
    });
    if (!completed) {
        list.resize(earlierSize);
        return FALSE;
    }
    return wellFormed ? TRUE : FALSE;
}

BOOL ExchangeIntList(std::string& text, std::vector<int>& list) {
    try {
        // The content of text picks the direction: an empty text with the list 3, 7 becomes "3,7",
        // while "3,7" appends 3 and 7.
        if (text.empty()) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i > 0)
                    text += ',';
                text += std::to_string(list[i]);
            }
            return TRUE;
        }
        for (const std::string& number : str::Split(text, ','))
            list.push_back(std::atoi(number.c_str()));
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}
