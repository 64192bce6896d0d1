#include "standards/StdTree.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/Recordset.h"
#include "services/MessageLog.h"
#include "standards/StdLevelStack.h"

#include <memory>
#include <new>

namespace {
constexpr const char* kModule = "stdtree";
// The usage rows with their segments' descriptions, by table and position.
constexpr int kUsageView = 5351;
constexpr UINT kLoopLevelInvalid = 15207;
constexpr UINT kTooManyRows = 15208;

enum UsageViewColumn {
    colDictionary = 0,
    colTransaction = 1,
    colTable = 2,
    colPosition = 3,
    colSegment = 4,
    colRequired = 5,
    colMaxUse = 6,
    colUnlimitedMaxUse = 7,
    colLoopId = 8,
    colLoopRepeat = 9,
    colUnlimitedRepeat = 10,
    colLoopLevel = 11,
};

long Number(CEDIObSet& set, int column) {
    return tv::Long(set.GetColumnValue(column));
}

const char* Text(CEDIObSet& set, int column) {
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text == nullptr ? "" : text->c_str();
}
} // namespace

CStdTree::~CStdTree() {
    Empty();
}

BOOL CStdTree::UnloadStdTree(CStdTreeNode** node) {
    if (*node == nullptr)
        return TRUE;
    // The root given from a copy of its pointer still empties the tree, which must not keep it.
    if (*node == m_pRoot && node != &m_pRoot) {
        *node = nullptr;
        Empty();
        return TRUE;
    }
    for (int i = 0; i < (*node)->GetChildCount(); ++i) {
        CStdTreeNode* child = (*node)->GetChildAt(i);
        UnloadStdTree(&child);
    }
    delete *node;
    *node = nullptr;
    return TRUE;
}

void CStdTree::Empty() {
    UnloadStdTree(&m_pRoot);
    m_nSegmentCount = 0;
}

BOOL CStdTree::LoadTree(CEDILogicalDB* db, const char* stdid, const char* trnid) {
    m_pDB = db;
    m_strDictionary = stdid == nullptr ? "" : stdid;
    m_strTransaction = trnid == nullptr ? "" : trnid;
    // A tree left from an earlier load would otherwise be lost with its nodes.
    Empty();
    m_pRoot = new (std::nothrow) CStdTreeNode(0, 0, 0);
    if (m_pRoot == nullptr) {
        CMessageLog::ReportOutOfMemory();
        return FALSE;
    }
    CEDIObSet* set = db == nullptr ? nullptr : db->GetSet(kUsageView);
    BOOL loaded = set != nullptr;
    try {
        // The set reads in key order (dictionary, transaction, table, position): the document order the
        // compiler relies on, whatever order the view itself keeps.
        loaded = loaded && set->SetFilter({colDictionary, colTransaction}, {}, TRUE) &&
                 set->SetParameterValues({&m_strDictionary, &m_strTransaction}) &&
                 set->OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly) && ReadRows(*set);
    } catch (const std::bad_alloc&) {
        CMessageLog::ReportOutOfMemory();
        loaded = FALSE;
    }
    if (set != nullptr)
        db->ReleaseSet(set);
    // Half a tree is no tree: the compiler must not walk what a failed load left.
    if (!loaded)
        Empty();
    return loaded;
}

BOOL CStdTree::ReadRows(CEDIObSet& set) {
    StdLevelStack<CStdTreeNode> levels;
    levels.Start(m_pRoot);
    long sequence = 1;
    for (; !set.IsEOF(); ++sequence) {
        if (sequence > kMaxRows) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kTooManyRows, m_strTransaction.c_str(),
                                          m_strDictionary.c_str(), kMaxRows);
            return FALSE;
        }
        std::unique_ptr<CStdTreeNode> node(NewNode(set, short(sequence)));
        const long level = Number(set, colLoopLevel);
        CStdTreeNode* parent =
            levels.Place(level, OpensLoop(node->GetLoopRepeat(), node->IsLoopRepeatUnlimited()), node.get());
        if (parent == nullptr) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kLoopLevelInvalid, Number(set, colTable),
                                          Number(set, colPosition));
            return FALSE;
        }
        parent->AddChild(node.release());
        if (!set.MoveNext())
            return FALSE;
    }
    m_nSegmentCount = m_pRoot->CountIncSegs();
    return TRUE;
}

CStdTreeNode* CStdTree::NewNode(CEDIObSet& set, short sequence) {
    auto node = std::make_unique<CStdTreeNode>(short(Number(set, colTable)), short(Number(set, colPosition)),
                                               sequence);
    node->SetSegmentId(Text(set, colSegment));
    // An empty requirement reads as the zero character, as the host record expects.
    node->SetRequirement(Text(set, colRequired)[0]);
    const BOOL unlimitedUse = Number(set, colUnlimitedMaxUse) != 0;
    node->SetMaxUseUnlimited(unlimitedUse);
    node->SetMaxUse(unlimitedUse ? 0 : Number(set, colMaxUse));
    node->SetLoopId(Text(set, colLoopId));
    node->SetLoopLevel(short(Number(set, colLoopLevel)));
    const BOOL unlimitedRepeat = Number(set, colUnlimitedRepeat) != 0;
    node->SetLoopRepeatUnlimited(unlimitedRepeat);
    node->SetLoopRepeat(unlimitedRepeat ? 0 : Number(set, colLoopRepeat));
    return node.release();
}
