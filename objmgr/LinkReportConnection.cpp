/*
 * Lends out the link's ODBC handle and runs read-only statements through the link, noting each one
 * before it executes.
 */
#include "objmgr/LinkReportConnection.h"

#include "core/EDIDatabase.h"

HDBC CLinkReportConnection::GetHandle() const {
    return m_link.IsOpen() ? m_link.m_hdbc : SQL_NULL_HDBC;
}

void CLinkReportConnection::RunReadOnly(const std::string& statement, const std::function<void()>& execute) {
    m_link.NoteStatement(statement);
    m_link.ExecuteReadOnly(execute);
}
