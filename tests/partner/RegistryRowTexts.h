// Registry rows as short texts that a test writes out by hand from the tables the kinds are built from:
// columns, fields, export orders and relations, everything named by column so that a field or a key link
// that points at the wrong column shows. Character sets are named by content, so a rule that points at the
// wrong set shows too.
#pragma once

#include "core/FieldRuleCharSets.h"
#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace registry_texts {

using Texts = std::vector<std::string>;

inline std::string ColumnOf(int kind, int field) {
    const int column = FindObjDesc(kind)->fields[std::size_t(field)].column;
    return column == FIELD_NO_COLUMN ? "-" : FindTableDesc(kind)->columns[std::size_t(column)].name;
}

inline std::string Sorted(std::string_view text) {
    std::string sorted(text);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Identifier (IS), identifier with blank (ISB), identifier without ampersand (ISN), host name (ISH), queue
// name (ISQ); any other set is written out.
inline std::string CharSet(std::string_view text) {
    const std::map<std::string, std::string> names = {{Sorted(kCharSet1), "IS"},
                                                      {Sorted(kCharSet2), "ISB"},
                                                      {Sorted(kCharSet3), "ISN"},
                                                      {Sorted(kCharSet4), "ISH"},
                                                      {Sorted(kCharSet8), "ISQ"}};
    const auto found = names.find(Sorted(text));
    return found != names.end() ? found->second : "IS(" + std::string(text) + ")";
}

inline std::string Values(std::span<const std::string_view> values) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i > 0 ? "," : "") + std::string(values[i]);
    return text + ")";
}

// L length, LM length mandatory, IS.. a character set, FC: first characters, P(..) predefined values,
// LIST(..) character list, RO(a-b) optional range, EX(n) exists through relation n, BLNK, CAPS, NUMOPT.
inline std::string Rules(std::span<const RuleDesc> rules) {
    static const std::map<int, std::string> names = {{0, "CAPS"},    {6, "L"},           {7, "LM"},
                                                     {10, "NUMOPT"}, {11, "NUMSTAROPT"}, {22, "BLNK"}};
    std::string text;
    for (const RuleDesc& rule : rules) {
        text += text.empty() ? "" : ",";
        if (rule.rule == 4)
            text += CharSet(rule.text);
        else if (rule.rule == 5)
            text += "FC:" + CharSet(rule.text);
        else if (rule.rule == 3)
            text += "EX(" + std::to_string(rule.numbers[0]) + ")";
        else if (rule.rule == 16)
            text += "P" + Values(rule.values);
        else if (rule.rule == 1)
            text += "LIST" + Values(rule.values);
        else if (rule.rule == 15)
            text += "RO(" + std::to_string(rule.numbers[0]) + "-" + std::to_string(rule.numbers[1]) + ")";
        else
            text += names.count(rule.rule) ? names.at(rule.rule) : "rule" + std::to_string(rule.rule);
    }
    return text.empty() ? "-" : text;
}

// "NAME type/length[k][d][l][u][t][n][s] "Label"": k key, d display text, l lock, u last-update user, t
// last-update time, n no display text, s secret.
inline std::string Column(const ColumnDesc& c) {
    return std::string(c.name) + " " + std::to_string(c.type) + "/" + std::to_string(c.length) +
           (c.flags & COLUMN_KEY ? "k" : "") + (c.flags & COLUMN_DISPLAY_TEXT ? "d" : "") +
           (c.flags & COLUMN_LOCK ? "l" : "") + (c.flags & COLUMN_LAST_UPDATE_USER ? "u" : "") +
           (c.flags & COLUMN_LAST_UPDATE_TIME ? "t" : "") + (c.flags & COLUMN_NO_DISPLAY_TEXT ? "n" : "") +
           (c.flags & COLUMN_SECRET ? "s" : "") + " \"" + (c.label ? c.label : "") + "\"";
}

inline Texts Columns(int kind) {
    Texts columns;
    for (const ColumnDesc& column : FindTableDesc(kind)->columns)
        columns.push_back(Column(column));
    return columns;
}

// "COLUMN coltype/length[k][d][n][s] fieldtype[id][v][f][s][e][x] KEYWORD/width[b] rules", the column
// part "-" for a field without a column: id identifier, v validated on saving, f not fetched, s not stored,
// e no edit-time rules, x no save-time rules; b binary keyword.
inline std::string Field(int kind, int index) {
    const FieldMapEntry& entry = FindObjDesc(kind)->fields[std::size_t(index)];
    const FieldDesc& f = entry.field;
    std::string column = "-";
    if (entry.column != FIELD_NO_COLUMN) {
        const ColumnDesc& c = FindTableDesc(kind)->columns[std::size_t(entry.column)];
        column = std::string(c.name) + " " + std::to_string(c.type) + "/" + std::to_string(c.length);
        column += std::string(c.flags & COLUMN_KEY ? "k" : "") + (c.flags & COLUMN_DISPLAY_TEXT ? "d" : "") +
                  (c.flags & COLUMN_NO_DISPLAY_TEXT ? "n" : "") + (c.flags & COLUMN_SECRET ? "s" : "");
    }
    const std::string type =
        std::to_string(f.type) + (f.flags & FIELD_IDENTIFIER ? "id" : "") +
        (f.flags & FIELD_ALWAYS_VALIDATED ? "v" : "") + (f.flags & FIELD_NOT_FETCHED ? "f" : "") +
        (f.flags & FIELD_NOT_STORED ? "s" : "") + (f.flags & FIELD_NO_EDIT_RULES ? "e" : "") +
        (f.flags & FIELD_NO_SAVE_RULES ? "x" : "");
    return column + " " + type + " " + f.keyword.keyword + "/" + std::to_string(f.keyword.width) +
           (f.keyword.kind == KEYWORD_KIND_BINARY ? "b" : "") + " " + Rules(f.rules);
}

inline Texts Fields(int kind) {
    Texts fields;
    for (std::size_t i = 0; i < FindObjDesc(kind)->fields.size(); ++i)
        fields.push_back(Field(kind, int(i)));
    return fields;
}

inline Texts ExportOrder(int kind) {
    Texts order;
    for (int field : FindObjDesc(kind)->exportOrder)
        order.push_back(ColumnOf(kind, field));
    return order;
}

// "child 0xflags PARENT>CHILD,=constant>CHILD sel:A,B sort:A+": key links, selected fields and sort by
// column name.
inline std::string Relation(int kind, const RelationDesc& r) {
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%x", r.flags);
    std::string text = std::to_string(r.childType) + " " + flags;
    std::string keys;
    for (const KeyLink& link : r.keyMap) {
        keys += keys.empty() ? " " : ",";
        if (link.constant != nullptr)
            keys += (link.parentField >= 0 ? ColumnOf(kind, link.parentField) : "") + "=" + link.constant;
        else
            keys += ColumnOf(kind, link.parentField);
        keys += ">" + ColumnOf(r.childType, link.childField);
    }
    text += keys;
    for (std::size_t i = 0; i < r.selectFields.size(); ++i)
        text += (i == 0 ? " sel:" : ",") + ColumnOf(r.childType, r.selectFields[i]);
    for (std::size_t i = 0; i < r.sort.size(); ++i)
        text += (i == 0 ? " sort:" : ",") + ColumnOf(r.childType, r.sort[i].field) +
                (r.sort[i].direction == 1 ? "+" : "-");
    return text;
}

inline Texts Relations(int kind) {
    Texts relations;
    for (const RelationDesc& relation : FindObjDesc(kind)->relations)
        relations.push_back(Relation(kind, relation));
    return relations;
}

} // namespace registry_texts
