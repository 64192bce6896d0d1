#include "platform/odbc/DataSources.h"

#include "platform/base/StrUtil.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// odbcinst.h wants these Windows types too (HWND for its setup dialogs, never shown here).
using HWND = void*;
using LPDWORD = DWORD*;
using LPCWSTR = const WCHAR*;
#include <odbcinst.h>

// The driver manager's own answer to which files it reads (what `odbcinst -j` prints); unixODBC exports
// these without declaring them.
extern "C" BOOL _odbcinst_UserINI(char* fileName, BOOL verify);
extern "C" BOOL _odbcinst_SystemINI(char* fileName, BOOL verify);

namespace {
// The installer's file names are up to FILENAME_MAX long; it fills the buffer without a size.
constexpr std::size_t kIniPathBuffer = 8192;

// The installer works on the user's file only while the configuration mode says so; the mode is the
// process's, so it is put back at once.
class UserConfigMode {
public:
    UserConfigMode() {
        SQLGetConfigMode(&m_previous);
        SQLSetConfigMode(ODBC_USER_DSN);
    }
    ~UserConfigMode() { SQLSetConfigMode(m_previous); }
    UserConfigMode(const UserConfigMode&) = delete;
    UserConfigMode& operator=(const UserConfigMode&) = delete;

private:
    UWORD m_previous = ODBC_BOTH_DSN;
};

std::string InstallerFile(BOOL (*locate)(char*, BOOL)) {
    std::string path(kIniPathBuffer, '\0');
    if (!locate(path.data(), FALSE))
        return {};
    path.resize(strnlen(path.c_str(), path.size()));
    return path;
}

[[noreturn]] void ThrowInstallerError(const std::string& dsn) {
    DWORD code = 0;
    char text[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD length = 0;
    std::string reason = "unknown reason";
    if (SQLInstallerError(1, &code, text, sizeof text, &length) == SQL_SUCCESS)
        reason = std::string(text, strnlen(text, sizeof text));
    throw std::runtime_error("The data source \"" + dsn + "\" could not be written to " +
                             UserDataSourceFile() + ": " + reason);
}
} // namespace

std::vector<DataSourceInfo> EnumDataSources(SQLUSMALLINT direction) {
    std::vector<DataSourceInfo> sources;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    while (SQL_SUCCEEDED(SQLDataSources(AfxGetHENV(), direction, name, sizeof name, &nameLength, description,
                                        sizeof description, &descriptionLength))) {
        sources.push_back({reinterpret_cast<const char*>(name), reinterpret_cast<const char*>(description)});
        direction = SQL_FETCH_NEXT;
    }
    return sources;
}

std::string GetOdbcIniString(const std::string& dataSource, const std::string& key) {
    char value[1024] = {};
    SQLGetPrivateProfileString(dataSource.c_str(), key.c_str(), "", value, sizeof value, "odbc.ini");
    return std::string(value, strnlen(value, sizeof value));
}

std::string UserDataSourceFile() {
    return InstallerFile(_odbcinst_UserINI);
}

std::string SystemDataSourceFile() {
    return InstallerFile(_odbcinst_SystemINI);
}

std::optional<std::string> GetUserDataSourceValue(const std::string& dsn, const std::string& key) {
    // No stored value can hold a line break, so it tells a missing key from an empty value.
    constexpr const char* kMissing = "\n";
    char value[1024] = {};
    const UserConfigMode mode;
    SQLGetPrivateProfileString(dsn.c_str(), key.c_str(), kMissing, value, sizeof value, "odbc.ini");
    std::string text(value, strnlen(value, sizeof value));
    if (text == kMissing)
        return std::nullopt;
    return text;
}

bool WriteUserDataSource(const std::string& dsn, const DataSourceKeys& keys) {
    const UserConfigMode mode;
    char names[1024] = {};
    const bool exists =
        SQLGetPrivateProfileString(dsn.c_str(), nullptr, "", names, sizeof names, "odbc.ini") > 0;
    const auto driver = std::find_if(
        keys.begin(), keys.end(), [](const auto& entry) { return str::EqualsNoCase(entry.first, "Driver"); });
    bool changed = false;
    if (!exists && driver != keys.end()) {
        if (!SQLWriteDSNToIni(dsn.c_str(), driver->second.c_str()))
            ThrowInstallerError(dsn);
        changed = true;
    }
    for (const auto& [key, value] : keys) {
        if (GetUserDataSourceValue(dsn, key) == value)
            continue;
        if (!SQLWritePrivateProfileString(dsn.c_str(), key.c_str(), value.c_str(), "odbc.ini"))
            ThrowInstallerError(dsn);
        changed = true;
    }
    return changed;
}
