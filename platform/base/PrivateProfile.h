// The private-profile functions: values of a named INI file read and written one at a time. A value that
// cannot be read gives the default; a write that fails returns FALSE and leaves the file as it was.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string>
#include <vector>

// The value, or nullopt when the file, section or key is missing (or the file cannot be read).
std::optional<std::string> FindPrivateProfileString(const std::string& section, const std::string& key,
                                                    const std::string& fileName);
// The value, or `defaultValue` when there is none; an existing empty value is returned as empty.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName);
// The value's leading decimal number (sign allowed); `defaultValue` when the key is missing or its value
// does not start with a number.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName);
// Keys of a section in file order.
std::vector<std::string> GetPrivateProfileKeys(const std::string& section, const std::string& fileName);

BOOL WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& fileName);
BOOL WritePrivateProfileInt(const std::string& section, const std::string& key, int value,
                            const std::string& fileName);
// Removing what is not there succeeds.
BOOL DeletePrivateProfileKey(const std::string& section, const std::string& key, const std::string& fileName);
BOOL DeletePrivateProfileSection(const std::string& section, const std::string& fileName);
