// CReportDataFolder: a folder of the user's own for the data file of one report run. The program's folder
// is not writable once installed, and a fixed file there would be shared by every client printing at once:
// each run makes a new folder under the temporary folder, exclusively and readable by the user alone, and
// removes it with what it holds when the run is over.
#pragma once

#include <string>

class CReportDataFolder {
public:
    CReportDataFolder() = default;
    ~CReportDataFolder();
    CReportDataFolder(const CReportDataFolder&) = delete;
    CReportDataFolder& operator=(const CReportDataFolder&) = delete;

    // Makes the folder; false when it could not be made.
    bool Make();
    // The path of a file in the folder; empty before Make succeeded.
    std::string PathOf(const std::string& fileName) const;
    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
};
