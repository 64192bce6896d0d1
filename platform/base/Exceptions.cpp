/*
 * Turns cause codes into the messages of file and archive exceptions, and errno values into file
 * causes. Code that catches a failed system call can map its errno first and let GetErrorMessage
 * word the result.
 */
#include "platform/base/Exceptions.h"

#include <cerrno>
#include <cstring>

int CFileException::OsErrorToCause(int err) {
    // Several errno values share a cause, so the original number cannot be recovered from it.
    // Values without a case become generic.
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EDQUOT: return diskFull;
    default: return generic;
    }
}

std::string CFileException::GetErrorMessage() const {
    // Indexed by cause, so the order must follow the Cause enum from none to endOfFile.
    static const char* const kTexts[] = {
        "No error occurred.",
        "An unspecified error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an invalid path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An invalid file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s",
        "A hardware I/O error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "Disk full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // m_cause is a plain public int. A value outside the table gets the generic text instead of
    // reading past the array.
    const char* fmt = (m_cause >= 0 && m_cause <= endOfFile) ? kTexts[m_cause] : kTexts[generic];
    std::string name = m_strFileName.empty() ? std::string("an unnamed file") : m_strFileName;
    std::string out;
    // Only the template is scanned for %s, so a file name that contains a percent sign is copied
    // unchanged.
    for (const char* p = fmt; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            out += name;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string CArchiveException::GetErrorMessage() const {
    // The three format causes share one text; none, generic and unknown numbers get the last one.
    switch (m_cause) {
    case endOfFile: return "An attempt was made to read past the end of the archive.";
    case readOnly: return "An attempt was made to write to an archive opened for loading.";
    case writeOnly: return "An attempt was made to read from an archive opened for storing.";
    case badIndex:
    case badClass:
    case badSchema: return "The archive has an unexpected format.";
    default: return "An unexpected archive error occurred.";
    }
}
