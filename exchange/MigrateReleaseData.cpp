/*
 * Gathers numbered entries from one profile and replays them into another by way of three parallel
 * vectors, in which one index gives the section, key and value of an entry. ReadProfile fills the
 * vectors and has to run before WriteProfile, which succeeds without writing when they are empty.
 * Append is what keeps the three at the same length.
 */
#include "exchange/MigrateReleaseData.h"

#include "platform/base/ProfileStore.h"
#include "services/CheckedProfile.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
constexpr const char* kModule = "Migrate";
constexpr const char* kApplicationSection = "Application";
constexpr const char* kVersionPrefix = "Version";
constexpr const char* kMigrationSection = "Release Migration";
constexpr const char* kPathPrefix = "Path";

std::string NumberedKey(const std::string& prefix, std::size_t index) {
    return prefix + "." + std::to_string(index);
}
} // namespace

void CMigrateReleaseData::Append(const std::string& section, const std::string& key,
                                 const std::string& value) {
    m_sections.push_back(section);
    m_keys.push_back(key);
    m_values.push_back(value);
}

std::size_t CMigrateReleaseData::CollectNumbered(const ProfileStore& profile, const std::string& section,
                                                 const std::string& prefix) {
    std::size_t index = 0;
    for (;; ++index) {
        const std::string key = NumberedKey(prefix, index);
        const std::string value = profile.GetProfileString(section, key, "");
        if (value.empty())
            return index;
        Append(section, key, value);
    }
}

BOOL CMigrateReleaseData::ReadProfile(const ProfileStore& profile) {
    return RunWithRetry(kModule, __LINE__, [&] {
        // A retry runs this whole body again, so entries left by an attempt that failed part-way
        // are dropped first.
        m_sections.clear();
        m_keys.clear();
        m_values.clear();
        const std::size_t versions = CollectNumbered(profile, kApplicationSection, kVersionPrefix);
        // With Version.0 and Version.1 present, versions is 2 and a missing release goes to
        // Version.2, the first free number. The paths are collected afterwards, so only release
        // values are compared.
        if (std::find(m_values.begin(), m_values.end(), kCurrentVersion) == m_values.end())
            Append(kApplicationSection, NumberedKey(kVersionPrefix, versions), kCurrentVersion);
        CollectNumbered(profile, kMigrationSection, kPathPrefix);
        return TRUE;
    });
}

BOOL CMigrateReleaseData::WriteProfile(ProfileStore& profile) const {
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (!WriteProfileStringChecked(profile, m_sections[i], m_keys[i], m_values[i]))
            return FALSE;
    return TRUE;
}
