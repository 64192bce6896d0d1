// The texts of the parser's messages, by id (printf arguments: the line number, then the token). The
// library stores only ids; these texts belong in the client's string table and serve the dump tool.
#pragma once

#include <array>
#include <string_view>

// A message id paired with its printf format. From 16500 on, each format takes %d and then %s. The
// ids below that differ: 12150 and 12159 take two %d, 12152, 12155 and 12156 take one, and 12151,
// 12158 and 12161 take none. Code that formats a text must therefore choose its arguments by id.
struct CopybookMessageText {
    int id;
    // Views a string literal, so the record owns no memory and the text lives as long as the
    // program. Because a literal ends in a null character, data() can be passed to printf as it
    // stands; a view cut from it could not.
    std::string_view text;
};

// The size must match the entries, here 8 file texts and 23 parser texts. With too few entries the
// array would end in records with id 0 and an empty text, and with too many it would not compile.
// Ids ascend but have gaps, such as 12153 and 12154, so find an entry by comparing ids, not by
// computing an index.
inline constexpr std::array<CopybookMessageText, 31> kCopybookMessageTexts{{
    {12150, "The file could not be located.  Cause code: %d.  System error code: %d."},
    {12151, "Too many files are open.  Try closing some files or applications and select 'Retry'."},
    {12152, "Access to a file has been denied.  System error code: %d."},
    {12155, "A hardware error occurred trying to access a file.  System error code: %d."},
    {12156,
     "A sharing violation occurred.  SHARE.EXE is not loaded or a shared region is locked.  System error "
     "code: %d."},
    {12158, "The disk is full."},
    {12159, "An unexpected file error occurred.  Cause code: %d.  System error code: %d."},
    {12161, "There was an attempt to use an invalid file handle."},
    {16500,
     "Line %d: Internal scanner file read error (Token: %s).  Please note conditions under which the error "
     "occurred and contact support."},
    {16501,
     "Line %d: Internal scanner stack overflow error (Token: %s).  Please note conditions under which the "
     "error occurred and contact support."},
    {16502,
     "Line %d: Internal scanner error (Token: %s).  Please note conditions under which the error occurred "
     "and contact support."},
    {16503,
     "Line %d: Internal scanner buffer overflow error (Token: %s).  Please note conditions under which the "
     "error occurred and contact support."},
    {16504,
     "Line %d: Internal scanner end-of-file error (Token: %s).  Please note conditions under which the "
     "error occurred and contact support."},
    {16505, "Line %d: Line Continuation not allowed (Token: %s)."},
    {16506, "Line %d: Unsupported keyword (Token: %s)."},
    {16507, "Line %d: Parsing error. Failed to identify a valid COBOL copybook clause (Token: %s)."},
    {16508, "Line %d: Expecting a clause (Token: %s)."},
    {16509, "Line %d: Invalid value clause (Token: %s)."},
    {16510, "Line %d: Value Ranges not supported (Token: %s)."},
    {16511, "Line %d: Error in PIC clause (Token: %s)."},
    {16512, "Line %d: Unsupported keyword. Skipping to next valid line (Token: %s)."},
    {16513, "Line %d: Invalid Syntax for PIC repeat counter (Token: %s)."},
    {16514, "Line %d: Memory Exception parsing PIC clause (Token: %s)."},
    {16515, "Line %d: Ignoring extra or incorrect Sign (S) Symbol in PIC clause (Token: %s)."},
    {16516, "Line %d: Ignoring extra Implied Decimal (V) symbol in PIC clause (Token: %s)."},
    {16517, "Line %d: Unsupported Implied decimal position in PIC Clause (Token: %s)."},
    {16518, "Line %d: Symbol inappropriate to computational data type found in PIC Clause (Token: %s)."},
    {16519, "Line %d: Too many digits for a BINARY usage in PIC Clause (Token: %s)."},
    {16520, "Line %d: Symbol inappropriate to Packed Decimal data type found in PIC Clause (Token: %s)."},
    {16521, "Line %d: Unsupported or invalid character in PIC clause (Token: %s)."},
    {16522, "Line %d: Only the first value of a VALUE clause is kept; the others are ignored (Token: %s)."},
}};
