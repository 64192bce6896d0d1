/*
 * Keeps the migration paths in the profile and offers them in a combo box. SavedMigrationPaths
 * sets the rule the other functions build on: the list ends at the first gap, so its size is the
 * next free number. SaveMigrationPath judges by the combo box, not by the profile, whether a path
 * is new.
 */
#include "shell/MigrationPathList.h"

#include "platform/base/ProfileStore.h"
#include "platform/ui/ComboBox.h"
#include "services/CheckedProfile.h"

#include <cstdlib>

namespace {
constexpr const char* kSection = "Release Migration";
constexpr const char* kLastPath = "Last Path";
constexpr const char* kFolderName = "vlmigrat";

std::string PathKey(std::size_t number) {
    return "Path." + std::to_string(number);
}
} // namespace

std::string DefaultMigrationPath() {
    // An unset, empty or relative HOME leaves the base empty, which gives "/vlmigrat".
    const char* home = std::getenv("HOME");
    const std::string base = home != nullptr && home[0] == '/' ? home : "";
    return base + "/" + kFolderName;
}

std::vector<std::string> SavedMigrationPaths(const ProfileStore& profile) {
    std::vector<std::string> paths;
    for (std::size_t number = 0;; ++number) {
        std::string path = profile.GetProfileString(kSection, PathKey(number), "");
        if (path.empty())
            return paths;
        paths.push_back(std::move(path));
    }
}

void FillMigrationPathList(CComboBox& combo, const ProfileStore& profile) {
    // Read before the list changes, so that text already in the box wins over "Last Path".
    std::string text = combo.GetWindowText();
    for (const std::string& path : SavedMigrationPaths(profile))
        if (combo.FindStringExact(-1, path) == CB_ERR)
            combo.AddString(path);
    if (combo.GetCount() == 0)
        combo.AddString(DefaultMigrationPath());
    if (text.empty())
        text = profile.GetProfileString(kSection, kLastPath, "");
    if (text.empty()) {
        // The list has at least one entry by now, saved or default, so index 0 exists.
        combo.SetCurSel(0);
        return;
    }
    const int listed = combo.FindStringExact(-1, text);
    if (listed != CB_ERR)
        combo.SetCurSel(listed);
    else
        combo.SetWindowText(text);
}

BOOL SaveMigrationPath(ProfileStore& profile, const CComboBox& combo, const std::string& path) {
    if (!WriteProfileStringChecked(profile, kSection, kLastPath, path))
        return FALSE;
    if (combo.FindStringExact(-1, path) != CB_ERR)
        return TRUE;
    // With Path.0 and Path.1 saved the size is 2, so the new path goes to Path.2 and leaves no
    // gap.
    return WriteProfileStringChecked(profile, kSection, PathKey(SavedMigrationPaths(profile).size()), path);
}
