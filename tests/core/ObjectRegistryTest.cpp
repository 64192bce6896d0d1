/*
 * Checks the static descriptions of the object kinds against each other, since their links are
 * plain indexes and type numbers that the compiler cannot verify. The first tests walk the whole
 * registry and hold columns, relations, export orders and record ids to general rules. The later
 * ones pin single entries, positions and shared arrays. Lookups go by type number through
 * FindObjDesc and FindTableDesc, and a null result means the type is unknown.
 */
#include "core/ObjectRegistry.h"
#include "core/ReservedWords.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The lookup result is used without a null check, so the type must be known to exist; the relation
// test asserts that before it calls this.
int FieldCount(int type) {
    return static_cast<int>(FindObjDesc(type)->fields.size());
}

// Compares the keyword's text, not its address, and returns the position of the first match. The
// result is -1 when no field matches, which must not be used as an index.
int FieldIndex(const ObjDesc& desc, std::string_view keyword) {
    for (std::size_t i = 0; i < desc.fields.size(); ++i)
        if (keyword == desc.fields[i].field.keyword.keyword)
            return static_cast<int>(i);
    return -1;
}

TEST(ObjectRegistry, EveryFieldsColumnExistsInItsTable) {
    // The exact count makes an added or dropped kind show up here, so this number has to change
    // together with the registry.
    ASSERT_EQ(ObjectRegistry().size(), 125u);
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        SCOPED_TRACE(entry.objectType);
        const TableDesc* table = FindTableDesc(entry.objectType);
        ASSERT_NE(table, nullptr);
        for (const FieldMapEntry& field : entry.desc->fields) {
            SCOPED_TRACE(field.field.keyword.keyword);
            // A field without a column has nothing to read from or write to, so it must carry both
            // flags. The remaining checks would index the table's columns and are skipped for it.
            if (field.column == FIELD_NO_COLUMN) {
                EXPECT_EQ(field.field.flags & (FIELD_NOT_FETCHED | FIELD_NOT_STORED),
                          FIELD_NOT_FETCHED | FIELD_NOT_STORED);
                continue;
            }
            // The column is a zero-based index into the table's columns. Both bounds are asserts,
            // so the first bad index ends the test.
            ASSERT_GE(field.column, 0);
            ASSERT_LT(field.column, static_cast<int>(table->columns.size()));
            EXPECT_LE(field.field.requiredLength, 1);
            EXPECT_GT(field.field.keyword.width, 0);
        }
    }
}

TEST(ObjectRegistry, EveryRelationsTypesAndFieldsExist) {
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        const int parentFields = static_cast<int>(entry.desc->fields.size());
        for (const RelationDesc& relation : entry.desc->relations) {
            SCOPED_TRACE(std::to_string(entry.objectType) + " -> " + std::to_string(relation.childType));
            ASSERT_NE(FindObjDesc(relation.childType), nullptr);
            ASSERT_NE(FindTableDesc(relation.childType), nullptr);
            // Asked for only after the two asserts above, because FieldCount dereferences the
            // description of the child type.
            const int childFields = FieldCount(relation.childType);
            for (const KeyLink& link : relation.keyMap) {
                // The parent side of a link is either one of two marker values, meaning that the
                // caller supplies the key, or an index into the parent's own fields. The child
                // side has no such markers and must be a real index.
                EXPECT_TRUE(link.parentField == KEY_FROM_CALLER || link.parentField == KEY_FROM_CALLER_ALT ||
                            (link.parentField >= 0 && link.parentField < parentFields));
                EXPECT_GE(link.childField, 0);
                EXPECT_LT(link.childField, childFields);
                // A link with a constant must be typed as fixed text, and one without a constant
                // must have type 0, so neither half can be set alone.
                EXPECT_EQ(link.constantType, link.constant ? tcFixedText : 0);
            }
            // Selected fields and sort keys index the fields of the child, not of the parent,
            // because the rows that a relation reads are the child's.
            for (int field : relation.selectFields)
                EXPECT_TRUE(field >= 0 && field < childFields) << field;
            for (const SortKey& key : relation.sort) {
                EXPECT_TRUE(key.field >= 0 && key.field < childFields) << key.field;
                EXPECT_EQ(key.direction, 1);
            }
            // Self relations find their rows through the parent's own link and carry no key map.
            if (relation.flags & RELATION_SELF) {
                EXPECT_TRUE(relation.keyMap.empty());
            }
        }
    }
}

TEST(ObjectRegistry, ExportOrdersAndRelatedTypesAreInRange) {
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        SCOPED_TRACE(entry.objectType);
        const int fields = static_cast<int>(entry.desc->fields.size());
        // Created anew for each kind, so the same index may occur in the orders of different kinds
        // but not twice within one.
        std::set<int> seen;
        for (int field : entry.desc->exportOrder) {
            EXPECT_GE(field, 0);
            EXPECT_LT(field, fields);
            EXPECT_TRUE(seen.insert(field).second) << "field twice in the export order: " << field;
        }
        // A kind that is exported has an export order, and the other way round.
        EXPECT_EQ(entry.desc->exportRecordId != nullptr, !entry.desc->exportOrder.empty());
        for (int type : entry.desc->relatedTypes)
            EXPECT_NE(FindObjDesc(type), nullptr) << type;
    }
}

TEST(ObjectRegistry, RecordIdsNameOneTableExceptTheDiscriminatedFamilies) {
    // Profile records (7P2), control strings (4G1, 4C2) and table entries (8B2) are told apart by a
    // value inside the record; every other record id belongs to one table.
    const std::set<std::string> families = {"7P2", "4G1", "4C2", "8B2"};
    std::map<std::string, std::set<std::string>> tablesOfId;
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        const char* id = entry.desc->exportRecordId;
        if (!id)
            continue;
        EXPECT_EQ(std::string(id).size(), 3u) << entry.objectType;
        // The set holds table names, not type numbers, so kinds that share a table count once.
        // Types 5401 and 5403, which have one description between them, are no conflict by
        // themselves.
        tablesOfId[id].insert(FindTableDesc(entry.objectType)->tableName);
    }
    for (const auto& [id, tables] : tablesOfId) {
        if (!families.contains(id)) {
            EXPECT_EQ(tables.size(), 1u) << id;
        }
    }
}

TEST(ObjectRegistry, SpotChecks) {
    const ObjDesc& map = *FindObjDesc(500);
    EXPECT_STREQ(map.exportRecordId, "3V1");
    EXPECT_STREQ(map.shortName, "MAPHEAD");
    EXPECT_EQ(map.level, OBJECT_LEVEL_HEADER);
    EXPECT_EQ(GetObjectDisplayName(500), "Map");
    // An assert, because the positions read below go up to 46 and would run past a shorter list.
    ASSERT_EQ(map.relations.size(), 57u);
    EXPECT_STREQ(map.relations[0].keyMap[1].constant, "MP");
    // Relations that other subsystems open by position.
    const struct {
        int index;
        int childType;
    } opened[] = {{0, 702},   {1, 703},   {15, 5504}, {26, 5505}, {28, 5506},
                  {30, 5507}, {32, 5508}, {34, 131},  {46, 703}};
    // Position matters because the child type does not identify a relation: 703 is found at both 1
    // and 46. Inserting a relation in the middle would shift the ones after it.
    for (const auto& relation : opened)
        EXPECT_EQ(map.relations[relation.index].childType, relation.childType) << relation.index;
    // The order is compared as a sequence, and it is not the field order: field 3 comes after
    // field 8, and field 6 comes last.
    EXPECT_EQ(std::vector<int>(map.exportOrder.begin(), map.exportOrder.end()),
              (std::vector<int>{0, 1, 2, 4, 5, 7, 8, 3, 9, 6}));

    for (int type : {701, 704, 6000})
        EXPECT_EQ(FindObjDesc(type)->level, OBJECT_LEVEL_HEADER | OBJECT_LEVEL_NOT_IMPORTED) << type;
    EXPECT_EQ(FindObjDesc(5001)->level, OBJECT_LEVEL_COMMENT);

    // These compare addresses: both types of a pair use one description, so an edit for one type
    // changes the other too.
    EXPECT_EQ(FindObjDesc(5401), FindObjDesc(5403));
    EXPECT_EQ(FindObjDesc(131), FindObjDesc(5509));
    EXPECT_EQ(FindObjDesc(107), FindObjDesc(182));
    EXPECT_EQ(FindObjDesc(108), FindObjDesc(161));
    // Here the two types have separate descriptions that point to the same field array, so field
    // changes reach both while the other members can differ.
    EXPECT_NE(FindObjDesc(200), FindObjDesc(221));
    EXPECT_EQ(FindObjDesc(200)->fields.data(), FindObjDesc(221)->fields.data());

    // These kinds have neither a short name nor a record id. As the last check shows for 5354, the
    // display name is then an empty string.
    for (int type : {5350, 5351, 5352, 5353, 5354, 450}) {
        EXPECT_EQ(FindObjDesc(type)->shortName, nullptr) << type;
        EXPECT_EQ(FindObjDesc(type)->exportRecordId, nullptr) << type;
    }
    for (int type : {600, 601}) {
        EXPECT_TRUE(FindObjDesc(type)->fields.empty());
        EXPECT_STREQ(FindObjDesc(type)->shortName, "Transaction Handles");
    }
    EXPECT_EQ(FindObjDesc(99), nullptr);
    EXPECT_EQ(GetObjectDisplayName(5354), "");
}

TEST(ObjectRegistry, FieldDetails) {
    const ObjDesc& system = *FindObjDesc(0);
    EXPECT_STREQ(system.fields[3].field.keyword.defaultText, "HPX-KR/770");
    EXPECT_EQ(system.fields[0].field.keyword.defaultText, nullptr);

    // The code lists' export-only fields appear in the export order but have no column.
    const ObjDesc& codeList = *FindObjDesc(304);
    ASSERT_EQ(codeList.fields.size(), 22u);
    // Fields 12 to 21 are the last ten of the 22. Each must be in the export order although no
    // table column backs it.
    for (int field = 12; field < 22; ++field) {
        EXPECT_EQ(codeList.fields[field].column, FIELD_NO_COLUMN);
        EXPECT_NE(std::find(codeList.exportOrder.begin(), codeList.exportOrder.end(), field),
                  codeList.exportOrder.end());
    }
    const FieldDesc& flags = codeList.fields[2].field;
    EXPECT_EQ(flags.keyword.kind, KEYWORD_KIND_BINARY);
    EXPECT_NE(flags.exportExit, nullptr);
    EXPECT_NE(flags.importExit, nullptr);

    // The variable names refuse the reserved words.
    const ObjDesc& variable = *FindObjDesc(5505);
    const FieldDesc& name = variable.fields[FieldIndex(variable, "VARNAME")].field;
    ASSERT_EQ(name.rules.size(), 4u);
    EXPECT_EQ(name.rules[3].rule, 2);
    // Comparing data addresses proves that the rule refers to the shared word list itself and not
    // to a copy that could drift from it.
    EXPECT_EQ(name.rules[3].values.data(), std::data(kReservedWords));

    const FieldDesc& priority = FindObjDesc(104)->fields[FieldIndex(*FindObjDesc(104), "EXCPNM")].field;
    EXPECT_NE(priority.editExit, nullptr);
    EXPECT_NE(priority.saveExit, nullptr);
}

// Words are checked by index, with 81 being the last of 82, so inserting or removing a word
// earlier in the list shows up as a shift.
TEST(ObjectRegistry, ReservedWordsAsSpelled) {
    ASSERT_EQ(std::size(kReservedWords), 82u);
    EXPECT_EQ(kReservedWords[0], "FALSE");
    EXPECT_EQ(kReservedWords[26], "OTERHWISE");
    EXPECT_EQ(kReservedWords[81], "VALIDATE");
    EXPECT_EQ(std::count(std::begin(kReservedWords), std::end(kReservedWords), "OTHERWISE"), 0);
}

TEST(ObjectRegistry, KeyFieldsFollowTheTablesKeyColumns) {
    const struct {
        int type;
        std::vector<int> keys;
    } cases[] = {
        {500, {0}},
        {5503, {0, 1, 2, 3, 4, 5, 6, 7, 13, 14}},
        {222, {0, 4, 5, 6}}, // MAPID, PROCESS, SENDTPID, RECVTPID by column order
        {202, {0, 1, 2, 3, 22}},
        {600, {}},
    };
    for (const auto& c : cases) {
        // The result is a view of ints, copied into a vector so that content and order are
        // compared at once. Keys need not be adjacent: 202 has fields 0 to 3 and then 22.
        const std::span<const int> keys = GetKeyFields(c.type);
        EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), c.keys) << c.type;
    }
    // An unknown type gives an empty list, the same answer as for 600, which has no fields at all.
    EXPECT_TRUE(GetKeyFields(99).empty());
}

} // namespace
