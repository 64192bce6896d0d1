// The migration paths a path page of the release-migration wizard offers: the paths saved in the
// application profile's "Release Migration" section under "Path.0", "Path.1", ... (up to the first missing
// or empty key), the default folder when none is saved, and "Last Path" as the text shown when the page has
// none. A checked path is saved as "Last Path" and, when new, under the next numbered key.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CComboBox;
class ProfileStore;

// $HOME/vlmigrat: the folder offered when no path has been saved.
std::string DefaultMigrationPath();
// The numbered paths in key order.
std::vector<std::string> SavedMigrationPaths(const ProfileStore& profile);
// Adds the saved paths the combo box does not hold yet (the default when it then holds none) and shows the
// text it held, or "Last Path" when it held none.
void FillMigrationPathList(CComboBox& combo, const ProfileStore& profile);
// FALSE after 12001 when the profile cannot be written.
BOOL SaveMigrationPath(ProfileStore& profile, const CComboBox& combo, const std::string& path);
