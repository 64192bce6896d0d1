// The object registry in lookup order: each object type with its level, fields, export order, related
// types, relations, short name, display-name string id and export record id.
#include "core/ObjectRegistryTables.h"

namespace {

// Everything here is constant data, built in layers. Number arrays come first, descriptors then
// combine them with the field maps and relation tables of the included header, and the table at
// the end ties object type numbers to descriptors. A lookup goes the other way, from type number
// to descriptor to its spans. The spans and pointers only refer to the arrays and descriptors, so
// these must stay at namespace scope and stand before their users. Several arrays serve more than
// one descriptor, so check all users before editing one.
constexpr int kExportOrder304[] = {0,  18, 1, 12, 19, 2,  13, 3, 4,  5,  6,
                                   14, 15, 7, 8,  20, 16, 17, 9, 10, 21, 11};
// The three lists for 304, 508 and 509 have the same shape: the header type itself, its own detail
// type, then comment type 5001. The detail type is the only real difference: 5400, 5402 and 5401
// in that order. Mixing them up would pair a header with another header's rows.
constexpr int kRelated304[] = {304, 5400, 5001};
constexpr int kRelated508[] = {508, 5402, 5001};
constexpr int kRelated509[] = {509, 5401, 5001};
// Seven descriptors use this order: 5400, 5402, 5401, 5001, 5002, 7 and 462. If one of them gains
// a field to export, give it an array of its own, because a fourth number added here would reach
// the others too.
constexpr int kExportOrder5400[] = {0, 1, 2};
constexpr int kRelated5400[] = {5400};
// The place in the array is the place in the export record, and the value is the field position.
// Here the sixth place holds 6 and the seventh holds 5, so these two fields are exported in the
// reverse of their field map order.
constexpr int kExportOrder311[] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10};
// Descriptors 300 and 305 use this list as well, and it names 311 but neither of them. A type's
// own number is therefore not guaranteed to be in its related list.
constexpr int kRelated311[] = {311, 301,  302,  303, 5301, 5302, 5303, 5304, 5305, 5306,
                               304, 5400, 5307, 112, 113,  114,  115,  116,  705};
constexpr int kExportOrder5307[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The plain run 0 to 5 is shared well beyond 301: descriptors 5302, 5303, 5501, 5508, 404, 109 and
// 3 use it too. They have separate field maps, so the array only says which six positions go out,
// not what they hold.
constexpr int kExportOrder301[] = {0, 1, 2, 3, 4, 5};
constexpr int kRelated301[] = {311, 301, 302, 304, 5400, 303, 5301, 5302, 5303, 5304, 5305, 5306};
constexpr int kExportOrder5301[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kExportOrder5304[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kExportOrder302[] = {0, 1, 2, 3, 4};
constexpr int kExportOrder5305[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kExportOrder303[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Field 3 is held back until after 8, and field 6 closes the record. All ten positions 0 to 9
// occur once, so a field added to the map as position 10 is not exported until it is listed here.
constexpr int kExportOrder500[] = {0, 1, 2, 4, 5, 7, 8, 3, 9, 6};
// The type itself stands in the middle, directly after 131, and is followed by its detail types
// 5501 to 5508. Both comment types, 5002 and 5001, are listed because types with either kind of
// comment occur here.
constexpr int kRelated500[] = {
    400,  401,  402,  403,  404, 405, 406, 5201, 5202, 5203, 5204, 311,  301,  302,  303,  5301, 5304, 5302,
    5305, 5303, 5306, 462,  460, 461, 131, 500,  5502, 5503, 5501, 5504, 5505, 5506, 5507, 5508, 304,  5400,
    508,  5402, 509,  5401, 108, 151, 152, 153,  154,  155,  156,  157,  202,  203,  222,  112,  113,  114,
    115,  116,  200,  204,  102, 107, 106, 702,  703,  706,  707,  5002, 5001, 112,  113,  114,  115,  116};
constexpr int kExportOrder5502[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
// Positions 5, 13 and 14 are moved to the end, and 12 goes before 11. After field 10 the sequence
// is therefore 12, 11, 15. The 32 numbers cover 0 to 31 once each, which is worth checking again
// after any change, since nothing here tests it.
constexpr int kExportOrder5503[] = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 11, 15, 16, 17, 18,
                                    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 5,  13, 14};
// Ten descriptors share this run of seven: 5504, 5531, 5532, 5533, 401, 5202, 5203, 5204, 111 and
// 6. Changing it for the 55xx types alone needs a separate array.
constexpr int kExportOrder5504[] = {0, 1, 2, 3, 4, 5, 6};
// Field 7 leads the record, which moves the others one place back: field 0 is written second and
// field 6 eighth.
constexpr int kExportOrder5505[] = {7, 0, 1, 2, 3, 4, 5, 6};
constexpr int kExportOrder5506[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kExportOrder5507[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int kExportOrder131[] = {1, 0, 2, 3, 4, 5, 6};
constexpr int kRelated131[] = {131};
// Only one field is exported. Descriptor 704 uses the same array.
constexpr int kExportOrder701[] = {0};
constexpr int kRelated701[] = {304, 5400, 508, 5402, 509, 5401, 108, 151, 152, 153,  154, 155,
                               156, 157,  131, 202,  203, 222,  112, 113, 114, 115,  116, 200,
                               204, 102,  107, 106,  701, 702,  703, 706, 707, 5002, 5001};
// Field 6 is written first, and fields 1 and 2 come after 3, 4 and 5. Descriptors 702, 703, 706,
// 707 and 705 share this order, and they also share one export record id, so their records keep
// the same layout only while they keep the same array.
constexpr int kExportOrder702[] = {6, 0, 3, 4, 5, 1, 2, 7};
constexpr int kRelated704[] = {704, 705};
// An order may be a subset. Positions 3 and 4 are left out here, so those fields do not take part
// in the export order although field 5 does.
constexpr int kExportOrder400[] = {0, 1, 2, 5};
constexpr int kRelated400[] = {400, 401, 402, 403, 404, 405, 406, 5201, 5202, 5203, 5204, 304, 5400, 5002};
constexpr int kRelated401[] = {401};
// The block 9 to 21 is written before 6, 4, 5, 7 and 8. Field 9 is thus the fifth value in the
// record and field 4 only the nineteenth. Descriptor 420 uses this order too.
constexpr int kExportOrder402[] = {0,  1,  2,  3,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 6,  4,  5,  7,  8};
constexpr int kRelated402[] = {402};
constexpr int kRelated403[] = {403};
constexpr int kRelated404[] = {404};
constexpr int kExportOrder405[] = {0, 1, 2, 3};
constexpr int kRelated405[] = {405};
constexpr int kExportOrder406[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kRelated406[] = {406};
constexpr int kRelated5201[] = {5201};
constexpr int kRelated5202[] = {5202};
constexpr int kRelated5203[] = {5203};
constexpr int kRelated5204[] = {5204};
constexpr int kRelated420[] = {420};
constexpr int kRelated5221[] = {5221};
constexpr int kRelated5222[] = {5222};
constexpr int kRelated5223[] = {5223};
constexpr int kRelated5224[] = {5224};
constexpr int kRelated5225[] = {5225};
constexpr int kRelated5226[] = {5226};
constexpr int kRelated5227[] = {5227};
constexpr int kRelated5228[] = {5228};
// Position 14 is absent: after 13 the order jumps to 23, 24 and 25 and then returns to 15. The
// array has 28 numbers although the highest position is 28, so its length must not be taken as the
// number of fields.
constexpr int kExportOrder202[] = {0,  2,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                   23, 24, 25, 15, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28};
constexpr int kRelated202[] = {202};
// Positions 3, 15, 20 and 21 are left out, which leaves 29 numbers for the range 0 to 32. Field 19
// comes fourth, straight after 0, 2 and 1, followed by 22, 23 and 24.
constexpr int kExportOrder203[] = {0,  2,  1,  19, 22, 23, 24, 4,  5,  6,  7,  8,  9,  10, 11,
                                   12, 13, 14, 25, 26, 27, 28, 29, 16, 17, 18, 30, 31, 32};
constexpr int kRelated203[] = {203};
// Only the first eight places are rearranged, to 2, 1, 0, 6, 5, 7, 4, 3. From 8 to 50 place and
// position agree, so a new field at the end of the map can simply be appended as 51.
constexpr int kExportOrder222[] = {2,  1,  0,  6,  5,  7,  4,  3,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                   34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
// The order departs widely from the field map: after 10 come 12 and 13, field 11 waits until after
// 59, and 28 is last. All positions 0 to 66 occur once. Descriptors 200, 207 and 221 share the
// array, so a field moved here moves for the three of them.
constexpr int kExportOrder200[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 19, 20, 21, 48,
                                   49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 22, 23, 24, 25, 26, 27, 29,
                                   30, 61, 62, 63, 38, 39, 31, 32, 33, 34, 35, 36, 37, 59, 11, 15, 16,
                                   17, 18, 14, 40, 41, 42, 43, 44, 45, 46, 47, 60, 64, 65, 66, 28};
// The type's own number is in the twentieth place, after types such as 108, 102 and 202. Code that
// reads a related list must search for the type and not assume that the first element is the
// object itself.
constexpr int kRelated200[] = {108, 106, 102, 107, 151, 152, 153, 154, 155, 156, 157, 202,
                               203, 222, 112, 113, 114, 115, 116, 200, 204, 201, 205, 5001};
constexpr int kExportOrder205[] = {0, 1};
constexpr int kRelated205[] = {205};
constexpr int kRelated201[] = {201};
constexpr int kExportOrder204[] = {0, 2, 1, 3, 4, 5, 6};
constexpr int kRelated105[] = {105, 5001};
constexpr int kExportOrder101[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                   12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 21};
constexpr int kRelated101[] = {102, 101, 108, 5001};
constexpr int kExportOrder102[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 15, 16, 18, 19};
constexpr int kRelated102[] = {102, 107, 5001};
constexpr int kRelated107[] = {107};
// The conversion table prefix (14) is written last: without it an export or a release migration loses it.
constexpr int kExportOrder103[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14};
constexpr int kRelated103[] = {102, 108, 109, 103, 5001};
constexpr int kRelated106[] = {108, 155, 154, 157, 156, 106, 5001};
// Fields 22, 20 and 21 are inserted after field 3, so field 4 is written in the eighth place and
// not in the fifth. The rest follows in rising order.
constexpr int kExportOrder104[] = {0,  1,  2,  3,  22, 20, 21, 4,  5,  6,  7,  8,  9, 10,
                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26};
constexpr int kRelated104[] = {108, 102, 107, 101, 109, 106, 202, 203, 200, 204, 104, 5001};
constexpr int kRelated111[] = {111, 5001};
constexpr int kRelated109[] = {109, 5001};
constexpr int kRelated117[] = {117, 5001};
constexpr int kRelated108[] = {108, 5001};
// A plain rising order still has to be written out. An empty span means that there is no export
// order at all, not that the field map order applies, so dropping this array would change the
// meaning of the descriptor.
constexpr int kExportOrder112[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                   32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
constexpr int kRelated112[] = {112, 5001};
constexpr int kExportOrder113[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int kRelated113[] = {113, 5001};
constexpr int kExportOrder114[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr int kRelated114[] = {114, 5001};
constexpr int kExportOrder115[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr int kRelated115[] = {115, 5001};
constexpr int kExportOrder116[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
constexpr int kRelated116[] = {116, 5001};
constexpr int kRelated3[] = {3};
constexpr int kExportOrder4[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kRelated4[] = {4};
constexpr int kRelated6[] = {6};
constexpr int kRelated0[] = {0};
constexpr int kRelated1[] = {1};
constexpr int kRelated5[] = {5};
constexpr int kRelated7[] = {7};
constexpr int kExportOrder460[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kRelated460[] = {462, 460, 461, 5002};
// Two pairs are swapped: field 1 goes before 0, and 4 before 3.
constexpr int kExportOrder461[] = {1, 0, 2, 4, 3};

// Descriptors 304, 508 and 509 share field map, export order and record id 8B1. They differ in
// related types, relations, short name and display name. A record id alone therefore does not tell
// which of the three types a record belongs to.
constexpr ObjDesc kObject304{
    OBJECT_LEVEL_HEADER, kFieldMap304, kExportOrder304, kRelated304, kRelations304, "EDIPSTDV", 9554, "8B1"};
constexpr ObjDesc kObject508{
    OBJECT_LEVEL_HEADER, kFieldMap304, kExportOrder304, kRelated508, kRelations508, "EDIPSTDF", 9556, "8B1"};
constexpr ObjDesc kObject509{
    OBJECT_LEVEL_HEADER, kFieldMap304, kExportOrder304, kRelated509, kRelations509, "EDIPSTDR", 9557, "8B1"};
constexpr ObjDesc kObject5400{OBJECT_LEVEL_DETAIL,
                              kFieldMap5400,
                              kExportOrder5400,
                              kRelated5400,
                              kRelations5400,
                              "EDIPSTV",
                              9555,
                              "8B2"};
// This descriptor and kObject5401 differ only in their relations and display-name id. Even the
// short name is the same, so the type number is what keeps them apart.
constexpr ObjDesc kObject5402{OBJECT_LEVEL_DETAIL,
                              kFieldMap5402,
                              kExportOrder5400,
                              kRelated5400,
                              kRelations5402,
                              "EDIPSTT",
                              9558,
                              "8B2"};
constexpr ObjDesc kObject5401{OBJECT_LEVEL_DETAIL,
                              kFieldMap5402,
                              kExportOrder5400,
                              kRelated5400,
                              kRelations5401,
                              "EDIPSTT",
                              9559,
                              "8B2"};
constexpr ObjDesc kObject311{
    OBJECT_LEVEL_HEADER, kFieldMap311, kExportOrder311, kRelated311, kRelations311, "CSTDSTH", 9544, "1Y1"};
// Equal to kObject311 except for the relations. The type number thus selects which child rows are
// reached, while fields, names and export layout stay the same. Changes to the shared members
// should be made in both descriptors.
constexpr ObjDesc kObject300{
    OBJECT_LEVEL_HEADER, kFieldMap311, kExportOrder311, kRelated311, kRelations300, "CSTDSTH", 9544, "1Y1"};
constexpr ObjDesc kObject5307{
    OBJECT_LEVEL_HEADER, kFieldMap5307, kExportOrder5307, {}, {}, "CSTDENV", 9563, "1YB"};
constexpr ObjDesc kObject305{
    OBJECT_LEVEL_HEADER, kFieldMap311, kExportOrder311, kRelated311, kRelations305, "CSTDDE", 9564, "1Y1"};
constexpr ObjDesc kObject301{
    OBJECT_LEVEL_HEADER, kFieldMap301, kExportOrder301, kRelated301, kRelations301, "CSTDTXH", 9545, "1Y2"};
constexpr ObjDesc kObject5301{
    OBJECT_LEVEL_DETAIL, kFieldMap5301, kExportOrder5301, {}, kRelations5301, "CSTDTXD", 9546, "1Y3"};
constexpr ObjDesc kObject5304{
    OBJECT_LEVEL_DETAIL, kFieldMap5304, kExportOrder5304, {}, kRelations5304, "CSTDTXN", 9551, "1Y9"};
constexpr ObjDesc kObject302{
    OBJECT_LEVEL_HEADER, kFieldMap302, kExportOrder302, {}, kRelations302, "CSTDSGH", 9547, "1Y4"};
constexpr ObjDesc kObject5302{
    OBJECT_LEVEL_DETAIL, kFieldMap5302, kExportOrder301, {}, kRelations5302, "CSTDSGD", 9548, "1Y5"};
constexpr ObjDesc kObject5305{
    OBJECT_LEVEL_DETAIL, kFieldMap5305, kExportOrder5305, {}, kRelations5305, "CSTDSGN", 9552, "1Y8"};
constexpr ObjDesc kObject303{
    OBJECT_LEVEL_HEADER, kFieldMap303, kExportOrder303, {}, kRelations303, "CSTDDEH", 9549, "1Y6"};
// The counterpart of kObject303 with another relation table. The other members are the same and
// must be kept in step.
constexpr ObjDesc kObject5309{
    OBJECT_LEVEL_HEADER, kFieldMap303, kExportOrder303, {}, kRelations5309, "CSTDDEH", 9549, "1Y6"};
constexpr ObjDesc kObject5303{
    OBJECT_LEVEL_DETAIL, kFieldMap5303, kExportOrder301, {}, kRelations5303, "CSTDDED", 9550, "1Y7"};
constexpr ObjDesc kObject5306{
    OBJECT_LEVEL_DETAIL, kFieldMap5306, kExportOrder5301, {}, kRelations5306, "CSTDCDN", 9553, "1YA"};
// Types 5350 to 5353 borrow the display names of exported types: 9545 is also used by 301, 9547 by
// 302 and 9549 by 303. They have no short name, export order or record id, so code that uses those
// pointers must first test for nullptr.
constexpr ObjDesc kObject5350{OBJECT_LEVEL_HEADER, kFieldMap5350, {}, {}, {}, nullptr, 9545, nullptr};
constexpr ObjDesc kObject5351{OBJECT_LEVEL_HEADER, kFieldMap5351, {},   {},
                              kRelations5351,      nullptr,       9547, nullptr};
constexpr ObjDesc kObject5352{OBJECT_LEVEL_HEADER, kFieldMap5352, {},   {},
                              kRelations5352,      nullptr,       9549, nullptr};
constexpr ObjDesc kObject5353{OBJECT_LEVEL_HEADER, kFieldMap5353, {}, {}, {}, nullptr, 9549, nullptr};
// Display-name id 0 means that asking for the display name of this type gives an empty string. The
// short name is nullptr as well, so no name is left to fall back on.
constexpr ObjDesc kObject5354{OBJECT_LEVEL_HEADER, kFieldMap5354, {}, {}, {}, nullptr, 0, nullptr};
constexpr ObjDesc kObject500{
    OBJECT_LEVEL_HEADER, kFieldMap500, kExportOrder500, kRelated500, kRelations500, "MAPHEAD", 9529, "3V1"};
constexpr ObjDesc kObject5501{
    OBJECT_LEVEL_DETAIL, kFieldMap5501, kExportOrder301, {}, kRelations5501, "MAPAPPLC", 9530, "3V9"};
constexpr ObjDesc kObject5502{
    OBJECT_LEVEL_DETAIL, kFieldMap5502, kExportOrder5502, {}, kRelations5502, "MAPSEG", 9531, "3V2"};
constexpr ObjDesc kObject5503{
    OBJECT_LEVEL_DETAIL, kFieldMap5503, kExportOrder5503, {}, kRelations5503, "MAPELE", 9532, "3V3"};
constexpr ObjDesc kObject5504{
    OBJECT_LEVEL_DETAIL, kFieldMap5504, kExportOrder5504, {}, kRelations5504, "MAPSYNTX", 9582, "3VA"};
constexpr ObjDesc kObject5505{
    OBJECT_LEVEL_DETAIL, kFieldMap5505, kExportOrder5505, {}, {}, "MAPLCLVR", 9594, "3VB"};
constexpr ObjDesc kObject5506{
    OBJECT_LEVEL_DETAIL, kFieldMap5506, kExportOrder5506, {}, {}, "MAPREF", 9595, "3VC"};
constexpr ObjDesc kObject5507{
    OBJECT_LEVEL_DETAIL, kFieldMap5507, kExportOrder5507, {}, {}, "MAPNODES", 9596, "3VD"};
constexpr ObjDesc kObject5508{
    OBJECT_LEVEL_DETAIL, kFieldMap5508, kExportOrder301, {}, {}, "MAPCMDS", 9597, "3VE"};
// Registry type 5509 also leads to this descriptor. Although its number is among those of the
// detail types, it is therefore reported with header level.
constexpr ObjDesc kObject131{
    OBJECT_LEVEL_HEADER, kFieldMap131, kExportOrder131, kRelated131, kRelations131, "MAPGBLVR", 9598, "BK2"};
// Types 5531, 5532 and 5533 are further forms of 5504, with the same field map, export order,
// names and record id. Only the relation table differs between the four.
constexpr ObjDesc kObject5531{
    OBJECT_LEVEL_DETAIL, kFieldMap5504, kExportOrder5504, {}, kRelations5531, "MAPSYNTX", 9582, "3VA"};
constexpr ObjDesc kObject5532{
    OBJECT_LEVEL_DETAIL, kFieldMap5504, kExportOrder5504, {}, kRelations5532, "MAPSYNTX", 9582, "3VA"};
constexpr ObjDesc kObject5533{
    OBJECT_LEVEL_DETAIL, kFieldMap5504, kExportOrder5504, {}, kRelations5533, "MAPSYNTX", 9582, "3VA"};
// Two level bits are combined here: 0x1 and 0x200 give 0x201. Code has to test a level with a bit
// mask, because comparing it for equality with OBJECT_LEVEL_HEADER would miss this type, 704 and
// 6000.
constexpr ObjDesc kObject701{OBJECT_LEVEL_HEADER | OBJECT_LEVEL_NOT_IMPORTED,
                             kFieldMap701,
                             kExportOrder701,
                             kRelated701,
                             kRelations701,
                             "MAPCSTH",
                             9536,
                             "4G1"};
constexpr ObjDesc kObject702{
    OBJECT_LEVEL_HEADER, kFieldMap702, kExportOrder702, {}, {}, "MAPCSTD", 9578, "4C2"};
constexpr ObjDesc kObject703{
    OBJECT_LEVEL_HEADER, kFieldMap702, kExportOrder702, {}, {}, "ADFCSTD", 9580, "4C2"};
constexpr ObjDesc kObject706{
    OBJECT_LEVEL_HEADER, kFieldMap702, kExportOrder702, {}, {}, "ADFCSTD", 9580, "4C2"};
constexpr ObjDesc kObject707{
    OBJECT_LEVEL_HEADER, kFieldMap702, kExportOrder702, {}, {}, "ADFCSTD", 9599, "4C2"};
constexpr ObjDesc kObject704{OBJECT_LEVEL_HEADER | OBJECT_LEVEL_NOT_IMPORTED,
                             kFieldMap704,
                             kExportOrder701,
                             kRelated704,
                             kRelations704,
                             "ENVCSTH",
                             9570,
                             "4G1"};
constexpr ObjDesc kObject705{
    OBJECT_LEVEL_HEADER, kFieldMap705, kExportOrder702, {}, {}, "ENVCSTD", 9570, "4C2"};
constexpr ObjDesc kObject400{
    OBJECT_LEVEL_HEADER, kFieldMap400, kExportOrder400, kRelated400, kRelations400, "ADFDICT", 9518, "2W1"};
constexpr ObjDesc kObject401{
    OBJECT_LEVEL_HEADER, kFieldMap401, kExportOrder5504, kRelated401, {}, "ADFRID", 9519, "2W2"};
constexpr ObjDesc kObject402{
    OBJECT_LEVEL_HEADER, kFieldMap402, kExportOrder402, kRelated402, kRelations402, "ADFHDR", 9520, "2W3"};
constexpr ObjDesc kObject403{
    OBJECT_LEVEL_HEADER, kFieldMap403, kExportOrder302, kRelated403, kRelations403, "ADFLOOP", 9521, "2W4"};
constexpr ObjDesc kObject404{
    OBJECT_LEVEL_HEADER, kFieldMap404, kExportOrder301, kRelated404, kRelations404, "ADFREC", 9522, "2W5"};
constexpr ObjDesc kObject405{
    OBJECT_LEVEL_HEADER, kFieldMap405, kExportOrder405, kRelated405, kRelations405, "ADFSTRUC", 9523, "2W6"};
constexpr ObjDesc kObject406{
    OBJECT_LEVEL_HEADER, kFieldMap406, kExportOrder406, kRelated406, kRelations406, "ADFFLD", 9524, "2W7"};
constexpr ObjDesc kObject5201{OBJECT_LEVEL_HEADER,
                              kFieldMap5201,
                              kExportOrder5506,
                              kRelated5201,
                              kRelations5201,
                              "ADFHMEM",
                              9525,
                              "2W8"};
// The relation table of 5201 is reused. Its key links name parent fields by position, so the
// linked fields must sit at the same positions in both field maps. Inserting a field before them
// in just one map would make the other type filter its children by the wrong value. The same holds
// for 5204, which reuses the table of 5203.
constexpr ObjDesc kObject5202{OBJECT_LEVEL_HEADER,
                              kFieldMap5202,
                              kExportOrder5504,
                              kRelated5202,
                              kRelations5201,
                              "ADFLMEM",
                              9526,
                              "2W9"};
constexpr ObjDesc kObject5203{OBJECT_LEVEL_HEADER,
                              kFieldMap5203,
                              kExportOrder5504,
                              kRelated5203,
                              kRelations5203,
                              "ADFRMEM",
                              9527,
                              "2WA"};
constexpr ObjDesc kObject5204{OBJECT_LEVEL_HEADER,
                              kFieldMap5204,
                              kExportOrder5504,
                              kRelated5204,
                              kRelations5203,
                              "ADFSMEM",
                              9528,
                              "2WB"};
// Shares fields, export order, names and record id with kObject402, but has its own relations and
// a related list that names only 420.
constexpr ObjDesc kObject420{
    OBJECT_LEVEL_HEADER, kFieldMap402, kExportOrder402, kRelated420, kRelations420, "ADFHDR", 9520, "2W3"};
// The eight detail types 5221 to 5228 have a short name and a display name but neither export
// order nor record id. A short name is therefore no sign that a type can be exported.
constexpr ObjDesc kObject5221{OBJECT_LEVEL_DETAIL, kFieldMap5221, {},     kRelated5221, {},
                              "ADFHMEML",          9589,          nullptr};
constexpr ObjDesc kObject5222{OBJECT_LEVEL_DETAIL, kFieldMap5222, {},     kRelated5222, {},
                              "ADFHMEMR",          9590,          nullptr};
constexpr ObjDesc kObject5223{OBJECT_LEVEL_DETAIL, kFieldMap5223, {},     kRelated5223, {},
                              "ADFLMEML",          9587,          nullptr};
constexpr ObjDesc kObject5224{OBJECT_LEVEL_DETAIL, kFieldMap5224, {},     kRelated5224, {},
                              "ADFLMEMR",          9588,          nullptr};
constexpr ObjDesc kObject5225{OBJECT_LEVEL_DETAIL, kFieldMap5225, {},     kRelated5225, {},
                              "ADFRMEMS",          9586,          nullptr};
constexpr ObjDesc kObject5226{OBJECT_LEVEL_DETAIL, kFieldMap5226, {},     kRelated5226, {},
                              "ADFRMEMF",          9585,          nullptr};
constexpr ObjDesc kObject5227{OBJECT_LEVEL_DETAIL, kFieldMap5227, {},     kRelated5227, {},
                              "ADFSMEMS",          9584,          nullptr};
constexpr ObjDesc kObject5228{OBJECT_LEVEL_DETAIL, kFieldMap5228, {},     kRelated5228, {},
                              "ADFSMEMF",          9583,          nullptr};
constexpr ObjDesc kObject450{OBJECT_LEVEL_DETAIL, kFieldMap450, {}, {}, {}, nullptr, 0, nullptr};
constexpr ObjDesc kObject202{
    OBJECT_LEVEL_HEADER, kFieldMap202, kExportOrder202, kRelated202, kRelations202, "EDITPST", 9534, "3T5"};
constexpr ObjDesc kObject203{
    OBJECT_LEVEL_HEADER, kFieldMap203, kExportOrder203, kRelated203, kRelations203, "EDITPRT", 9535, "3T6"};
constexpr ObjDesc kObject222{
    OBJECT_LEVEL_HEADER, kFieldMap222, kExportOrder222, {}, kRelations222, "EDIRULE", 9600, "3T7"};
constexpr ObjDesc kObject200{
    OBJECT_LEVEL_HEADER, kFieldMap200, kExportOrder200, kRelated200, kRelations200, "TPPROF", 9511, "7P2"};
constexpr ObjDesc kObject205{
    OBJECT_LEVEL_HEADER, kFieldMap205, kExportOrder205, kRelated205, kRelations205, "TPPROFC", 9509, "7P3"};
constexpr ObjDesc kObject201{
    OBJECT_LEVEL_HEADER, kFieldMap201, kExportOrder5507, kRelated201, kRelations201, "CONTACTS", 9517, "7Z1"};
constexpr ObjDesc kObject204{
    OBJECT_LEVEL_HEADER, kFieldMap204, kExportOrder204, {}, kRelations204, "EDIPROF", 9515, "7P4"};
constexpr ObjDesc kObject207{
    OBJECT_LEVEL_HEADER, kFieldMap200, kExportOrder200, kRelated200, kRelations207, "TPPROF", 9511, "7P2"};
// Every member equals that of kObject200, including the relations. It is still a separate object,
// so looking up 200 and 221 gives different addresses with equal contents, and an edit to one does
// not reach the other.
constexpr ObjDesc kObject221{
    OBJECT_LEVEL_HEADER, kFieldMap200, kExportOrder200, kRelated200, kRelations200, "TPPROF", 9511, "7P2"};
// Record id 7P2 is shared by the descriptors from here to kObject116, and by 200, 207 and 221.
// Their field maps and export orders differ, so a reader of such a record needs more than the id
// to choose the right layout.
constexpr ObjDesc kObject105{
    OBJECT_LEVEL_HEADER, kFieldMap105, kExportOrder302, kRelated105, kRelations105, "SYSPROF", 9504, "7P2"};
constexpr ObjDesc kObject101{
    OBJECT_LEVEL_HEADER, kFieldMap101, kExportOrder101, kRelated101, kRelations101, "REQPROF", 9505, "7P2"};
constexpr ObjDesc kObject102{
    OBJECT_LEVEL_HEADER, kFieldMap102, kExportOrder102, kRelated102, kRelations102, "NETPROF", 9513, "7P2"};
// This descriptor and kObject172 repeat kObject102 with relation tables of their own.
constexpr ObjDesc kObject171{
    OBJECT_LEVEL_HEADER, kFieldMap102, kExportOrder102, kRelated102, kRelations171, "NETPROF", 9513, "7P2"};
constexpr ObjDesc kObject172{
    OBJECT_LEVEL_HEADER, kFieldMap102, kExportOrder102, kRelated102, kRelations172, "NETPROF", 9513, "7P2"};
// Types 181 and 182 are registered with this same descriptor, so they have the relations of 107
// too, unlike 171 and 172, which have separate ones.
constexpr ObjDesc kObject107{
    OBJECT_LEVEL_HEADER, kFieldMap107, kExportOrder406, kRelated107, kRelations107, "NETOP", 9516, "7P2"};
constexpr ObjDesc kObject103{
    OBJECT_LEVEL_HEADER, kFieldMap103, kExportOrder103, kRelated103, kRelations103, "APPDEFS", 9512, "7P2"};
// The order comes from an unrelated type, 5304, simply because both need the positions 0 to 12. In
// the same way 108 borrows the sixteen positions of 5307. A change made for the lending type would
// silently alter the records of these profiles.
constexpr ObjDesc kObject106{
    OBJECT_LEVEL_HEADER, kFieldMap106, kExportOrder5304, kRelated106, kRelations106, "SECUPROF", 9514, "7P2"};
constexpr ObjDesc kObject104{
    OBJECT_LEVEL_HEADER, kFieldMap104, kExportOrder104, kRelated104, kRelations104, "CONTRECV", 9510, "7P2"};
constexpr ObjDesc kObject111{
    OBJECT_LEVEL_HEADER, kFieldMap111, kExportOrder5504, kRelated111, kRelations111, "RZBROKER", 9579, "7P2"};
constexpr ObjDesc kObject109{
    OBJECT_LEVEL_HEADER, kFieldMap109, kExportOrder301, kRelated109, kRelations109, "ACTLOGS", 9507, "7P2"};
constexpr ObjDesc kObject117{
    OBJECT_LEVEL_HEADER, kFieldMap117, kExportOrder5506, kRelated117, kRelations117, "LANGPROF", 9581, "7P2"};
// Twelve type numbers lead here: 108 and 151 to 161. Callers get the same address for each of
// them, so the descriptor cannot tell which type was asked for and the number must be carried
// along. The related list names 108 even when the lookup was for 151.
constexpr ObjDesc kObject108{
    OBJECT_LEVEL_HEADER, kFieldMap108, kExportOrder5307, kRelated108, kRelations108, "ADAMCTL", 9506, "7P2"};
constexpr ObjDesc kObject112{
    OBJECT_LEVEL_HEADER, kFieldMap112, kExportOrder112, kRelated112, kRelations112, "ENVPROF", 9565, "7P2"};
constexpr ObjDesc kObject113{
    OBJECT_LEVEL_HEADER, kFieldMap113, kExportOrder113, kRelated113, kRelations113, "ENVPROFI", 9566, "7P2"};
constexpr ObjDesc kObject114{
    OBJECT_LEVEL_HEADER, kFieldMap114, kExportOrder114, kRelated114, kRelations114, "ENVPROFT", 9567, "7P2"};
constexpr ObjDesc kObject115{
    OBJECT_LEVEL_HEADER, kFieldMap115, kExportOrder115, kRelated115, kRelations115, "ENVPROFU", 9568, "7P2"};
constexpr ObjDesc kObject116{
    OBJECT_LEVEL_HEADER, kFieldMap116, kExportOrder116, kRelated116, kRelations116, "ENVPROFX", 9569, "7P2"};
constexpr ObjDesc kObject800{OBJECT_LEVEL_HEADER, kFieldMap800, {}, {}, {}, "SYS", 9501, nullptr};
// The two comment types use one field map, one export order and one display name. They are told
// apart by type number, short name and record id: 1A1 here and 1A2 for 5002.
constexpr ObjDesc kObject5001{
    OBJECT_LEVEL_COMMENT, kFieldMap5001, kExportOrder5400, {}, {}, "COMMENTR", 9500, "1A1"};
constexpr ObjDesc kObject5002{
    OBJECT_LEVEL_COMMENT, kFieldMap5001, kExportOrder5400, {}, {}, "COMMENTC", 9500, "1A2"};
// Types 600 and 601 have names but no fields, so loops over their fields, relations or export
// order do nothing. Code must not read a first field without checking that the span is not empty.
constexpr ObjDesc kObject600{OBJECT_LEVEL_HEADER, {}, {}, {}, {}, "Transaction Handles", 9540, nullptr};
constexpr ObjDesc kObject601{OBJECT_LEVEL_HEADER, {}, {}, {}, {}, "Transaction Handles", 9560, nullptr};
constexpr ObjDesc kObject6000{OBJECT_LEVEL_HEADER | OBJECT_LEVEL_NOT_IMPORTED,
                              kFieldMap6000,
                              kExportOrder205,
                              {},
                              {},
                              "PROFEI",
                              9502,
                              "7P1"};
// The short name SYSPROF also belongs to 105, so a search by short name can find more than one
// type.
constexpr ObjDesc kObject120{OBJECT_LEVEL_HEADER, kFieldMap120, {}, {}, {}, "SYSPROF", 9561, nullptr};
constexpr ObjDesc kObject3{
    OBJECT_LEVEL_HEADER, kFieldMap3, kExportOrder301, kRelated3, {}, "MSGLOG", 9537, "9X7"};
constexpr ObjDesc kObject4{
    OBJECT_LEVEL_HEADER, kFieldMap4, kExportOrder4, kRelated4, {}, "QUERY", 9538, "9X1"};
constexpr ObjDesc kObject6{
    OBJECT_LEVEL_HEADER, kFieldMap6, kExportOrder5504, kRelated6, {}, "REPORT", 9539, "9X2"};
// Zero is a real object type with a descriptor of its own. A type number of 0 must not be used as
// a mark for "no object"; a failed lookup is shown by a null descriptor instead.
constexpr ObjDesc kObject0{
    OBJECT_LEVEL_HEADER, kFieldMap0, kExportOrder405, kRelated0, {}, "LOGDB", 9571, "9X5"};
constexpr ObjDesc kObject1{
    OBJECT_LEVEL_HEADER, kFieldMap1, kExportOrder302, kRelated1, {}, "LISTDOC", 9573, "9X3"};
constexpr ObjDesc kObject5{
    OBJECT_LEVEL_HEADER, kFieldMap5, kExportOrder405, kRelated5, {}, "APPSTATE", 9572, "9X6"};
constexpr ObjDesc kObject7{
    OBJECT_LEVEL_HEADER, kFieldMap7, kExportOrder5400, kRelated7, {}, "EDISCRN", 9562, "9X4"};
constexpr ObjDesc kObject460{
    OBJECT_LEVEL_HEADER, kFieldMap460, kExportOrder460, kRelated460, kRelations460, "DTDHDR", 9591, "AJ2"};
constexpr ObjDesc kObject461{
    OBJECT_LEVEL_DETAIL, kFieldMap461, kExportOrder461, {}, kRelations461, "DTDDET", 9592, "AJ3"};
// Shares its related list with 460: 462 first, then 460, its detail type 461 and comment type
// 5002. Selecting either header therefore names the same set of types.
constexpr ObjDesc kObject462{
    OBJECT_LEVEL_HEADER, kFieldMap462, kExportOrder5400, kRelated460, kRelations462, "XMLDICT", 9593, "AJ1"};

} // namespace

// Lookup takes the first entry with a matching number, so a second entry for the same type would
// have no effect on it. The numbers are not sorted, which rules out a binary search. A new type
// needs a row here and a matching kObjectRegistrySize: too small a size does not compile, while
// too large a size leaves entries at the end with type 0 and a null descriptor, which code walking
// the whole table would meet.
constexpr ObjectRegistryEntry kObjectRegistryEntries[kObjectRegistrySize] = {
    {304, &kObject304},   {508, &kObject508},   {509, &kObject509},   {5400, &kObject5400},
    {5402, &kObject5402}, {5401, &kObject5401}, {5403, &kObject5401}, {311, &kObject311},
    {300, &kObject300},   {5307, &kObject5307}, {305, &kObject305},   {301, &kObject301},
    {5301, &kObject5301}, {5304, &kObject5304}, {302, &kObject302},   {5302, &kObject5302},
    {5305, &kObject5305}, {303, &kObject303},   {5309, &kObject5309}, {5303, &kObject5303},
    {5306, &kObject5306}, {5350, &kObject5350}, {5351, &kObject5351}, {5352, &kObject5352},
    {5353, &kObject5353}, {5354, &kObject5354}, {500, &kObject500},   {5501, &kObject5501},
    {5502, &kObject5502}, {5503, &kObject5503}, {5504, &kObject5504}, {5505, &kObject5505},
    {5506, &kObject5506}, {5507, &kObject5507}, {5508, &kObject5508}, {131, &kObject131},
    {5509, &kObject131},  {5531, &kObject5531}, {5532, &kObject5532}, {5533, &kObject5533},
    {701, &kObject701},   {702, &kObject702},   {703, &kObject703},   {706, &kObject706},
    {707, &kObject707},   {704, &kObject704},   {705, &kObject705},   {400, &kObject400},
    {401, &kObject401},   {402, &kObject402},   {403, &kObject403},   {404, &kObject404},
    {405, &kObject405},   {406, &kObject406},   {5201, &kObject5201}, {5202, &kObject5202},
    {5203, &kObject5203}, {5204, &kObject5204}, {420, &kObject420},   {5221, &kObject5221},
    {5222, &kObject5222}, {5223, &kObject5223}, {5224, &kObject5224}, {5225, &kObject5225},
    {5226, &kObject5226}, {5227, &kObject5227}, {5228, &kObject5228}, {450, &kObject450},
    {202, &kObject202},   {203, &kObject203},   {222, &kObject222},   {200, &kObject200},
    {205, &kObject205},   {201, &kObject201},   {204, &kObject204},   {207, &kObject207},
    {221, &kObject221},   {105, &kObject105},   {101, &kObject101},   {102, &kObject102},
    {171, &kObject171},   {172, &kObject172},   {107, &kObject107},   {181, &kObject107},
    {182, &kObject107},   {103, &kObject103},   {106, &kObject106},   {104, &kObject104},
    {111, &kObject111},   {109, &kObject109},   {117, &kObject117},   {108, &kObject108},
    {151, &kObject108},   {152, &kObject108},   {153, &kObject108},   {154, &kObject108},
    {155, &kObject108},   {156, &kObject108},   {157, &kObject108},   {158, &kObject108},
    {159, &kObject108},   {160, &kObject108},   {161, &kObject108},   {112, &kObject112},
    {113, &kObject113},   {114, &kObject114},   {115, &kObject115},   {116, &kObject116},
    {800, &kObject800},   {5001, &kObject5001}, {5002, &kObject5002}, {600, &kObject600},
    {601, &kObject601},   {6000, &kObject6000}, {120, &kObject120},   {3, &kObject3},
    {4, &kObject4},       {6, &kObject6},       {0, &kObject0},       {1, &kObject1},
    {5, &kObject5},       {7, &kObject7},       {460, &kObject460},   {461, &kObject461},
    {462, &kObject462},
};
