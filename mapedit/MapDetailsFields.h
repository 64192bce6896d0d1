// The field positions of the rows the send/receive map Details page reads and writes: its loop and segment
// mappings (EDIMAPSEG), element mappings (EDIMAPELE), the transaction (EDISTDTXH), its detail rows
// (EDISTDTXDSGHQ) and the element rows of segments (EDISTDSGDDEHQ) and composites (EDISTDDEDDEHQ).
#pragma once

namespace detailfield {
enum SegmentMapping : int {
    segTableNo = 1,
    segPosNo = 2,
    segOccurNo = 3,
    segParTableNo = 4,
    segParPosNo = 5,
    segParOccurNo = 6,
    segDeepSeqNo = 7,
    segQualOccurNo = 8,
    segQualElePos = 9,
    segQualEleRepeatNo = 10,
    segQualSubElePos = 11,
    segPath = 12,
    segLoopQual = 13,
    segHLNodeNo = 14,
    segHLParentNodeNo = 15,
    segHL03Code = 16,
    segHLParentHL03 = 17,
    segHLFieldHL03 = 18
};
enum ElementMapping : int {
    eleTableNo = 1,
    elePosNo = 2,
    eleOccurNo = 3,
    eleElePosNo = 4,
    eleRepeatNo = 5,
    eleSubElePosNo = 6,
    eleMappingNo = 7, // ELEOCCURNO: 0 for the qualification row of an element occurrence
    elePath = 8,
    eleField = 9,
    eleQualElePosNo = 10,
    eleQualSubElePosNo = 12,
    eleQualPath = 13,
    eleUniqueId = 14,
    eleElementQual = 15,
    eleUserExit = 17,
    eleCodeList = 18,
    eleAccum1 = 22,
    eleAccum2 = 24,
    eleAccum3 = 26,
    eleAccum4 = 28,
    eleSnippet = 30
};
enum Transaction : int { trnStdId = 0, trnTrnId = 1, trnDescription = 3 };
enum TransactionDetail : int {
    txdTableNo = 2,
    txdPosNo = 3,
    txdSegId = 4,
    txdRequired = 5,
    txdMaxUse = 6,
    txdLoopRep = 9,
    txdLoopLevel = 11,
    txdDescription = 12
};
// Segment element rows (object type 5352) and composite sub-element rows (5353) share their first ten
// fields; only a segment element has MAXUSE. These are field numbers of the rows, not column positions: the
// segment element view has MAXUSE as its seventh column, and its field map takes it last.
enum ElementRow : int {
    elmPosNo = 2,
    elmRequired = 3,
    elmDeId = 4,
    elmDataType = 5,
    elmMinLen = 6,
    elmMaxLen = 7,
    elmCodeList = 8,
    elmDescription = 9,
    elmMaxUse = 11
};
inline constexpr int kSegmentElementType = 5352;
inline constexpr int kSubElementType = 5353;
// The application control fields (EDIMAPAPPLCNTL).
enum ApplControlField : int { acfSeqNo = 2, acfPath = 3, acfField = 4 };
inline constexpr int kApplControlFieldField = acfField;
// A data-format field definition (EDIADFFIELD): its mapping command and code list.
enum FormatField : int { fldMapCommands = 5, fldValueTable = 8 };
} // namespace detailfield
