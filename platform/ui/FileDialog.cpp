/*
 * Runs the platform's file chooser around one string, m_path, which carries the suggestion in and
 * the choice out. DoModal first gives a bare name the remembered folder, and after IDOK remembers
 * the chosen file's folder for later dialogs. RunPlatformDialog translates the filter, shows the
 * chooser and stores its answer in m_path. The name getters cut their parts out of m_path on each
 * call, so they follow any change to it.
 */
#include "platform/ui/FileDialog.h"

#include "platform/base/StrUtil.h"
#include "platform/ui/DialogScripts.h"

#include <QFileDialog>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CCommonDialog(parent), m_open(openFileDialog), m_defaultExt(defaultExt ? defaultExt : ""),
      m_path(fileName ? fileName : ""), m_flags(flags), m_filter(filter ? filter : "") {}

namespace {
// The folder the last file chosen in this run lies in.
std::string& LastFolder() {
    // Shared by all file dialogs; empty means no folder is known yet, and DoModal then leaves a
    // bare name alone.
    static std::string folder;
    return folder;
}
} // namespace

INT_PTR CFileDialog::DoModal() {
    // Kept because the folder put in front below must not survive a cancelled dialog.
    const std::string given = m_path;
    // With "/home/u" remembered, "a.txt" becomes "/home/u/a.txt" and an empty path becomes
    // "/home/u/", which names just the folder.
    if (m_path.find('/') == std::string::npos && !LastFolder().empty())
        m_path = LastFolder() + "/" + m_path;
    const INT_PTR result = CCommonDialog::DoModal();
    if (result != IDOK) {
        m_path = given;
        return result;
    }
    // A file directly under the root, such as "/a.txt", has its slash at 0; cutting there would
    // give an empty string, which stands for no folder.
    if (const std::size_t slash = m_path.rfind('/'); slash != std::string::npos)
        LastFolder() = slash == 0 ? std::string("/") : m_path.substr(0, slash);
    return result;
}

std::string CFileDialog::GetFileName() const {
    const size_t slash = m_path.rfind('/');
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    // The last dot decides: "a.tar.gz" has the extension "gz" and the title "a.tar".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
    const std::string name = GetFileName();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CFileDialog::PlatformFilter(const std::string& filter) {
    std::vector<std::string> parts = str::Split(filter, '|');
    std::string result;
    // Takes name and pattern in pairs: "Text (*.txt)|*.txt;*.log|All|*.*||" gives "Text (*.txt
    // *.log);;All (*)". An empty name ends the list, and a last name without a pattern is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break;
        std::string name = str::Trim(parts[i]);
        // The name often shows its patterns already; the platform reads them from the last parentheses.
        if (const size_t open = name.rfind('('); open != std::string::npos && name.back() == ')')
            name = str::TrimRight(name.substr(0, open));
        std::string patterns = str::ReplaceAll(parts[i + 1], ";", " ");
        // As a glob, "*.*" would miss names without a dot. Just a pattern that is exactly this is
        // replaced, not one inside a longer list.
        if (patterns == "*.*")
            patterns = "*";
        if (!result.empty())
            result += ";;";
        result.append(name).append(" (").append(patterns).append(")");
    }
    return result;
}

BOOL CFileDialog::RunPlatformDialog() {
    QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr;
    const QString title = QString::fromStdString(m_title);
    const QString filter = QString::fromStdString(PlatformFilter(m_filter));
    QFileDialog::Options options;
    if (!(m_flags & OFN_OVERWRITEPROMPT))
        options |= QFileDialog::DontConfirmOverwrite;
    const QString chosen = m_open
                               ? QFileDialog::getOpenFileName(parent, title, QString::fromStdString(m_path),
                                                              filter, nullptr, options)
                               : QFileDialog::getSaveFileName(parent, title, QString::fromStdString(m_path),
                                                              filter, nullptr, options);
    // Qt returns an empty string on cancel; m_path is left as it was.
    if (chosen.isEmpty())
        return FALSE;
    m_path = chosen.toStdString();
    if (!m_open && !m_defaultExt.empty() && GetFileExt().empty())
        m_path += "." + m_defaultExt;
    return TRUE;
}

UINT CFileDialog::GetScriptId() const {
    return kFileDialogScriptId;
}
