/*
 * Turns a transaction's flat usage rows into a tree of tables, loops and segment uses. Load builds
 * the root, ReadUsages passes each row to AddUsage, and that finds or opens the table and loop
 * that receive the segment. The stack of open loops carries the nesting from one row to the next,
 * so the result depends on the rows arriving in table and position order. Segment details are read
 * afterwards, and only then can the loops take their descriptions. Tables and loops are owned by
 * this class's vectors, while the stack and the current table only point into them.
 */
#include "standards/StdTrxDetails.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/NestingBound.h"
#include "editor/CtlText.h"
#include "platform/base/StringTable.h"
#include "services/RetryLoop.h"
#include "standards/StdChildOfTrx.h"
#include "standards/StdPartFields.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CStdTrxDetails, CStdSegmentDetails)

namespace {
constexpr const char* kModule = "stdtrxdetails";
constexpr UINT kTransactionLabel = 9545;
constexpr UINT kTransactionDetailsLabel = 9546;

// Image indexes of the transaction tree control's list: normal, expanded, repeating, expanded repeating,
// error.
constexpr int kSegmentImages[] = {10, 11, 12, 13, 14};
constexpr int kLoopImages[] = {15, 16, 17, 18, 19};
constexpr int kTableImage = 20;
constexpr int kTableExpandedImage = 21;
constexpr int kTableErrorImage = 22;
constexpr int kRootImage = 23;
constexpr int kRootExpandedImage = 24;
constexpr int kRootErrorImage = 25;

using namespace stdpart;

// Empty or non-numeric text gives 0, so a row with an empty loop level counts as level 0 and goes
// straight under its table.
int Number(const std::string& text) {
    return std::atoi(text.c_str());
}

char Requirement(const std::string& text) {
    return text.empty() ? ' ' : text[0];
}

void SetImages(CElementChild& use, const int (&images)[5]) {
    for (int which : {eiNormal, eiExpanded, eiRepeating, eiExpandedRepeating, eiError})
        use.SetImage(which, images[which]);
}

// A loop's or segment's occurrence: repeating without a maximum when its flag is "1", else the count.
void SetOccurrence(CElementChild& use, const std::string& unlimited, const std::string& count) {
    use.SetFlags(0);
    if (unlimited == "1")
        use.SetRepeating(TRUE);
    else
        use.SetMaxUse(Number(count));
}

// A loop's or segment's use of the element from a usage row: its position, requirement and occurrence (from
// the row's loop repeat or maximum use) and its images.
std::unique_ptr<CStdChildOfTrx> MemberUse(CElement* element, const std::vector<std::string>& usage,
                                          int unlimitedField, int countField, const int (&images)[5]) {
    // The same code serves loops and segments; the caller picks the fields. A loop takes its
    // occurrence from the loop repeat, a segment from its maximum use, though both may come from
    // the same row.
    auto use = std::make_unique<CStdChildOfTrx>();
    use->SetElement(element);
    use->SetMemberType(1);
    use->SetPosition(Number(usage[std::size_t(kUsagePositionField)]));
    use->SetRequirement(Requirement(usage[std::size_t(kUsageRequiredField)]));
    SetOccurrence(*use, usage[std::size_t(unlimitedField)], usage[std::size_t(countField)]);
    SetImages(*use, images);
    return use;
}

// Appends the use to the parent, which owns it from then on; a use not appended is freed here.
BOOL Append(CElement& parent, std::unique_ptr<CStdChildOfTrx> use) {
    if (!parent.AddChild(use.get()))
        return FALSE;
    use.release();
    return TRUE;
}
} // namespace

CStdTrxDetails::CStdTrxDetails() = default;

CStdTrxDetails::~CStdTrxDetails() {
    Reset();
}

BOOL CStdTrxDetails::InitLabels(CWnd* progress, const std::string& dictionaryName,
                                const std::string& definitionName, int documentValue) {
    if (!CStdSegmentDetails::InitLabels(progress, dictionaryName, definitionName, documentValue))
        return FALSE;
    SetTypeName("E");
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strTransactionLabel = LoadString(kTransactionLabel);
        m_strTransactionDetailsLabel = LoadString(kTransactionDetailsLabel);
        SetDisplayName(m_strTransactionLabel);
        return TRUE;
    });
}

BOOL CStdTrxDetails::ChecksRecursion(CElementChild*) {
    return FALSE;
}

// A cancel is not a failure: reading stops, the result stays TRUE and the part already built is
// kept, without segment details or loop descriptions. Any failed step instead empties the whole
// definition through Reset.
BOOL CStdTrxDetails::Load(CEDIObRow* header) {
    SendLoadKind();
    SendLoadNames();
    BOOL loaded = BuildRoot(header);
    if (loaded && header != nullptr) {
        loaded = ReadUsages(header);
        // The stack serves only while rows are read; the loops themselves stay in m_loops.
        m_openLoops.clear();
        if (loaded && !IsCancelled()) {
            loaded = LoadReferences(header);
            // The loops are described from what was read, even when a later read failed.
            DescribeLoops(*GetRootElement());
        }
    }
    if (!loaded)
        Reset();
    return loaded;
}

// The root is handed over only after its name and description are set, so a failure before that
// frees it here and leaves no half-filled root behind.
BOOL CStdTrxDetails::BuildRoot(CEDIObRow* header) {
    SendLoadPhase(m_strTransactionLabel, FALSE);
    SendLoadItem(GetDefinitionName());
    auto root = std::make_unique<CElement>();
    if (!root->SetName(GetDefinitionName()))
        return FALSE;
    root->SetTypeAndLabel(etRoot, elStandardTransaction);
    if (header == nullptr)
        root->SetUndefined();
    else if (!root->SetDescription(CtlFieldText(header, kTransactionDescriptionField)))
        return FALSE;
    SetRootElement(std::move(root));
    SetSetting(1, kRootImage);
    SetSetting(2, kRootExpandedImage);
    SetSetting(3, kRootErrorImage);
    return TRUE;
}

BOOL CStdTrxDetails::ReadUsages(CEDIObRow* header) {
    // The relation reads the usages in table and position order.
    CEDIObject* usages =
        header->OpenChild(kTransactionUsagesRelation, CEDIObject::opBrowse, FALSE, nullptr, nullptr, TRUE);
    if (usages == nullptr)
        return FALSE;
    CEDIObRow* read = nullptr;
    if (!usages->ReadFirstRow(read, FALSE, TRUE))
        return FALSE;
    // One row object serves every record.
    std::unique_ptr<CEDIObRow> row(read);
    // The vector is indexed by field number and reused, each pass overwriting the fields from the
    // table field on.
    UsageRow usage(kUsageFieldCount);
    // Reading stops at a loop nested past the bound: nothing below it could be walked or mapped.
    while (row && !usages->IsEOF() && !IsCancelled() && !IsNestedTooDeep()) {
        for (int field = kUsageTableField; field < kUsageFieldCount; ++field)
            usage[std::size_t(field)] = CtlFieldText(row.get(), field);
        if (!AddUsage(usage))
            return FALSE;
        // The read may change the pointer it is given, so it gets a copy while the unique_ptr
        // keeps ownership.
        CEDIObRow* next = row.get();
        if (!usages->ReadNextRow(next, FALSE, FALSE)) {
            // A row that failed to load is deleted by the read.
            if (next == nullptr)
                row.release();
            return FALSE;
        }
    }
    return TRUE;
}

// Level 0 closes all open loops and puts the segment directly under the table. At other levels the
// row that opens a loop also becomes its first member: the loop is made first, then the segment is
// added inside it. A null loop with a TRUE result means the nesting bound was reached; the row is
// dropped and ReadUsages stops.
BOOL CStdTrxDetails::AddUsage(const UsageRow& usage) {
    const int table = Number(usage[kUsageTableField]);
    // The null test makes the first row start a table whatever its number is, even one equal to
    // the initial -1. Only a change of number is noticed, so rows of one table must come together.
    if ((table != m_nCurrentTable || m_pCurrentTable == nullptr) && !StartTable(table))
        return FALSE;
    if (Number(usage[kUsageLoopLevelField]) == 0) {
        m_openLoops.clear();
        return AddSegmentUse(usage, *m_pCurrentTable);
    }
    CElement* loop = nullptr;
    if (!ReceivingLoop(usage, loop))
        return FALSE;
    return loop == nullptr || AddSegmentUse(usage, *loop);
}

// Loops do not reach across tables, so a new table starts with an empty stack even if its first
// row repeats the level and id of a loop in the table before.
BOOL CStdTrxDetails::StartTable(int table) {
    m_openLoops.clear();
    auto element = std::make_unique<CElement>();
    const std::string number = std::to_string(table);
    if (!element->SetName(number))
        return FALSE;
    element->SetTypeAndLabel(etTable, elTable);
    auto use = std::make_unique<CStdChildOfTrx>();
    use->SetElement(element.get());
    use->SetMemberType(0);
    use->SetPosition(table);
    use->SetImage(eiNormal, kTableImage);
    use->SetImage(eiExpanded, kTableExpandedImage);
    use->SetImage(eiError, kTableErrorImage);
    m_pCurrentTable = element.get();
    m_nCurrentTable = table;
    // The move hands the element to m_tables without moving the object, so m_pCurrentTable and the
    // use still point to it.
    m_tables.push_back(std::move(element));
    return Append(*GetRootElement(), std::move(use));
}

// Levels on the stack rise strictly from bottom to top, and each pass either returns or pops, so
// the loop ends. With loops 1/A and 2/B open, a row 2/B joins B; 2/C closes B and opens C under A;
// 1/A closes B and joins A; 1/D closes both and opens D under the table. A skipped level is
// accepted: a row 3/E opens E directly under B.
BOOL CStdTrxDetails::ReceivingLoop(const UsageRow& usage, CElement*& receiver) {
    const int level = Number(usage[kUsageLoopLevelField]);
    const std::string& id = usage[kUsageLoopIdField];
    for (;;) {
        if (m_openLoops.empty())
            return OpenNewLoop(usage, *m_pCurrentTable, receiver);
        const OpenLoop& top = m_openLoops.back();
        if (top.level == level && top.id == id) {
            receiver = top.loop;
            return TRUE;
        }
        if (top.level == level) {
            // A new loop at the same level: the one open there has ended.
            m_openLoops.pop_back();
            // The pop has ended the life of the entry that top refers to, so the parent is taken
            // from the stack again, or is the table when the stack is empty.
            return OpenNewLoop(usage, m_openLoops.empty() ? *m_pCurrentTable : *m_openLoops.back().loop,
                               receiver);
        }
        if (top.level < level)
            return OpenNewLoop(usage, *top.loop, receiver);
        m_openLoops.pop_back();
    }
}

BOOL CStdTrxDetails::OpenNewLoop(const UsageRow& usage, CElement& parent, CElement*& loop) {
    loop = nullptr;
    // With kNestingBound loops already open, one more is refused by a flag and a null loop rather
    // than by FALSE, so the load does not fail and what was read is kept.
    if (int(m_openLoops.size()) >= kNestingBound) {
        SetNestedTooDeep();
        return TRUE;
    }
    auto element = std::make_unique<CElement>();
    if (!element->SetName(usage[kUsageSegmentField]))
        return FALSE;
    element->SetTypeAndLabel(etLoop, elLoop);
    auto use =
        MemberUse(element.get(), usage, kUsageUnlimitedRepeatField, kUsageLoopRepeatField, kLoopImages);
    loop = element.get();
    m_loops.push_back(std::move(element));
    // This may reallocate the stack. The parent stays valid because callers pass the element
    // itself, not the stack entry.
    m_openLoops.push_back({Number(usage[kUsageLoopLevelField]), usage[kUsageLoopIdField], loop});
    return Append(parent, std::move(use));
}

// Uses of the same segment id share one element from the segment layer; position, requirement and
// maximum use belong to the use, so they can differ from place to place.
BOOL CStdTrxDetails::AddSegmentUse(const UsageRow& usage, CElement& parent) {
    CElement* segment = nullptr;
    if (!FindOrCreateSegment(segment, usage[kUsageSegmentField]))
        return FALSE;
    return Append(parent,
                  MemberUse(segment, usage, kUsageUnlimitedUseField, kUsageMaxUseField, kSegmentImages));
}

void CStdTrxDetails::DescribeLoops(CElement& element) {
    for (int i = 0; i < element.GetChildCount(); ++i) {
        CElement* below = element.GetChild(i)->GetElement();
        // Only tables and loops hold loops; segments and their elements are left alone.
        if (below && (below->GetType() == etTable || below->GetType() == etLoop))
            DescribeLoops(*below);
    }
    // Child 0 is the use of the opening segment, since AddUsage adds it right after making the
    // loop. Its description exists only once LoadReferences has read the segments, which is why
    // Load calls this last.
    if (element.GetType() == etLoop && element.GetChildCount() > 0) {
        std::string description;
        element.GetChild(0)->GetElementDescription(description);
        element.SetDescription(description);
    }
}

BOOL CStdTrxDetails::LoadReferences(CEDIObRow* header) {
    if (header == nullptr || IsCancelled())
        return TRUE;
    return CStdSegmentDetails::LoadReferences(header);
}

// The stack and the current table point into m_loops and m_tables, so they are cleared along with
// them. With -1 and null restored, the next load starts a fresh table on its first row.
void CStdTrxDetails::Reset() {
    m_openLoops.clear();
    m_tables.clear();
    m_loops.clear();
    m_nCurrentTable = -1;
    m_pCurrentTable = nullptr;
    CStdSegmentDetails::Reset();
}
