#include "tests/support/RegistryRows.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/RegistryRowValueTable.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsStamp(const ColumnDesc& column) {
    return (column.flags & (COLUMN_LOCK | COLUMN_LAST_UPDATE_TIME | COLUMN_LAST_UPDATE_USER)) != 0;
}

const char* ValidValue(int objectType, const char* column) {
    for (const RegistryRowValue& entry : kRegistryRowValues)
        if (entry.objectType == objectType && std::string(entry.column) == column)
            return entry.value;
    return nullptr;
}

std::string Cut(const std::string& text, int length) {
    return text.substr(0, static_cast<std::size_t>(length > 0 ? length : 255));
}

// A text of the column's type as an SQL literal: numbers bare, everything else quoted.
std::string Literal(const ColumnDesc& column, const std::string& text, bool postgres) {
    switch (column.type) {
    case tcBinary:
    case tcLongBinary:
    case tcVarBinary: {
        std::string hex;
        for (unsigned char c : Cut(text, column.length)) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            hex += kDigits[c >> 4];
            hex += kDigits[c & 0xF];
        }
        return postgres ? "decode('" + hex + "', 'hex')" : "X'" + hex + "'";
    }
    case tcFlag:
    case tcByte:
    case tcByte21:
    case tcSmallInt:
    case tcInteger:
    case tcDouble:
    case tcFloat16:
    case tcFloat17:
    case tcDate:
    case tcDateStampWrite:
    case tcDateStampInsert:
    case tcTimeOfDay:
    case tcTimeOfDayStampWrite:
    case tcTimeOfDayStampInsert:
    case tcDateTime:
    case tcDateTimeStampWrite:
    case tcDateTimeStampInsert:
        return text;
    default:
        return SqlText(Cut(text, column.length));
    }
}

// A value of the column's type that no new row holds on its own: keys carry the object type after the
// column's initial, so that the types sharing a table keep apart and no two key columns of a row are
// alike; other texts carry the column's name.
std::string GenericValue(int objectType, const ColumnDesc& column) {
    switch (column.type) {
    case tcFlag:
        return "1";
    case tcByte:
    case tcByte21:
    case tcSmallInt:
    case tcInteger:
        return "7";
    case tcDouble:
    case tcFloat16:
    case tcFloat17:
        return "2.5";
    // The stamped codes are seconds too; a stamp that is also a key (the message log's) gets a value here.
    case tcDate:
    case tcDateStampWrite:
    case tcDateStampInsert:
    case tcTimeOfDay:
    case tcTimeOfDayStampWrite:
    case tcTimeOfDayStampInsert:
    case tcDateTime:
    case tcDateTimeStampWrite:
    case tcDateTimeStampInsert:
        return "1706695500";
    case tcTimeValue:
    case tcTimestamp:
        return "2024-01-31 10:15:00";
    case tcTimeOfDayValue:
        return "10:15:00";
    case tcDate8:
        return "20240131";
    case tcTime6:
        return "101500";
    case tcFlagYN:
    case tcFlagNotN:
        return "Y";
    case tcFlag12:
        return "2";
    case tcBinary:
    case tcLongBinary:
    case tcVarBinary:
        return "AB";
    default:
        return (column.flags & COLUMN_KEY) ? column.name[0] + std::to_string(objectType)
                                           : std::string("V") + column.name;
    }
}

// The generic value brought within the field's rules where a rule names what it takes: the first of its
// values, a number inside its range, characters of its set, capitals.
std::string WithinRules(std::string text, const FieldDesc& field) {
    for (const RuleDesc& rule : field.rules) {
        switch (rule.rule) {
        case 0:
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            break;
        case 1:
        case 16:
            if (!rule.values.empty())
                text = rule.values.front();
            break;
        case 4:
        case 5:
            if (text.find_first_not_of(rule.text) != std::string::npos ||
                (rule.rule == 5 && !text.empty() && rule.text.find(text.front()) == std::string::npos)) {
                const std::size_t usable = rule.text.find_first_not_of(' ');
                text = usable == std::string_view::npos ? "" : std::string(1, rule.text[usable]);
            }
            break;
        case 9:
        case 10:
        case 11:
            if (text.find_first_not_of("0123456789") != std::string::npos)
                text = "7";
            break;
        case 14:
        case 15:
            text = std::to_string(rule.numbers[0] < rule.numbers[1] ? rule.numbers[0] + 1 : rule.numbers[0]);
            break;
        default:
            break;
        }
    }
    return text;
}

const FieldDesc* FieldOfColumn(int objectType, std::size_t column) {
    const ObjDesc* desc = FindObjDesc(objectType);
    if (!desc)
        return nullptr;
    for (const FieldMapEntry& entry : desc->fields)
        if (entry.column == int(column))
            return &entry.field;
    return nullptr;
}

} // namespace

RegistryRow MakeRegistryRow(int objectType, bool postgres) {
    RegistryRow row;
    const TableDesc* desc = FindTableDesc(objectType);
    if (!desc)
        return row;
    row.table = desc->tableName;
    std::string values;
    for (std::size_t i = 0; i < desc->columns.size(); ++i) {
        const ColumnDesc& column = desc->columns[i];
        if (IsStamp(column))
            continue;
        std::string text = GenericValue(objectType, column);
        if (const FieldDesc* field = FieldOfColumn(objectType, i))
            text = WithinRules(Cut(Cut(text, column.length), field->keyword.width), *field);
        const auto fixed = std::find_if(desc->fixedColumns.begin(), desc->fixedColumns.end(),
                                        [i](const FixedColumnDesc& f) { return f.position == int(i); });
        if (fixed != desc->fixedColumns.end())
            text = fixed->constant;
        else if (const char* valid = ValidValue(objectType, column.name))
            text = valid;
        row.columns += (row.columns.empty() ? "" : ", ") + std::string(column.name);
        values += (values.empty() ? "" : ", ") + Literal(column, text, postgres);
    }
    row.values = "(" + values + ")";
    return row;
}
