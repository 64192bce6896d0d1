// CFieldExchange and the RFX_* functions: a recordset's DoFieldExchange names its parameters and result
// columns, in marker and select order, and the recordset moves values between them and the statement.
#pragma once

#include "platform/odbc/FieldKinds.h"

#include <string>
#include <vector>

class CRecordset;
class CTime;

class CFieldExchange {
public:
    // What the recordset is doing while it runs the exchange. Fixup follows every fetch; MarkForAddNew and
    // MarkForUpdate run inside Update, before the changed fields are collected.
    enum RFX_Operation : UINT {
        BindParam = 0,
        BindFieldToColumn = 2,
        Fixup = 5,
        MarkForAddNew = 6,
        MarkForUpdate = 7,
    };
    // Which list the following RFX calls fill: result columns or parameters (in marker order).
    enum FieldType : UINT { outputColumn = 0, param = 1 };

    CFieldExchange(UINT nOperation, CRecordset* prs) : m_nOperation(nOperation), m_prs(prs) {}

    void SetFieldType(UINT nFieldType) { m_nFieldType = nFieldType; }

    // The one step every RFX_* function takes: the next field of the current field type is `value`.
    void Exchange(FieldKind kind, const char* name, void* value, std::size_t chunk, SQLSMALLINT sqlType);

    UINT m_nOperation;
    UINT m_nFieldType = outputColumn;
    CRecordset* m_prs;

private:
    UINT m_nextColumn = 0;
    UINT m_nextParam = 0;
};

// Text of any character type, kept exactly as stored; nMaxLength sizes the first read and nColumnType is the
// SQL type a written value is bound as.
void RFX_Text(CFieldExchange* pFX, const char* szName, std::string& value, int nMaxLength = 255,
              int nColumnType = SQL_VARCHAR, short nScale = 0);
void RFX_Long(CFieldExchange* pFX, const char* szName, LONG& value);
void RFX_Int(CFieldExchange* pFX, const char* szName, int& value);
void RFX_Byte(CFieldExchange* pFX, const char* szName, BYTE& value);
void RFX_Bool(CFieldExchange* pFX, const char* szName, BOOL& value);
void RFX_Double(CFieldExchange* pFX, const char* szName, double& value);
void RFX_Single(CFieldExchange* pFX, const char* szName, float& value);
void RFX_Binary(CFieldExchange* pFX, const char* szName, std::vector<BYTE>& value, int nMaxLength = 255);
void RFX_LongBinary(CFieldExchange* pFX, const char* szName, std::vector<BYTE>& value);
// A date and time read as local time into a CTime, or kept as the ODBC timestamp structure.
void RFX_Date(CFieldExchange* pFX, const char* szName, CTime& value);
void RFX_Date(CFieldExchange* pFX, const char* szName, TIMESTAMP_STRUCT& value);
