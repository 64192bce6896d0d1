// libcpyparse exports the parser object's five entry points and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

// Compares the whole set, so a symbol that newly leaks out fails the test as much as a missing
// one.
TEST(CopybookLibrary, ExportsOnlyTheFiveEntryPoints) {
    // Lists the dynamic symbols the library defines itself, with C++ names demangled.
    const std::string command = std::string("nm -D --defined-only -C ") + CPYPARSE_LIBRARY;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // A set, because a constructor or destructor can be exported as several symbols that demangle
    // to one name.
    std::set<std::string> names;
    char line[1024];
    while (fgets(line, sizeof line, pipe)) {
        std::string text(line);
        text.erase(text.find_last_not_of('\n') + 1);
        // "<address> <type> <name>"
        const size_t nameStart = text.find(' ', text.find(' ') + 1);
        names.insert(text.substr(nameStart + 1));
    }
    // Without this, a failing nm would look like a library with wrong exports.
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(names, (std::set<std::string>{
                         "CCopybookParser::CCopybookParser()",
                         "CCopybookParser::~CCopybookParser()",
                         "CCopybookParser::Parse(char const*)",
                         "CCopybookParser::GetItems[abi:cxx11]() const",
                         "CCopybookParser::GetMessages[abi:cxx11]() const",
                     }));
}
