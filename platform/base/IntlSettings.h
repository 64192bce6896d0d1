// The [Intl] values of the Windows profile (iTime, sTime, sDate, s1159, s2359, sShortDate): taken from the
// [Intl] section of the client's profile where it has the key, otherwise derived from the user's locale.
#pragma once

#include <optional>
#include <string>

class ProfileStore;

class IntlSettings {
public:
    // profile: the client profile whose [Intl] section overrides the locale; nullptr for the locale alone.
    explicit IntlSettings(const ProfileStore* profile) : m_profile(profile) {}

    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    // The value's leading decimal number; `defaultValue` when there is none.
    int GetInt(const std::string& key, int defaultValue) const;

    // The value the user's locale (LC_TIME from the environment) gives for a key; nullopt for other keys.
    static std::optional<std::string> FromLocale(const std::string& key);
    // The Windows short-date picture ("dd.MM.yyyy") of a strftime date format ("%d.%m.%Y").
    static std::string ShortDatePicture(const std::string& strftimeFormat);

private:
    std::optional<std::string> Find(const std::string& key) const;

    const ProfileStore* m_profile;
};
