/*
 * Looks an operation up by position; the index must stay below batchOperationCount.
 */
#include "objmgr/BatchOperation.h"

#include "objmgr/BatchOperationTable.h"

const BatchOperation& GetBatchOperation(BatchOperationIndex index) {
    return kBatchOperations[index];
}
