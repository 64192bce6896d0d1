// Every test program runs in its own temporary folder: user data sources, settings and data files go
// there, never to the real ~/.odbc.ini or ~/.config.
#pragma once

#include <optional>
#include <string>

namespace testenv {
// The temporary folder of this test program (created at start, removed at exit).
const std::string& Root();
// Points ODBCINI, XDG_CONFIG_HOME and XDG_DATA_HOME into Root(); called by the test main.
void Isolate();
// A new empty folder under Root().
std::string MakeTempDir(const std::string& prefix);

// Sets (or, with nullopt, removes) an environment variable for its lifetime and then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
} // namespace testenv
