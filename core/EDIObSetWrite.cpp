// CEDIObSet's writing: values into the column buffers, the write stamps of the last-update columns, the
// set's own INSERT, UPDATE and DELETE, and the class library's edit buffer for the configuration tables.
// Failures are reported through the message service and repeated on Retry.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/EDIObSetBindTypes.h"
#include "core/EDIObSetWriteErrors.h"
#include "core/ServerErrorSecrets.h"
#include "core/TypedValueRep.h"
#include "platform/base/Utf8Text.h"
#include "platform/odbc/DBException.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <memory>
#include <utility>

namespace {
constexpr const char* kModule = "Ediobset";

constexpr UINT kValueTooLong = 11032;
constexpr UINT kAddFailed = 11050;
constexpr UINT kAddReadOnly = 11051;
constexpr UINT kInsertFailed = 11052;
constexpr UINT kEditFailed = 11056;
constexpr UINT kEditReadOnly = 11057;
constexpr UINT kUpdateFailed = 11060;
constexpr UINT kDeleteFailed = 11066;
constexpr UINT kDeleteReadOnly = 11067;

// Exchange operation codes of the write rules: a new record, an edited one.
constexpr UINT kWriteInsert = 6;
constexpr UINT kWriteUpdate = 7;

const ReadFileErrorMessage& WriteFileMessage(int cause, int adding) {
    const WriteFileErrorRow& row = FileErrorRowFor(kWriteFileErrors, cause);
    return adding ? row.addNew : row.edit;
}

// A text column's value lives in a string whose characters the own statement is bound to.
bool IsBoundText(int type) {
    return IsCharacterType(type) && type != tcFixedText;
}

// The bytes of a value of a fixed-size C type.
SQLLEN ScalarSize(SQLSMALLINT cType) {
    switch (cType) {
    case SQL_C_DOUBLE:
        return sizeof(SQLDOUBLE);
    case SQL_C_FLOAT:
        return sizeof(SQLREAL);
    case SQL_C_TIMESTAMP:
        return sizeof(SQL_TIMESTAMP_STRUCT);
    default:
        return sizeof(SQLINTEGER);
    }
}

struct TypedValueHolder {
    int type;
    void* value;
    ~TypedValueHolder() { FreeTypedValue(type, value); }
};
} // namespace

// ---- storing values ----

BOOL CEDIObSet::ConvertIntoColumn(int column, void* target, int sourceType, const void* value) {
    const int type = m_columnTypes[column];
    if (const ColumnStoreExit exit = m_columns[column].storeExit)
        return exit(column, type, target, sourceType, value);
    return ConvertTypedValue(type, target, sourceType, value);
}

BOOL CEDIObSet::StoreIntoBuffer(int column, int sourceType, const void* value) {
    const int type = m_columnTypes[column];
    void* buffer = m_values[column];
    if (!IsBoundText(type))
        return ConvertIntoColumn(column, buffer, sourceType, value);
    // Converted aside and copied in, so the characters stay where the statement is bound to them unless the
    // value does not fit the room reserved for the column. The aside string is the set's own, emptied for
    // each value and kept with its room: a save stores tens of thousands of texts.
    std::string text = std::move(m_strConvertAside);
    text.clear();
    const BOOL converted = ConvertIntoColumn(column, &text, sourceType, value);
    BOOL stored = converted && FitsColumn(column, text);
    if (stored) {
        std::string& target = tv::Text(buffer);
        const char* before = target.data();
        target.assign(text);
        stored = target.data() == before ? TRUE : ReportValueTooLong(column);
    }
    m_strConvertAside = std::move(text);
    return stored;
}

BOOL CEDIObSet::FitsColumn(int column, const std::string& text) {
    // A column's length counts characters, whatever bytes they take; no more bytes than that fit anyway.
    const std::size_t length = std::size_t(ColumnLength(column));
    return text.size() <= length || utf8::CharCount(text) <= length ? TRUE : ReportValueTooLong(column);
}

BOOL CEDIObSet::ReportValueTooLong(int column) {
    // The statements bound to the old characters are given up with them.
    ClearStatementTexts();
    GetMessageLog().ReportMessage(kModule, __LINE__, kValueTooLong, std::string(m_columns[column].name),
                                  GetTableName(TRUE));
    return FALSE;
}

BOOL CEDIObSet::SetFieldValue(int column, int sourceType, const void* value, void** out,
                              std::string* displayText) {
    const int type = m_columnTypes[column];
    for (;;) {
        try {
            if (out) {
                TypedValueHolder made{type, AllocTypedValue(type, 0)};
                if (!ConvertIntoColumn(column, made.value, sourceType, value))
                    return FALSE;
                if (displayText) {
                    if (ColumnDisplayExit exit = m_columns[column].displayExit)
                        exit(*displayText, column, type, made.value);
                    else
                        *displayText = FormatTypedValueDisplay(type, made.value, FALSE);
                }
                *out = made.value;
                made.value = nullptr;
                return TRUE;
            }
            if (!StoreIntoBuffer(column, sourceType, value))
                return FALSE;
            m_changed[column] = 1;
            if (m_bKeepDisplayTexts)
                RefreshDisplayText(column);
            if (IsByteArrayType(type))
                return CopyIntoByteBuffer(column);
            return TRUE;
        } catch (...) {
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

BOOL CEDIObSet::CopyIntoByteBuffer(int column) {
    const TypedBytes& bytes = tv::Bytes(m_values[column]);
    std::string& buffer = *m_byteBindBuffers[column];
    const char* before = buffer.data();
    buffer.assign(bytes.begin(), bytes.end());
    m_lengthIndicators[column] = SQLLEN(bytes.size());
    return buffer.data() == before ? TRUE : ReportValueTooLong(column);
}

void CEDIObSet::ClearColumnValues() {
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int type = m_columnTypes[column];
        if (IsBoundText(type))
            tv::Text(m_values[column]).clear(); // keeps the room the statement is bound to
        else if (IsByteArrayType(type))
            tv::Bytes(m_values[column]).clear();
        else
            ClearTypedValue(type, m_values[column], 0);
        if (IsByteArrayType(type) && m_byteBindBuffers.size() > std::size_t(column) &&
            m_byteBindBuffers[column]) {
            m_byteBindBuffers[column]->clear();
            m_lengthIndicators[column] = 0;
        }
    }
}

// ---- write rules ----

void CEDIObSet::PrepareColumnForWrite(UINT operation, int column) {
    if (operation != kWriteInsert && !(operation == kWriteUpdate && m_bWriting))
        return;
    const int type = m_columnTypes[column];
    void* value = m_values[column];
    switch (type) {
    case tcDateStampInsert:
    case tcTimeOfDayStampInsert:
    case tcDateTimeStampInsert:
        if (operation != kWriteInsert)
            break;
        [[fallthrough]];
    case tcDateStampWrite:
    case tcTimeOfDayStampWrite:
    case tcDateTimeStampWrite:
        StampCurrentTime(value);
        m_changed[column] = 1;
        RefreshDisplayText(column);
        break;
    case tcTrimmedText: {
        std::string& text = tv::Text(value);
        text.erase(text.find_last_not_of(' ') + 1);
        RefreshDisplayText(column);
        break;
    }
    case tcUserId:
        tv::Text(value).assign(m_pLink->GetUserID());
        m_changed[column] = 1;
        RefreshDisplayText(column);
        break;
    default:
        break;
    }
    for (std::size_t f = 0; f < m_fixedColumns.size(); ++f) {
        const FixedColumnDesc& fixed = m_fixedColumns[f];
        if (fixed.position == column && !StoreIntoBuffer(column, fixed.constantType, fixed.constant))
            throw CMemoryException();
    }
}

// ---- edit-buffer path ----

void CEDIObSet::BeginEdit(BOOL adding) {
    ClearChangedColumns();
    for (;;) {
        try {
            if (adding)
                CRecordset::AddNew();
            else
                CRecordset::Edit();
            return;
        } catch (const CDBException& e) {
            if (e.m_nRetCode == AFX_SQL_ERROR_RECORDSET_READONLY) {
                GetMessageLog().ReportMessage(kModule, __LINE__, adding ? kAddReadOnly : kEditReadOnly,
                                              GetTableName(TRUE));
                return;
            }
            if (ReportCaughtFailure(adding ? kAddFailed : kEditFailed, __LINE__, WriteFileMessage, adding) !=
                IDRETRY)
                return;
        } catch (...) {
            if (ReportCaughtFailure(adding ? kAddFailed : kEditFailed, __LINE__, WriteFileMessage, adding) !=
                IDRETRY)
                return;
        }
    }
}

void CEDIObSet::AddNew() {
    BeginEdit(TRUE);
}

void CEDIObSet::Edit() {
    BeginEdit(FALSE);
}

BOOL CEDIObSet::Update() {
    for (;;) {
        try {
            CRecordset::Update();
            m_pLink->MarkWritten();
            break;
        } catch (...) {
            if (ReportCaughtFailure(kUpdateFailed, __LINE__, nullptr, 0) != IDRETRY)
                return FALSE;
        }
    }
    return FinishWrite();
}

void CEDIObSet::Delete() {
    for (;;) {
        try {
            CRecordset::Delete();
            m_pLink->MarkWritten();
            break;
        } catch (const CDBException& e) {
            if (e.m_nRetCode == AFX_SQL_ERROR_RECORDSET_READONLY) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kDeleteReadOnly, GetTableName(TRUE));
                return;
            }
            if (ReportCaughtFailure(kDeleteFailed, __LINE__, nullptr, 0) != IDRETRY)
                return;
        } catch (...) {
            if (ReportCaughtFailure(kDeleteFailed, __LINE__, nullptr, 0) != IDRETRY)
                return;
        }
    }
    FinishWrite();
}

// After every successful write: the changed flags are settled and waiting messages run.
BOOL CEDIObSet::FinishWrite() {
    ClearChangedColumns();
    PumpMessages();
    return TRUE;
}

// ---- own statements ----

int CEDIObSet::ReportStatementFailure(SQLRETURN rc, UINT dbMessage, int line) {
    const CDBException e = MakeDBException(rc, m_pLink, m_hOwnStatement);
    return GetMessageLog().ReportMessage(kModule, line, dbMessage, GetTableName(TRUE), int(rc),
                                         MaskServerErrorSecrets(GetTableName(FALSE), e.m_strError),
                                         e.m_strStateNativeOrigin);
}

BOOL CEDIObSet::FlushTableInserts() {
    if (m_pLink == nullptr)
        return TRUE;
    // A statement text of the caller's own may read any table.
    if (m_bVerbatim)
        return m_pLink->FlushInserts({});
    return m_pLink->FlushInserts(GetTableName(FALSE), FilterEqualities());
}

std::vector<CInsertBatch::Equality> CEDIObSet::FilterEqualities() const {
    // The filter's column conditions are joined to whatever else the statement asks by AND: a row that
    // fails one of them is not seen. Each value goes as the batch holds a row's (see BatchInsert).
    std::vector<CInsertBatch::Equality> conditions;
    for (const Parameter& parameter : m_parameters) {
        if (parameter.column < 0 || parameter.value == nullptr)
            continue;
        const ParameterBinding* binding = FindParameterBinding(parameter.storageType);
        if (binding == nullptr)
            continue;
        const std::size_t column = std::size_t(parameter.column);
        switch (binding->data) {
        case ParameterBinding::StringChars:
            conditions.push_back({column, tv::Text(parameter.value)});
            break;
        case ParameterBinding::FixedText:
            conditions.push_back({column, std::string(static_cast<const char*>(parameter.value))});
            break;
        case ParameterBinding::Scalar:
            if (binding->cType == SQL_C_LONG)
                conditions.push_back(
                    {column, std::string(static_cast<const char*>(parameter.value), sizeof(SQLINTEGER))});
            break;
        default:
            break;
        }
    }
    return conditions;
}

BOOL CEDIObSet::PrepareBatchParameters() {
    if (!m_batchParameters.empty() && m_strBatchInsert == m_strInsert)
        return TRUE;
    m_batchParameters.clear();
    m_batchSources.clear();
    m_strBatchInsert.clear();
    for (int column = 0; column < GetColumnCount(); ++column) {
        const ParameterBinding* binding = FindParameterBinding(m_columnTypes[column]);
        if (binding == nullptr || binding->data == ParameterBinding::NotBound) {
            m_batchParameters.clear();
            m_batchSources.clear();
            return FALSE;
        }
        // The column's size counts characters; a text element holds the bytes of that many characters.
        const SQLULEN size = SQLULEN(ColumnLength(column));
        SQLLEN element = SQLLEN(size);
        switch (binding->data) {
        case ParameterBinding::ByteBuffer:
            break;
        case ParameterBinding::StringChars:
            element = SQLLEN(size * utf8::kMaxBytesPerChar + 1);
            break;
        case ParameterBinding::FixedText:
            element += 1;
            break;
        default:
            element = ScalarSize(binding->cType);
            break;
        }
        const bool scalar = binding->data == ParameterBinding::Scalar;
        m_batchParameters.push_back({binding->cType, binding->sqlType, scalar ? 0 : size, element});
        m_batchSources.push_back(binding->data);
    }
    m_batchData.resize(m_batchParameters.size());
    m_batchIndicators.resize(m_batchParameters.size());
    m_strBatchInsert = m_strInsert;
    return TRUE;
}

BOOL CEDIObSet::BatchInsert(const std::string& rowName) {
    if (!PrepareBatchParameters())
        return FALSE;
    for (std::size_t column = 0; column < m_batchParameters.size(); ++column) {
        switch (m_batchSources[column]) {
        case ParameterBinding::ByteBuffer:
            m_batchData[column] = m_byteBindBuffers[column]->data();
            break;
        case ParameterBinding::StringChars:
            m_batchData[column] = tv::Text(m_values[column]).c_str();
            break;
        default:
            m_batchData[column] = m_values[column];
            break;
        }
        m_batchIndicators[column] = m_lengthIndicators[column];
    }
    return m_pLink->AddBatchedInsert(GetTableName(FALSE), m_strInsert, m_batchParameters, m_batchData,
                                     m_batchIndicators, rowName);
}

BOOL CEDIObSet::ExecuteInsert() {
    if (m_hOwnStatement == SQL_NULL_HSTMT && !AllocStatement(TRUE))
        return FALSE;
    const BOOL batched = m_pLink->GetSystem() && m_pLink->GetSystem()->IsInTransaction();
    // A name given applies to this row only.
    const std::string rowName = std::exchange(m_strInsertRowName, std::string());
    if (!batched && !FlushTableInserts())
        return FALSE;
    for (;;) {
        try {
            for (int column = 0; column < GetColumnCount(); ++column)
                PrepareColumnForWrite(kWriteInsert, column);
            if (!BuildSQLInsert())
                return FALSE;
            if (batched) {
                if (!BatchInsert(rowName))
                    return FALSE;
                break;
            }
            const SQLRETURN rc = SQLExecute(m_hOwnStatement);
            m_pLink->NoteStatement(m_strInsert);
            // A warning leaves the row inserted: running the INSERT again would store it twice.
            if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO)
                break;
            // The next attempt prepares and binds again.
            m_strInsert.clear();
            if (ReportStatementFailure(rc, kInsertFailed, __LINE__) != IDRETRY)
                return FALSE;
        } catch (...) {
            m_strInsert.clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
    m_pLink->MarkWritten();
    return FinishWrite();
}

BOOL CEDIObSet::ExecuteUpdate() {
    return RunUpdate(FALSE);
}

BOOL CEDIObSet::ExecuteUpdateAll() {
    return RunUpdate(TRUE);
}

BOOL CEDIObSet::RunUpdate(BOOL noRowIsDone) {
    if ((m_hOwnStatement == SQL_NULL_HSTMT && !AllocStatement(TRUE)) || !FlushTableInserts())
        return FALSE;
    for (;;) {
        try {
            for (int column = 0; column < GetColumnCount(); ++column)
                PrepareColumnForWrite(kWriteUpdate, column);
            const std::string lastUpdate = m_strUpdate;
            BOOL bound = FALSE;
            if (!BuildSQLUpdate(bound))
                return FALSE;
            if (m_strUpdate.empty())
                break;
            // The build prepared the statement and bound its markers. An UPDATE unlike the set's last one
            // runs directly all the same: a save mostly writes one row of an object, and a plan prepared for
            // one row costs a round trip more to drop on PostgreSQL. The same UPDATE again is prepared (the
            // build finds none prepared) and serves the rows that follow.
            const bool direct = m_strUpdate != lastUpdate;
            const SQLRETURN rc = m_pLink->RunWriteStatement([&] {
                const SQLRETURN sent =
                    direct ? SQLExecDirect(m_hOwnStatement, reinterpret_cast<SQLCHAR*>(m_strUpdate.data()),
                                           SQL_NTS)
                           : SQLExecute(m_hOwnStatement);
                m_pLink->NoteStatement(m_strUpdate);
                return sent;
            });
            if (direct)
                m_nPreparedKind = preparedNone;
            if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || (noRowIsDone && rc == SQL_NO_DATA)) {
                m_pLink->MarkWritten();
                break;
            }
            // The next attempt prepares again.
            m_nPreparedKind = preparedNone;
            if (ReportStatementFailure(rc, kUpdateFailed, __LINE__) != IDRETRY)
                return FALSE;
        } catch (...) {
            m_strUpdate.clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
    return FinishWrite();
}

BOOL CEDIObSet::ExecuteDelete() {
    if ((m_hOwnStatement == SQL_NULL_HSTMT && !AllocStatement(TRUE)) || !FlushTableInserts())
        return FALSE;
    for (;;) {
        try {
            if (!BuildSQLDelete())
                return FALSE;
            SQLFreeStmt(m_hOwnStatement, SQL_RESET_PARAMS);
            if (!BindWhereParameters(1))
                return FALSE;
            const SQLRETURN rc = m_pLink->RunWriteStatement([&] {
                const SQLRETURN sent =
                    SQLExecDirect(m_hOwnStatement, reinterpret_cast<SQLCHAR*>(m_strDelete.data()), SQL_NTS);
                m_pLink->NoteStatement(m_strDelete);
                return sent;
            });
            // No row matched: the record is gone either way.
            if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA)
                break;
            if (ReportStatementFailure(rc, kDeleteFailed, __LINE__) != IDRETRY)
                return FALSE;
        } catch (...) {
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
    m_pLink->MarkWritten();
    return FinishWrite();
}
