/*
 * Loads the map's tables in one short-circuit chain, so each load runs only after those before it
 * succeeded and no Cancel came.
 */
#include "compile/transform/MapCSMapModel.h"

#include "services/MessageLog.h"

CMapCSModel::CMapCSModel() : m_elementProc(*this) {}

BOOL CMapCSModel::Load(CEDIObRow& mapRow) {
    CMessageLog& log = GetMessageLog();
    return !log.PumpStatusMessages() && m_documents.Load(mapRow) && !log.PumpStatusMessages() &&
           m_references.Load(mapRow) && !log.PumpStatusMessages() && m_variables.Load(mapRow) &&
           !log.PumpStatusMessages() && m_mapTree.Load(mapRow);
}
