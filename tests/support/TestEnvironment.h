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
// The text of a PDF file as pdftotext reads it, in its columns (keepLayout) or in reading order; empty when
// the file cannot be read.
std::string PdfText(const std::string& pdf, bool keepLayout = true);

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
