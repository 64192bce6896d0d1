/*
 * Binds the private-profile functions to one current INI file path. The constructor and
 * SetRegistryKey build that path from the user's configuration folder, and the reads, writes and
 * deletes just pass it on. No values are held here, so a read after a successful write goes back
 * to the file for its answer.
 */
#include "platform/base/ProfileStore.h"

#include "platform/base/PrivateProfile.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

ProfileStore::ProfileStore(const std::string& folder, const std::string& programName)
    : m_path(ConfigHome() + "/" + folder + "/" + programName + ".ini") {}

void ProfileStore::SetRegistryKey(const std::string& registryKey, const std::string& appName) {
    // Only the path changes: values stored under the earlier path are not copied over, so later
    // reads no longer see them.
    m_path = ConfigHome() + "/" + registryKey + "/" + appName + ".ini";
    m_usesRegistry = TRUE;
}

std::optional<std::string> ProfileStore::FindProfileString(const std::string& section,
                                                           const std::string& key) const {
    return FindPrivateProfileString(section, key, m_path);
}

std::string ProfileStore::GetProfileString(const std::string& section, const std::string& key,
                                           const std::string& defaultValue) const {
    return GetPrivateProfileString(section, key, defaultValue, m_path);
}

int ProfileStore::GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const {
    return GetPrivateProfileInt(section, key, defaultValue, m_path);
}

std::vector<std::string> ProfileStore::GetProfileKeys(const std::string& section) const {
    return GetPrivateProfileKeys(section, m_path);
}

BOOL ProfileStore::WriteProfileString(const std::string& section, const std::string& key,
                                      const std::string& value) {
    return WritePrivateProfileString(section, key, value, m_path);
}

BOOL ProfileStore::WriteProfileInt(const std::string& section, const std::string& key, int value) {
    return WritePrivateProfileInt(section, key, value, m_path);
}

BOOL ProfileStore::DeleteProfileKey(const std::string& section, const std::string& key) {
    return DeletePrivateProfileKey(section, key, m_path);
}

BOOL ProfileStore::DeleteProfileSection(const std::string& section) {
    return DeletePrivateProfileSection(section, m_path);
}

std::string ProfileStore::ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative value such as "cfg" is ignored, since it would make the path depend on the
    // current directory.
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user's entry in the account database supplies the
    // folder instead.
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : ""; // no home at all: "/.config", which fails visibly on write
    }
    // The folder is copied into a string at once, because getpwuid's record belongs to the C
    // library and a later call may overwrite it.
    return std::string(home) + "/.config";
}
