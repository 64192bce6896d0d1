/*
 * Pins the table registry, the list that maps object type numbers to table descriptors. The first
 * tests walk the registry and check rules that hold for its entries, such as unique column names
 * and the order of the lock columns. The later ones name single types and fix their table, kind,
 * condition, fixed columns and shared descriptors. A deliberate change to a descriptor may
 * therefore need a matching change here.
 */
#include "core/TableRegistry.h"

#include "core/ColumnExits.h"
#include "core/TypedValue.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// Searches by name from the front and gives -1 when the table has no such column. The result is
// signed so that it can be compared directly with FixedColumnDesc::position, which also uses -1.
int ColumnIndex(const TableDesc& table, std::string_view name) {
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (name == table.columns[i].name)
            return static_cast<int>(i);
    return -1;
}

TEST(TableRegistry, EveryEntryHasAWellFormedDescriptor) {
    // The count is exact, so adding or removing a registry entry means changing this number too.
    ASSERT_EQ(TableRegistry().size(), 127u);
    for (const TableRegistryEntry& entry : TableRegistry()) {
        SCOPED_TRACE(entry.objectType);
        const TableDesc& table = *entry.desc;
        EXPECT_GE(table.kind, TABLE_KIND_TRANSLATOR);
        EXPECT_LE(table.kind, TABLE_KIND_CONFIGURATION);
        EXPECT_FALSE(table.columns.empty());
        std::set<std::string_view> names;
        int locks = 0, times = 0, users = 0;
        for (const ColumnDesc& column : table.columns) {
            // The insert reports false for a name already in the set, which is how a duplicate
            // column shows up.
            EXPECT_TRUE(names.insert(column.name).second) << column.name;
            // Each comparison adds 0 or 1, so the three sums count the flagged columns of this
            // table, and more than one of a kind fails below.
            locks += (column.flags & COLUMN_LOCK) != 0;
            times += (column.flags & COLUMN_LAST_UPDATE_TIME) != 0;
            users += (column.flags & COLUMN_LAST_UPDATE_USER) != 0;
            // 37 is the highest type accepted; TypedValueParseTest has 38 refused.
            EXPECT_LE(column.type, 37);
        }
        EXPECT_LE(locks, 1);
        EXPECT_LE(times, 1);
        EXPECT_LE(users, 1);
        // Every lock column shows its holder through the lock exit.
        if (locks == 1) {
            EXPECT_EQ(table.columns[ColumnIndex(table, "LOGLOCK")].displayExit, &ExitLockColumn);
        }
        // The lock, user and time columns travel together and in that order.
        const int lock = ColumnIndex(table, "LOGLOCK");
        // A table may have a LOGLOCK column without the lock flag; the order rule is then not
        // applied to it.
        if (lock >= 0 && locks == 1) {
            // This must stop the test, since the next two lines index up to lock + 2.
            ASSERT_LT(lock + 2, static_cast<int>(table.columns.size()));
            EXPECT_STREQ(table.columns[lock + 1].name, "LASTUID");
            EXPECT_STREQ(table.columns[lock + 2].name, "LASTUDT");
        }
        for (const FixedColumnDesc& fixed : table.fixedColumns) {
            EXPECT_EQ(fixed.constantType, tcFixedText);
            // A position of 0 or more means the fixed column is also one of the table's columns,
            // at exactly that index; a negative one means it must not be among them. Type 801 has
            // SYSKEY at 0, while type 450 has TBLTYPE at -1 and so no such column.
            if (fixed.position >= 0)
                EXPECT_EQ(ColumnIndex(table, fixed.name), fixed.position);
            else
                EXPECT_EQ(ColumnIndex(table, fixed.name), -1);
        }
    }
}

TEST(TableRegistry, LookupFindsTheFirstEntryOfAType) {
    for (const TableRegistryEntry& entry : TableRegistry()) {
        const TableDesc* first = nullptr;
        // A plain scan gives the expected answer. If a type number stands in the registry twice,
        // the look-up must return the earlier descriptor.
        for (const TableRegistryEntry& scan : TableRegistry())
            if (scan.objectType == entry.objectType) {
                first = scan.desc;
                break;
            }
        EXPECT_EQ(FindTableDesc(entry.objectType), first) << entry.objectType;
    }
    // Numbers without an entry give a null descriptor, and GetTableKind answers 0 for them instead
    // of failing.
    EXPECT_EQ(FindTableDesc(99), nullptr);
    EXPECT_EQ(FindTableDesc(-1), nullptr);
    EXPECT_EQ(GetTableKind(99), 0);
}

// Different types may share one table: 101 and 505 both read EDIPSRQ.
TEST(TableRegistry, KindsOfTheThreeDatabasesParts) {
    const struct {
        int type;
        const char* table;
        int kind;
    } cases[] = {
        {0, "TLogicalDB", TABLE_KIND_CONFIGURATION}, {7, "EDISCRN", TABLE_KIND_CONFIGURATION},
        {101, "EDIPSRQ", TABLE_KIND_TRANSLATOR},     {505, "EDIPSRQ", TABLE_KIND_TRANSLATOR},
        {500, "EDIMAPHEAD", TABLE_KIND_DEFINITIONS}, {131, "EDIMAPGBLVAR", TABLE_KIND_TRANSLATOR},
        {801, "EDIPSVL", TABLE_KIND_TRANSLATOR},     {6000, "EDIPSEI", TABLE_KIND_DEFINITIONS},
    };
    for (const auto& c : cases) {
        // The assertion ends the test before a null descriptor would be dereferenced below.
        ASSERT_NE(FindTableDesc(c.type), nullptr) << c.type;
        EXPECT_STREQ(FindTableDesc(c.type)->tableName, c.table) << c.type;
        EXPECT_EQ(GetTableKind(c.type), c.kind) << c.type;
    }
}

TEST(TableRegistry, SharedDescriptors) {
    // Pointers are compared, so these types must share the very same descriptor object; an equal
    // copy would fail.
    for (int type : {5531, 5532, 5533})
        EXPECT_EQ(FindTableDesc(type), FindTableDesc(5504));
    EXPECT_STREQ(FindTableDesc(5504)->tableName, "EDIMAPSYNTAX");
    for (int type : {171, 172})
        EXPECT_EQ(FindTableDesc(type), FindTableDesc(102));
    for (int type : {151, 155, 159, 160, 161})
        EXPECT_EQ(FindTableDesc(type), FindTableDesc(108));
    // Same table, different descriptors.
    EXPECT_NE(FindTableDesc(304), FindTableDesc(508));
    EXPECT_NE(FindTableDesc(800), FindTableDesc(801));
}

TEST(TableRegistry, PartnerType221ReadsOnlyPartnersOfTypeAOrB) {
    EXPECT_STREQ(FindTableDesc(221)->condition, "TPTYPE='A' OR TPTYPE='B'");
    EXPECT_EQ(FindTableDesc(200)->condition, nullptr);
    // Equal data pointers mean that both types use one column array, so 221 differs from 200 by
    // its condition and not by its columns.
    EXPECT_EQ(FindTableDesc(221)->columns.data(), FindTableDesc(200)->columns.data());
    int conditions = 0;
    for (const TableRegistryEntry& entry : TableRegistry())
        conditions += entry.desc->condition != nullptr;
    // A second descriptor with a condition fails here, even if its own type is not tested.
    EXPECT_EQ(conditions, 1);
}

TEST(TableRegistry, FixedDiscriminatorColumns) {
    // Types 304, 508 and 509 carry the same fixed column at the same place and differ in its
    // constant: V, T and R.
    const struct {
        int type;
        const char* name;
        const char* constant;
        int position;
    } cases[] = {
        {304, "TBLTYPE", "V", 6},  {508, "TBLTYPE", "T", 6}, {509, "TBLTYPE", "R", 6},
        {450, "TBLTYPE", "V", -1}, {801, "SYSKEY", "V", 0},
    };
    for (const auto& c : cases) {
        const TableDesc& table = *FindTableDesc(c.type);
        // The size is asserted first because the checks below read element 0.
        ASSERT_EQ(table.fixedColumns.size(), 1u) << c.type;
        EXPECT_STREQ(table.fixedColumns[0].name, c.name);
        EXPECT_STREQ(table.fixedColumns[0].constant, c.constant);
        EXPECT_EQ(table.fixedColumns[0].position, c.position);
        EXPECT_EQ(table.fixedColumns[0].length, 1);
    }
    EXPECT_TRUE(FindTableDesc(800)->fixedColumns.empty());
}

TEST(TableRegistry, SharedColumnsAndSpotColumns) {
    const TableDesc& map = *FindTableDesc(500);
    const ColumnDesc& lock = map.columns[ColumnIndex(map, "LOGLOCK")];
    EXPECT_EQ(lock.type, tcTrimmedText);
    EXPECT_EQ(lock.length, 17);
    // Flags are compared as a whole, so an additional flag on the column fails as well.
    EXPECT_EQ(lock.flags, COLUMN_LOCK | COLUMN_DISPLAY_TEXT);
    EXPECT_STREQ(lock.label, "Lock");
    EXPECT_NE(lock.displayExit, nullptr);
    const ColumnDesc& time = map.columns[ColumnIndex(map, "LASTUDT")];
    EXPECT_EQ(time.flags, COLUMN_LAST_UPDATE_TIME | COLUMN_DISPLAY_TEXT);
    EXPECT_EQ(time.type, tcDateTimeStampWrite);

    // The message log keys on its own time column.
    const TableDesc& log = *FindTableDesc(3);
    EXPECT_EQ(log.columns[0].flags, COLUMN_KEY | COLUMN_DISPLAY_TEXT);
    EXPECT_STREQ(log.columns[0].name, "LASTUDT");

    const TableDesc& codeList = *FindTableDesc(304);
    // The trailing blank is part of the label.
    EXPECT_STREQ(codeList.columns[11].label, "Tag ");
    EXPECT_EQ(codeList.columns[2].type, tcBinary);
    const TableDesc& reverse = *FindTableDesc(509);
    EXPECT_STREQ(reverse.columns[7].label, "Std or TP Length");
    EXPECT_EQ(FindTableDesc(702)->columns[7].flags, COLUMN_NO_DISPLAY_TEXT);
    EXPECT_EQ(FindTableDesc(702)->columns[7].length, 4002);
}

} // namespace
