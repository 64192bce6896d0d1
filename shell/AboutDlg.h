// CAboutDlg: the About box: product and release, free memory, free disk space and the program's file
// version.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <optional>
#include <string>

// The About box's picture: the application icon at double size inside a frame with a shadow. The button
// draws itself entirely and never erases its background.
class CIconButton : public CButton {
public:
    // Icon resource 2, the application's icon.
    static constexpr UINT kIconId = 2;
    // Width of the shadow on the right and at the bottom, and room of frame and shadow around the icon.
    static constexpr int kShadow = 4;
    static constexpr int kBorder = 8;

protected:
    void OnPaint() override;
};

class CAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CAboutDlg)

public:
    static constexpr UINT kTemplateId = 100;
    enum Control { kIconButton = 1670, kMemoryLine = 1007, kFileVersion = 1017, kDiskLine = 1018 };
    // The program's file version (most significant part first).
    static constexpr std::array<WORD, 4> kProgramFileVersion = {4, 1, 0, 0};

    CAboutDlg();

    BOOL OnInitDialog() override;

    // The texts of the memory and disk lines from the byte counts (no count: the space cannot be read).
    static std::string MemoryLine(unsigned long long availableBytes);
    static std::string DiskLine(std::optional<unsigned long long> freeBytes);
    static std::string FileVersionText(const std::array<WORD, 4>& version);

private:
    CIconButton m_iconButton;
};
