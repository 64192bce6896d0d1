/*
 * Writes the layout text of a detail report from the table and object descriptions of a type.
 * ExpandDetailLayout appends a title, a SELECT statement and the field lines to the generic
 * layout, then adds a subreport for child kinds that are parts of the object. Statement gathers
 * columns, conditions and order for both levels and renders them. Subreport ties the child rows to
 * the parent row with LINK lines and returns an empty text when it cannot, which the caller takes
 * as a reason to skip that relation.
 */
#include "objmgr/DetailLayout.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "objmgr/ReportValueText.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

namespace {
constexpr const char* kSubreportAlias = "SUB";
constexpr int kMinColumnWidth = 4;
constexpr int kMaxColumnWidth = 30;
// Stands in for a missing column length; the width limit then brings it down to 30.
constexpr int kUnsizedColumn = 255;

// Child kinds whose rows are uses of definitions: a view repeating a definition's columns on every use
// (the transaction's segment positions with their segment's description and purpose). Their section shows
// the definitions, each once, by these fields and in the order of the first, not the uses again.
struct DefinitionSection {
    int childType;
    std::span<const int> fields;
};
constexpr int kSegmentDefinitionFields[] = {4, 12, 13}; // SEGID, DESCRIPT, PURPOSE
constexpr DefinitionSection kDefinitionSections[] = {{5351, kSegmentDefinitionFields}};

const DefinitionSection* DefinitionSectionOf(int childType) {
    for (const DefinitionSection& section : kDefinitionSections)
        if (section.childType == childType)
            return &section;
    return nullptr;
}

std::string Quoted(const std::string& text) {
    // Inner quotes are doubled, so a "b" c becomes "a ""b"" c" with the outer quotes added.
    return "\"" + str::ReplaceAll(text, "\"", "\"\"") + "\"";
}

// The fields of a kind that a report shows: each column once, without the lock column, long binaries and
// passwords (a printed page leaves the program's hands). A kind without fields of its own (the views of the
// transaction store) shows its table's columns.
std::vector<int> ShownColumns(const TableDesc& table, const ObjDesc& object,
                              std::span<const int> fields = {}) {
    std::vector<int> columns;
    auto addColumn = [&](int column) {
        // Columns outside the table are dropped here, so the indexes returned can be used on
        // table.columns without another check.
        if (column < 0 || std::size_t(column) >= table.columns.size())
            return;
        const ColumnDesc& desc = table.columns[std::size_t(column)];
        if ((desc.flags & (COLUMN_LOCK | COLUMN_SECRET)) || desc.type == tcLongBinary)
            return;
        // Several fields may share a column; the first one decides its place.
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    };
    auto add = [&](int field) {
        if (field >= 0 && std::size_t(field) < object.fields.size())
            addColumn(object.fields[std::size_t(field)].column);
    };
    // The first source that is not empty wins: the fields asked for, then the kind's own fields,
    // then the table's columns.
    if (!fields.empty())
        for (int field : fields)
            add(field);
    else if (!object.fields.empty())
        for (std::size_t f = 0; f < object.fields.size(); ++f)
            add(int(f));
    else
        for (std::size_t column = 0; column < table.columns.size(); ++column)
            addColumn(int(column));
    return columns;
}

std::string LabelOf(const TableDesc& table, const ObjDesc& object, int column) {
    // The first field on this column with a caption that is not empty names it; failing that the
    // column's label, and last its name.
    for (const FieldMapEntry& entry : object.fields)
        if (entry.column == column && entry.field.caption && *entry.field.caption)
            return entry.field.caption;
    const ColumnDesc& desc = table.columns[std::size_t(column)];
    return desc.label && *desc.label ? desc.label : desc.name;
}

// The condition every row of the type satisfies: the table's own and its fixed columns' values.
std::string TableCondition(const TableDesc& table) {
    std::string condition = table.condition ? table.condition : "";
    // A table condition X with fixed columns A and B gives X AND A=... AND B=...; without X the
    // text starts at A.
    for (const FixedColumnDesc& fixed : table.fixedColumns)
        condition += (condition.empty() ? "" : " AND ") + std::string(fixed.name) + "=" +
                     FormatTypedValue(fixed.constantType, fixed.constant, TRUE);
    return condition;
}

std::string FieldColumnName(const TableDesc& table, const ObjDesc& object, int field) {
    // A bad field number and a field without a valid column both give an empty name, which callers
    // test for.
    if (field < 0 || std::size_t(field) >= object.fields.size())
        return {};
    const int column = object.fields[std::size_t(field)].column;
    return column >= 0 && std::size_t(column) < table.columns.size() ? table.columns[std::size_t(column)].name
                                                                     : std::string();
}

// The parts of one SELECT, kept apart so that callers can add conditions and order before Text
// joins them. It only points at the table description, which must outlive it.
struct Statement {
    std::string alias;
    const TableDesc* table;
    std::vector<int> columns;
    std::vector<std::string> conditions;
    std::vector<std::string> order;
    bool distinct = false;

    // For alias T, columns A and B and order T.A, the lines are STATEMENT, SELECT T.A, T.B, FROM
    // @T, ORDER BY, T.A and END. The WHERE and ORDER BY parts are left out when empty. The @ name
    // is the alias declared by the TABLE line that callers write before this text.
    std::string Text() const {
        std::string text = std::string("STATEMENT\nSELECT ") + (distinct ? "DISTINCT " : "");
        for (std::size_t i = 0; i < columns.size(); ++i)
            text += (i ? ", " : "") + alias + "." + table->columns[std::size_t(columns[i])].name;
        text += "\nFROM @" + alias + "\n";
        if (!conditions.empty()) {
            text += "WHERE\n";
            for (std::size_t i = 0; i < conditions.size(); ++i)
                text += (i ? " AND " : "") + conditions[i];
            text += "\n";
        }
        if (!order.empty()) {
            text += "ORDER BY\n";
            for (std::size_t i = 0; i < order.size(); ++i)
                text += (i ? ", " : "") + order[i];
            text += "\n";
        }
        return text + "END\n";
    }
};

// The kind's key fields, or the table's key columns for a kind without fields of its own.
std::vector<std::string> KeyOrder(int objectType, const TableDesc& table, const ObjDesc& object,
                                  const std::string& alias) {
    std::vector<std::string> order;
    for (int field : GetKeyFields(objectType)) {
        const std::string name = FieldColumnName(table, object, field);
        if (!name.empty())
            order.push_back(alias + "." + name);
    }
    // A kind without fields got nothing from the loop above, since FieldColumnName finds no field,
    // so no column is added twice.
    if (object.fields.empty())
        for (const ColumnDesc& desc : table.columns)
            if (desc.flags & COLUMN_KEY)
                order.push_back(alias + "." + desc.name);
    return order;
}

std::string TypeTitle(int objectType, const TableDesc& table) {
    const std::string name = GetObjectDisplayName(objectType);
    return name.empty() ? table.tableName : name;
}

// A subreport for the child kind of a relation whose rows belong to the parent row; empty when the relation
// cannot be followed from the parent's columns alone.
std::string Subreport(const RelationDesc& relation, const TableDesc& parentTable, const ObjDesc& parentObject,
                      const std::string& name) {
    const TableDesc* table = FindTableDesc(relation.childType);
    const ObjDesc* object = FindObjDesc(relation.childType);
    if (table == nullptr || object == nullptr)
        return {};
    // The parent's table already uses its own name as alias, so a child stored in the same table
    // needs a different one.
    const std::string alias =
        str::EqualsNoCase(table->tableName, parentTable.tableName) ? kSubreportAlias : table->tableName;
    const DefinitionSection* definitions = DefinitionSectionOf(relation.childType);
    // A definition section overrides the relation's chosen fields and selects DISTINCT, so a
    // segment used several times in a transaction appears once as long as the selected columns
    // agree.
    Statement statement{
        alias,
        table,
        ShownColumns(*table, *object, definitions ? definitions->fields : relation.selectFields),
        {},
        {},
        definitions != nullptr};
    std::string links;
    std::set<std::string> linkedColumns;
    // A key link with a constant becomes a condition, and one with a parent field becomes a LINK
    // line from parent column to child column. If a column cannot be named, or the link has
    // neither source, the whole subreport is given up, because leaving out one link would let in
    // rows of other parents.
    for (const KeyLink& key : relation.keyMap) {
        const std::string child = FieldColumnName(*table, *object, key.childField);
        if (child.empty())
            return {};
        if (key.constant != nullptr) {
            statement.conditions.push_back(alias + "." + child + "=" +
                                           FormatTypedValue(key.constantType, key.constant, TRUE));
        } else if (key.parentField >= 0) {
            const std::string parent = FieldColumnName(parentTable, parentObject, key.parentField);
            if (parent.empty())
                return {};
            links += "LINK " + parent + " " + alias + "." + child + "\n";
            linkedColumns.insert(child);
        } else {
            return {}; // a value only the caller of the relation knows
        }
    }
    // Constants alone do not tie rows to the parent; without a LINK line the same rows would
    // appear under any parent.
    if (links.empty())
        return {};
    if (const std::string own = TableCondition(*table); !own.empty())
        statement.conditions.push_back(own);
    for (const SortKey& sort : relation.sort) {
        const std::string column = FieldColumnName(*table, *object, sort.field);
        // Direction 1 sorts ascending, any other value descending.
        if (!column.empty())
            statement.order.push_back(alias + "." + column + (sort.direction == 1 ? "" : " DESC"));
    }
    // Replaces the relation's own sort, whose columns may not be selected: SQL wants the sort
    // columns of a SELECT DISTINCT among those it selects.
    if (definitions != nullptr)
        statement.order = {alias + "." + FieldColumnName(*table, *object, definitions->fields.front())};
    // Key order applies just where neither the relation nor a definition section gave an order.
    if (statement.order.empty())
        statement.order = KeyOrder(relation.childType, *table, *object, alias);

    std::string text = "SUBREPORT " + Quoted(name) + "\nTABLE " + alias + " " + table->tableName + "\n" +
                       statement.Text() + links;
    for (int column : statement.columns) {
        const ColumnDesc& desc = table->columns[std::size_t(column)];
        // A linked column repeats the parent's value on each row, so it gets no COLUMN line,
        // though the statement still selects it for the link.
        if (linkedColumns.count(desc.name))
            continue;
        const std::string label = LabelOf(*table, *object, column);
        const int length = desc.length > 0 ? desc.length : kUnsizedColumn;
        // The larger of data length and label length, held between 4 and 30: length 10 with a
        // 14-letter label gives 14, length 2 with label ID gives 4, and an unsized column gives
        // 30.
        const int width = std::clamp(std::max(length, int(label.size())), kMinColumnWidth, kMaxColumnWidth);
        text += "COLUMN " + std::string(desc.name) + " " + Quoted(label) + " " + std::to_string(width) + " " +
                ReportValueFormatOf(relation.childType, desc.name) + "\n";
    }
    return text + "ENDSUBREPORT\n";
}
} // namespace

// Returns an empty text when the type has no table or object description; otherwise the generic
// layout comes first, unchanged but for a closing line break.
std::string ExpandDetailLayout(const std::string& genericLayout, int objectType) {
    const TableDesc* table = FindTableDesc(objectType);
    const ObjDesc* object = FindObjDesc(objectType);
    if (table == nullptr || object == nullptr)
        return {};
    std::string text = genericLayout;
    // Without the line break TITLE would run on from the layout's last line.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    const std::string alias = table->tableName;
    text +=
        "TITLE " + Quoted(TypeTitle(objectType, *table)) + "\nTABLE " + alias + " " + table->tableName + "\n";
    // The order is set from the key fields at once, as there is no relation here to supply a sort.
    Statement statement{
        alias, table, ShownColumns(*table, *object), {}, KeyOrder(objectType, *table, *object, alias)};
    if (const std::string own = TableCondition(*table); !own.empty())
        statement.conditions.push_back(own);
    text += statement.Text();
    for (int column : statement.columns) {
        const char* name = table->columns[std::size_t(column)].name;
        text += "FIELD " + std::string(name) + " " + Quoted(LabelOf(*table, *object, column)) + " " +
                ReportValueFormatOf(objectType, name) + "\n";
    }

    std::set<int> childTypes;
    std::set<std::string> names;
    for (const RelationDesc& relation : object->relations) {
        // Follows relations flagged as parts and not as self, and takes a child type once, even if
        // several relations lead to it.
        if (!(relation.flags & RELATION_PART) || (relation.flags & RELATION_SELF) ||
            childTypes.count(relation.childType))
            continue;
        const TableDesc* childTable = FindTableDesc(relation.childType);
        if (childTable == nullptr)
            continue;
        std::string name = TypeTitle(relation.childType, *childTable);
        // Two child kinds may share a title, so the second Notes becomes Notes (2) and a third
        // Notes (3), which keeps subreport names distinct.
        for (int copy = 2; names.count(name); ++copy)
            name = TypeTitle(relation.childType, *childTable) + " (" + std::to_string(copy) + ")";
        const std::string subreport = Subreport(relation, *table, *object, name);
        if (subreport.empty())
            continue;
        // Recorded only once the subreport exists: if one relation to a child type cannot be
        // followed, a later one to the same type still gets its turn, and the failed one uses up
        // no name.
        childTypes.insert(relation.childType);
        names.insert(name);
        text += subreport;
    }
    return text;
}
