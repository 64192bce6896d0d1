// The names csdump prints for the opcodes of the data transformation control string.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

// Gives DumpCode the readable name to print beside an opcode, so 0xFFFF0010 appears as MOVE, while
// a value not listed, such as 0xFFFF0005, appears in hex alone. The search is linear and takes the
// first match, so the order is for the reader only. The array size must be raised with each added
// entry, and must not exceed the entries: a spare one would hold opcode 0 with a null name, which
// DumpCode would append. DumpCode recognises a move by its number, not by this name.
inline constexpr std::array<std::pair<uint32_t, const char*>, 61> kTransformOpcodeNames{{
    {0xFFFF0000, "END"},         {0xFFFF0001, "BEGINM"},     {0xFFFF0002, "REPEATM"},
    {0xFFFF0003, "BEGINS"},      {0xFFFF0004, "REPEATS"},    {0xFFFF0006, "ENDM"},
    {0xFFFF0009, "REFERENCE"},   {0xFFFF0010, "MOVE"},       {0xFFFF0011, "JUMP"},
    {0xFFFF0013, "JUMPIFFALSE"}, {0xFFFF0014, "NOT"},        {0xFFFF0015, "AND"},
    {0xFFFF0016, "OR"},          {0xFFFF0017, "PERFORM"},    {0xFFFF0020, "LENGTH"},
    {0xFFFF0021, "FIND"},        {0xFFFF0022, "STRCOMP"},    {0xFFFF0023, "STRCOMPN"},
    {0xFFFF0024, "STRCOMPI"},    {0xFFFF0025, "STRCOMPNI"},  {0xFFFF0030, "UPPER"},
    {0xFFFF0031, "LOWER"},       {0xFFFF0032, "LEFT"},       {0xFFFF0033, "RIGHT"},
    {0xFFFF0034, "SUBSTRING"},   {0xFFFF0035, "CONCAT"},     {0xFFFF0036, "OVERLAY"},
    {0xFFFF0037, "TRIMLEFT"},    {0xFFFF0038, "TRIMRIGHT"},  {0xFFFF0039, "PATTERN"},
    {0xFFFF0040, "ADD"},         {0xFFFF0041, "SUBTRACT"},   {0xFFFF0042, "MULTIPLY"},
    {0xFFFF0043, "DIVIDE"},      {0xFFFF0044, "MODULO"},     {0xFFFF0045, "NEGATE"},
    {0xFFFF0047, "EQ"},          {0xFFFF0048, "NE"},         {0xFFFF0049, "GE"},
    {0xFFFF004A, "GT"},          {0xFFFF004B, "LE"},         {0xFFFF004C, "LT"},
    {0xFFFF0050, "DATECNV"},     {0xFFFF0051, "MAPIMBED"},   {0xFFFF0052, "MAPSWITCH"},
    {0xFFFF0053, "MAPCHAIN"},    {0xFFFF0054, "TRANSLATE"},  {0xFFFF0055, "VALIDATE"},
    {0xFFFF0057, "NUMFORMAT"},   {0xFFFF0060, "DATE"},       {0xFFFF0061, "TIME"},
    {0xFFFF0062, "FOUND"},       {0xFFFF0063, "OCCURRENCE"}, {0xFFFF0064, "GETPROPERTY"},
    {0xFFFF0065, "SETPROPERTY"}, {0xFFFF0066, "ERROR"},      {0xFFFF0067, "ROUND"},
    {0xFFFF0068, "TRUNCATE"},    {0xFFFF0069, "HEXENCODE"},  {0xFFFF006A, "HEXDECODE"},
    {0xFFFF006B, "CREATED"},
}};
