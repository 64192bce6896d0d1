/*
 * Keeps two process-wide hooks, a sink for message boxes and a callable for pumping, and sends
 * each request to whatever is set at that moment. The sink is held as a bare pointer and not
 * owned, so it must outlive its installation.
 */
#include "platform/base/Seams.h"

#include <cstdio>

namespace {
IMessageBoxSink* g_sink = nullptr;
std::function<void()>& Pump() {
    static std::function<void()> pump;
    return pump;
}
} // namespace

void SetMessageBoxSink(IMessageBoxSink* sink) { g_sink = sink; }
IMessageBoxSink* GetMessageBoxSink() { return g_sink; }

int DefaultAnswer(UINT style) {
    static const int kButtons[][3] = {
        {IDOK, IDOK, IDOK},              // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},      // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},    // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},         // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},             // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},   // MB_RETRYCANCEL
    };
    // MB_YESNO | MB_DEFBUTTON2 is 0x104: row 4, column 1, so IDNO. An unknown button set is
    // treated as MB_OK, and a default button beyond the third as the first.
    UINT set = style & MB_TYPEMASK;
    if (set > 5)
        set = 0;
    UINT def = (style & MB_DEFMASK) >> 8;
    if (def > 2)
        def = 0;
    return kButtons[set][def];
}

int AfxMessageBox(const std::string& text, UINT style, UINT helpId) {
    if (g_sink)
        return g_sink->ShowMessageBox(text, std::string(), style, helpId);
    std::fprintf(stderr, "%s\n", text.c_str());
    return DefaultAnswer(style);
}

// Scripted sinks nest like a stack: each puts back the one it replaced, so they must be destroyed
// in reverse order of creation.
ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(g_sink) { g_sink = this; }
ScriptedMessageBoxes::~ScriptedMessageBoxes() { g_sink = m_previous; }

int ScriptedMessageBoxes::ShowMessageBox(const std::string& text, const std::string& caption, UINT style,
                                         UINT helpId) {
    shown.push_back({text, caption, style, helpId});
    if (m_answers.empty())
        return DefaultAnswer(style);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void PumpMessages() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (Pump())
        Pump()();
}

void SetMessagePump(std::function<void()> pump) { Pump() = std::move(pump); }
