/*
 * Copies a row's values; document id, path, version and command mark keep defaults.
 */
#include "compile/transform/MapCSMapNode.h"

CMapCSMapNode::CMapCSMapNode(const Row& row)
    : CMapCSTreeNode(row.uniqueId, row.parentId, row.type, row.subType, ""), m_seqNo(row.seqNo),
      m_refId(row.refId), m_repeats(row.repeats), m_qualified(row.qualified) {}
