// Create Standard from Data Format: the format's tree (built with own rows) walked depth first in member
// order; loops carry into the loop columns of the transaction's detail rows, records and structures become
// segments, fields become elements of the current segment. Rows go only into tables that held none of the
// standard; the manager's save writes them with the format.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/ADFRowColumns.h"
#include "dataformat/ADFStandardRun.h"
#include "dataformat/ADFTree.h"
#include "dataformat/DataFormatKinds.h"
#include "services/MessageLog.h"

#include <memory>
#include <string>

namespace {
constexpr const char* kSourceName = "ADFHeaderCreateStandard.cpp";
constexpr UINT kStandardExists = 16342;
constexpr UINT kNoApplicationFileName = 16343;
constexpr UINT kPastLastPosition = 16344;
constexpr UINT kPastDeepestLoopLevel = 16345;

// The relations of a format row to the standard's tables.
constexpr int kStandardRelation = 11;
constexpr int kTransactionRelation = 12;
constexpr int kSegmentRelation = 13;
constexpr int kDetailRelation = 14;
constexpr int kElementRelation = 15;
constexpr int kSegmentDetailRelation = 16;

// The fields of a field's own row that its element takes.
constexpr int kFieldTypeField = 3;
constexpr int kFieldLengthField = 4;
constexpr int kFieldCodeListField = 8;

// The standard tables' ranges: the detail rows' positions and loop levels.
constexpr long kLastPosition = 32000;
constexpr long kDeepestLoopLevel = 16;

constexpr const char* kTransactionId = "FFFFFFFF";
constexpr const char* kUnlimitedRepeat = "999999";
// A record with a repeating structure opens a loop that carries the repeat; the record itself is used once
// per pass. (Its infinite flag, 0 for most records, is no use: the detail row's Max Use runs from 1.)
constexpr const char* kRepeatingRecordMaxUse = "1";

// A member's Max Use as the standard writes it: the members' unlimited 32767 is the standard's 9999.
std::string StandardMaxUse(const std::string& maxUse) {
    return maxUse == "32767" ? "9999" : maxUse;
}

BOOL Fill(CEDIObRow* row, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [column, text] : values)
        if (!SetRowColumnText(row, column, text))
            return FALSE;
    return TRUE;
}

// A new row of the target object, current in it.
CEDIObRow* NewTargetRow(CEDIObject* object) {
    CEDIObRow* row = nullptr;
    return object->CreateNewRow(row, TRUE) ? row : nullptr;
}
} // namespace

BOOL CADFHeaderObject::DoCreateStandard() {
    CEDIObRow* format = GetCurrentRow();
    m_pStandardRun = std::make_unique<ADFStandardRun>();
    ADFStandardRun& run = *m_pStandardRun;
    const std::string formatName = RowColumnText(format, "ADFNAME");
    run.standardId = RowColumnText(format, "DDNAME");
    run.purpose = RowColumnText(format, "DICTIONARYNAME");
    if (run.standardId.empty()) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kNoApplicationFileName, formatName);
        return FALSE;
    }

    // Whether the save will write anything of the format besides the standard's rows.
    const BOOL formatUnchanged = !format->IsNew() && !IsModified() && !AnyChildModified();
    // The overview first: a format the standard tables cannot hold fails before anything is asked or
    // written. The members' own rows are read only for the standard's rows.
    auto overview = std::make_unique<CADFHeaderOvrRow>();
    if (!overview->Load(format))
        return FALSE;
    {
        CADFTree shape;
        if (!shape.Build(overview.get(), CADFTree::modeOverview) || !CheckStandardRanges(*shape.GetRoot()))
            return FALSE;
    }

    CEDIObject* standard = format->OpenChild(kStandardRelation, opOpen, TRUE, nullptr, nullptr, TRUE);
    if (standard == nullptr)
        return TRUE;
    const BOOL replacing = standard->HasRecords();
    if (replacing) {
        if (GetMessageLog().ReportMessage(kSourceName, __LINE__, kStandardExists, run.standardId) != IDYES)
            return FALSE;
        if (!standard->Delete(FALSE, nullptr))
            return FALSE;
    }
    CEDIObRow* header = NewTargetRow(standard);
    if (header == nullptr || !Fill(header, {{"STDID", run.standardId},
                                            {"DESCRIPT", formatName},
                                            {"PURPOSE", run.purpose},
                                            {"ENVNAME", "F"}}))
        return FALSE;

    const std::pair<ADFStandardRun::Target*, int> targets[] = {{&run.transaction, kTransactionRelation},
                                                               {&run.segments, kSegmentRelation},
                                                               {&run.elements, kElementRelation},
                                                               {&run.details, kDetailRelation},
                                                               {&run.segmentDetails, kSegmentDetailRelation}};
    for (const auto& [target, relation] : targets) {
        target->object = format->OpenChild(relation, opOpen, TRUE, nullptr, nullptr, TRUE);
        if (target->object == nullptr)
            return FALSE;
        // The rows of a standard being replaced go with it in the save: the new ones are all written.
        target->had = !replacing && target->object->HasRecords();
    }
    if (!GenerateStandard(*overview))
        return FALSE;
    if (formatUnchanged)
        run.formatOverview = std::move(overview);
    return TRUE;
}

BOOL CADFHeaderObject::CheckStandardRanges(const ADFTreeNodeInfo& root) {
    ADFStandardRun& run = *m_pStandardRun;
    run.measuring = true;
    if (!root.children.empty())
        GenerateNodes(root.children.front().get());
    const std::string formatName = RowColumnText(GetCurrentRow(), "ADFNAME");
    if (run.tooFarPosition > 0)
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kPastLastPosition, formatName, run.tooFarName,
                                      std::to_string(run.tooFarPosition));
    else if (run.tooFarLevel > 0)
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kPastDeepestLoopLevel, formatName, run.tooFarName,
                                      std::to_string(run.tooFarLevel));
    const BOOL fits = run.tooFarName.empty();
    // The real walk starts from fresh counters.
    ADFStandardRun fresh;
    fresh.standardId = run.standardId;
    fresh.purpose = run.purpose;
    run = std::move(fresh);
    return fits;
}

BOOL CADFHeaderObject::GenerateStandard(CADFHeaderOvrRow& overview) {
    ADFStandardRun& run = *m_pStandardRun;
    if (run.transaction.had)
        return TRUE;
    CEDIObRow* transaction = NewTargetRow(run.transaction.object);
    if (transaction == nullptr ||
        !Fill(transaction, {{"STDID", run.standardId},
                            {"TRNID", kTransactionId},
                            {"PURPOSE", run.purpose},
                            {"DESCRIPT", RowColumnText(GetCurrentRow(), "DESCRIPT")}}))
        return FALSE;
    CADFTree tree;
    // Of a field's own row the standard takes only its type, length and code list: thousands of fields are
    // read without their descriptions, mapping commands and comments.
    tree.SelectOwnFields(adf::kFieldKind, {adf::kDictionaryField, adf::kFieldNameField, kFieldTypeField,
                                           kFieldLengthField, kFieldCodeListField});
    if (!tree.Build(&overview, CADFTree::modeOwnRows))
        return FALSE;
    if (!tree.GetRoot()->children.empty())
        GenerateNodes(tree.GetRoot()->children.front().get());
    return TRUE;
}

void CADFHeaderObject::GenerateNodes(const ADFTreeNodeInfo* node) {
    // The node and its following siblings; each step's result is left: one failed row ends only its step.
    const std::vector<std::unique_ptr<ADFTreeNodeInfo>>& siblings = node->parent->children;
    bool from = false;
    for (const auto& sibling : siblings) {
        from = from || sibling.get() == node;
        if (!from)
            continue;
        if (sibling->image == CADFTree::imageField)
            AddElement(*sibling);
        else
            AddSegment(*sibling);
    }
}

BOOL CADFHeaderObject::HasOnlyFieldChildren(const ADFTreeNodeInfo& node) {
    for (const auto& child : node.children)
        if (child->image != CADFTree::imageField)
            return FALSE;
    return TRUE;
}

BOOL CADFHeaderObject::AddSegment(const ADFTreeNodeInfo& node) {
    ADFStandardRun& run = *m_pStandardRun;
    const BOOL onlyFields = HasOnlyFieldChildren(node);
    const CEDIObRow* member = node.overview->GetObject(0);
    const int memberKind = member ? member->GetObjectType() : 0;
    const BOOL formatOrLoopMember = memberKind == adf::kFormatMemberKind || memberKind == adf::kLoopMemberKind;

    if (node.image == CADFTree::imageLoop) {
        ++run.loopCounter;
        ++run.loopLevel;
        run.pendingLoopRepeat = RowColumnText(member, "MAXUSE");
        if (!node.children.empty()) {
            GenerateNodes(node.children.front().get());
            if (!onlyFields)
                --run.loopLevel;
        }
        return TRUE;
    }

    BOOL repeating = FALSE;
    if (node.image == CADFTree::imageRecord)
        for (const auto& child : node.children)
            if (child->image == CADFTree::imageStructure &&
                LeadingNumber(RowColumnText(child->overview->GetObject(0), "MAXUSE")) > 1) {
                ++run.loopCounter;
                ++run.loopLevel;
                repeating = TRUE;
                break;
            }

    if (run.measuring) {
        if (run.tooFarName.empty() && (run.position > kLastPosition || run.loopLevel > kDeepestLoopLevel)) {
            run.tooFarName = node.text;
            (run.position > kLastPosition ? run.tooFarPosition : run.tooFarLevel) =
                run.position > kLastPosition ? run.position : run.loopLevel;
        }
        run.position += 10;
        if (!node.children.empty())
            GenerateNodes(node.children.front().get());
        return TRUE;
    }

    if (!run.segments.had) {
        CEDIObRow* segment = NewTargetRow(run.segments.object);
        if (segment == nullptr)
            return FALSE;
        ++run.segmentCounter;
        run.elementPosition = 0;
        run.segmentId = "SEG" + std::to_string(run.segmentCounter);
        if (!Fill(segment, {{"STDID", run.standardId},
                            {"SEGID", run.segmentId},
                            {"DESCRIPT", node.text},
                            {"PURPOSE", run.purpose}}))
            return FALSE;
    }
    if (run.details.had)
        return TRUE;
    CEDIObRow* detail = NewTargetRow(run.details.object);
    if (detail == nullptr)
        return FALSE;
    const std::string maxValue = StandardMaxUse(RowColumnText(member, "MAXUSE"));
    const std::string infValue = formatOrLoopMember ? RowColumnText(member, "INFLOOP") : std::string("0");
    const BOOL structureMember = memberKind == adf::kRecordMemberKind || memberKind == adf::kStructureMemberKind;
    if ((!repeating && run.pendingLoopRepeat == "32767") || (repeating && formatOrLoopMember))
        run.pendingLoopRepeat = kUnlimitedRepeat;
    const BOOL filled =
        Fill(detail, {{"STDID", run.standardId},
                      {"TRNID", kTransactionId},
                      {"TABLENO", "1"},
                      {"POSNO", std::to_string(run.position)},
                      {"SEGID", run.segmentId},
                      {"REQUIRED", "O"},
                      {"MAXUSE", repeating ? kRepeatingRecordMaxUse : maxValue},
                      {"UNLIMMAXUSE", repeating || structureMember ? std::string("0") : infValue},
                      {"LOOPREP", run.pendingLoopRepeat},
                      {"UNLIMLOOPREP", run.pendingLoopRepeat == kUnlimitedRepeat ? "1" : "0"},
                      {"LOOPLVL", std::to_string(run.loopLevel)}}) &&
        (run.loopLevel <= 0 || Fill(detail, {{"LOOPID", std::to_string(run.loopCounter)}}));
    run.position += 10;
    run.pendingLoopRepeat = "0";
    if (!filled)
        return FALSE;
    if (!node.children.empty())
        GenerateNodes(node.children.front().get());
    return TRUE;
}

BOOL CADFHeaderObject::AddElement(const ADFTreeNodeInfo& node) {
    ADFStandardRun& run = *m_pStandardRun;
    if (run.measuring)
        return TRUE;
    if (!run.elements.had) {
        CEDIObRow* element = NewTargetRow(run.elements.object);
        if (element == nullptr)
            return FALSE;
        ++run.elementCounter;
        ++run.elementPosition;
        const std::string length = RowColumnText(node.ownRow, "FIELDLEN");
        if (!Fill(element, {{"STDID", run.standardId},
                            {"DEID", "ELE" + std::to_string(run.elementCounter)},
                            {"DESCRIPT", run.shortener.Mangle(node.text)},
                            {"PURPOSE", run.purpose},
                            {"DATATYPE", RowColumnText(node.ownRow, "DATATYPE")},
                            {"MINLEN", length},
                            {"MAXLEN", length},
                            {"CODELIST", RowColumnText(node.ownRow, "VALTBLNAME")}}))
            return FALSE;
    }
    if (run.segmentDetails.had)
        return TRUE;
    CEDIObRow* segmentDetail = NewTargetRow(run.segmentDetails.object);
    return segmentDetail != nullptr && Fill(segmentDetail, {{"STDID", run.standardId},
                                                            {"SEGID", run.segmentId},
                                                            {"POSNO", std::to_string(run.elementPosition)},
                                                            {"DEID", "ELE" + std::to_string(run.elementCounter)},
                                                            {"REQUIRED", "M"}});
}
