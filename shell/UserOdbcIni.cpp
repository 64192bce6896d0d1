/*
 * Reads the environment on each call, treating an empty ODBCINI as unset.
 */
#include "shell/UserOdbcIni.h"

#include <cstdlib>

std::string UserOdbcIniPath() {
    if (const char* path = std::getenv("ODBCINI"); path && *path)
        return path;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.odbc.ini";
}
