/*
 * Turns an errno value into a message id through a single switch, several values sharing one
 * message.
 */
#include "copybook/CopybookFileError.h"

#include "copybook/CopybookMessageIds.h"

#include <cerrno>

int CopybookFileErrorMessageId(int error) {
    switch (error) {
    case EPERM:
    case EACCES:
        return kMsgAccessDenied;
    case ENOENT:
    case ENFILE:
        return kMsgFileNotFound;
    case EIO:
    case EINVAL:
        return kMsgHardwareError;
    case EBADF:
        return kMsgInvalidFileHandle;
    case EMFILE:
        return kMsgTooManyOpenFiles;
    case ENOSPC:
        return kMsgDiskFull;
    case EDEADLK: // a locking violation
        return kMsgSharingViolation;
    // Zero lands here too, so the result means something only after an open has failed.
    default:
        return kMsgUnexpectedFileError;
    }
}
