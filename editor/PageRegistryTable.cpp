// The page registry's rows: the pages of every object kind that has an editor.
#include "editor/PageRegistry.h"

namespace {
// Shared by many kinds and last wherever it is listed. Each array copies these three values, so a
// change here reaches all of those kinds at once.
constexpr PageRegistryPage kComments = {"CTabPageComments", 257, "Comments"};

// The digits in an array's name repeat its kind, but only the row in kPageRegistry ties the two
// together. Class names are plain text, so the compiler does not notice when a page class is
// renamed and its entry here is not.
constexpr PageRegistryPage kPages105[] = {
    {"CProfPETabPageGeneral", 255, "General"},
    kComments,
};
constexpr PageRegistryPage kPages104[] = {
    {"CProfCRTabPageGeneral", 134, "General"},
    kComments,
};
// A single tab without Comments, so 0 is the only valid start page for this kind.
constexpr PageRegistryPage kPages107[] = {
    {"CProfNOTabPageGeneral", 132, "General"},
};
constexpr PageRegistryPage kPages106[] = {
    {"CProfNSTabPageGeneral", 133, "General"},
    kComments,
};
constexpr PageRegistryPage kPages102[] = {
    {"CProfNPTabPageGeneral", 135, "General"},
    kComments,
};
constexpr PageRegistryPage kPages101[] = {
    {"CProfMBTabPageGeneral", 139, "General"},
    kComments,
};
constexpr PageRegistryPage kPages111[] = {
    {"CProfRZTabPageGeneral", 105, "General"},
    kComments,
};
// Header and trailer tabs come in pairs from the outermost envelope inwards: interchange,
// functional group, message. Dialog 106 serves the General page of kinds 112 to 116, each with its
// own class, so a change to that template must suit all five classes.
constexpr PageRegistryPage kPages112[] = {
    {"CProfEETabPageGeneral", 106, "General"},
    {"CEUNBTabPage", 243, "Interchange Header (UNB)"},
    {"CEUNZTabPage", 244, "Interchange Trailer (UNZ)"},
    {"CEUNGTabPage", 245, "Functional Group Header (UNG)"},
    {"CEUNETabPage", 248, "Functional Group Trailer (UNE)"},
    {"CEUNHTabPage", 249, "Message Header (UNH)"},
    {"CEUNTTabPage", 250, "Message Trailer (UNT)"},
    kComments,
};
constexpr PageRegistryPage kPages113[] = {
    {"CProfIETabPageGeneral", 106, "General"},
    {"CIICSTabPage", 252, "Interchange Header (ICS)"},
    {"CIICETabPage", 253, "Interchange Trailer (ICE)"},
    {"CIGSTabPage", 256, "Functional Group Header (GS)"},
    {"CIGETabPage", 261, "Functional Group Trailer (GE)"},
    {"CISTTabPage", 293, "Transaction Set Header (ST)"},
    {"CISETabPage", 294, "Transaction Set Trailer (SE)"},
    kComments,
};
// There is no functional group pair here, so positions differ from the neighbouring kinds: the
// message header is at index 3, while in kind 112 it is at index 5.
constexpr PageRegistryPage kPages114[] = {
    {"CProfTETabPageGeneral", 106, "General"},          {"CTSTXTabPage", 305, "Interchange Header (STX)"},
    {"CTENDTabPage", 301, "Interchange Trailer (END)"}, {"CTMHDTabPage", 306, "Message Header (MHD)"},
    {"CTMTRTabPage", 295, "Message Trailer (MTR)"},     kComments,
};
constexpr PageRegistryPage kPages115[] = {
    {"CProfUETabPageGeneral", 106, "General"},
    {"CUBGTabPage", 319, "Interchange Header (BG)"},
    {"CUEGTabPage", 316, "Interchange Trailer (EG)"},
    {"CUGSTabPage", 315, "Functional Group Header (GS)"},
    {"CUGETabPage", 314, "Functional Group Trailer (GE)"},
    {"CUSTTabPage", 313, "Transaction Set Header (ST)"},
    {"CUSETabPage", 312, "Transaction Set Trailer (SE)"},
    kComments,
};
constexpr PageRegistryPage kPages116[] = {
    {"CProfXETabPageGeneral", 106, "General"},
    {"CXISATabPage", 307, "Interchange Header (ISA)"},
    {"CXIEATabPage", 309, "Interchange Trailer (IEA)"},
    {"CXGSTabPage", 308, "Functional Group Header (GS)"},
    {"CXGETabPage", 310, "Functional Group Trailer (GE)"},
    {"CXSTTabPage", 318, "Transaction Set Header (ST)"},
    {"CXSETabPage", 311, "Transaction Set Trailer (SE)"},
    kComments,
};
constexpr PageRegistryPage kPages108[] = {
    {"CProfADTabPageGeneral", 283, "General"},
    kComments,
};
constexpr PageRegistryPage kPages109[] = {
    {"CProfACTabPageGeneral", 284, "General"},
    kComments,
};
constexpr PageRegistryPage kPages117[] = {
    {"CProfLPTabPageGeneral", 343, "General"},
    kComments,
};
constexpr PageRegistryPage kPages103[] = {
    {"CProfAPTabPageGeneral", 131, "General"},
    kComments,
};
constexpr PageRegistryPage kPages200[] = {
    {"CProfTPTabPageGeneral", 152, "General"},
    {"CTPTabPageCoInfo", 158, "Company Info"},
    {"CTPContTabPage", 289, "Contacts"},
    {"CTPTabPageEDIOpt", 159, "EDI Options"},
    {"CTPTabPageVLProc", 160, "VL Proc Options"},
    {"CTPTabPageUser", 157, "User Fields"},
    kComments,
};
// This kind and kinds 203 and 222 have no Comments tab.
constexpr PageRegistryPage kPages202[] = {
    {"CTPSendUsgTabPageGen", 178, "General"},
    {"CTPSendUsgTabPageExits", 179, "Exit Routines"},
    {"CTPSendUsgTabPageEnv", 180, "Envelope Attributes"},
    {"CTPSendUsgTabPageVLOpt", 182, "VL Options"},
};
// Without an Exit Routines tab, the envelope page moves up to index 1, where kind 202 has it at
// index 2.
constexpr PageRegistryPage kPages203[] = {
    {"CTPRecUsgTabPageGen", 298, "General"},
    {"CTPRecUsgTabPageEnv", 299, "Attributes"},
    {"CTPRecUsgTabPageVLOpt", 300, "VL Options"},
};
// The titles and their order match kind 202, but each class and dialog is different, so a change
// to a page of one kind does not carry over to the other.
constexpr PageRegistryPage kPages222[] = {
    {"CTPRuleUsgTabPageGen", 432, "General"},
    {"CTPRuleUsgTabPageExits", 436, "Exit Routines"},
    {"CTPRuleUsgTabPageEnv", 435, "Envelope Attributes"},
    {"CTPRuleUsgTabPageVLOpt", 434, "VL Options"},
};
// The Comments tab has its own class here but uses the same dialog, 257, as kComments; a change to
// that template affects both classes.
constexpr PageRegistryPage kPages201[] = {
    {"CContTabPageGeneral", 162, "General"},
    {"CContTabPageComment", 257, "Comments"},
};
constexpr PageRegistryPage kPages300[] = {
    {"CStdDictTabPageGeneral", 124, "General"},
    kComments,
};
// Details must stay second: the row for this kind opens existing objects at index 1, and a tab
// inserted before Details would open in its place.
constexpr PageRegistryPage kPages301[] = {
    {"CStdTranTabPageGeneral", 136, "General"},
    {"CStdTranDetailTabPage", 161, "Details"},
    kComments,
};
constexpr PageRegistryPage kPages5304[] = {
    {"CStdTrxNotesTabPageGen", 354, "General"},
};
constexpr PageRegistryPage kPages5305[] = {
    {"CStdSegNotesTabPageGen", 109, "General"},
};
constexpr PageRegistryPage kPages5306[] = {
    {"CStdCDNotesTabPageGen", 110, "General"},
};
constexpr PageRegistryPage kPages302[] = {
    {"CStdSegmTabPageGeneral", 137, "General"},
    {"CStdSegDetailTabPage", 247, "Details"},
    kComments,
};
// Although it has a Details tab like kind 302, this kind opens on General for existing objects
// too, because both start pages in its row are 0.
constexpr PageRegistryPage kPages303[] = {
    {"CStdElemTabPageGeneral", 246, "General"},
    {"CStdElemDetailTabPage", 251, "Details"},
    kComments,
};
constexpr PageRegistryPage kPages400[] = {
    {"CADFDictionaryTabPageGeneral", 263, "General"},
    kComments,
};
constexpr PageRegistryPage kPages401[] = {
    {"CADFRecordIDInfoTabPageGeneral", 144, "General"},
    kComments,
};
// Of the five tabs, existing objects open on Details at index 1; Overview and Raw Data can change
// places without touching the row.
constexpr PageRegistryPage kPages402[] = {
    {"CADFHeaderTabPageGeneral", 264, "General"},
    {"CADFHeaderTabPageRecords", 265, "Details"},
    {"CADFHeaderTabPageOverview", 287, "Overview"},
    {"CADFHeaderTabPageRaw", 321, "Raw Data"},
    kComments,
};
constexpr PageRegistryPage kPages403[] = {
    {"CADFLoopTabPageGeneral", 273, "General"},
    {"CADFLoopTabPageRecords", 274, "Details"},
    kComments,
};
constexpr PageRegistryPage kPages404[] = {
    {"CADFRecordTabPageGeneral", 275, "General"},
    {"CADFRecordTabPageStructures", 276, "Details"},
    kComments,
};
constexpr PageRegistryPage kPages405[] = {
    {"CADFStructureTabPageGeneral", 277, "General"},
    {"CADFStructureTabPageFields", 271, "Details"},
    kComments,
};
constexpr PageRegistryPage kPages406[] = {
    {"CADFFieldTabPageGeneral", 272, "General"},
    kComments,
};
constexpr PageRegistryPage kPages500[] = {
    {"CMapTabPageGeneral", 172, "General"},
    {"CMapTabPageDetails", 173, "Details"},
    kComments,
};
// Uses the same two dialogs as kind 500 with different page classes, so controls changed in
// template 172 or 173 must work for both sets of classes.
constexpr PageRegistryPage kPages5551[] = {
    {"CMapTabPageGeneralAnyToAny", 172, "General"},
    {"CMapTabPageDetailsAnyToAny", 173, "Details"},
    kComments,
};
constexpr PageRegistryPage kPages304[] = {
    {"CCodeListTabPage", 141, "General"},
    kComments,
};
constexpr PageRegistryPage kPages508[] = {
    {"CForwardXLationTabPage", 142, "General"},
    kComments,
};
constexpr PageRegistryPage kPages509[] = {
    {"CReverseXLationTabPage", 143, "General"},
    kComments,
};
constexpr PageRegistryPage kPages204[] = {
    {"CTPControlNumbers", 217, "General"},
};
constexpr PageRegistryPage kPages131[] = {
    {"CMapGlobalVariableGeneral", 395, "General"},
};
constexpr PageRegistryPage kPages120[] = {
    {"CEventLogTabPageGeneral", 102, "General"},
};
// Kind numbers need not be close together, since rows are found by comparing the number and not by
// using it as an index.
constexpr PageRegistryPage kPages7[] = {
    {"CCustomTabPageGeneral", 236, "General"},
};
// The General page is the same class and dialog as in kind 300, so that class has to work for both
// kinds. Only the Delimiters tab sets the two lists apart.
constexpr PageRegistryPage kPages305[] = {
    {"CStdDictTabPageGeneral", 124, "General"},
    {"CEnvTabPageAttr", 103, "Delimiters"},
    kComments,
};
constexpr PageRegistryPage kPages460[] = {
    {"CXMLDTDTabPageGeneral", 224, "General"},
    {"CXMLDTDTabPageView", 327, "View"},
    kComments,
};
constexpr PageRegistryPage kPages462[] = {
    {"CXMLDictTabPageGeneral", 331, "General"},
    kComments,
};

// The last two numbers of a row are zero-based indexes into its pages, for a new and for an
// existing object. Kind 301 has 0 and 1: a new object opens on General, an existing one on
// Details. Nothing here checks them against the page count, so removing tabs means checking the
// row as well. Each kind occurs once, so the order of the rows does not affect the result; a
// second row for a kind would never be found by FindPageRegistryRow.
constexpr PageRegistryRow kPageRegistry[] = {
    {105, kPages105, 0, 0},   {104, kPages104, 0, 0},   {107, kPages107, 0, 0}, {106, kPages106, 0, 0},
    {102, kPages102, 0, 0},   {101, kPages101, 0, 0},   {111, kPages111, 0, 0}, {112, kPages112, 0, 0},
    {113, kPages113, 0, 0},   {114, kPages114, 0, 0},   {115, kPages115, 0, 0}, {116, kPages116, 0, 0},
    {108, kPages108, 0, 0},   {109, kPages109, 0, 0},   {117, kPages117, 0, 0}, {103, kPages103, 0, 0},
    {200, kPages200, 0, 0},   {202, kPages202, 0, 0},   {203, kPages203, 0, 0}, {222, kPages222, 0, 0},
    {201, kPages201, 0, 0},   {300, kPages300, 0, 0},   {301, kPages301, 0, 1}, {5304, kPages5304, 0, 0},
    {5305, kPages5305, 0, 0}, {5306, kPages5306, 0, 0}, {302, kPages302, 0, 1}, {303, kPages303, 0, 0},
    {400, kPages400, 0, 0},   {401, kPages401, 0, 0},   {402, kPages402, 0, 1}, {403, kPages403, 0, 1},
    {404, kPages404, 0, 1},   {405, kPages405, 0, 1},   {406, kPages406, 0, 0}, {500, kPages500, 0, 1},
    {5551, kPages5551, 0, 1}, {304, kPages304, 0, 0},   {508, kPages508, 0, 0}, {509, kPages509, 0, 0},
    {204, kPages204, 0, 0},   {131, kPages131, 0, 0},   {120, kPages120, 0, 0}, {7, kPages7, 0, 0},
    {305, kPages305, 0, 0},   {460, kPages460, 0, 0},   {462, kPages462, 0, 0},
};
} // namespace

std::span<const PageRegistryRow> PageRegistry() {
    // The span takes its length from the array, so an added row needs no count to be updated. The
    // table has static storage, so the span and pointers to its rows stay valid while the program
    // runs; callers must not free them.
    return kPageRegistry;
}
