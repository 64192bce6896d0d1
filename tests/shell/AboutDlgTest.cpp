#include "shell/AboutDlg.h"

#include "platform/ui/DialogScripts.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

TEST(AboutDlg, ShowsTheProgramsVersionMemoryAndDisk) {
    InstallClientDialogs();
    std::string caption, version, memory, disk;
    ScriptedDialogs scripts;
    scripts.On(CAboutDlg::kTemplateId, [&](CWnd& open) {
        caption = open.GetWindowText();
        version = open.GetDlgItemText(CAboutDlg::kFileVersion);
        memory = open.GetDlgItemText(CAboutDlg::kMemoryLine);
        disk = open.GetDlgItemText(CAboutDlg::kDiskLine);
        EXPECT_FALSE(guitest::Screenshot(open, "about_100").empty());
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    CAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, "About Veltrane Client ");
    EXPECT_EQ(version, "4.1.0.0");
    EXPECT_TRUE(memory.starts_with("System Memory:   ")) << memory;
    EXPECT_TRUE(memory.ends_with(" KB Free")) << memory;
    EXPECT_TRUE(disk.starts_with("Disk Space:      ")) << disk;
}

TEST(AboutDlg, LinesFromCounts) {
    InstallClientDialogs();
    EXPECT_EQ(CAboutDlg::MemoryLine(64ull << 20), "System Memory:   65536 KB Free");
    // More than 32 bits of bytes still counts right in kilobytes.
    EXPECT_EQ(CAboutDlg::DiskLine(16ull << 30), "Disk Space:      16777216 KB Free");
    EXPECT_EQ(CAboutDlg::DiskLine(std::nullopt), "Disk Space:      Unavailable");
    EXPECT_EQ(CAboutDlg::FileVersionText({4, 1, 4, 2}), "4.1.4.2");
}
