#include "shell/AboutDlg.h"

#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

namespace {
enum : UINT { kDiskFreeFormat = 10010, kMemoryFreeFormat = 10011, kUnavailable = 10012 };

// The memory a program could still get without swapping: the kernel's own estimate where it gives one,
// else the free pages.
unsigned long long AvailableMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long kilobytes = 0;
    std::string unit;
    while (meminfo >> key >> kilobytes >> unit)
        if (key == "MemAvailable:")
            return kilobytes * 1024;
    return static_cast<unsigned long long>(sysconf(_SC_AVPHYS_PAGES)) *
           static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

std::optional<unsigned long long> FreeDiskBytes() {
    struct statvfs disk {};
    if (statvfs(".", &disk) != 0)
        return std::nullopt;
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
}
} // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplateId, nullptr) {}

std::string CAboutDlg::MemoryLine(unsigned long long availableBytes) {
    return "System Memory:   " + str::Format(LoadString(kMemoryFreeFormat).c_str(),
                                             static_cast<unsigned long>(availableBytes / 1024));
}

std::string CAboutDlg::DiskLine(std::optional<unsigned long long> freeBytes) {
    const std::string amount = freeBytes ? str::Format(LoadString(kDiskFreeFormat).c_str(),
                                                       static_cast<unsigned long>(*freeBytes / 1024))
                                         : LoadString(kUnavailable);
    return "Disk Space:      " + amount;
}

std::string CAboutDlg::FileVersionText(const std::array<WORD, 4>& version) {
    return str::Format("%d.%d.%d.%d", version[0], version[1], version[2], version[3]);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kMemoryLine, MemoryLine(AvailableMemoryBytes()));
    SetDlgItemText(kDiskLine, DiskLine(FreeDiskBytes()));
    SetDlgItemText(kFileVersion, FileVersionText(kProgramFileVersion));
    CenterWindow();
    return TRUE;
}
