/*
 * Gives the shared part object the notes kind of segments.
 */
#include "standards/StdSegmObject.h"

#include "standards/StandardsKinds.h"

IMPLEMENT_DYNCREATE(CStdSegmObject, CStdPartObject)

int CStdSegmObject::GetNotesKind() const {
    return stdkind::kSegmentNotes;
}
