// The customization-time data set of a release migration: the data formats, maps, standards and XML
// dictionaries of one system, in the order they are exported and imported (folder "Custtime" of the
// system's folder). The rows with a minimum release take part only for systems of that release or later.
#pragma once

#include "exchange/MigrationDataSet.h"

// Object type, check existing, replace existing, update in place, commit each record, no records,
// minimum release.
inline constexpr MigrationDataSet kCusttimeDataSet[] = {
    {400, true, true, false, true, false, ""},
    {401, true, false, true, false, false, ""},
    {402, false, true, false, false, false, ""},
    {403, false, true, false, false, false, ""},
    {404, false, true, false, false, false, ""},
    {405, false, true, false, false, false, ""},
    {406, false, true, false, false, false, ""},
    {5201, false, true, false, false, false, ""},
    {5202, false, true, false, false, false, ""},
    {5203, false, true, false, false, false, ""},
    {5204, false, true, false, false, false, ""},
    {500, true, true, false, true, false, ""},
    {5501, false, true, false, false, false, ""},
    {5502, false, true, false, false, false, ""},
    {5503, false, true, false, false, false, ""},
    {311, true, true, false, true, false, ""},
    {301, false, true, false, false, false, ""},
    {302, false, true, false, false, false, ""},
    {303, false, true, false, false, false, ""},
    {5301, false, true, false, false, false, ""},
    {5302, false, true, false, false, false, ""},
    {5303, false, true, false, false, false, ""},
    {5304, false, true, false, false, false, ""},
    {5305, false, true, false, false, false, ""},
    {5306, false, true, false, false, false, ""},
    {5307, true, true, false, false, false, ""},
    {5002, true, true, false, false, false, ""},
    {5504, false, true, false, false, false, "040100"},
    {5505, false, true, false, false, false, "040100"},
    {5506, false, true, false, false, false, "040100"},
    {5507, false, true, false, false, false, "040100"},
    {5508, false, true, false, false, false, "040100"},
    {462, true, true, false, true, false, "040100"},
    {460, false, true, false, false, false, "040100"},
    {461, false, true, false, false, false, "040100"},
};
