// CMigrateRelease: the run, the control file, the statuses, the systems and the progress lines.
#include "exchange/MigrateRelease.h"

#include "core/EDILogicalDB.h"
#include "core/TableRegistry.h"
#include "core/WorkDirectory.h"
#include "exchange/MigrationSystems.h"
#include "platform/base/PrivateProfile.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr UINT kControlFileMissing = 10652;
constexpr UINT kProfileWriteFailed = 12001;
constexpr UINT kInvalidPath = 10914;
constexpr UINT kSymbolicLink = 12164;
} // namespace

CMigrateRelease::CMigrateRelease(IMigrationSystems& systems) : m_systems(systems) {}

// The object can be run again: clearing the control file's path makes the next access locate it
// under the new choice's folder. An export does the configuration first, then the systems in
// order, and the first failure skips the rest; ShowResult is reached either way.
BOOL CMigrateRelease::Run(const MigrationChoice& choice) {
    m_choice = choice;
    m_strControlFile.clear();
    m_importedTypes.clear();
    m_nTablesToPass = 0;
    BOOL result = TRUE;
    if (choice.import) {
        result = choice.what == MigrationChoice::kConfigurationData ? ImportConfiguration() : ImportSystem();
    } else {
        if (choice.what != MigrationChoice::kSystemData)
            result = ExportConfiguration();
        if (choice.what != MigrationChoice::kConfigurationData)
            for (const std::string& system : choice.systems) {
                if (!result)
                    break;
                result = ExportSystem(system);
            }
    }
    ShowResult(result);
    return result;
}

// ---- the control file ----

BOOL CMigrateRelease::LocateControlFile() {
    // The migration path is always a full path: nothing is taken relative to the current folder.
    const std::string& path = m_choice.path;
    // The error_code overloads return false instead of throwing, so an unreadable path ends in the
    // same report as a missing one.
    std::error_code ec;
    if (path.empty() || path.front() != '/' || !fs::is_directory(path, ec)) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kInvalidPath, path);
        return FALSE;
    }
    const std::string file = (fs::path(path) / kControlFileName).string();
    if (!fs::is_regular_file(file, ec)) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kControlFileMissing, kControlFileName, path);
        return FALSE;
    }
    // Remembered only after both checks pass, so a failed lookup is repeated at the next access.
    m_strControlFile = file;
    return TRUE;
}

BOOL CMigrateRelease::ReadControlString(const std::string& key, std::string& value,
                                        const std::string& defaultValue) {
    value.clear();
    if (m_strControlFile.empty() && !LocateControlFile())
        return FALSE;
    value = GetPrivateProfileString(kSection, key, defaultValue, m_strControlFile);
    // The cut applies to the default as well; a 60-letter table status fits within the 199
    // characters.
    if (value.size() > kValueLength)
        value.resize(kValueLength);
    return TRUE;
}

// A control file that cannot be located gives the default too, so the caller cannot tell that from
// an absent key.
int CMigrateRelease::ReadControlInt(const std::string& key, int defaultValue) {
    if (m_strControlFile.empty() && !LocateControlFile())
        return defaultValue;
    return GetPrivateProfileInt(kSection, key, defaultValue, m_strControlFile);
}

BOOL CMigrateRelease::WriteControlString(const std::string& key, const std::string& value) {
    if (m_strControlFile.empty() && !LocateControlFile())
        return FALSE;
    if (WritePrivateProfileString(kSection, key, value, m_strControlFile))
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kProfileWriteFailed);
    return FALSE;
}

// ---- folders ----

BOOL CMigrateRelease::EnterFolder(std::string& folder, BOOL create, BOOL& existed) {
    // The migration path is the user's choice, links and all; below it every folder is one this program
    // made or reads, and a link in its place would lead out of the migration path.
    const fs::path relative = fs::path(folder).lexically_normal().lexically_relative(
        fs::path(m_choice.path + "/").lexically_normal());
    // Checks each level from the top: for a/b below the migration path, first a, then a/b. This
    // comes before ValidatePathName, which may create folders.
    fs::path current = m_choice.path;
    for (const fs::path& component : relative) {
        if (component.empty() || component == ".")
            continue;
        current /= component;
        std::error_code ec;
        // symlink_status looks at the link itself, where status would follow it. A component that
        // does not exist yet is no link and passes.
        if (fs::is_symlink(fs::symlink_status(current, ec))) {
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kSymbolicLink, current.string());
            return FALSE;
        }
    }
    return ValidatePathName(folder, create, TRUE, existed);
}

// ---- statuses ----

bool CMigrateRelease::TakesPart(const MigrationDataSet& row, CEDILogicalDB* database) {
    // An empty minimum admits the table without asking the database. Releases compare as text,
    // character by character, so both sides need the same digit layout.
    const std::string_view minimum = row.minimumRelease;
    return minimum.empty() || database->GetRelease(TABLE_KIND_TRANSLATOR) >= minimum;
}

std::string CMigrateRelease::TableStatus(std::string text) {
    // Pads or cuts to 60 letters: "YY" becomes YY followed by 58 N, so a short value from the
    // control file can still be indexed by row.
    text.resize(kTableStatusLength, 'N');
    return text;
}

std::string CMigrateRelease::CombinedStatus(const std::string& first, const std::string& second) {
    if (first == "N" && second == "N")
        return "N";
    if (first == "Y" && second == "Y")
        return "Y";
    return "P";
}

std::string CMigrateRelease::DataSetStatus(const std::string& tables, std::size_t rows) {
    // Counts only the first rows letters, leaving out the padding; rows must not exceed the length
    // of tables. With 3 rows, "YNY" gives P and "YYY" gives Y; 0 rows give N.
    const auto done = std::count(tables.begin(), tables.begin() + std::ptrdiff_t(rows), 'Y');
    if (done == 0)
        return "N";
    return std::size_t(done) == rows ? "Y" : "P";
}

bool CMigrateRelease::IsSystemFolderName(const std::string& name) {
    // "." and ".." would name the migration folder itself or its parent, a slash would reach
    // another level, and an embedded null would end the name early in a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// ---- systems ----

CEDILogicalDB* CMigrateRelease::AttachSystem(const std::string& systemName) {
    // Cleared first so that an earlier attachment's TRUE cannot linger if this one fails.
    m_bConnectedHere = FALSE;
    return m_systems.AttachSystem(systemName, m_bConnectedHere);
}

void CMigrateRelease::DetachSystem(CEDILogicalDB* system) {
    // Only a connection opened by AttachSystem is released. The single flag describes the latest
    // attachment, so one system must be detached before the next is attached.
    if (system && m_bConnectedHere)
        m_systems.ReleaseSystem(system);
    m_bConnectedHere = FALSE;
}

// ---- progress ----

void CMigrateRelease::ShowProgress(const std::string& name, BOOL exporting) {
    CMessageLog& log = GetMessageLog();
    if (!m_bOutputBegun) {
        if (log.BeginStatusOutput())
            log.AddStatusLine(exporting ? "Exporting for release migration..."
                                        : "Importing for release migration...");
        // Set even when the output could not be begun, so the heading is tried once per run and
        // ShowResult still closes the output.
        m_bOutputBegun = TRUE;
    }
    log.AddStatusLine("    " + name + " Database");
}

void CMigrateRelease::ShowResult(BOOL success) {
    // A run that stopped before its first progress line writes no result line.
    if (!m_bOutputBegun)
        return;
    CMessageLog& log = GetMessageLog();
    // A TRUE here counts as cancellation and replaces the success or failure line; the value Run
    // returns stays as it was.
    if (log.PumpStatusMessages())
        log.AddStatusLine("Release migration canceled");
    else
        log.AddStatusLine(success ? "Release migration completed" : "Release migration failed");
    log.EndStatusOutput();
    m_bOutputBegun = FALSE;
}
