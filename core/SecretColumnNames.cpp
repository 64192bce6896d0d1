/*
 * Answers whether a column or table name is among those the registry flags with COLUMN_SECRET,
 * from two sets filled on first use. Names are stored and looked up in upper case, so case does
 * not matter.
 */
#include "core/SecretColumnNames.h"

#include "core/TableRegistry.h"
#include "platform/base/StrUtil.h"

#include <string>
#include <unordered_set>

namespace {

struct SecretNames {
    std::unordered_set<std::string> columns;
    std::unordered_set<std::string> tables;
};

// Read from the registry once: it never changes at run time.
const SecretNames& Secrets() {
    static const SecretNames names = [] {
        SecretNames found;
        for (const TableRegistryEntry& entry : TableRegistry())
            for (const ColumnDesc& column : entry.desc->columns)
                if (column.flags & COLUMN_SECRET) {
                    found.columns.insert(str::Upper(column.name));
                    found.tables.insert(str::Upper(entry.desc->tableName));
                }
        return found;
    }();
    return names;
}

} // namespace

// The table plays no part: a name flagged in one table counts as secret for all.
bool IsSecretColumnName(std::string_view name) {
    return Secrets().columns.count(str::Upper(name)) != 0;
}

bool TableHasSecretColumn(std::string_view tableName) {
    return Secrets().tables.count(str::Upper(tableName)) != 0;
}
