// The driver the shared database tests run on (SQLite for `db`, PostgreSQL for `pg`).
#pragma once

#include "tests/support/ScratchDatabase.h"

inline const ScratchDatabase::Driver kDriverUnderTest = DriverUnderTest();

inline const bool kOnPostgres = kDriverUnderTest == ScratchDatabase::Driver::PostgreSQL;
