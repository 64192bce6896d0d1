// CMigrateReleaseData: the release list and the release-migration paths that the private profile file
// holds, carried into the registry profile at start-up. The current release is added to the list when it
// is missing.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class ProfileStore;

class CMigrateReleaseData {
public:
    static constexpr const char* kCurrentVersion = "Version 4.1";

    CMigrateReleaseData() = default;

    // Collects the values while the profile is still the private profile file; FALSE after a reported
    // failure that was not retried.
    BOOL ReadProfile(const ProfileStore& profile);
    // Writes every collected value in order into the profile (by then the registry one); stops at the
    // first failed write.
    BOOL WriteProfile(ProfileStore& profile) const;

    const std::vector<std::string>& GetSections() const { return m_sections; }
    const std::vector<std::string>& GetKeys() const { return m_keys; }
    const std::vector<std::string>& GetValues() const { return m_values; }

private:
    // Reads section/prefix.0, prefix.1, ... up to the first empty value; returns how many were read.
    std::size_t CollectNumbered(const ProfileStore& profile, const std::string& section,
                                const std::string& prefix);
    void Append(const std::string& section, const std::string& key, const std::string& value);

    std::vector<std::string> m_sections;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
};
