// The runtime data set of a release migration: the tables of one system that the translator runs with,
// in the order they are exported and imported (folder "Runtime" of the system's folder). The control
// numbers (204) stand twice, before and after the envelope control strings; each place keeps its own
// table-status character.
#pragma once

#include "exchange/MigrationDataSet.h"

// Object type, check existing, replace existing, update in place, commit each record, no records,
// minimum release.
inline constexpr MigrationDataSet kRuntimeDataSet[] = {
    {105, true, true, false, false, false, ""},
    {101, true, true, false, false, false, ""},
    {102, true, true, false, false, false, ""},
    {107, true, false, false, false, true, ""},
    {103, true, true, false, false, false, ""},
    {109, true, true, false, false, false, ""},
    {106, true, true, false, false, false, ""},
    {104, true, true, false, false, false, ""},
    {108, true, true, false, false, false, ""},
    {200, true, true, false, false, false, ""},
    {201, true, true, false, false, false, ""},
    {205, false, true, false, false, false, ""},
    {701, true, true, false, false, false, ""},
    {702, true, true, false, false, false, ""},
    {703, true, true, false, false, false, ""},
    {202, true, true, false, false, false, ""},
    {203, true, true, false, false, false, ""},
    {222, true, true, false, false, false, ""},
    {304, true, true, false, true, false, ""},
    {508, true, true, false, true, false, ""},
    {509, true, true, false, true, false, ""},
    {5400, false, true, false, false, false, ""},
    {5403, false, true, false, false, false, ""},
    {112, true, true, false, false, false, ""},
    {113, true, true, false, false, false, ""},
    {114, true, true, false, false, false, ""},
    {115, true, true, false, false, false, ""},
    {116, true, true, false, false, false, ""},
    {204, true, true, false, false, false, ""},
    {111, true, true, false, false, false, ""},
    {704, true, true, false, true, false, ""},
    {705, true, true, false, false, false, ""},
    {204, true, true, false, false, false, ""},
    {117, true, true, false, false, false, ""},
    {5001, false, true, false, false, true, ""},
    {131, true, true, false, false, false, ""},
};
