/*
 * Supplies the segment page's control ids and field numbers.
 */
#include "standards/StdSegmTabPageGeneral.h"

#include "standards/StdPartFields.h"

IMPLEMENT_DYNCREATE(CStdSegmTabPageGeneral, CStdPartTabPageGeneral)

namespace {
// The base class holds its layout by reference, so this needs static lifetime.
constexpr CStdPartTabPageGeneral::GeneralLayout kSegmentLayout{
    CStdSegmTabPageGeneral::kSegmentEdit, CStdSegmTabPageGeneral::kSegmentMarker,
    stdpart::kSegmentDictionariesRelation, stdpart::kSegmentDescriptionField, stdpart::kSegmentPurposeField};
} // namespace

CStdSegmTabPageGeneral::CStdSegmTabPageGeneral() : CStdPartTabPageGeneral(kSegmentLayout) {}
