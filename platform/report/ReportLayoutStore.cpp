/*
 * Keeps the built-in layouts in one list that lives as long as the program, and finds a layout's
 * text by its path. Registration fills the list, lookups search it without regard to case, and
 * reading a path turns to it when no regular file is there. Registration must therefore come
 * before a read that relies on a built-in layout.
 */
#include "platform/report/ReportLayoutStore.h"

#include "platform/base/StrUtil.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {
std::vector<BuiltInReportLayout>& BuiltIns() {
    static std::vector<BuiltInReportLayout> layouts;
    return layouts;
}

const BuiltInReportLayout* FindBuiltIn(const std::string& name) {
    for (const BuiltInReportLayout& layout : BuiltIns())
        if (str::EqualsNoCase(layout.name, name))
            return &layout;
    return nullptr;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

void RegisterBuiltInReportLayouts(std::span<const BuiltInReportLayout> layouts) {
    // The first layout registered under a name stays: "msglogd.rpt" after "MSGLOGD.RPT" is
    // skipped, even within one call.
    for (const BuiltInReportLayout& layout : layouts)
        if (FindBuiltIn(layout.name) == nullptr)
            BuiltIns().push_back(layout);
}

std::vector<std::string> BuiltInReportLayoutNames() {
    std::vector<std::string> names;
    for (const BuiltInReportLayout& layout : BuiltIns())
        names.emplace_back(layout.name);
    return names;
}

bool IsReportLayoutName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool ReadReportLayoutText(const std::string& path, std::string& text) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!IsReportLayoutName(name))
        return false;
    // A regular file settles the outcome: if it cannot be opened the result is false, not the
    // built-in text. A folder of that name falls through to the built-in layouts.
    if (IsRegularFile(path)) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return false;
        std::ostringstream read;
        read << file.rdbuf();
        text = read.str();
        return true;
    }
    if (const BuiltInReportLayout* layout = FindBuiltIn(name)) {
        text = std::string(layout->text);
        return true;
    }
    return false;
}
