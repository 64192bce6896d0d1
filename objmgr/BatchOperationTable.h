// The batch operations over selected objects, in the order of BatchOperationIndex.
#pragma once

#include "objmgr/BatchOperation.h"

// Holds the fixed settings of the batch operations, found by position, so a new enumerator needs
// its row at the same place.
inline constexpr BatchOperation kBatchOperations[] = {
    {6, "Unlocking...", "Unlock", 11546, 11547, TRUE},
    {5, "Deleting...", "Delete", 11536, 11537, TRUE},
    {4, "", "", 11541, 11542, FALSE},
    {3, "", "", 11544, 11545, FALSE},
    {14, "Compiling control string(s)...", "Control string compilation", 11551, 11552, FALSE},
    {16, "Creating EDI standard...", "Create EDI standard", 11575, 11576, FALSE},
    {9, "Printing...", "Print", 11531, 11532, FALSE},
};
// Stops the build on a missing or extra row; swapped rows go unnoticed.
static_assert(sizeof(kBatchOperations) / sizeof(kBatchOperations[0]) == batchOperationCount);
