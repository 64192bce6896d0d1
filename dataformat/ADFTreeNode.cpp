/*
 * Holds the loading steps the node kinds share, plus helpers that read a column of an open set and
 * fill fixed buffers. Each kind hands its reading steps to RunLoad, which makes all children first
 * and only then loads them, depth first. Rows are found by the owner's current names, so a node
 * must finish its reading before its children's loads change those names.
 */
#include "dataformat/ADFTreeNode.h"

#include "core/EDIObSet.h"
#include "dataformat/OldADFTree.h"
#include "platform/base/Utf8Text.h"
#include "services/MessageLog.h"

#include <cstring>

namespace {
constexpr const char* kSourceName = "ADFTreeNode.cpp";

int FindColumn(const CEDIObSet& set, const char* column) {
    const auto columns = set.GetTableDesc()->columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (std::strcmp(columns[i].name, column) == 0)
            return static_cast<int>(i);
    return -1;
}
} // namespace

std::string ColumnText(CEDIObSet& set, const char* column) {
    const int index = FindColumn(set, column);
    if (index < 0 || set.IsFieldNull(set.GetColumnValue(index)))
        return {};
    const std::string* text = set.GetColumnString(index, TRUE, TRUE);
    return text ? *text : std::string();
}

long ColumnNumber(CEDIObSet& set, const char* column) {
    const int index = FindColumn(set, column);
    if (index < 0 || set.IsFieldNull(set.GetColumnValue(index)))
        return 0;
    // Takes the stored value as a LONG without converting it, so the column must be held as a LONG
    // in the set.
    return *static_cast<const LONG*>(set.GetColumnValue(index));
}

// The size must be at least 1, for the NUL. With size 4, a text of one one-byte and two two-byte
// characters keeps the first two, 3 bytes in all, and the last is dropped whole.
void CopyToBuffer(char* buffer, std::size_t size, const std::string& text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        std::size_t next = offset;
        utf8::Next(text, next);
        if (next > size - 1)
            break;
        length = offset = next;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

CADFTreeNode::CADFTreeNode(COldADFTree* owner, int kind, std::string name, BOOL loop)
    : m_pOwner(owner), m_nKind(kind), m_strName(std::move(name)) {
    m_pOwner->CountNode(loop);
}

CADFTreeNode::~CADFTreeNode() = default;

int CADFTreeNode::GetChildCount() const {
    return static_cast<int>(m_children.size());
}

CADFTreeNode* CADFTreeNode::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? m_children[std::size_t(index)].get() : nullptr;
}

const char* CADFTreeNode::GetKeyName() const {
    return GetName();
}

std::string CADFTreeNode::GetPath() const {
    return m_strPath;
}

// No name is passed on: the owner finds the rows by its current names, which must already be this
// node's.
const CADFTableRows::Row* CADFTreeNode::ReadOwnRow(int table, UINT notFound) {
    const auto* rows = m_pOwner->Rows(static_cast<COldADFTree::Table>(table));
    if (rows == nullptr) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, notFound, std::string(GetName()), m_strPath);
        return nullptr;
    }
    return &rows->front();
}

BOOL CADFTreeNode::ReadMembers(
    int table, const std::function<std::unique_ptr<CADFTreeNode>(const CADFTableRows::Row&)>& make) {
    const auto* rows = m_pOwner->Rows(static_cast<COldADFTree::Table>(table));
    // Having no member rows is not a failure; the node just stays without children.
    if (rows == nullptr)
        return TRUE;
    for (const CADFTableRows::Row& row : *rows) {
        if (!m_pOwner->HasRoomForNode())
            return FALSE;
        m_children.push_back(make(row));
    }
    return TRUE;
}

BOOL CADFTreeNode::RunLoad(const std::string& parentPath, const std::function<BOOL()>& readRows) {
    m_strPath = parentPath + "\\" + GetName();
    if (!m_pOwner->EnterPath(m_nKind, GetName()))
        return FALSE;
    BOOL loaded = readRows();
    for (std::size_t i = 0; loaded && i < m_children.size(); ++i)
        loaded = m_children[i]->Load(m_strPath);
    // Runs after a failed load too, so every successful EnterPath is matched; a refused one
    // returns above without it.
    m_pOwner->LeavePath();
    return loaded;
}
