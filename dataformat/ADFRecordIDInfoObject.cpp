/*
 * Registers the class so that its objects can be created at run time.
 */
#include "dataformat/ADFRecordIDInfoObject.h"

IMPLEMENT_DYNCREATE(CADFRecordIDInfoObject, CEDIObject)
