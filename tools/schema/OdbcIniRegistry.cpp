#include "tools/schema/OdbcIniRegistry.h"

#include "platform/base/IniFile.h"

#include <stdexcept>

bool RegisterDataSource(const std::string& dsn, const OdbcIniKeys& keys) {
    // Checked before anything is written, so a refused entry leaves no half-registered data source.
    for (const auto& [key, value] : keys)
        if (!IniFile::CanStore(dsn, key, value))
            throw std::invalid_argument("The data source \"" + dsn + "\" cannot hold " + key + "=" + value);
    return WriteUserDataSource(dsn, keys);
}

std::string DifferingKey(const std::string& dsn, const OdbcIniKeys& keys) {
    // Read from the file itself: the installer's reads answer from a cache that can still hold the file
    // ODBCINI named before.
    const IniFile dataSources = IniFile::Load(UserDataSourceFile());
    for (const auto& [key, value] : keys)
        if (const std::optional<std::string> held = dataSources.Find(dsn, key); held && *held != value)
            return key + "=" + *held;
    return {};
}
