/*
 * Builds an export record in fixed columns, one field per call. A call that finds the line empty
 * first writes the three-character record code, then the value is appended, padded or cut to the
 * field's width. Because columns carry no names, callers must pass the fields in record order. The
 * family character is kept in the file object, so records written later share it.
 */
#include "exchange/EIFormat.h"

#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "Eiformat";

} // namespace

BOOL CEIFormat::FormatField(CEIFile& file, CEDIObject& object, int field, const void* value,
                            std::string& line, int, CEDIObRow* row) {
    return RunWithRetry(kModule, __LINE__, [&] {
        if (line.empty()) {
            const char* id = object.GetDescriptor()->exportRecordId;
            const char* rootId = object.GetRoot() ? object.GetRoot()->GetDescriptor()->exportRecordId : id;
            if (!id || !rootId)
                return FALSE;
            // The first record settles the family for the file: once it is E, an id of XD5 is
            // written as ED5.
            if (file.GetFamilyChar() == 0)
                file.SetFamilyChar(rootId[0]);
            line += file.GetFamilyChar();
            line.append(id + 1, 2);
        }
        const FieldDesc& desc = object.GetFieldDesc(field);
        const std::size_t width = std::size_t(object.GetFieldLength(field, row));
        std::string text;
        if (desc.exportExit) {
            BOOL skip = FALSE;
            if (!desc.exportExit(field, text, desc.type, value, skip, line, &file, &object))
                return FALSE;
            if (skip)
                return TRUE;
        } else {
            text = value ? FormatTypedValue(desc.type, value, FALSE) : std::string();
        }
        // A binary value is written as hexadecimal digits, two per byte of its width.
        if (desc.keyword.kind == KEYWORD_KIND_BINARY)
            text.resize(2 * width, '0');
        else
            text.resize(width, ' ');
        line += text;
        return TRUE;
    });
}
