/*
 * Decides whether a folder can serve for a migration export or import. Both checks clear
 * controlFile, pass the path through EnterFolder and then look at the control file in the folder.
 * Export may create the folder and start a control file in it, while import just reads.
 * controlFile is set as the last step, so it is filled only when the check returns TRUE.
 */
#include "shell/MigrationPathCheck.h"

#include "core/WorkDirectory.h"
#include "exchange/MigrationEntryNumbers.h"
#include "platform/base/PrivateProfile.h"
#include "services/MessageLog.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr const char* kModule = "Migrelwz";
constexpr const char* kControlFileName = "VLClient.mig";
constexpr const char* kSection = "Release Migration";
// Written into new control files and compared as text, so the order holds while releases keep this
// six-digit form: "030200" sorts before it and "040200" after it.
constexpr const char* kRelease = "040100";
constexpr UINT kOtherReleaseFile = 10741;
constexpr UINT kNotAMigrationPath = 10742;
constexpr UINT kControlFileMissing = 10822;
constexpr UINT kConfigurationIncomplete = 10823;
constexpr UINT kNoSystemData = 10824;
constexpr UINT kNewerReleaseFile = 10825;
constexpr UINT kInvalidPath = 10914;
constexpr UINT kProfileWriteFailed = 12001;

// The folder entered (and made when allowed); a relative path is refused as invalid.
BOOL EnterFolder(std::string& path, BOOL allowCreate, BOOL& existed) {
    existed = TRUE;
    // The empty path is tested first because front() needs at least one character.
    if (path.empty() || path.front() != '/') {
        GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidPath, path);
        return FALSE;
    }
    return ValidatePathName(path, allowCreate, FALSE, existed);
}

std::string ControlFileOf(const std::string& path) {
    return (fs::path(path) / kControlFileName).string();
}

bool IsFile(const std::string& path) {
    // With the error code, a failed look-up such as a missing folder yields false instead of an
    // exception.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string ControlValue(const std::string& file, const std::string& key, const std::string& defaultValue) {
    return GetPrivateProfileString(kSection, key, defaultValue, file);
}

// Whether a system entry of the file was exported at least in part.
bool HasExportedSystem(const std::string& file) {
    const int count = GetPrivateProfileInt(kSection, "Count", 0, file);
    for (const int entry : RecordedEntryNumbers(file, kSection, count)) {
        // An entry without a status counts as not exported, like one whose status starts with N.
        // Any other first letter is enough and ends the search.
        const std::string status = ControlValue(file, "LDB " + std::to_string(entry) + " Status", "");
        if (!status.empty() && status.front() != 'N')
            return true;
    }
    return false;
}

} // namespace

BOOL CheckExportPath(std::string& path, std::string& controlFile) {
    controlFile.clear();
    BOOL existed = TRUE;
    if (!EnterFolder(path, TRUE, existed))
        return FALSE;
    const std::string file = ControlFileOf(path);
    if (IsFile(file)) {
        if (ControlValue(file, "Version", "") != kRelease) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kOtherReleaseFile);
            return FALSE;
        }
    } else if (existed) {
        // A folder that was already there without a control file is refused, even when it is
        // empty; a control file is started just in a folder that was missing before.
        GetMessageLog().ReportMessage(kModule, __LINE__, kNotAMigrationPath);
        return FALSE;
    } else if (!WritePrivateProfileString(kSection, "Version", kRelease, file)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kProfileWriteFailed);
        return FALSE;
    }
    controlFile = file;
    return TRUE;
}

BOOL CheckImportPath(std::string& path, BOOL configurationData, std::string& controlFile) {
    controlFile.clear();
    BOOL existed = TRUE;
    if (!EnterFolder(path, FALSE, existed))
        return FALSE;
    const std::string file = ControlFileOf(path);
    if (!IsFile(file)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kControlFileMissing, kControlFileName, path);
        return FALSE;
    }
    // An earlier release's control file, or one without a release, is read as it stands.
    if (ControlValue(file, "Version", "") > std::string(kRelease)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNewerReleaseFile);
        return FALSE;
    }
    if (configurationData) {
        // Only the first character counts. substr(0, 1) also copes with an empty value, which
        // stays empty and is refused.
        if (ControlValue(file, "Status Config", "N").substr(0, 1) != "Y") {
            GetMessageLog().ReportMessage(kModule, __LINE__, kConfigurationIncomplete, path);
            return FALSE;
        }
    } else if (!HasExportedSystem(file)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoSystemData);
        return FALSE;
    }
    controlFile = file;
    return TRUE;
}
