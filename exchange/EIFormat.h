// CEIFormat: writes the fields of a row into the record text of an export file. Each record starts with
// its record code (the file's family character and characters 2-3 of the row's export record id); a field
// is its value text at the width of its keyword.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIObject;
class CEDIObRow;
class CEIFile;

class CEIFormat {
public:
    CEIFormat() = default;
    virtual ~CEIFormat() = default;
    CEIFormat(const CEIFormat&) = delete;
    CEIFormat& operator=(const CEIFormat&) = delete;

    // Appends one field of the row to line; FALSE after reporting a refusal.
    virtual BOOL FormatField(CEIFile& file, CEDIObject& object, int field, const void* value,
                             std::string& line, int reserved, CEDIObRow* row);
};
