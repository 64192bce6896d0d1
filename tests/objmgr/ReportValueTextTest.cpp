// The texts reports show for stored values, as the engine reads them (bytes as hexadecimal digits): yes/no
// flags as the words their stored texts mean, one-byte fields as their columns' exits show them.
#include "objmgr/ReportValueText.h"

#include <gtest/gtest.h>

namespace {
TEST(ReportValueText, ShowsStoredValuesAsTheListsDo) {
    const struct {
        const char* format;
        const char* stored;
        const char* shown;
    } cases[] = {
        // "Y" is yes for a flag of "Y" and "N" (a map's COMPREQD), "N" no.
        {"500.COMPREQD", "Y", "Yes"},
        {"500.COMPREQD", "N", "No"},
        // Only "N" is no for the other flag texts (a partner's FNCGRP).
        {"200.FNCGRP", "N", "No"},
        {"200.FNCGRP", "Y", "Yes"},
        // A code list's flag byte and a usage's validation level through their exits, empty or the zero byte
        // of an empty field alike; a delimiter byte in the standard hexadecimal text.
        {"304.FLAGS", "00", "00"},
        {"304.FLAGS", "", "00"},
        {"304.FLAGS", "0A", "0A"},
        {"202.VAL", "00", "0"},
        {"202.VAL", "03", "3"},
        {"113.ICS01", "00", "00"},
        {"113.ICS01", "3A", "3A"},
        // No conversion for a format that names no column, and an empty text stays empty.
        {"500.NOSUCHCOLUMN", "Y", "Y"},
        {"500.MAPID", "", ""},
        {"", "Y", "Y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportValueText(c.format, c.stored), c.shown) << c.format << " \"" << c.stored << "\"";
}
} // namespace
