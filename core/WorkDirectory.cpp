/*
 * Checks or creates a path one directory at a time from the root, and makes fresh directories
 * below a base. ValidatePathName and MakeWorkDirectory run their work as a lambda under
 * RunWithRetry and write to the caller's strings only on success, so a repeated run starts from
 * the same input.
 */
#include "core/WorkDirectory.h"

#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kModule = "Utility";
constexpr UINT kCreatePathQuestion = 10911;
constexpr UINT kCannotCreateDirectory = 10913;
constexpr UINT kInvalidPath = 10914;
constexpr UINT kCannotEnterBase = 10921;
constexpr UINT kCannotCreatePath = 10922;

constexpr std::string_view kNameAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kPaddedNameLength = 8;

// A symbolic link counts as taken even when its target is missing, because symlink_status looks at
// the link itself.
bool IsUnused(const fs::path& path) {
    std::error_code ec;
    return !fs::exists(fs::symlink_status(path, ec));
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

BOOL InvalidPath(const std::string& path) {
    GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidPath, path);
    return FALSE;
}

// Walks the absolute path from the root; see ValidatePathName.
BOOL WalkPath(const std::string& absolute, BOOL allowCreate, BOOL createWithoutAsking, BOOL& existed) {
    // One confirmation covers the rest of the walk: for /a/b/c with b and c missing, the question
    // comes at b and not again at c.
    bool asked = false;
    fs::path current = "/";
    std::size_t start = 1;
    while (start < absolute.size()) {
        const std::size_t end = absolute.find('/', start);
        const std::string component = absolute.substr(start, end == std::string::npos ? end : end - start);
        // Two slashes in a row, as in /a//b, give an empty component and are refused.
        if (component.empty())
            return InvalidPath(absolute);
        current /= component;
        if (!IsDirectory(current)) {
            if (!allowCreate)
                return InvalidPath(absolute);
            if (!createWithoutAsking && !asked) {
                asked = true;
                if (GetMessageLog().ReportMessage(kModule, __LINE__, kCreatePathQuestion) != IDOK)
                    return FALSE;
            }
            std::error_code ec;
            if (!fs::create_directory(current, ec) || ec) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kCannotCreateDirectory);
                return FALSE;
            }
            existed = FALSE;
        }
        if (end == std::string::npos)
            break;
        start = end + 1; // a trailing "/" ends the walk here
    }
    return TRUE;
}

} // namespace

BOOL ValidatePathName(std::string& path, BOOL allowCreate, BOOL createWithoutAsking, BOOL& existed) {
    // Set outside the retried lambda, so a directory created in one run still counts if a later
    // run finds it there.
    existed = TRUE;
    if (path.empty())
        return InvalidPath(path);
    std::error_code ec;
    const std::string absolute = fs::absolute(path, ec).string();
    if (ec || absolute.empty())
        return InvalidPath(path);
    const BOOL ok = RunWithRetry(
        kModule, __LINE__, [&] { return WalkPath(absolute, allowCreate, createWithoutAsking, existed); });
    if (ok)
        path = absolute;
    return ok;
}

// Changes name in place and needs position to be below its length. Each character tried here
// restarts all later positions: from position 6, AB000000 runs through AB000000 to AB00000Z, then
// AB000010 and on.
BOOL FindUnusedDirectoryName(const std::string& base, std::size_t position, std::string& result,
                             std::string& name, std::string_view alphabet) {
    for (char c : alphabet) {
        name[position] = c;
        if (position + 1 < name.size()) {
            if (FindUnusedDirectoryName(base, position + 1, result, name, alphabet))
                return TRUE;
            continue;
        }
        const fs::path candidate = fs::path(base) / name;
        if (IsUnused(candidate)) {
            result = candidate.string();
            return TRUE;
        }
        result.clear();
    }
    return FALSE;
}

BOOL MakeWorkDirectory(std::string& base, std::string& name) {
    return RunWithRetry(kModule, __LINE__, [&] {
        if (!IsDirectory(base)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotEnterBase, base);
            return FALSE;
        }
        std::string target;
        std::string finalName = name;
        if (!finalName.empty() && IsUnused(fs::path(base) / finalName)) {
            target = (fs::path(base) / finalName).string();
        } else {
            if (finalName.size() < kPaddedNameLength)
                finalName.resize(kPaddedNameLength, '0');
            // Widens the search from the end: a taken AB becomes AB000000, the last position gives
            // 36 names, the last two give 1296, and so on back to the first character. A name of 8
            // or more characters keeps its length.
            for (std::size_t position = finalName.size(); position-- > 0;) {
                if (FindUnusedDirectoryName(base, position, target, finalName, kNameAlphabet))
                    break;
            }
        }
        std::error_code ec;
        // An exhausted search leaves target empty. create_directory also returns false for a
        // directory that has appeared since the search, so that one is not handed out as new.
        if (target.empty() || !fs::create_directory(target, ec) || ec) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotCreatePath, target);
            return FALSE;
        }
        base = target;
        name = finalName;
        return TRUE;
    });
}
