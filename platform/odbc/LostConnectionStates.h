// SQLSTATEs that mean the connection is gone: the ODBC ones plus PostgreSQL's shutdown and failure codes.
#pragma once

inline constexpr const char* kLostConnectionStates[] = {
    "40003", // statement completion unknown: the link dropped during the statement
    "08S01", // communication link failure
    "08003", // connection does not exist
    "57P01", // PostgreSQL: administrator shutdown
    "57P02", // PostgreSQL: crash shutdown
    "57P03", // PostgreSQL: cannot connect now
    "08006", // PostgreSQL: connection failure
};
