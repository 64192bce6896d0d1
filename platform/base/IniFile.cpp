/*
 * Turns INI text into sections of lines and back, and looks up or edits entries in between. Load
 * reads a file and hands it to Parse, and Save writes what ToText gives. A Line with an empty key
 * is raw text kept for writing back, so lookups and edits skip such lines. Values are held
 * decoded; quotes are removed in Parse and added in ToText. Where names repeat, lookups and edits
 * act on the first match.
 */
#include "platform/base/IniFile.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr std::string_view kBlanks = " \t";

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A value is written as it stands unless reading would change it: surrounding blanks would be trimmed and
// a pair of enclosing quotes removed, so such values are written between quotes.
std::string EncodeValue(std::string_view value) {
    // A value of one blank is written as `" "`, and `"x"` as `""x""`, from which reading removes
    // just the outer pair. A single quote character needs no quoting, because DecodeValue strips
    // quotes only from two characters upwards.
    bool quote = !value.empty() && (kBlanks.find(value.front()) != std::string_view::npos ||
                                    kBlanks.find(value.back()) != std::string_view::npos ||
                                    (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
    return quote ? "\"" + std::string(value) + "\"" : std::string(value);
}

// Blanks are trimmed before the quotes are removed, so blanks inside the quotes survive.
std::string DecodeValue(std::string_view raw) {
    std::string value = str::Trim(raw, kBlanks);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// The path serves only for the error and is the file the caller asked to save, not the temporary
// file behind fd.
void WriteAll(int fd, const std::string& text, const std::string& path) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            CFile::ThrowOsError(errno, path);
        done += size_t(n);
    }
}
} // namespace

IniFile IniFile::Load(const std::string& path) {
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead, &error)) {
        if (error.m_cause == CFileException::fileNotFound)
            return IniFile();
        throw error;
    }
    std::string text(size_t(file.GetLength()), '\0');
    // The file may have become shorter since its length was taken, so the text is cut to what was
    // really read.
    text.resize(file.Read(text.data(), UINT(text.size())));
    return Parse(text);
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    // Points at the list that takes the next line: the preamble until the first header, then the
    // newest section. It must be set again after each new section, because push_back may move the
    // sections in memory.
    std::vector<Line>* lines = &ini.m_preamble;
    for (std::string_view rest = text; !rest.empty();) {
        size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        // Accepts CRLF files. ToText ends lines with a bare line feed, so such a file changes its
        // line ends when saved.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string trimmed = str::Trim(line, kBlanks);
        size_t close = trimmed.find(']');
        // The name ends at the first ']' and the rest of the line is not kept, so "[Intl] ; note"
        // opens section "Intl". A '[' without a ']' is handled like an ordinary line.
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string::npos) {
            ini.m_sections.push_back({str::Trim(trimmed.substr(1, close - 1), kBlanks), {}});
            lines = &ini.m_sections.back().lines;
            continue;
        }
        size_t eq = trimmed.find('=');
        // "=x" has no key and ";a=b" is a comment, so both are stored raw and untrimmed. The split
        // is at the first '=', so "a = b=c" gives key "a" and value "b=c".
        bool entry = eq != std::string::npos && eq > 0 && trimmed.front() != ';';
        if (entry)
            lines->push_back(
                {str::TrimRight(trimmed.substr(0, eq), kBlanks), DecodeValue(trimmed.substr(eq + 1))});
        else
            lines->push_back({std::string(), std::string(line)});
    }
    return ini;
}

// Raw lines come out as they were read, but entries are rebuilt, so "a = 1" is written as "a=1".
std::string IniFile::ToText() const {
    std::string text;
    auto append = [&text](const std::vector<Line>& lines) {
        for (const Line& line : lines)
            text += line.key.empty() ? line.text + "\n" : line.key + "=" + EncodeValue(line.text) + "\n";
    };
    append(m_preamble);
    for (const Section& section : m_sections) {
        text += "[" + section.name + "]\n";
        append(section.lines);
    }
    return text;
}

// Writes a temporary file beside the target, syncs it, closes it and renames it over the target.
// The order matters: syncing before the rename keeps the name from pointing at data that has not
// reached the disk. The same folder is used because a rename cannot cross file systems.
void IniFile::Save(const std::string& path) const {
    namespace fs = std::filesystem;
    static std::atomic<unsigned> counter{0};
    fs::path target(path);
    std::error_code ec;
    // An error here is not reported at once; if the folder is still missing, opening the temporary
    // file fails and throws.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
    std::string text = ToText();
    std::string temp;
    int fd = -1;
    // The process id keeps programs apart and the counter keeps saves within one program apart.
    // O_EXCL refuses a name that already exists, and the next counter value is tried. Other errors
    // end the loop at once.
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            CFile::ThrowOsError(errno, path);
    }
    try {
        struct stat st;
        // An existing file passes its permission bits on to its replacement; a new one keeps 0666
        // less the umask.
        if (::stat(path.c_str(), &st) == 0)
            ::fchmod(fd, st.st_mode & 07777);
        WriteAll(fd, text, path);
        if (::fsync(fd) != 0)
            CFile::ThrowOsError(errno, path);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // A failing close skips the rename, so the old file stays in place.
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved first because unlink may overwrite errno.
        int err = errno;
        ::unlink(temp.c_str());
        CFile::ThrowOsError(err, path);
    }
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself. Dropping
    // const is allowed because the object is not const here.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

// The pointer is good only until a section is added or removed.
const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    for (const Section& section : m_sections)
        if (str::EqualsNoCase(section.name, name))
            return &section;
    return nullptr;
}

// An entry without a value ("a=") gives an empty string, which differs from nullopt for a missing
// entry.
std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    if (const Section* s = FindSection(section))
        for (const Line& line : s->lines)
            if (!line.key.empty() && str::EqualsNoCase(line.key, key))
                return line.text;
    return std::nullopt;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section))
        for (const Line& line : s->lines)
            if (!line.key.empty())
                keys.push_back(line.key);
    return keys;
}

// Accepts only what Parse would read back unchanged. A key with outer blanks would be trimmed, one
// starting with '[' could be read as a header, and one starting with ';' would be a comment. A
// value may contain '=', since the line is split at the first one.
bool IniFile::CanStore(std::string_view section, std::string_view key, std::string_view value) {
    const std::string cleanKey = str::Trim(key, kBlanks);
    const std::string cleanSection = str::Trim(section, kBlanks);
    return !(cleanKey.empty() || cleanKey != key || cleanKey.front() == '[' || cleanKey.front() == ';' ||
             key.find('=') != std::string_view::npos || HasLineBreak(key) || HasLineBreak(value) ||
             cleanSection.empty() || cleanSection != section || section.find(']') != std::string_view::npos ||
             HasLineBreak(section));
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!CanStore(section, key, value))
        return false;
    Section* s = FindSection(section);
    if (!s) {
        m_sections.push_back({std::string(section), {}});
        s = &m_sections.back();
    }
    for (Line& line : s->lines)
        if (!line.key.empty() && str::EqualsNoCase(line.key, key)) {
            line.text = value;
            return true;
        }
    // New keys go after the section's last entry, before trailing blank or comment lines.
    auto last =
        std::find_if(s->lines.rbegin(), s->lines.rend(), [](const Line& l) { return !l.key.empty(); });
    // base() of the reverse iterator is the place just after the last entry. For "a=1", "b=2" and
    // a blank line the new key goes in at index 2; in a section without entries it goes to the
    // front.
    s->lines.insert(last.base(), {std::string(key), std::string(value)});
    return true;
}

// Removes one entry only, so a later duplicate of the key then becomes the one Find returns.
bool IniFile::RemoveKey(std::string_view section, std::string_view key) {
    Section* s = FindSection(section);
    if (!s)
        return false;
    auto it = std::find_if(s->lines.begin(), s->lines.end(),
                           [key](const Line& l) { return !l.key.empty() && str::EqualsNoCase(l.key, key); });
    if (it == s->lines.end())
        return false;
    s->lines.erase(it);
    return true;
}

// Comments and unknown lines stored in the section go with it.
bool IniFile::RemoveSection(std::string_view section) {
    auto it = std::find_if(m_sections.begin(), m_sections.end(),
                           [section](const Section& s) { return str::EqualsNoCase(s.name, section); });
    if (it == m_sections.end())
        return false;
    m_sections.erase(it);
    return true;
}
