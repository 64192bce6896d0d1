// The field map of an object descriptor: the object's fields as editors, validation and export files see
// them, each with its column, type, export keyword, validation rules and conversion exits.
#pragma once

#include "platform/base/Types.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class CEDIObRow;
class CEDIObject;
class CEIFile;
class CValidate;

// Called after a field's edit-time rules with their result; returns the check's result.
using FieldEditExit = BOOL (*)(CEDIObRow* row, int field, const std::string& text, UINT typedChar,
                               CValidate* validator, BOOL rulesResult);
// Called after a field's save-time rules with their result; returns the check's result.
using FieldSaveExit = BOOL (*)(CEDIObRow* row, int field, int type, const void* value, CValidate* validator,
                               BOOL rulesResult);
// Converts a value (of sourceType) that is stored into the field; FALSE when refused.
using FieldSetExit = BOOL (*)(int field, int type, void* value, int sourceType, const void* source);
// Writes the field's text in an export record; sets skip to leave the field out.
using FieldExportExit = BOOL (*)(int field, std::string& text, int type, const void* value, BOOL& skip,
                                 const std::string& record, CEIFile* file, CEDIObject* object);
// Reads the field's value from the text of an import record; FALSE when refused.
using FieldImportExit = BOOL (*)(int field, int type, void* value, const std::string& text);

// Field flags.
inline constexpr int FIELD_NOT_FETCHED = 0x1;        // not copied from the recordset when a row is read
inline constexpr int FIELD_NOT_STORED = 0x2;         // not copied into the recordset when a row is written
inline constexpr int FIELD_COMMENT = 0x20;           // holds the object's comment
inline constexpr int FIELD_IDENTIFIER = 0x40;        // (part of) the object's name
inline constexpr int FIELD_NO_EDIT_RULES = 0x100;    // rules not run while the field is edited
inline constexpr int FIELD_NO_SAVE_RULES = 0x200;    // rules not run when the field is validated for saving
inline constexpr int FIELD_ALWAYS_VALIDATED = 0x400; // validated on saving even when not modified

// The column of a field that exists only in export records.
inline constexpr int FIELD_NO_COLUMN = -2;

// Keyword kind of a binary value that export files hold as hexadecimal text of twice the width. The
// other kinds change nothing, so the registry records only whether a field is binary (0 otherwise).
inline constexpr int KEYWORD_KIND_BINARY = 5;

struct KeywordDesc {
    const char* keyword;
    int kind;                          // KEYWORD_KIND_BINARY or 0
    int width;                         // length in export records and of a new row's blank value
    const char* defaultText = nullptr; // the field's value in a new row, or nullptr
};

// One validation rule and its parameter; which member carries the parameter depends on the rule number:
// text for rules 4 and 5, values for rules 1, 2 and 16, two numbers for rules 3 and 13, four for 14 and 15.
struct RuleDesc {
    int rule;
    std::string_view text = {};
    std::span<const std::string_view> values = {};
    std::array<int, 4> numbers = {};
};

struct FieldDesc {
    int type;           // typed-value type code
    int flags;          // FIELD_*
    int requiredLength; // least number of characters of a value; 0: may be empty
    KeywordDesc keyword;
    std::span<const RuleDesc> rules = {};
    FieldEditExit editExit = nullptr;
    FieldSaveExit saveExit = nullptr;
    FieldSetExit setExit = nullptr;
    FieldExportExit exportExit = nullptr;
    FieldImportExit importExit = nullptr;
    const char* caption = nullptr; // replaces the column's label when set
};

struct FieldMapEntry {
    int column; // index in the table's column list, or FIELD_NO_COLUMN
    FieldDesc field;
};
