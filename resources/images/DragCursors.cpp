// The cursors of the send/receive map Details page's drag: an arrow with a field or mapping (163), a record
// (165) or a structure (166) beside it, the dashed outline loaded with them (164), and the barred ring where
// no drop can happen (168).
#include "resources/images/ClientImages.h"

#include "platform/ui/PointerDrag.h"

extern const std::span<const unsigned char> kCursor163Png;
extern const std::span<const unsigned char> kCursor164Png;
extern const std::span<const unsigned char> kCursor165Png;
extern const std::span<const unsigned char> kCursor166Png;
extern const std::span<const unsigned char> kCursor168Png;

namespace {
const CursorResource kField{163, 0, 0, kCursor163Png};
const CursorResource kOutline{164, 0, 0, kCursor164Png};
const CursorResource kRecord{165, 0, 0, kCursor165Png};
const CursorResource kStructure{166, 0, 0, kCursor166Png};
const CursorResource kNoDrop{168, 15, 15, kCursor168Png};
const CursorResource* const kDragCursors[] = {&kField, &kOutline, &kRecord, &kStructure, &kNoDrop};
} // namespace

void InstallDragCursors() {
    CursorResources::Install(kDragCursors);
}
