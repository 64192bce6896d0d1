// The data types a data-format field may have, as its field map's rule lists them, in that order: the
// choices of the Data Type cells.
#pragma once

// A null-ended list, built once.
const char* const* ADFDataTypeChoices();
