// CColorDialog: the platform's colour chooser, started with an initial colour (CC_RGBINIT).
#pragma once

#include "platform/ui/CommonDialog.h"

inline constexpr DWORD CC_RGBINIT = 0x1;
inline constexpr DWORD CC_FULLOPEN = 0x2;

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)

public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

    COLORREF GetColor() const { return m_color; }
    // Takes effect whatever the flags are, since CC_RGBINIT is tested only in the constructor.
    void SetCurrentColor(COLORREF color) { m_color = color; }

protected:
    BOOL RunPlatformDialog() override;
    UINT GetScriptId() const override;

private:
    // The starting colour until the chooser is accepted, then the chosen one; black when
    // CC_RGBINIT was not given.
    COLORREF m_color;
    DWORD m_flags;
};
