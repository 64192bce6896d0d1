// The exception family of the class library: what a fallible step throws and the message service reports.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CException {
public:
    virtual ~CException() = default;
    // The text a message box would show for this exception.
    virtual std::string GetErrorMessage() const { return "Unknown error."; }
    // Name of the class, as run-time class information would give it.
    virtual const char* ClassName() const { return "CException"; }
};

class CMemoryException : public CException {
public:
    std::string GetErrorMessage() const override { return "Out of memory."; }
    const char* ClassName() const override { return "CMemoryException"; }
};

class CNotSupportedException : public CException {
public:
    std::string GetErrorMessage() const override { return "Unsupported operation was attempted."; }
    const char* ClassName() const override { return "CNotSupportedException"; }
};

class CResourceException : public CException {
public:
    std::string GetErrorMessage() const override { return "A required resource was unavailable."; }
    const char* ClassName() const override { return "CResourceException"; }
};

// Thrown after the user has already been told; handlers stay silent.
class CUserException : public CException {
public:
    const char* ClassName() const override { return "CUserException"; }
};

class CFileException : public CException {
public:
    // Cause codes keep the class library's numbering.
    enum Cause {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };

    explicit CFileException(int cause = none, LONG osError = -1, std::string fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}

    // Maps an errno value to the cause code the class library would give.
    static int OsErrorToCause(int err);
    std::string GetErrorMessage() const override;
    const char* ClassName() const override { return "CFileException"; }

    int m_cause;
    LONG m_lOsError;
    std::string m_strFileName;
};

class CArchiveException : public CException {
public:
    enum Cause { none = 0, generic = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, badIndex = 5, badClass = 6, badSchema = 7 };
    explicit CArchiveException(int cause = none, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    std::string GetErrorMessage() const override;
    const char* ClassName() const override { return "CArchiveException"; }

    int m_cause;
    std::string m_strFileName;
};

// A database failure: the ODBC return code, SQLSTATE, native code and the diagnostic text.
class CDBException : public CException {
public:
    CDBException(short retCode, std::string sqlState, LONG nativeError, std::string errorText)
        : m_nRetCode(retCode), m_strStateNativeOrigin(std::move(sqlState)), m_lNativeError(nativeError),
          m_strError(std::move(errorText)) {}
    std::string GetErrorMessage() const override { return m_strError; }
    const char* ClassName() const override { return "CDBException"; }

    // The SQLSTATE alone (first five characters of the state text).
    std::string SqlState() const { return m_strStateNativeOrigin.substr(0, 5); }

    // ODBC return code (SQL_ERROR ...) or one of the class library's AFX_SQL_ERROR_* numbers.
    short m_nRetCode;
    std::string m_strStateNativeOrigin;
    LONG m_lNativeError;
    std::string m_strError;
};

// The class library's own recordset error numbers that the program reacts to, raised by the recordset
// where the driver itself reports no ODBC failure.
inline constexpr short AFX_SQL_ERROR_RECORDSET_READONLY = 1009;
inline constexpr short AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED = 1012;
inline constexpr short AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED = 1013;
inline constexpr short AFX_SQL_ERROR_LOCK_MODE_NOT_SUPPORTED = 1020;
