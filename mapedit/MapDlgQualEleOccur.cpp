/*
 * Adapts the shared occurrence dialog to a repeating element. A constant record gives the base
 * class its ids, state name, repeat column and the columns to clear, and Init converts the element
 * request into the loop request that the base class works with.
 */
#include "mapedit/MapDlgQualEleOccur.h"

#include "mapedit/MapDetailsFields.h"

IMPLEMENT_DYNAMIC(CDlgMapQualEleOccur, CMapQualOccurrenceDialog)

namespace {
using namespace detailfield;

// The occurrence's qualification row is no mapping of its own and has no qualifying path: a save leaves it
// so even when the occurrence number is kept.
constexpr OccurrenceClearedColumn kCleared[] = {{eleQualPath, TRUE, 0}, {eleMappingNo, FALSE, 0}};

// The record is handed to the base by position, so an entry added or moved here shifts the meaning
// of those after it. The count comes from kCleared itself and follows when a column is added
// there.
constexpr OccurrenceDialogKind kKind = {386,
                                        "DLG_MAP_QUALELE_OCCUR",
                                        eleRepeatNo,
                                        0,
                                        2299,
                                        2300,
                                        2301,
                                        2298,
                                        1274,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        kCleared,
                                        std::size(kCleared),
                                        TRUE};
} // namespace

CDlgMapQualEleOccur::CDlgMapQualEleOccur(CWnd* page) : CMapQualOccurrenceDialog(kKind, page) {}

// Only the row, the repeat limit and the used repeat numbers are carried over; the other fields of
// the loop request keep their defaults.
BOOL CDlgMapQualEleOccur::Init(const MapElementOccurrenceRequest& request) {
    MapLoopQualifyRequest occurrence;
    occurrence.row = request.row;
    occurrence.maxRepeat = request.maxRepeat;
    occurrence.usedOccurrences = request.usedRepeats;
    return CMapQualOccurrenceDialog::Init(occurrence);
}
