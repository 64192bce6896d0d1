// The choices of dialog 270: each radio button, the layout it picks and the explanation it shows.
#pragma once

#include "platform/base/Types.h"

struct FileFormatChoice {
    UINT button;
    // Holds the ExportLayout values as plain numbers: 1 fixed, 2 tagged, 3 comma separated.
    int layout;
    const char* explanation;
};

// The rows stand in the order 2, 1, 3, so a layout is no index into this table: index 2 holds
// layout 3. Find a row by comparing its button or layout.
inline constexpr FileFormatChoice kFileFormatChoices[] = {
    {1000, 2,
     "Tagged format is the only format that can be used to exchange data between different version/releases "
     "of Veltrane.  Tagged format writes out the data in tag(value) format."},
    {1004, 1,
     "Fixed format cannot be used to exchange data between different version/releases of Veltrane. Fixed "
     "format writes out the data in fixed column positions."},
    {1006, 3,
     "Comma separated values format cannot be used to exchange data between different version/releases of "
     "Veltrane. Comma separated values writes out the data as values separated by commas. Strings are "
     "enclosed in quotes.  This format is useful for exporting data to databases and spreadsheets."},
};
