/*
 * Gathers the figures of the About box once, while the dialog initialises, and paints its enlarged
 * icon. OnInitDialog hands the measured byte counts to the static text functions, which convert
 * them to kilobytes, and sizes the icon button so that the later OnPaint finds room for twice the
 * icon plus frame and shadow.
 */
#include "shell/AboutDlg.h"

#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"
#include "platform/ui/DC.h"
#include "platform/ui/SystemMetrics.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

namespace {
enum : UINT { kDiskFreeFormat = 10010, kMemoryFreeFormat = 10011, kUnavailable = 10012 };

// The memory a program could still get without swapping: the kernel's own estimate where it gives one,
// else the free pages.
unsigned long long AvailableMemoryBytes() {
    // Each pass takes a name, a number and a unit, and the loop ends at the first text that does
    // not fit. If the file cannot be opened, the loop body never runs and the page count below is
    // used.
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
    // f_bavail counts the blocks open to unprivileged users in units of f_frsize. Widening it
    // first keeps the product from overflowing a narrower type.
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
}
} // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplateId, nullptr) {}

std::string CAboutDlg::MemoryLine(unsigned long long availableBytes) {
    return "System Memory:   " + str::Format(LoadString(kMemoryFreeFormat).c_str(),
                                             static_cast<unsigned long>(availableBytes / 1024));
}

std::string CAboutDlg::DiskLine(std::optional<unsigned long long> freeBytes) {
    // Without a count the text has no number to format, so it is used as it stands.
    const std::string amount = freeBytes ? str::Format(LoadString(kDiskFreeFormat).c_str(),
                                                       static_cast<unsigned long>(*freeBytes / 1024))
                                         : LoadString(kUnavailable);
    return "Disk Space:      " + amount;
}

std::string CAboutDlg::FileVersionText(const std::array<WORD, 4>& version) {
    return str::Format("%d.%d.%d.%d", version[0], version[1], version[2], version[3]);
}

void CIconButton::OnPaint() {
    // Created before the icon is checked, so the paint request is answered even when nothing gets
    // drawn.
    CPaintDC dc(this);
    HICON icon = LoadIcon(kIconId);
    if (!icon)
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);

    // The icon goes onto a shrunken copy of what lies under the button, then back at twice the size.
    CBitmap picture;
    CDC memory;
    if (!picture.CreateCompatibleBitmap(&dc, cx, cy) || !memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* previous = memory.SelectObject(&picture);
    // For a 32-pixel icon the button is 72 wide: 72 - 8 = 64 pixels are shrunk to 32. This must
    // precede the frame, whose filled rectangle would cover the background being copied.
    memory.StretchBlt(0, 0, cx, cy, &dc, 2, 2, w - kBorder, h - kBorder, SRCCOPY);
    memory.DrawIcon(0, 0, icon);

    dc.SelectStockObject(BLACK_PEN);
    dc.Rectangle(0, 0, w - kShadow, h - kShadow);
    auto* shadow = static_cast<CBrush*>(GetStockObject(DKGRAY_BRUSH));
    // Both strips start kShadow in from the corner, which makes the frame look raised. At 72
    // pixels the right one covers x 68 to 72 and y 4 to 72.
    const CRect right{w - kShadow, kShadow, w, h};
    const CRect bottom{kShadow, h - kShadow, w, h};
    dc.FillRect(&right, shadow);
    dc.FillRect(&bottom, shadow);

    dc.StretchBlt(2, 2, w - kBorder, h - kBorder, &memory, 0, 0, cx, cy, SRCCOPY);
    // The bitmap is taken out of the memory DC before either is destroyed.
    memory.SelectObject(previous);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_iconButton.SubclassDlgItem(kIconButton, this)) {
        // Twice the icon plus frame and shadow; the button keeps its place.
        CRect rect;
        m_iconButton.GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, but MoveWindow expects those of the
        // dialog's client area.
        CPoint topLeft = rect.TopLeft();
        ScreenToClient(&topLeft);
        m_iconButton.MoveWindow(topLeft.x, topLeft.y, 2 * GetSystemMetrics(SM_CXICON) + CIconButton::kBorder,
                                2 * GetSystemMetrics(SM_CYICON) + CIconButton::kBorder, FALSE);
    }
    SetDlgItemText(kMemoryLine, MemoryLine(AvailableMemoryBytes()));
    SetDlgItemText(kDiskLine, DiskLine(FreeDiskBytes()));
    SetDlgItemText(kFileVersion, FileVersionText(kProgramFileVersion));
    CenterWindow();
    return TRUE;
}
