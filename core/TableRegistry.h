// The table registry: the static data dictionary that gives, for every object type, the database table
// that stores it and that table's ordered columns. Recordsets write their SQL from it, the object registry
// addresses columns by their position in it, and nothing in it changes at run time.
#pragma once

#include "platform/base/Types.h"

#include <span>
#include <string>

// Turns a stored value into the text lists show for the column.
using ColumnDisplayExit = void (*)(std::string& text, int column, int type, const void* value);
// Stores an incoming value (of sourceType) into the column's typed value; FALSE when it is refused.
using ColumnStoreExit = BOOL (*)(int column, int type, void* value, int sourceType, const void* source);

// Column flags.
inline constexpr int COLUMN_KEY = 0x1;               // part of the primary key
inline constexpr int COLUMN_DISPLAY_TEXT = 0x2;      // the recordset keeps a separate display text
inline constexpr int COLUMN_LOCK = 0x4;              // LOGLOCK
inline constexpr int COLUMN_LAST_UPDATE_TIME = 0x8;  // LASTUDT
inline constexpr int COLUMN_LAST_UPDATE_USER = 0x10; // LASTUID
inline constexpr int COLUMN_NO_DISPLAY_TEXT = 0x20;  // a character column whose value is not its display text
inline constexpr int COLUMN_SECRET = 0x40;          // a password the host needs as it is: no report shows it

// Table kinds.
inline constexpr int TABLE_KIND_TRANSLATOR = 1;    // translator run-time and profile tables
inline constexpr int TABLE_KIND_DEFINITIONS = 2;   // definitions of standards, data formats and maps
inline constexpr int TABLE_KIND_CONFIGURATION = 3; // the client's configuration database

struct ColumnDesc {
    int type;   // typed-value type code
    int flags;  // COLUMN_*
    int length; // characters or bytes; 0 for a character or byte-array column means 255
    const char* name;
    const char* label; // caption in lists and messages; may be empty
    ColumnDisplayExit displayExit = nullptr;
    ColumnStoreExit storeExit = nullptr;
};

// A discriminator column whose value is the same for every row of one object type.
struct FixedColumnDesc {
    int type;
    int length;
    const char* name;
    int constantType; // type code of the constant's text
    const char* constant;
    int position; // index of the same column in the column list, -1 when it is not listed
};

struct TableDesc {
    int kind; // TABLE_KIND_*
    std::span<const ColumnDesc> columns;
    std::span<const FixedColumnDesc> fixedColumns;
    const char* tableName; // unqualified
    const char* condition; // an SQL condition every row of the type satisfies, or nullptr
};

struct TableRegistryEntry {
    int objectType;
    const TableDesc* desc;
};

// Every entry in registry order (the end marker is not part of the span).
std::span<const TableRegistryEntry> TableRegistry();

// The descriptor of the first entry with that object type, or nullptr when the registry has none.
const TableDesc* FindTableDesc(int objectType);

// The kind of the table that stores an object type, 0 when the type has no entry.
int GetTableKind(int objectType);
