/*
 * Scans the source tree as text and joins two lists by class name: the factory table's rows and
 * the classes that the client folders' .cpp files implement by macro. FindExpectedObjectClasses
 * loads the table first, then looks up each macro's class in it and keeps the matches. A file that
 * cannot be opened throws instead of shortening the result.
 */
#include "tests/app/ExpectedObjectClasses.h"

#include "tests/layers/LayerTable.h"

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Class name -> object types, from the rows {type, "Class"} of the factory table's data file.
std::map<std::string, std::vector<int>> FactoryTable(const fs::path& sourceRoot) {
    static const std::regex row(R"re(\{\s*(\d+)\s*,\s*"(\w+)"\s*\})re");
    const std::string text = ReadText(sourceRoot / "core" / "ObjectFactoryTable.cpp");
    std::map<std::string, std::vector<int>> table;
    // A class with several rows collects its types in file order: {3, "A"} then {9, "A"} gives A
    // -> 3, 9.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        table[(*it)[2].str()].push_back(std::stoi((*it)[1].str()));
    return table;
}

std::vector<std::string> ClientFolders(const fs::path& sourceRoot) {
    std::ifstream in(sourceRoot / "cmake" / "ClientLayers.txt");
    std::vector<std::string> errors;
    const LayerTable table = LayerTable::Read(in, errors);
    // An empty folder list is an error too, since the scan would otherwise quietly find no
    // classes.
    if (!errors.empty() || table.Folders().empty())
        throw std::runtime_error("cannot read the client's layer table");
    return table.Folders();
}
} // namespace

std::vector<ExpectedObjectClass> FindExpectedObjectClasses(const fs::path& sourceRoot) {
    static const std::regex implementation(R"re(IMPLEMENT_(?:DYNCREATE|SERIAL)\s*\(\s*(\w+)\s*,)re");
    const std::map<std::string, std::vector<int>> table = FactoryTable(sourceRoot);
    std::map<std::string, ExpectedObjectClass> found;
    for (const std::string& folder : ClientFolders(sourceRoot)) {
        // The directory iterator would throw on a listed folder that does not exist.
        if (!fs::is_directory(sourceRoot / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
                continue;
            const std::string text = ReadText(entry.path());
            // The matches point into text, so it must stay a named local that outlives the loop.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), implementation);
                 it != std::sregex_iterator(); ++it) {
                const std::string name = (*it)[1].str();
                if (const auto row = table.find(name); row != table.end())
                    found[name] = {name, row->second, fs::relative(entry.path(), sourceRoot).string()};
            }
        }
    }
    std::vector<ExpectedObjectClass> classes;
    classes.reserve(found.size());
    // The map's key order gives the sorting by class name.
    for (auto& [name, expected] : found)
        classes.push_back(std::move(expected));
    return classes;
}
