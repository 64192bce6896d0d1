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

static_assert(kOldADFTreeTables.size() == COldADFTree::tableCount);
} // namespace

COldADFTree::COldADFTree(EDIObjectContext* context, std::string dictionary, std::string format)
    : m_pContext(context), m_strDictionary(std::move(dictionary)), m_strFormat(std::move(format)) {}

COldADFTree::~COldADFTree() {
    UnloadTree();
}

BOOL COldADFTree::LoadTree() {
    UnloadTree();
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        auto object = std::make_unique<CEDIObject>();
        if (!object->Create(m_pContext, kOldADFTreeTables[t].kind, nullptr, nullptr, FALSE))
            return FALSE;
        CEDIObSet& set = *object->GetObSet();
        const std::vector<int> columns{object->GetFieldColumn(adf::kDictionaryField),
                                       object->GetFieldColumn(kOldADFTreeTables[t].nameField)};
        if (!RunWithRetry(kSourceName, __LINE__, [&] {
                return set.SetFilter(columns, {tcText, tcText}, TRUE) && set.SetSortOrder({}, {}, TRUE);
            }))
            return FALSE;
        m_tables[t] = std::move(object);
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

void COldADFTree::UnloadTree() {
    m_pRoot.reset();
    for (std::unique_ptr<CEDIObject>& table : m_tables)
        table.reset();
}

const std::string& COldADFTree::FilterName(Table table) const {
    switch (table) {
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

CEDIObSet* COldADFTree::Query(Table table) {
    CEDIObSet& set = *m_tables[table]->GetObSet();
    const BOOL ran = RunWithRetry(kSourceName, __LINE__,
                                  [&] { return set.SetParameterValues({&m_strDictionary, &FilterName(table)}); }) &&
                     set.OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly);
    return ran ? &set : nullptr;
}

void COldADFTree::CountNode(BOOL loop) {
    ++m_nNodes;
    if (loop)
        ++m_nLoops;
}

BOOL COldADFTree::HasRoomForNode() const {
    if (m_nNodes < kMaxNodes)
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kTooManyNodes, m_strFormat, std::to_string(kMaxNodes));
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
