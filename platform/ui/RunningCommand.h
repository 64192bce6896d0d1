// A command from a menu, a tool bar or a key runs inside the handler of the widget that gave it, and may
// open dialogs or pump messages for seconds; meanwhile the user switches windows and the menu bar is filled
// again for the window in front. A widget the layer takes out of sight while a command runs is kept until
// the last running command has returned, so that no handler returns into a freed menu, action or bar.
#pragma once

class QObject;

// Marks a command as running for its own lifetime; commands run inside one another.
class RunningCommand {
public:
    RunningCommand();
    ~RunningCommand();
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;
};

// Frees a menu, action or widget the layer no longer shows at the program's next turn, or, while a
// command runs, at the turn after the last running command has returned.
void FreeOnceNoCommandRuns(QObject* object);
