/*
 * Answers the composite notes kind for stored data elements' notes.
 */
#include "standards/StdElemObject.h"

#include "standards/StandardsKinds.h"

IMPLEMENT_DYNCREATE(CStdElemObject, CStdPartObject)

int CStdElemObject::GetNotesKind() const {
    return stdkind::kCompositeNotes;
}
