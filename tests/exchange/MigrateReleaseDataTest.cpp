/*
 * Checks that release entries read from a profile can be written back under a registry key.
 * ReadProfile fills parallel lists of sections, keys and values; SetRegistryKey then redirects the
 * same store, and WriteProfile puts the lists there, so the order of these calls matters.
 */
#include "exchange/MigrateReleaseData.h"

#include "platform/base/ProfileStore.h"

#include <gtest/gtest.h>

namespace {

using Triples = std::vector<std::vector<std::string>>;

Triples Collected(const CMigrateReleaseData& data) {
    Triples triples;
    // The three lists are matched by index, so sections and keys must be at least as long as
    // values.
    for (std::size_t i = 0; i < data.GetValues().size(); ++i)
        triples.push_back({data.GetSections()[i], data.GetKeys()[i], data.GetValues()[i]});
    return triples;
}

TEST(MigrateReleaseData, CarriesTheListsIntoTheRegistryAddingTheCurrentRelease) {
    ProfileStore profile("QRV-migrate", "VLClient");
    profile.WriteProfileString("Application", "Version.0", "Version 3.2");
    profile.WriteProfileString("Application", "Version.1", "Version 4.0");
    profile.WriteProfileString("Application", "Version.3", "after a gap: not read");
    profile.WriteProfileString("Release Migration", "Path.0", "/data/mig");
    profile.WriteProfileString("Release Migration", "Last Path", "/data/mig");

    CMigrateReleaseData data;
    ASSERT_TRUE(data.ReadProfile(profile));
    // Reading stops at the missing Version.2, and the current release takes that free number;
    // Version.3 is dropped.
    const Triples expected = {{"Application", "Version.0", "Version 3.2"},
                              {"Application", "Version.1", "Version 4.0"},
                              {"Application", "Version.2", "Version 4.1"},
                              {"Release Migration", "Path.0", "/data/mig"}};
    EXPECT_EQ(Collected(data), expected);

    profile.SetRegistryKey("QRV-migrate", "Veltrane Client");
    ASSERT_TRUE(data.WriteProfile(profile));
    for (const auto& triple : expected)
        EXPECT_EQ(profile.GetProfileString(triple[0], triple[1]), triple[2]);
    // Last Path was never in the lists, so it stays behind.
    EXPECT_EQ(profile.FindProfileString("Release Migration", "Last Path"), std::nullopt);

    // Read again (from the registry now): the current release is there and is not added twice.
    ASSERT_TRUE(data.ReadProfile(profile));
    // The second read replaces the lists; appending would give eight triples instead of four.
    EXPECT_EQ(Collected(data), expected);
}

TEST(MigrateReleaseData, AnEmptyProfileGetsTheCurrentReleaseOnly) {
    ProfileStore profile("QRV-empty", "VLClient");
    CMigrateReleaseData data;
    ASSERT_TRUE(data.ReadProfile(profile));
    EXPECT_EQ(Collected(data), (Triples{{"Application", "Version.0", "Version 4.1"}}));
}

} // namespace
