/*
 * Copies the values that a field's predefined-value rule lists into static strings and hands out a
 * null-ended array of pointers to them.
 */
#include "dataformat/ADFDataTypes.h"

#include "core/FieldMap.h"
#include "core/ObjectRegistry.h"
#include "dataformat/DataFormatKinds.h"

#include <string>
#include <vector>

namespace {
// The rule that admits only the listed values.
constexpr int kPredefinedRule = 16;

std::vector<std::string> ReadDataTypes() {
    std::vector<std::string> types;
    const ObjDesc* field = FindObjDesc(adf::kFieldKind);
    // A missing description, or a field list too short for the index, gives an empty list: the
    // caller then gets an array holding just the null.
    if (field == nullptr || std::size_t(adf::kDataTypeField) >= field->fields.size())
        return types;
    for (const RuleDesc& rule : field->fields[adf::kDataTypeField].field.rules)
        if (rule.rule == kPredefinedRule)
            for (std::string_view value : rule.values)
                types.emplace_back(value);
    return types;
}
} // namespace

const char* const* ADFDataTypeChoices() {
    static const std::vector<std::string> types = ReadDataTypes();
    // The pointers lead into the static strings above, which never change after they are built.
    static const std::vector<const char*> choices = [] {
        std::vector<const char*> list;
        for (const std::string& type : types)
            list.push_back(type.c_str());
        list.push_back(nullptr);
        return list;
    }();
    return choices.data();
}
