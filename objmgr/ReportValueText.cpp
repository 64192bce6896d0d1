#include "objmgr/ReportValueText.h"

#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "platform/base/StrUtil.h"

#include <cctype>
#include <memory>

namespace {
// Byte values come from the database as hexadecimal text.
bool HexBytes(const std::string& text, TypedBytes& bytes) {
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return false;
        bytes.push_back(BYTE(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return true;
}

// The stored text of a character column is the value of the column's own type: a flag text converts only
// from its own type, and from plain text into a flag nothing is defined, which would leave the flag empty.
int TextSourceKind(int columnType) {
    return IsCharacterType(columnType) ? columnType : tcText;
}

struct TypedValueHolder {
    int type;
    void* value;
    ~TypedValueHolder() { FreeTypedValue(type, value); }
};
} // namespace

std::string ReportValueFormatOf(int objectType, const std::string& column) {
    return std::to_string(objectType) + "." + column;
}

std::string ReportValueText(const std::string& format, const std::string& stored) {
    const std::size_t dot = format.find('.');
    const std::optional<int> objectType = str::LeadingInt(format.substr(0, dot));
    if (dot == std::string::npos || !objectType)
        return stored;
    const TableDesc* table = FindTableDesc(*objectType);
    if (table == nullptr)
        return stored;
    const std::string name = format.substr(dot + 1);
    for (std::size_t column = 0; column < table->columns.size(); ++column) {
        const ColumnDesc& desc = table->columns[column];
        if (!str::EqualsNoCase(desc.name, name))
            continue;
        // No bytes are still a value of a byte array, which its exit may show (a flag byte of 0).
        if (stored.empty() && !IsByteArrayType(desc.type))
            return stored;
        const int storage = GetStorageClass(desc.type);
        // Date and time values the database gives in its own words stay as given.
        if (storage == tcTimeValue || storage == tcTimeOfDayValue || storage == tcTimestamp ||
            storage == tcDouble || storage == tcFloat16)
            return stored;
        if (!desc.displayExit && storage == tcText && desc.type != tcFlagYN && desc.type != tcFlagNotN &&
            desc.type != tcFlag12)
            return stored;
        TypedValueHolder value{desc.type, AllocTypedValue(desc.type, desc.length)};
        if (IsByteArrayType(desc.type) || storage == tcByte) {
            TypedBytes bytes;
            if (!HexBytes(stored, bytes))
                return stored;
            if (storage == tcByte)
                tv::Byte(value.value) = bytes.empty() ? 0 : bytes[0];
            else
                tv::Bytes(value.value) = bytes;
        } else if (!ConvertTypedValue(desc.type, value.value, TextSourceKind(desc.type), &stored)) {
            return stored;
        }
        std::string text;
        if (desc.displayExit)
            desc.displayExit(text, int(column), desc.type, value.value);
        else
            text = FormatTypedValueDisplay(desc.type, value.value, FALSE);
        return text;
    }
    return stored;
}
