/*
 * Turns a "key=value;key=value" string into a list of key and value pairs. A part without '=' is
 * skipped, and the split is at the first '=', so "PWD=a=b" gives the value "a=b".
 */
#include "tests/support/TestDataSourceKeys.h"

#include "platform/base/StrUtil.h"

DataSourceKeys TestDataSourceKeys(const std::string& connect, bool postgres) {
    DataSourceKeys keys;
    for (const std::string& part : str::Split(connect, ';')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = str::Trim(part.substr(0, equals));
        const std::string value = str::Trim(part.substr(equals + 1));
        keys.emplace_back(key, value);
        if (postgres && str::EqualsNoCase(key, "UID"))
            keys.emplace_back("Username", value);
        if (postgres && str::EqualsNoCase(key, "PWD"))
            keys.emplace_back("Password", value);
    }
    return keys;
}
