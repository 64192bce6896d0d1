// The shipped program file itself: every object class that the sources implement for the object factory is
// in build/vlclient, found by its symbols, so an object file the linker left out fails here rather than
// in the hands of a user.
#include "platform/base/StrUtil.h"
#include "tests/app/ExpectedObjectClasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {
// The demangled names of the program's defined symbols (text and data), one each.
std::set<std::string> DefinedSymbols(const std::string& program) {
    std::set<std::string> names;
    const std::string command = "nm -C --defined-only '" + program + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return names;
    std::string output;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, read);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // "<address> <kind> <name>"
        const std::size_t kind = line.find(' ');
        if (kind != std::string::npos && kind + 3 <= line.size())
            names.insert(line.substr(kind + 3));
    }
    return names;
}
} // namespace

TEST(ProgramFile, HoldsEveryObjectClassTheSourcesImplement) {
    const std::vector<ExpectedObjectClass> expected = FindExpectedObjectClasses(VL_SOURCE_DIR);
    ASSERT_FALSE(expected.empty()) << "no class of the factory table found in the sources";
    const std::set<std::string> symbols = DefinedSymbols(VL_PROGRAM_FILE);
    ASSERT_FALSE(symbols.empty()) << "nm read no symbols from " << VL_PROGRAM_FILE;
    for (const ExpectedObjectClass& objectClass : expected) {
        const std::string& name = objectClass.className;
        const std::string creation = name + "::CreateObject()";
        const std::string runtimeClass = str::Format("%s::class%s", name.c_str(), name.c_str());
        EXPECT_TRUE(symbols.contains(creation))
            << name << " (" << objectClass.implementedIn << ") cannot be created in the program";
        EXPECT_TRUE(symbols.contains(runtimeClass))
            << name << " (" << objectClass.implementedIn << ") has no run-time class in the program";
    }
}
