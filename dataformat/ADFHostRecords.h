// The records a data-format loader hands the host-side generator modules: one header per format and entry
// lists, one per format, loop, record and structure. The generator derives record layouts from these bytes,
// so every width and offset is fixed: single-byte text padded with blanks, no terminator; 16-bit integers in
// the client's own byte order. Short form for the send and receive map compile (names cut to 16), long form
// for the data transformation map compile (names whole).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the generator modules expect little-endian counts");

#pragma pack(push, 1)

struct ADFHeaderShort {
    char adfName[16];
    char descript[50];
    char adfName2[16];
    char ddName[8];
    char fileType[2];
    char filler1[14];
    std::int16_t recIdPos;
    std::int16_t recIdLen;
    char recIdType[2];
    char tradPartIdFld[16];
    char begRecId[16];
    char endRecId[16];
    char filler2[1];
    char genRtCde[16];
    char filler3[23];
    char intSndQ[16];
    char intSndId[16];
    char intRcvQ[16];
    char intRcvId[16];
    char applTpId[16];
    char ediTpId[16];
    char reserved1[1];
    char reserved2[1];
    char cmDelim[1];
    char recDelim[2];
    char unicode[16];
    char txtDelim[2];
    char txtQual[30];
    char filler4[3];
};

struct ADFHeaderLong {
    char adfName[16];
    char descript[50];
    char adfName2[30];
    char ddName[8];
    char fileType[2];
    char filler1[14];
    std::int16_t recIdPos;
    std::int16_t recIdLen;
    char recIdType[2];
    char tradPartIdFld[30];
    char begRecId[30];
    char endRecId[30];
    char filler2[1];
    char genRtCde[30];
    char filler3[25];
    char intSndQ[30];
    char intSndId[30];
    char intRcvQ[30];
    char intRcvId[30];
    char applTpId[30];
    char ediTpId[30];
    char reserved1[1];
    char reserved2[1];
    char cmDelim[1];
    char recDelim[2];
    char unicode[16];
    char txtDelim[2];
    char txtQual[30];
    char filler4[3];
};

// The first 35 bytes are blanks in storage; an answer carries the request's names there.
struct ADFEntryShort {
    char adfName[16];
    char listName[16];
    char seqNum[3];
    char filler[1];
    char name[16];
    char tag[2];
    std::int16_t count;
};

struct ADFEntryLong {
    char adfName[16];
    char listName[30];
    char seqNum[3];
    char filler[1];
    char name[30];
    char occursDepName[30];
    char tag[2];
    std::int16_t count;
};

#pragma pack(pop)

static_assert(sizeof(ADFHeaderShort) == 352);
static_assert(offsetof(ADFHeaderShort, adfName2) == 66 && offsetof(ADFHeaderShort, recIdPos) == 106);
static_assert(offsetof(ADFHeaderShort, tradPartIdFld) == 112 && offsetof(ADFHeaderShort, genRtCde) == 161);
static_assert(offsetof(ADFHeaderShort, intSndQ) == 200 && offsetof(ADFHeaderShort, cmDelim) == 298);
static_assert(offsetof(ADFHeaderShort, unicode) == 301 && offsetof(ADFHeaderShort, txtQual) == 319);
static_assert(sizeof(ADFHeaderLong) == 508);
static_assert(offsetof(ADFHeaderLong, adfName2) == 66 && offsetof(ADFHeaderLong, recIdPos) == 120);
static_assert(offsetof(ADFHeaderLong, tradPartIdFld) == 126 && offsetof(ADFHeaderLong, genRtCde) == 217);
static_assert(offsetof(ADFHeaderLong, intSndQ) == 272 && offsetof(ADFHeaderLong, cmDelim) == 454);
static_assert(offsetof(ADFHeaderLong, unicode) == 457 && offsetof(ADFHeaderLong, txtQual) == 475);
static_assert(sizeof(ADFEntryShort) == 56);
static_assert(offsetof(ADFEntryShort, seqNum) == 32 && offsetof(ADFEntryShort, name) == 36);
static_assert(offsetof(ADFEntryShort, tag) == 52 && offsetof(ADFEntryShort, count) == 54);
static_assert(sizeof(ADFEntryLong) == 114);
static_assert(offsetof(ADFEntryLong, seqNum) == 46 && offsetof(ADFEntryLong, name) == 50);
static_assert(offsetof(ADFEntryLong, occursDepName) == 80 && offsetof(ADFEntryLong, count) == 112);
