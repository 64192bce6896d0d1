// The message ids an exchange test reports, in order, with a message service of its own for the test's
// lifetime. Every box is answered Cancel, so no failure is retried.
#pragma once

#include "platform/base/Seams.h"
#include "services/MessageLog.h"

#include <string>
#include <vector>

class MessageRecorder : public IMessageBoxSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT helpId) override;

    std::vector<UINT> ids;
    std::vector<std::string> texts;

private:
    IMessageBoxSink* m_previousSink;
    CMessageLog m_log;
};
