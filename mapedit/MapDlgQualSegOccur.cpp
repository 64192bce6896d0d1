/*
 * Supplies nothing but data for CMapQualOccurrenceDialog, whose code this dialog runs unchanged:
 * numbers, window texts and the columns to reset. The class adds a constructor and overrides
 * nothing, so a change of behaviour belongs in the base class.
 */
#include "mapedit/MapDlgQualSegOccur.h"

#include "mapedit/MapDetailsFields.h"

IMPLEMENT_DYNAMIC(CDlgMapQualSegOccur, CMapQualOccurrenceDialog)

namespace {
using namespace detailfield;
constexpr int kHLFieldHL03 = 18;
constexpr int kHLFieldParentHL03 = 19;

// A mapping qualified by occurrence carries no element, path or hierarchical qualification; the
// repeating element's occurrence is left as it is. A number left as it was writes nothing.
constexpr OccurrenceClearedColumn kCleared[] = {{segQualElePos, FALSE, 0}, {segQualSubElePos, FALSE, 0},
                                                {segPath, TRUE, 0},        {segLoopQual, TRUE, 0},
                                                {segHLNodeNo, FALSE, 0},   {segHLParentNodeNo, FALSE, -1},
                                                {segHL03Code, TRUE, 0},    {segHLParentHL03, TRUE, 0},
                                                {kHLFieldHL03, TRUE, 0},   {kHLFieldParentHL03, TRUE, 0}};

// The order follows OccurrenceDialogKind's members, several of them plain integers that the
// compiler cannot tell apart. std::size keeps the count in step with kCleared.
constexpr OccurrenceDialogKind kKind = {292,
                                        "DLG_MAP_QUALSEG_OCCUR",
                                        segQualOccurNo,
                                        1613,
                                        1741,
                                        2195,
                                        1016,
                                        1506,
                                        1278,
                                        "Qualify a Loop by Occurrence Number",
                                        "Qualify a Segment by Occurrence Number",
                                        "Qualify a loop by an occurrence of the loop.",
                                        "Qualify a segment by an occurrence of the segment.",
                                        kCleared,
                                        std::size(kCleared),
                                        FALSE};
} // namespace

// kKind has static storage, so it outlives the dialog whether or not the base class copies it.
CDlgMapQualSegOccur::CDlgMapQualSegOccur(CWnd* page) : CMapQualOccurrenceDialog(kKind, page) {}
