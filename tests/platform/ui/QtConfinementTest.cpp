// No file outside platform/ includes a Qt header: the client's code reaches the window system only
// through the layer's own headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Build folders, version control and platform/ itself are not scanned.
bool IsSkipped(const fs::path& relative) {
    // Only the first component below the root counts, so "build-debug/x" is skipped while
    // "shell/platform" is still scanned. The caller asks this about directories only, so a root
    // file named build.cpp is scanned too.
    const std::string first = relative.begin()->string();
    return first == "platform" || first.rfind("build", 0) == 0 || first.front() == '.';
}

std::vector<std::string> FilesIncludingQt(const fs::path& root) {
    // Matches either include style: a bare class header such as <QWidget>, or a module path such
    // as <QtCore/qglobal.h>. A forward declaration, "class QWidget;", does not match.
    static const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/[^>"]*)[>"])");
    std::vector<std::string> offenders;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory() && IsSkipped(relative)) {
            // Without this call, continue would pass over the folder's own entry but the iterator
            // would still descend into it.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path()))
            continue;
        std::ifstream in(it->path());
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, qtInclude)) {
                offenders.push_back(relative.string() + ": " + line);
                // One entry per file, its first Qt include, is enough to name the offender.
                break;
            }
        }
    }
    return offenders;
}
} // namespace

TEST(QtConfinement, NoFileOutsidePlatformIncludesAQtHeader) {
    EXPECT_EQ(FilesIncludingQt(VL_SOURCE_DIR), std::vector<std::string>{});
}

TEST(QtConfinement, TheScanFindsAQtInclude) {
    const fs::path root = fs::temp_directory_path() / "vl_qt_scan";
    fs::create_directories(root / "shell");
    fs::create_directories(root / "platform" / "ui");
    // The harmless first include makes the scan read on to the second line. Each temporary stream
    // closes at the end of its statement, so the text is on disk before the scan.
    std::ofstream(root / "shell" / "Leaky.cpp") << "#include \"shell/Fine.h\"\n#include <QWidget>\n";
    std::ofstream(root / "shell" / "Clean.h") << "class QWidget;\n#include <string>\n";
    std::ofstream(root / "platform" / "ui" / "Wnd.cpp") << "#include <QWidget>\n";
    EXPECT_EQ(FilesIncludingQt(root), std::vector<std::string>{"shell/Leaky.cpp: #include <QWidget>"});
    fs::remove_all(root);
}
