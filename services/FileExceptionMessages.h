// Which message reports a file exception of each cause code, and which of the exception's codes the
// message text names, in order.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/Types.h"

#include <array>

struct FileExceptionMessage {
    enum Args { None, OsError, CauseAndOsError };
    int cause;
    UINT messageId;
    Args args;
};

// Cause 0 shows nothing; causes not listed here (generic, unknown) fall back to kOtherFileExceptionMessage.
inline constexpr std::array<FileExceptionMessage, 13> kFileExceptionMessages = {{
    {CFileException::fileNotFound, 12150, FileExceptionMessage::CauseAndOsError},
    {CFileException::badPath, 12160, FileExceptionMessage::None},
    {CFileException::tooManyOpenFiles, 12151, FileExceptionMessage::None},
    {CFileException::accessDenied, 12152, FileExceptionMessage::OsError},
    {CFileException::invalidFile, 12161, FileExceptionMessage::None},
    {CFileException::removeCurrentDir, 12162, FileExceptionMessage::None},
    {CFileException::directoryFull, 12153, FileExceptionMessage::None},
    {CFileException::badSeek, 12154, FileExceptionMessage::OsError},
    {CFileException::hardIO, 12155, FileExceptionMessage::OsError},
    {CFileException::sharingViolation, 12156, FileExceptionMessage::OsError},
    {CFileException::lockViolation, 12157, FileExceptionMessage::OsError},
    {CFileException::diskFull, 12158, FileExceptionMessage::None},
    {CFileException::endOfFile, 12163, FileExceptionMessage::None},
}};

inline constexpr FileExceptionMessage kOtherFileExceptionMessage = {CFileException::generic, 12159,
                                                                    FileExceptionMessage::CauseAndOsError};
