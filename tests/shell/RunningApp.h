// An application object run as the program runs it (AfxWinMain, its start-up with the program's
// composition root, message loop, close of the main window): once it has started, the test's hook runs and
// the main window is then closed as the user closes it. Message boxes are recorded and answered with their
// default; they are the one stand-in, put in after the root.
#pragma once

#include "platform/base/Seams.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class App> class RunningApp : public App {
public:
    BOOL InitInstance() override {
        const BOOL started = App::InitInstance();
        if (started) {
            ui::ProcessPendingEvents();
            if (whileRunning)
                whileRunning(*this);
            this->m_pMainWnd->PostMessage(WM_CLOSE);
        }
        return started;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes->shown)
            texts.push_back(box.text);
        return texts;
    }

    std::function<void(RunningApp&)> whileRunning;
    std::unique_ptr<ScriptedMessageBoxes> boxes;

protected:
    void Compose() override {
        App::Compose();
        boxes = std::make_unique<ScriptedMessageBoxes>();
    }
};

// Runs the application object that exists with the words after the program's name; its exit code.
inline int RunProgram(std::vector<std::string> words = {}) {
    std::vector<std::string> arguments{"vlclient"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : arguments)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return AfxWinMain(int(arguments.size()), argv.data());
}
