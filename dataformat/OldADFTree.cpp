#include "dataformat/OldADFTree.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "dataformat/ADFTreeNodes.h"
#include "dataformat/OldADFTreeTables.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <new>

namespace {
constexpr const char* kSourceName = "OldADFTree.cpp";
constexpr UINT kPartOfCircle = 16304;
constexpr UINT kTooManyNodes = 16308;
constexpr UINT kMemoryError = 12082;
constexpr UINT kFormatGone = 14382;

static_assert(kOldADFTreeTables.size() == COldADFTree::tableCount);
} // namespace

COldADFTree::COldADFTree(EDIObjectContext* context, std::string dictionary, std::string format)
    : m_pContext(context), m_strDictionary(std::move(dictionary)), m_strFormat(std::move(format)) {}

COldADFTree::~COldADFTree() {
    UnloadTree();
}

BOOL COldADFTree::LoadTree() {
    UnloadTree();
    for (std::size_t t = header; t < tableCount; ++t)
        if (!ReadTable(static_cast<Table>(t), m_strDictionary)) {
            UnloadTree();
            return FALSE;
        }
    if (!ReadRecordIdInfo()) {
        UnloadTree();
        return FALSE;
    }
    m_nNodes = 0;
    m_nLoops = 0;
    m_loading.clear();
    try {
        m_pRoot = std::make_unique<CADFTreeADFNode>(this, m_strFormat);
        if (m_pRoot->Load(std::string()))
            return TRUE;
    } catch (const std::bad_alloc&) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kMemoryError);
    }
    UnloadTree();
    return FALSE;
}

BOOL COldADFTree::ReadTable(Table table, const std::string& value) {
    const OldADFTreeTable& desc = kOldADFTreeTables[table];
    CEDIObject object;
    if (!object.Create(m_pContext, desc.kind, nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *object.GetObSet();
    const std::vector<int> columns{object.GetFieldColumn(desc.filterField)};
    const BOOL ran = RunWithRetry(kSourceName, __LINE__,
                                  [&] {
                                      return set.SetFilter(columns, {tcText}, TRUE) &&
                                             set.SetSortOrder({}, {}, TRUE) &&
                                             set.SetParameterValues({&value});
                                  }) &&
                     set.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    if (!ran)
        return FALSE;
    m_rows[table] = std::make_unique<CADFTableRows>();
    m_rows[table]->Read(set, object.GetFieldColumn(desc.nameField));
    return TRUE;
}

BOOL COldADFTree::ReadRecordIdInfo() {
    const auto* headerRows = m_rows[header]->Find(m_strFormat);
    m_strRecIdInfoName = headerRows ? headerRows->front().Text("RECIDINFONAME") : std::string();
    if (!m_strRecIdInfoName.empty()) {
        if (!ReadTable(recordIdInfo, m_strRecIdInfoName))
            return FALSE;
        if (const auto* info = m_rows[recordIdInfo]->Find(m_strRecIdInfoName)) {
            m_lRecIdPos = info->front().Number("RECIDPOS");
            m_lRecIdLen = info->front().Number("RECIDLEN");
            m_strRecIdType = info->front().Text("RECIDTYPE");
            return TRUE;
        }
    }
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kFormatGone, m_strFormat);
    return FALSE;
}

void COldADFTree::UnloadTree() {
    m_pRoot.reset();
    for (std::unique_ptr<CADFTableRows>& rows : m_rows)
        rows.reset();
}

const std::string& COldADFTree::FilterName(Table table) const {
    switch (table) {
    case recordIdInfo:
        return m_strRecIdInfoName;
    case header:
    case formatMembers:
        return m_strFormat;
    case loop:
    case loopMembers:
        return m_strLoopName;
    case record:
    case recordMembers:
        return m_strRecordName;
    case structure:
    case structureMembers:
        return m_strStructName;
    default:
        return m_strFieldName;
    }
}

const std::vector<CADFTableRows::Row>* COldADFTree::Rows(Table table) const {
    return m_rows[table] ? m_rows[table]->Find(FilterName(table)) : nullptr;
}

void COldADFTree::CountNode(BOOL loop) {
    ++m_nNodes;
    if (loop)
        ++m_nLoops;
}

BOOL COldADFTree::HasRoomForNode() const {
    if (m_nNodes < kMaxNodes)
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kTooManyNodes, m_strFormat,
                                  std::to_string(kMaxNodes));
    return FALSE;
}

BOOL COldADFTree::EnterPath(int kind, const std::string& name) {
    const auto same = [&](const std::pair<int, std::string>& above) {
        return above.first == kind && above.second == name;
    };
    if (std::any_of(m_loading.begin(), m_loading.end(), same)) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kPartOfCircle, GetObjectDisplayName(kind), name);
        return FALSE;
    }
    m_loading.emplace_back(kind, name);
    return TRUE;
}
