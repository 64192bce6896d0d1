// The list windows a configuration database starts with: one per functional area of the navigator, and
// the systems list, the message log and the event log of the main menu. Each tab names the object type
// its rows are and the stored query it runs ("All" unless the tab needs another). Tab ids are the keys
// of the rows; the ids of the lists that an import of configuration data never overwrites are the ones
// that list names.
#pragma once

struct BuiltInListTab {
    const char* documentName;
    int tabId;
    const char* caption;
    int queryType;
    const char* queryName;
};

inline constexpr BuiltInListTab kBuiltInListTabs[] = {
    {"Setup", 1, "Mailboxes", 101, "All"},
    {"Setup", 2, "Network Profiles", 102, "All"},
    {"Setup", 3, "Network Commands", 107, "All"},
    {"Setup", 4, "Network Security", 106, "All"},
    {"Setup", 5, "Application Defaults", 103, "All"},
    {"Setup", 6, "Continuous Receive", 104, "All"},
    {"Setup", 7, "User Exits", 108, "All"},
    {"Setup", 8, "Activity Log", 109, "All"},
    {"Setup", 9, "Rzbroker Queues", 111, "All"},
    {"Setup", 10, "Language Profiles", 117, "All"},
    {"Setup", 11, "E Envelope Profiles", 112, "All"},
    {"Setup", 12, "I Envelope Profiles", 113, "All"},
    {"Setup", 13, "T Envelope Profiles", 114, "All"},
    {"Setup", 14, "U Envelope Profiles", 115, "All"},
    {"Setup", 15, "X Envelope Profiles", 116, "All"},
    {"Trading Partner", 1, "Trading Partners", 200, "All"},
    {"Trading Partner", 2, "Contacts", 201, "All"},
    {"Trading Partner", 3, "Contacts Cross Reference", 205, "All"},
    {"Trading Partner", 4, "Send Map Usages", 202, "All"},
    {"Trading Partner", 5, "Receive Map Usages", 203, "All"},
    {"Trading Partner", 6, "Data Transformation Map Rules", 222, "All"},
    {"Trading Partner", 7, "Control Numbers", 204, "All"},
    {"EDI Standards", 1, "Dictionaries", 300, "All"},
    {"EDI Standards", 2, "Transactions", 301, "All"},
    {"EDI Standards", 3, "Segments", 302, "All"},
    {"EDI Standards", 4, "Data Elements", 303, "All"},
    {"EDI Standards", 5, "Code Lists", 304, "All"},
    {"EDI Standards", 6, "Envelope Standards", 305, "All"},
    {"EDI Standards", 7, "Transaction Notes", 5304, "Find"},
    {"EDI Standards", 8, "Segment Notes", 5305, "Find"},
    {"EDI Standards", 15, "Composite Notes", 5306, "Find"},
    {"Data Formats", 1, "Dictionaries", 400, "All"},
    {"Data Formats", 2, "Data Formats", 402, "All"},
    {"Data Formats", 3, "RecordID Info", 401, "All"},
    {"Data Formats", 4, "Loops", 403, "All"},
    {"Data Formats", 5, "Records", 404, "All"},
    {"Data Formats", 6, "Structures", 405, "All"},
    {"Data Formats", 7, "Fields", 406, "All"},
    {"XML", 1, "XML Dictionaries", 462, "All"},
    {"XML", 2, "DTDs", 460, "All"},
    {"Mapping", 1, "Maps", 500, "All"},
    {"Mapping", 2, "Global Variables", 131, "All"},
    {"Mapping", 3, "Control Strings", 701, "All"},
    {"Mapping", 4, "Envelope Control Strings", 704, "All"},
    {"Mapping", 5, "Forward Translations", 508, "All"},
    {"Mapping", 6, "Reverse Translations", 509, "All"},
    {"Transaction Store", 1, "Transactions", 601, "All"},
    {"Systems", 6, "Systems", 0, "All"},
    {"Message Log", 3, "Message Log", 3, "All"},
    {"Event Log", 6, "Event Log", 120, "Find"},
};

// The stored queries of the tabs that no other built-in query provides, with their columns by number in
// the type's table (an empty list keeps the query engine's default: every character column, by key).
struct BuiltInTabQuery {
    int type;
    const char* name;
    const char* description;
    const char* selectColumns;
    const char* sortColumns;
    const char* sortDirections;
};

// The message log shows its time, user, message number, module, line and text, in time order.
inline constexpr BuiltInTabQuery kMessageLogQuery = {3, "All", "Message log", "0,1,2,3,4,5", "0", "1"};
