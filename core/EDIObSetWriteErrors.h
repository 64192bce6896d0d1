// Which message reports a file exception of each cause code while a recordset adds or edits a row through
// the edit buffer, and which of the exception's codes that message's text names after the table.
#pragma once

#include "core/EDIObSetReadErrors.h"

struct WriteFileErrorRow {
    int cause; // -1: any cause not listed
    ReadFileErrorMessage addNew;
    ReadFileErrorMessage edit;
};

inline constexpr WriteFileErrorRow kWriteFileErrors[] = {
    {CFileException::generic,
     {11140, ReadFileErrorMessage::CauseAndOsError},
     {11150, ReadFileErrorMessage::CauseAndOsError}},
    {CFileException::badSeek, {11144, ReadFileErrorMessage::OsError}, {11154, ReadFileErrorMessage::OsError}},
    {CFileException::hardIO, {11145, ReadFileErrorMessage::OsError}, {11155, ReadFileErrorMessage::OsError}},
    {CFileException::sharingViolation,
     {11146, ReadFileErrorMessage::OsError},
     {11156, ReadFileErrorMessage::OsError}},
    {CFileException::lockViolation,
     {11147, ReadFileErrorMessage::OsError},
     {11157, ReadFileErrorMessage::OsError}},
    {CFileException::diskFull,
     {11141, ReadFileErrorMessage::TableOnly},
     {11159, ReadFileErrorMessage::CauseAndOsError}},
    {-1, {11149, ReadFileErrorMessage::CauseAndOsError}, {11159, ReadFileErrorMessage::CauseAndOsError}},
};
