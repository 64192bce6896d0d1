/*
 * Turns a failed ODBC call into a CDBException. BuildErrorString first looks the return code up in
 * the recordset error table and reads diagnostics only for codes not found there, taking record
 * after record from one handle through ReadDiagRecord. MakeDBException wraps that for callers that
 * add to the exception or free the handle before throwing, and AfxThrowDBException throws at once.
 * The handle must still be allocated during the call, since its records go with it.
 */
#include "platform/odbc/DBException.h"

#include "platform/odbc/DBErrors.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/LostConnectionStates.h"
#include "platform/odbc/RecordsetErrorTexts.h"

#include <algorithm>
#include <cstring>

namespace {

struct DiagRecord {
    std::string state;
    SQLINTEGER native = 0;
    std::string origin;
    std::string text;
};

// One diagnostic record; false when there is no record with that number.
bool ReadDiagRecord(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT number, DiagRecord& out) {
    // Five characters of SQLSTATE and the terminating null.
    SQLCHAR state[6] = {};
    std::string message(512, '\0');
    SQLSMALLINT length = 0;
    SQLRETURN rc =
        SQLGetDiagRec(handleType, handle, number, state, &out.native,
                      reinterpret_cast<SQLCHAR*>(message.data()), SQLSMALLINT(message.size()), &length);
    // The length reported is that of the whole message without its null, so 511 characters fit the
    // first buffer while 600 lead to a second read with 601 bytes.
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(message.size())) {
        message.assign(std::size_t(length) + 1, '\0');
        rc = SQLGetDiagRec(handleType, handle, number, state, &out.native,
                           reinterpret_cast<SQLCHAR*>(message.data()), SQLSMALLINT(message.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc))
        return false;
    message.resize(std::strlen(message.c_str()));
    out.state = reinterpret_cast<const char*>(state);
    // The leading bracketed components name who raised the error; they belong with the codes, not the text.
    std::size_t pos = 0;
    // "[A][B]Login failed" stops at position 6, giving origin "[A][B]" and text "Login failed". A
    // bracket that is never closed stays in the text.
    while (pos < message.size() && message[pos] == '[') {
        std::size_t close = message.find(']', pos);
        if (close == std::string::npos)
            break;
        pos = close + 1;
    }
    out.origin = message.substr(0, pos);
    out.text = message.substr(pos);
    return true;
}

} // namespace

void BuildErrorString(CDBException& e, CDatabase* pdb, HSTMT hstmt) {
    if (const char* text = RecordsetErrorText(e.m_nRetCode)) {
        e.m_strError = text;
        e.m_strStateNativeOrigin.clear();
        e.m_lNativeError = 0;
        return;
    }
    SQLSMALLINT handleType = SQL_HANDLE_ENV;
    SQLHANDLE handle = AfxGetHENV();
    // Records hang on the handle whose call failed, so the most specific handle given wins and the
    // others are not read.
    if (hstmt != SQL_NULL_HSTMT) {
        handleType = SQL_HANDLE_STMT;
        handle = hstmt;
    } else if (pdb != nullptr && pdb->m_hdbc != SQL_NULL_HDBC) {
        handleType = SQL_HANDLE_DBC;
        handle = pdb->m_hdbc;
    }
    e.m_strError.clear();
    e.m_strStateNativeOrigin.clear();
    e.m_lNativeError = 0;
    DiagRecord record;
    // Records count from 1, and the first number without one ends the loop. Texts and states gain
    // one line per record, in step, while the native code is the first record's alone.
    for (SQLSMALLINT number = 1; ReadDiagRecord(handleType, handle, number, record); ++number) {
        if (number == 1)
            e.m_lNativeError = LONG(record.native);
        else {
            e.m_strError += '\n';
            e.m_strStateNativeOrigin += '\n';
        }
        e.m_strError += record.text;
        e.m_strStateNativeOrigin +=
            record.state + ",Native:" + std::to_string(record.native) + ",Origin:" + record.origin;
    }
    // An invalid handle has no records to read, so the text must come from the return code.
    if (e.m_strError.empty())
        e.m_strError = e.m_nRetCode == SQL_INVALID_HANDLE ? "Invalid ODBC handle." : "ODBC call failed.";
}

CDBException MakeDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt) {
    CDBException e(nRetCode, "", 0, "");
    BuildErrorString(e, pdb, hstmt);
    return e;
}

void AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt) {
    throw MakeDBException(nRetCode, pdb, hstmt);
}

const char* RecordsetErrorText(short code) {
    for (const auto& entry : kRecordsetErrorTexts)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

bool IsConnectionLostState(const std::string& sqlState) {
    return std::any_of(std::begin(kLostConnectionStates), std::end(kLostConnectionStates),
                       [&](const char* state) { return sqlState == state; });
}
