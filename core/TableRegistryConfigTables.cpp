// The tables of the client's configuration database.
#include "core/TableRegistryTables.h"

#include "core/ColumnExits.h"

namespace {

// Describes the configuration tables as constant data: one ColumnDesc array per table, and below
// them the TableDesc objects that tie each array to its database table name and to
// TABLE_KIND_CONFIGURATION. The arrays are private to this file, so other code can reach a column
// list only through its TableDesc. Initializers are positional: type code, flags, size, column
// name, label, then optional exits, so swapping two values changes their meaning. A table's key is
// the set of columns flagged COLUMN_KEY.
constexpr ColumnDesc kTLogicalDBColumns[] = {
    {33, COLUMN_KEY, 30, "DBName", "System"},
    {33, 0, 60, "RunDSN", "Database ODBC Data Source Name"},
    {33, 0, 40, "RunLoc", "Database Qualifier"},
    {33, COLUMN_DISPLAY_TEXT, 10, "SrvPlatform", "Server Platform", ExitServerPlatformText},
};

// QryType and QryName together match the key of TQuery, so an entry needs both to name one query.
constexpr ColumnDesc kTListDocColumns[] = {
    {33, COLUMN_KEY, 40, "DocName", "Name"},  {10, COLUMN_KEY, 2, "TabID", "Tab ID"},
    {33, 0, 40, "TabCaption", "Tab Caption"}, {10, COLUMN_DISPLAY_TEXT, 2, "QryType", "Query Type"},
    {33, 0, 40, "QryName", "Query Name"},
};

constexpr ColumnDesc kTAppStateColumns[] = {
    {33, COLUMN_KEY, 17, "UserID", "Userid"},
    {10, COLUMN_KEY, 2, "ObType", "Type"},
    {33, COLUMN_KEY, 60, "ObName", "Name"},
    {12, 0, 3500, "ObInfo", "Info"},
};

// LASTUDT and LASTUID are spelled out here, with LASTUDT as the key, so edits to kLastUdtColumn or
// kLastUidColumn do not reach this table.
constexpr ColumnDesc kTMsgLogColumns[] = {
    {31, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 4, "LASTUDT", "Updated Date/Time"},
    {34, 0, 17, "LASTUID", "Updated User ID"},
    {10, COLUMN_DISPLAY_TEXT, 2, "MsgID", "Message ID"},
    {33, 0, 20, "Context", "Module"},
    {10, COLUMN_DISPLAY_TEXT, 2, "Location", "Line"},
    {33, 0, 2000, "Msg", "Message Text"},
};

// The same QryName may occur under two QryType values, because both columns form the key.
constexpr ColumnDesc kTQueryColumns[] = {
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 2, "QryType", "Query Type"},
    {33, COLUMN_KEY, 40, "QryName", "Query Name"},
    {33, 0, 250, "DESCRIPT", "Description"},
    {14, 0, 200, "StrTables", "Tables"},
    {14, 0, 1024, "StrSelect", "SELECT Clause"},
    {14, 0, 200, "StrWhere", "Where Clause"},
    {14, 0, 200, "StrOrder", "ORDER Clause"},
    {14, 0, 1024, "SelColList", "Selection Columns"},
    {33, 0, 255, "SortColList", "Sort Columns"},
    {33, 0, 255, "SortDirList", "Sort Directions"},
    {14, 0, 1024, "FltrColList", "Filter Columns"},
    {14, 0, 2048, "FltrValList", "Filter Values"},
    {14, 0, 2048, "FltrPrmtList", "Filter Parameters"},
    {14, 0, 1000, "FltrOprList", "Filter Operators"},
    {10, COLUMN_DISPLAY_TEXT, 2, "QryFlags", "Query Flags"},
};

// QryName is only half of TQuery's key; no query type is held beside it.
constexpr ColumnDesc kTReportColumns[] = {
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 2, "RptType", "Type"},
    {33, COLUMN_KEY, 50, "RptName", "Name"},
    {33, 0, 50, "LayoutName", "Layout Name"},
    {33, 0, 50, "LayoutFile", "Layout File"},
    {33, 0, 40, "QryName", "Query Name"},
    {33, 0, 50, "WinTitle", "Windows Title"},
    {10, COLUMN_DISPLAY_TEXT, 2, "RptFlags", "Flags"},
};

constexpr ColumnDesc kEDISCRNColumns[] = {
    {33, COLUMN_KEY, 20, "KEYNAME", "Field Tag"},
    {33, 0, 255, "DATA", "Displayed Label"},
    {33, 0, 35, "SCREEN", "Screen"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

} // namespace

// The name string is the database table name and must match it, whatever the constant is called.
constexpr TableDesc kTLogicalDB{TABLE_KIND_CONFIGURATION, kTLogicalDBColumns, {}, "TLogicalDB", nullptr};
constexpr TableDesc kTListDoc{TABLE_KIND_CONFIGURATION, kTListDocColumns, {}, "TListDoc", nullptr};
constexpr TableDesc kTAppState{TABLE_KIND_CONFIGURATION, kTAppStateColumns, {}, "TAppState", nullptr};
constexpr TableDesc kTMsgLog{TABLE_KIND_CONFIGURATION, kTMsgLogColumns, {}, "TMsgLog", nullptr};
constexpr TableDesc kTQuery{TABLE_KIND_CONFIGURATION, kTQueryColumns, {}, "TQuery", nullptr};
constexpr TableDesc kTReport{TABLE_KIND_CONFIGURATION, kTReportColumns, {}, "TReport", nullptr};
constexpr TableDesc kEDISCRN{TABLE_KIND_CONFIGURATION, kEDISCRNColumns, {}, "EDISCRN", nullptr};
