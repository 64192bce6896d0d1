// The driver this build of the shared database tests runs on (SQLite for `db`, PostgreSQL for `pg`).
#pragma once

#include "tests/support/ScratchDatabase.h"

#if defined(VL_TEST_DRIVER_pg)
inline constexpr ScratchDatabase::Driver kDriverUnderTest = ScratchDatabase::Driver::PostgreSQL;
#else
inline constexpr ScratchDatabase::Driver kDriverUnderTest = ScratchDatabase::Driver::SQLite;
#endif

inline constexpr bool kOnPostgres = kDriverUnderTest == ScratchDatabase::Driver::PostgreSQL;
