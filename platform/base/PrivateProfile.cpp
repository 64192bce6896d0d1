/*
 * Reads and edits single values of an INI file without keeping it in memory between calls. Each
 * call loads the whole file anew; the readers look up what they need, while the writers pass a
 * small edit to one shared helper that loads, applies and saves. No CException leaves these
 * functions: it becomes a missing value, an empty list or FALSE.
 */
#include "platform/base/PrivateProfile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/IniFile.h"
#include "platform/base/StrUtil.h"

namespace {
// Loads the file, lets `change` edit it and saves it when the edit asks to; FALSE on any failure.
template <typename Change> BOOL Update(const std::string& fileName, Change change) {
    try {
        IniFile ini = IniFile::Load(fileName);
        bool changed = false;
        // A refused edit returns before the save, so the in-memory copy is dropped and the file on
        // disk is untouched.
        if (!change(ini, changed))
            return FALSE;
        // An edit that changed nothing still succeeds but skips the rewrite.
        if (changed)
            ini.Save(fileName);
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    }
}
} // namespace

std::optional<std::string> FindPrivateProfileString(const std::string& section, const std::string& key,
                                                    const std::string& fileName) {
    try {
        return IniFile::Load(fileName).Find(section, key);
    } catch (const CException&) {
        return std::nullopt;
    }
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName) {
    return FindPrivateProfileString(section, key, fileName).value_or(defaultValue);
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName) {
    std::optional<std::string> value = FindPrivateProfileString(section, key, fileName);
    // A value such as "abc" falls back to the default just like a missing key, while "-7x" gives
    // -7.
    return value ? str::LeadingInt(*value).value_or(defaultValue) : defaultValue;
}

std::vector<std::string> GetPrivateProfileKeys(const std::string& section, const std::string& fileName) {
    try {
        return IniFile::Load(fileName).Keys(section);
    } catch (const CException&) {
        return {};
    }
}

BOOL WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& fileName) {
    return Update(fileName, [&](IniFile& ini, bool& changed) {
        // A missing key gives nullopt, which differs from every string, so writing an empty value
        // to an absent key still counts as a change.
        changed = ini.Find(section, key) != value;
        return !changed || ini.Set(section, key, value);
    });
}

BOOL WritePrivateProfileInt(const std::string& section, const std::string& key, int value,
                            const std::string& fileName) {
    return WritePrivateProfileString(section, key, std::to_string(value), fileName);
}

BOOL DeletePrivateProfileKey(const std::string& section, const std::string& key,
                             const std::string& fileName) {
    return Update(fileName, [&](IniFile& ini, bool& changed) {
        // An absent key only leaves `changed` false; the edit itself is never refused.
        changed = ini.RemoveKey(section, key);
        return true;
    });
}

BOOL DeletePrivateProfileSection(const std::string& section, const std::string& fileName) {
    return Update(fileName, [&](IniFile& ini, bool& changed) {
        changed = ini.RemoveSection(section);
        return true;
    });
}
