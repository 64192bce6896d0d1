#include "tools/schema/OdbcIniRegistry.h"

#include "platform/base/IniFile.h"

#include <stdexcept>

bool RegisterDataSource(const std::string& iniPath, const std::string& dsn, const OdbcIniKeys& keys) {
    IniFile ini = IniFile::Load(iniPath);
    bool changed = false;
    for (const auto& [key, value] : keys) {
        if (ini.Find(dsn, key) == value)
            continue;
        if (!ini.Set(dsn, key, value)) {
            std::string message = "The data source \"" + dsn + "\" cannot hold ";
            message += key;
            message += "=";
            message += value;
            throw std::invalid_argument(message);
        }
        changed = true;
    }
    if (changed)
        ini.Save(iniPath);
    return changed;
}
