// CFileDialog: the platform's open or save file chooser. The filter is written the class library's way,
// "Name|pattern|Name|pattern||"; with a default extension, a saved name without one gets it. Every file
// dialog opens where the user last chose a file, unless it is given a folder of its own.
#pragma once

#include "platform/ui/CommonDialog.h"

#include <string>

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)

public:
    CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);

    // The dialog opens in the folder of the file given, else in the folder the last file dialog of this
    // run was left in; a file chosen makes its folder the one the next dialog opens in.
    INT_PTR DoModal() override;

    void SetTitle(const std::string& title) { m_title = title; }
    // The chosen file: full path, name with extension, extension without the dot, name without it.
    std::string GetPathName() const { return m_path; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    // For scripts: the file the user chose.
    void SetPathName(const std::string& path) { m_path = path; }

    // The filter in the platform's form: "Name (patterns);;..." with "*.*" meaning every file.
    static std::string PlatformFilter(const std::string& filter);

protected:
    BOOL RunPlatformDialog() override;
    UINT GetScriptId() const override;

private:
    BOOL m_open;
    std::string m_defaultExt;
    std::string m_path;
    DWORD m_flags;
    std::string m_filter;
    std::string m_title;
};
