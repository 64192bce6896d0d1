/*
 * Make creates the folder and records its path; that path alone decides whether PathOf gives a
 * result and whether the destructor deletes anything.
 */
#include "dataformat/ReportDataFolder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

CReportDataFolder::~CReportDataFolder() {
    if (m_strPath.empty())
        return;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_strPath, ignored);
}

bool CReportDataFolder::Make() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        return false;
    // mkdtemp creates the folder with a fresh name, failing rather than reusing one, with mode 0700.
    const std::string pattern = (base / ("vlclient-" + std::to_string(::getuid()) + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        return false;
    m_strPath = name.data();
    return true;
}

std::string CReportDataFolder::PathOf(const std::string& fileName) const {
    return m_strPath.empty() ? std::string() : (std::filesystem::path(m_strPath) / fileName).string();
}
