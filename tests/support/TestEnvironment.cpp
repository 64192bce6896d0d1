/*
 * Gives a test program a private folder and points the configuration variables into it. Isolate()
 * has to run before MakeTempDir(), which builds its paths on g_root; an exit handler removes the
 * folder again.
 */
#include "tests/support/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
std::string g_root;

void RemoveRoot() {
    std::error_code ec;
    // The variable's mere presence keeps the folder, even with an empty value. The error code
    // overload reports a failed removal without throwing during exit.
    if (!g_root.empty() && !std::getenv("VL_KEEP_TEST_DIRS"))
        fs::remove_all(g_root, ec);
}
} // namespace

const std::string& testenv::Root() {
    return g_root;
}

void testenv::Isolate() {
    // A second call changes nothing, so the folder is made and the exit handler registered once.
    if (!g_root.empty())
        return;
    std::string pattern = (fs::temp_directory_path() / "vltest.XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create the test folder");
    g_root = pattern;
    fs::create_directories(g_root + "/config");
    fs::create_directories(g_root + "/data");
    setenv("ODBCINI", (g_root + "/odbc.ini").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_root + "/data").c_str(), 1);
    std::atexit(RemoveRoot);
}

std::string testenv::MakeTempDir(const std::string& prefix) {
    std::string pattern = g_root + "/" + prefix + ".XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder under " + g_root);
    return pattern;
}

std::string testenv::PdfText(const std::string& pdf, bool keepLayout) {
    const std::string command =
        std::string("pdftotext ") + (keepLayout ? "-layout " : "") + "'" + pdf + "' - 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

testenv::ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
    // Copied before the change, since setenv may invalidate getenv's pointer; an empty m_previous
    // makes the destructor remove the variable.
    if (const char* previous = std::getenv(name))
        m_previous = previous;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

testenv::ScopedEnv::~ScopedEnv() {
    if (m_previous)
        setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}
