// The map header row that a map detail object works under: the current row of the object its document
// manages (or, without a document, of its root), when that object is a map header.
#pragma once

class CEDIObject;
class CEDIObRow;

// nullptr when the object is not under a map header or the header has no current row.
CEDIObRow* ManagedMapHeaderRow(const CEDIObject& object);
// MAPTYPE of that row (0 send, 1 receive, 2 data transformation); -1 without one.
int ManagedMapType(const CEDIObject& object);
