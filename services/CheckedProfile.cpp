/*
 * Writes one profile string and treats both ways of failing, a FALSE answer and an exception of
 * any type, alike: one reported message and a FALSE result.
 */
#include "services/CheckedProfile.h"

#include "platform/base/ProfileStore.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "Ediapp";
constexpr UINT kProfileWriteFailed = 12001;
} // namespace

BOOL WriteProfileStringChecked(ProfileStore& profile, const std::string& section, const std::string& key,
                               const std::string& value) {
    BOOL written = FALSE;
    try {
        written = profile.WriteProfileString(section, key, value);
    } catch (...) {
        written = FALSE;
    }
    if (!written)
        GetMessageLog().ReportMessage(kModule, __LINE__, kProfileWriteFailed);
    return written;
}
