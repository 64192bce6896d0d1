// The seams between logic and screen: message boxes and the message pump. The UI layer installs the real
// ones; tests install scripted ones, so no test ever blocks on a modal loop.
#pragma once

#include "platform/base/Types.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class IMessageBoxSink {
public:
    virtual ~IMessageBoxSink() = default;
    // Shows a box with the MB_* style and help id; returns the ID* answer.
    virtual int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT helpId) = 0;
};

// Installs the sink that shows message boxes (nullptr restores the default, which answers as if the user
// had pressed the default button and writes the text to standard error).
void SetMessageBoxSink(IMessageBoxSink* sink);
IMessageBoxSink* GetMessageBoxSink();

// The class library's AfxMessageBox: shows the text through the installed sink.
int AfxMessageBox(const std::string& text, UINT style = MB_OK, UINT helpId = 0);

// The default answer of a style: the button that MB_DEFBUTTONn selects in the style's button set.
int DefaultAnswer(UINT style);

// A sink for tests: records every box and answers from a queue (the default answer when it is empty).
class ScriptedMessageBoxes : public IMessageBoxSink {
public:
    struct Shown {
        std::string text;
        std::string caption;
        UINT style;
        UINT helpId;
    };
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    void Answer(int answer) { m_answers.push_back(answer); }
    int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT helpId) override;

    std::vector<Shown> shown;

private:
    std::deque<int> m_answers;
    IMessageBoxSink* m_previous;
};

// Lets pending window messages run during long work so Cancel and Stop Loading reach their handlers.
// The UI layer installs the real pump; without one it does nothing.
void PumpMessages();
void SetMessagePump(std::function<void()> pump);
