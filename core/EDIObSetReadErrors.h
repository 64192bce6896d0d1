// Which message reports a file exception of each cause code while a recordset opens, requeries or moves,
// and which of the exception's codes that message's text names after the table.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/Types.h"

#include <cstddef>

struct ReadFileErrorMessage {
    enum Args { TableOnly, OsError, CauseAndOsError };
    UINT id;
    Args args;
};

struct ReadFileErrorRow {
    int cause; // -1: any cause not listed
    ReadFileErrorMessage open;
    ReadFileErrorMessage requery;
    ReadFileErrorMessage move;
};

inline constexpr ReadFileErrorRow kReadFileErrors[] = {
    {CFileException::generic,
     {11120, ReadFileErrorMessage::CauseAndOsError},
     {11130, ReadFileErrorMessage::CauseAndOsError},
     {11180, ReadFileErrorMessage::CauseAndOsError}},
    {CFileException::tooManyOpenFiles,
     {11121, ReadFileErrorMessage::TableOnly},
     {11139, ReadFileErrorMessage::CauseAndOsError},
     {11189, ReadFileErrorMessage::CauseAndOsError}},
    {CFileException::accessDenied,
     {11122, ReadFileErrorMessage::OsError},
     {11139, ReadFileErrorMessage::CauseAndOsError},
     {11189, ReadFileErrorMessage::CauseAndOsError}},
    {CFileException::badSeek,
     {11124, ReadFileErrorMessage::OsError},
     {11134, ReadFileErrorMessage::OsError},
     {11184, ReadFileErrorMessage::OsError}},
    {CFileException::hardIO,
     {11125, ReadFileErrorMessage::OsError},
     {11135, ReadFileErrorMessage::OsError},
     {11185, ReadFileErrorMessage::OsError}},
    {CFileException::sharingViolation,
     {11126, ReadFileErrorMessage::OsError},
     {11136, ReadFileErrorMessage::OsError},
     {11186, ReadFileErrorMessage::OsError}},
    {CFileException::lockViolation,
     {11127, ReadFileErrorMessage::OsError},
     {11137, ReadFileErrorMessage::OsError},
     {11187, ReadFileErrorMessage::OsError}},
    {-1,
     {11129, ReadFileErrorMessage::CauseAndOsError},
     {11139, ReadFileErrorMessage::CauseAndOsError},
     {11189, ReadFileErrorMessage::CauseAndOsError}},
};

// The row of a cause code in a table of file errors; the last row answers every cause not listed.
template <class Row, std::size_t N> const Row& FileErrorRowFor(const Row (&rows)[N], int cause) {
    for (const Row& row : rows)
        if (row.cause == cause)
            return row;
    return rows[N - 1];
}
