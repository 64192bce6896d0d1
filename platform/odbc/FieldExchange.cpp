/*
 * Routes each RFX call to the recordset, which does the binding and the moving of values. The RFX
 * functions differ only in the kind, size and SQL type they pass on; Exchange picks the recordset
 * method from the field type and the operation. Position alone links a call to its column or
 * parameter, so the calls must come in the same order on every pass. The counters are never set
 * back, so each pass needs a new CFieldExchange.
 */
#include "platform/odbc/FieldExchange.h"

#include "platform/base/Time.h"
#include "platform/odbc/Recordset.h"

void CFieldExchange::Exchange(FieldKind kind, const char* name, void* value, std::size_t chunk,
                              SQLSMALLINT sqlType) {
    // A fetched row exchanges every output column: only binding needs the column described.
    if (m_nFieldType != param && m_nOperation != BindFieldToColumn) {
        m_prs->ExchangeOutputValue(*this, m_nextColumn++, value);
        return;
    }
    RecordsetField field;
    field.kind = kind;
    field.name = name;
    field.value = value;
    field.sqlType = sqlType;
    field.chunk = chunk;
    // Parameters take this path in every operation, with a counter of their own, so mixing them
    // with columns shifts neither numbering.
    if (m_nFieldType == param) {
        m_prs->ExchangeParamField(*this, m_nextParam++, std::move(field));
        return;
    }
    ++m_nextColumn;
    m_prs->BindOutputField(std::move(field));
}

namespace {
// For kinds whose SQL type is fixed by InfoOf; RFX_Text bypasses this because its caller chooses
// the type.
void ExchangeAs(CFieldExchange* pFX, FieldKind kind, const char* name, void* value, std::size_t chunk = 0) {
    pFX->Exchange(kind, name, value, chunk, InfoOf(kind).sqlType);
}
} // namespace

void RFX_Text(CFieldExchange* pFX, const char* szName, std::string& value, int nMaxLength, int nColumnType,
              short /*nScale*/) {
    // A length of zero or less falls back to 255.
    pFX->Exchange(FieldKind::Text, szName, &value, std::size_t(nMaxLength > 0 ? nMaxLength : 255),
                  SQLSMALLINT(nColumnType));
}
void RFX_Long(CFieldExchange* pFX, const char* szName, LONG& value) {
    ExchangeAs(pFX, FieldKind::Long, szName, &value);
}
void RFX_Int(CFieldExchange* pFX, const char* szName, int& value) {
    // The value travels as an untyped pointer under the Long kind, so int must have the same size
    // as LONG.
    ExchangeAs(pFX, FieldKind::Long, szName, &value);
}
void RFX_Byte(CFieldExchange* pFX, const char* szName, BYTE& value) {
    ExchangeAs(pFX, FieldKind::Byte, szName, &value);
}
void RFX_Bool(CFieldExchange* pFX, const char* szName, BOOL& value) {
    ExchangeAs(pFX, FieldKind::Bool, szName, &value);
}
void RFX_Double(CFieldExchange* pFX, const char* szName, double& value) {
    ExchangeAs(pFX, FieldKind::Double, szName, &value);
}
void RFX_Single(CFieldExchange* pFX, const char* szName, float& value) {
    ExchangeAs(pFX, FieldKind::Single, szName, &value);
}
void RFX_Binary(CFieldExchange* pFX, const char* szName, std::vector<BYTE>& value, int nMaxLength) {
    ExchangeAs(pFX, FieldKind::Binary, szName, &value, std::size_t(nMaxLength > 0 ? nMaxLength : 255));
}
void RFX_LongBinary(CFieldExchange* pFX, const char* szName, std::vector<BYTE>& value) {
    ExchangeAs(pFX, FieldKind::LongBinary, szName, &value, 4096);
}
void RFX_Date(CFieldExchange* pFX, const char* szName, CTime& value) {
    ExchangeAs(pFX, FieldKind::Date, szName, &value);
}
void RFX_Date(CFieldExchange* pFX, const char* szName, TIMESTAMP_STRUCT& value) {
    ExchangeAs(pFX, FieldKind::Timestamp, szName, &value);
}
