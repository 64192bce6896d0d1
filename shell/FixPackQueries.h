// The two built-in queries of the transaction-store list (query type 601) at the fix-pack level: the
// columns of the TQuery rows "All" and "Find". The filter lists hold one quoted item per filter column.
#pragma once

#include <array>

struct FixPackQueryRow {
    const char* name;
    const char* selectColumns;
    const char* sortColumns;
    const char* sortDirections;
    const char* filterColumns; // nullptr: the row's filter lists are left alone
    const char* filterValues;
    const char* filterPrompts;
    const char* filterOperators;
};

inline constexpr int kTransactionStoreQueryType = 601;
// Read-only queries offered in the query lists.
inline constexpr int kFixPackQueryFlags = 1;

inline constexpr std::array kFixPackQueryRows = {
    FixPackQueryRow{
        "All",
        "6,0,52,1,2,4,5,64,44,49,45,46,47,35,3,18,19,41,42,24,25,26,27,9,16,17,48,28,29,30,39,40,13,14",
        "0,1,2,3,4,5,64", "1,1,1,1,1,1,1", nullptr, nullptr, nullptr, nullptr},
    FixPackQueryRow{
        "Find",
        "6,0,52,1,2,4,5,64,44,49,45,46,47,35,3,18,19,41,42,24,25,26,27,9,16,17,48,28,29,30,39,40,13,14",
        "0,1,2,3,4,5,64", "1,1,1,1,1,1,1", "6,0,1,44,48,2,4,5,64,53,20,20,21,21,9,43",
        "\"?,,?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\"",
        "\"Transaction Handle Between\",\"TP Nickname Like\",\"Direction (S/R)\",\"Standard Transaction ID "
        "Equal To\",\"Network ID Equal To\",\"Interchange Control Number Like\",\"Group Control Number "
        "Like\",\"Transaction Control Number Like\",\"Document ID Equal To\",\"Application Control Number "
        "Like\",\"Functional Ack Expected (Y)\",\"Functional Ack NOT Expected (Y)\",\"Functional Ack "
        "Received(Y)\",\"Functional Ack NOT Received(Y)\",\"Functional Ack Status Code(A/E/M/P/R/X)\",\"Map "
        "Name Like\"",
        "\" BETWEEN \",\" LIKE \",\" = \",\" = \",\" = \",\" LIKE \",\" LIKE \",\" LIKE \",\" = \",\" LIKE "
        "\",\" = \",\" <> \",\" = \",\" <> \",\" = \",\" LIKE \""},
};
