// cpydump prints a parse exactly as the expected listing in the test data.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string RunCommand(const std::string& command, int* exitCode) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    size_t n;
    while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    *exitCode = pipe ? WEXITSTATUS(pclose(pipe)) : -1;
    return out;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}
} // namespace

// sync and syncbroken hold SYNC items in nested, merged, shared and redefined places and OCCURS fields
// merged with plain ones; their listings were made before slack and wrappers were placed without walking
// the record, so they pin the offsets, the group lengths (also those a failed parse leaves) and the places.
TEST(CpyDump, ListsItemsAndMessages) {
    const std::string data = std::string(VL_TEST_DATA) + "/copybook/";
    const std::pair<const char*, int> cases[] = {
        {"orders", 0}, {"broken", 1}, {"sync", 0}, {"syncbroken", 1}};
    for (const auto& [name, expectedExit] : cases) {
        int exitCode = 0;
        const std::string out =
            RunCommand(std::string(CPYDUMP_PROGRAM) + " " + data + name + ".cbl", &exitCode);
        EXPECT_EQ(exitCode, expectedExit) << name;
        EXPECT_EQ(out, ReadFile(data + name + ".expected")) << name;
    }
}
