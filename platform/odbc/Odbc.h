// The one way this program includes the ODBC headers: our Windows-style types first, then unixODBC told
// not to declare its own (its HWND, TCHAR and friends would clash with the user-interface layer's).
#pragma once

#include "platform/base/Types.h"

#ifndef ALREADY_HAVE_WINDOWS_TYPE
#define ALREADY_HAVE_WINDOWS_TYPE
#endif
#ifndef FAR
#define FAR
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef SQL_API
#define SQL_API
#endif

// What the ODBC headers expect from a Windows type header, minus the types Types.h already gives with
// their Windows widths (unixODBC's own ULONG would be 64-bit).
using CHAR = char;
using WCHAR = unsigned short;
using LPWSTR = WCHAR*;
using LPSTR = char*;
using LPCSTR = const char*;
using UCHAR = unsigned char;
using SCHAR = signed char;
using SQLSCHAR = SCHAR;
using SDWORD = int;
using UDWORD = unsigned int;
using SWORD = short;
using UWORD = unsigned short;
using SLONG = long;
using SSHORT = short;
using SDOUBLE = double;
using LDOUBLE = double;
using SFLOAT = float;
using PTR = void*;
using RETCODE = short;
using SQLHWND = void*;

#include <sql.h>
#include <sqlext.h>

// The process-wide ODBC 3 environment every connection is allocated from; created on first use.
SQLHENV AfxGetHENV();
