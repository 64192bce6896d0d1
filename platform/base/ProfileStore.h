// The application's profile. It starts as the private profile file named after the program and switches,
// as the application object does at start-up, to the registry key: one INI file per key and application,
// with one section per registry subkey. Both files live under the user's configuration folder.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string>
#include <vector>

class ProfileStore {
public:
    // Starts on <config>/<folder>/<programName>.ini.
    ProfileStore(const std::string& folder, const std::string& programName);

    // From now on every profile call uses <config>/<registryKey>/<appName>.ini.
    void SetRegistryKey(const std::string& registryKey, const std::string& appName);
    BOOL UsesRegistry() const { return m_usesRegistry; }
    // The INI file the profile calls use now.
    const std::string& GetFilePath() const { return m_path; }

    std::optional<std::string> FindProfileString(const std::string& section, const std::string& key) const;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = std::string()) const;
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::vector<std::string> GetProfileKeys(const std::string& section) const;
    BOOL WriteProfileString(const std::string& section, const std::string& key, const std::string& value);
    BOOL WriteProfileInt(const std::string& section, const std::string& key, int value);
    BOOL DeleteProfileKey(const std::string& section, const std::string& key);
    BOOL DeleteProfileSection(const std::string& section);

    // $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
    static std::string ConfigHome();

private:
    std::string m_path;
    BOOL m_usesRegistry = FALSE;
};
