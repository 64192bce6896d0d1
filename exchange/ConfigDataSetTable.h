// The configuration data set of a release migration: the tables of the configuration database, in the
// order they are exported and imported (folder "Config").
#pragma once

#include "exchange/MigrationDataSet.h"

// Object type, check existing, replace existing, update in place, commit each record, no records,
// minimum release.
inline constexpr MigrationDataSet kConfigDataSet[] = {
    {4, true, false, false, false, false, ""},
    {6, true, false, false, false, false, ""},
    {0, true, false, false, false, false, ""},
    {5, true, false, false, false, false, ""},
    {7, true, true, false, false, false, ""},
    {1, true, false, false, false, false, ""},
};
