// CADFRecordIDInfoObject: the stored object of a data-format record-ID info (kind 401), which tells how a
// record's identifier is found; it keeps the behaviour of the base stored object.
#pragma once

#include "core/EDIObject.h"

class CADFRecordIDInfoObject : public CEDIObject {
    DECLARE_DYNCREATE(CADFRecordIDInfoObject)
};
