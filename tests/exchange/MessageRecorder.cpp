/*
 * Redirects message boxes and the message log to itself while it lives, keeping each box's text
 * and leading id.
 */
#include "tests/exchange/MessageRecorder.h"

namespace {
// The id in front of "id - text"; 0 for a text without one.
UINT LeadingId(const std::string& text) {
    const std::size_t dash = text.find(" - ");
    // "10653 - text" gives 10653; "a1 - b" gives 0, as a non-digit comes first.
    if (dash == std::string::npos || dash == 0 || text.find_first_not_of("0123456789") != dash)
        return 0;
    return UINT(std::stoul(text.substr(0, dash)));
}
} // namespace

MessageRecorder::MessageRecorder() : m_previousSink(GetMessageBoxSink()) {
    SetMessageBoxSink(this);
    SetMessageLog(&m_log);
}

MessageRecorder::~MessageRecorder() {
    // Unset first, since m_log dies with this object.
    SetMessageLog(nullptr);
    SetMessageBoxSink(m_previousSink);
}

int MessageRecorder::ShowMessageBox(const std::string& text, const std::string&, UINT, UINT) {
    ids.push_back(LeadingId(text));
    texts.push_back(text);
    return IDCANCEL;
}
