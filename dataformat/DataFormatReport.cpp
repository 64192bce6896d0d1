/*
 * Writes a format's detail report as plain lines of fields. PrintDataFormatReport makes the file
 * and holds its lines, WriteReport loads the format row, its record-ID info and its tree, and
 * WriteDataFormatReportLines walks that tree depth first. One DataFormatReportState goes by
 * reference through all levels of the walk, so line numbers run on while the position and the
 * header flag pass between the lists. The header line is written before the walk and has the fixed
 * number 5; the walk starts at 6.
 */
#include "dataformat/DataFormatReport.h"

#include "core/ColumnExits.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/ADFRowColumns.h"
#include "dataformat/ADFTree.h"
#include "dataformat/DataFormatKinds.h"
#include "exchange/EDIFile.h"
#include "objmgr/EDIObManager.h"
#include "platform/report/ReportData.h"
#include "services/RetryLoop.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {
constexpr const char* kSourceName = "DataFormatReport.cpp";
constexpr int kRecordIdInfoRelation = 10;
constexpr int kHeaderLine = 5;
// Field 11 of a heading line. Both sorts of heading share their code, so this mark tells them
// apart: a loop's heading has code 4 with "0" before its children, and code 4 with "1" where the
// loop goes on after an inner list.
constexpr const char* kGroupLineEnd = "0";
constexpr const char* kParentHeaderEnd = "1";

// Field 4 of a line: what the line stands for.
enum LineCode {
    // These numbers are written to the file, so changing one changes what the report layout reads.
    // Codes 1, 4, 7 and 10 head a list; the others tell a node's kind together with the kind of
    // its parent.
    kFormatHeader = 1,
    kLoopInFormat = 2,
    kRecordInFormat = 3,
    kLoopGroup = 4,
    kLoopInLoop = 5,
    kRecordInLoop = 6,
    kRecordGroup = 7,
    kStructureInRecord = 8,
    kFieldInRecord = 9,
    kStructureGroup = 10,
    kStructureInStructure = 11,
    kFieldInStructure = 12,
};

// The group (and parent-header) code of a node kind; the format's header for the root.
int GroupCode(int image) {
    switch (image) {
    case CADFTree::imageLoop:
        return kLoopGroup;
    case CADFTree::imageRecord:
        return kRecordGroup;
    case CADFTree::imageStructure:
        return kStructureGroup;
    default:
        return kFormatHeader;
    }
}

const char* NameColumn(int image) {
    switch (image) {
    case CADFTree::imageLoop:
        return "LOOPNAME";
    case CADFTree::imageRecord:
        return "RECORDNAME";
    case CADFTree::imageStructure:
        return "STRUCTNAME";
    default:
        return "FIELDNAME";
    }
}

// The object's own name; a node whose own row could not be read keeps the member's name.
std::string NodeName(const ADFTreeNodeInfo& node) {
    if (node.ownRow != nullptr)
        return RowColumnText(node.ownRow, NameColumn(node.image));
    return RowColumnText(node.overview ? node.overview->GetObject(0) : nullptr, "MEMBERNAME");
}

BOOL WriteFields(CEDIFile& file, const std::vector<std::string>& fields) {
    return file.WriteLine(ReportDataLine(fields) + "\r\n");
}

// A group line (before a node's children) or a parent-header line (where an inner list has ended).
BOOL WriteHeadingLine(CEDIFile& file, const std::string& formatName, DataFormatReportState& state,
                      const std::string& name, int code, const char* end) {
    // The unused fields are written empty so that the end mark lands in field 11. A heading takes
    // a line number of its own.
    return WriteFields(file, {formatName, std::to_string(state.line++), name, std::to_string(code), "", "", "", "",
                              "", "", end});
}

// Builds the four common fields, then adds those of the node's kind. Empty texts keep the columns
// aligned: 6 is the length, 7 the max use, 8 INFLOOP and 9 the position. MAXUSE, INFLOOP and AREA
// come from the member row, because they belong to the use in this parent; RECORDID, DATATYPE and
// FIELDLEN come from the object's own row.
BOOL WriteNodeLine(CEDIFile& file, const std::string& formatName, DataFormatReportState& state,
                   const ADFTreeNodeInfo& node, int parentImage) {
    const CEDIObRow* member = node.overview ? node.overview->GetObject(0) : nullptr;
    const std::string maxUse = RowColumnText(member, "MAXUSE");
    std::vector<std::string> fields{formatName, std::to_string(state.line++), NodeName(node)};
    const auto append = [&fields](std::initializer_list<std::string> values) {
        fields.insert(fields.end(), values);
    };
    const std::string length = std::to_string(node.length);
    const std::string position = std::to_string(state.position);
    switch (node.image) {
    case CADFTree::imageLoop:
        // AREA is written for a loop directly in the format; inside another loop, field 12 holds
        // one blank instead.
        append({std::to_string(parentImage == CADFTree::imageLoop ? kLoopInLoop : kLoopInFormat), "", "", maxUse,
                RowColumnText(member, "INFLOOP"), "", "", "",
                parentImage == CADFTree::imageLoop ? std::string(" ") : RowColumnText(member, "AREA")});
        break;
    case CADFTree::imageRecord:
        // RECORDID goes to field 13, one past a loop's AREA, so field 12 stays empty here.
        append({std::to_string(parentImage == CADFTree::imageLoop ? kRecordInLoop : kRecordInFormat), "", length,
                maxUse, RowColumnText(member, "INFLOOP"), "", "", "", "", RowColumnText(node.ownRow, "RECORDID")});
        break;
    case CADFTree::imageStructure:
        append({std::to_string(parentImage == CADFTree::imageStructure ? kStructureInStructure
                                                                        : kStructureInRecord),
                "", length, maxUse, "", position});
        break;
    default:
        append({std::to_string(parentImage == CADFTree::imageRecord ? kFieldInRecord : kFieldInStructure),
                RowColumnText(node.ownRow, "DATATYPE"), RowColumnText(node.ownRow, "FIELDLEN"), "", "", position});
        break;
    }
    return WriteFields(file, fields);
}

// The bytes a node takes in its record before its next sibling.
long Extent(const ADFTreeNodeInfo& node) {
    if (node.image == CADFTree::imageField)
        return LeadingNumber(RowColumnText(node.ownRow, "FIELDLEN"));
    // A structure takes the room of all its repeats: length 10 with MAXUSE 3 gives 30 bytes.
    if (node.image == CADFTree::imageStructure)
        return LeadingNumber(RowColumnText(node.overview ? node.overview->GetObject(0) : nullptr, "MAXUSE")) *
               node.length;
    // Loops and records add nothing, since positions count inside one record and start again at 1
    // for the next.
    return 0;
}

// Fields 17 to 20 and 25 of the header line: empty without record-ID information.
struct RecordIdValues {
    std::string name, position, length, dataType, kind;
};

BOOL ReadRecordIdValues(CEDIObRow* format, RecordIdValues& values) {
    values = RecordIdValues();
    // A format without this name counts as read: no child object is opened and TRUE is returned.
    if (RowColumnText(format, "RECIDINFONAME").empty())
        return TRUE;
    CEDIObject* info = nullptr;
    CEDIObRow* row = nullptr;
    const BOOL read = format->OpenChildFirstRow(kRecordIdInfoRelation, info, row, FALSE, CEDIObject::opBrowse, TRUE, nullptr,
                                                nullptr);
    if (read && row != nullptr) {
        values.name = RowColumnText(row, "RECIDINFONAME");
        values.position = RowColumnText(row, "RECIDPOS");
        values.length = RowColumnText(row, "RECIDLEN");
        values.dataType = RowColumnText(row, "RECIDTYPE");
        // dataType keeps the column's plain text, while kind gets the text that the column exit
        // makes from the same value.
        ExitCDRecordsText(values.kind, adf::kRecordIdTypeField, row->GetColumnType(adf::kRecordIdTypeField),
                          row->GetValue(adf::kRecordIdTypeField));
    }
    // The child object is taken off the row and deleted whether or not the read worked. The values
    // are strings of their own and outlive it.
    delete format->TakeChildObject(kRecordIdInfoRelation);
    return read;
}

// The empty texts matter as much as the filled ones: they put DESCRIPT in field 14 and EDITPID in
// field 31.
BOOL WriteHeaderLine(CEDIFile& file, const std::string& dictionary, CEDIObRow* format,
                     const RecordIdValues& id) {
    const auto column = [format](const char* name) { return RowColumnText(format, name); };
    return WriteFields(file, {dictionary,
                              std::to_string(kHeaderLine),
                              column("ADFNAME"),
                              std::to_string(kFormatHeader),
                              "", "", "", "", "", "",
                              "0",
                              "", "",
                              column("DESCRIPT"),
                              column("DDNAME"),
                              column("FILETYPE"),
                              id.name, id.position, id.length, id.dataType,
                              column("BEGRECID"),
                              column("ENDRECID"),
                              column("TRADPARTIDFLD"),
                              column("GENRTCDE"),
                              id.kind,
                              column("INTSNDQ"),
                              column("INTSNDID"),
                              column("INTRCVQ"),
                              column("INTRCVID"),
                              column("APPLTPID"),
                              column("EDITPID")});
}

BOOL WriteReport(const std::string& dictionary, const std::string& formatName, CEDILogicalDB* system,
                 CEDIFile& file) {
    CEDIObManager document;
    document.m_bAutoDelete = FALSE;
    // The steps depend on their order: the manager is set up for formats, its selection keys are
    // prepared, dictionary and format name make the selection, and LoadFirst reads it. The chain
    // stops at the first failure.
    if (!document.Init(system, adf::kFormatKind, nullptr) || !document.InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !document.AddSelection({&dictionary, &formatName}) || !document.LoadFirst(FALSE))
        return FALSE;
    CEDIObject* object = document.GetObject();
    CEDIObRow* format = nullptr;
    if (object == nullptr || !object->HasRecords() || !object->ReadRow(format, FALSE, TRUE) || format == nullptr)
        return FALSE;
    RecordIdValues id;
    if (!ReadRecordIdValues(format, id))
        return FALSE;
    // Declared before the tree that is built from it, so it is destroyed after the tree.
    CADFHeaderOvrRow overview;
    CADFTree tree;
    if (!overview.Load(format) || !tree.Build(&overview, CADFTree::modeOwnRows))
        return FALSE;
    if (!WriteHeaderLine(file, dictionary, format, id))
        return FALSE;
    const ADFTreeNodeInfo* root = tree.GetRoot();
    // A format without members gives a report of the header line alone, which still counts as
    // written.
    if (root != nullptr && !root->children.empty()) {
        DataFormatReportState state;
        // A list cut short by a failed line has been reported; the report runs on what was written.
        WriteDataFormatReportLines(formatName, *root->children.front(), state, file);
    }
    return TRUE;
}
} // namespace

// Finds the first node in its parent's list, skips the siblings before it, and writes each node's
// children before its next sibling. The end of a list prepares the state for the list around it,
// which reads the flag and the position when it goes on.
BOOL WriteDataFormatReportLines(const std::string& formatName, const ADFTreeNodeInfo& first,
                                DataFormatReportState& state, CEDIFile& file) {
    const ADFTreeNodeInfo* parent = first.parent;
    if (parent == nullptr) // the root stands for the format, whose header line is written on its own
        return FALSE;
    const int parentImage = parent->image;
    const std::vector<std::unique_ptr<ADFTreeNodeInfo>>& siblings = parent->children;
    std::size_t index = 0;
    while (index < siblings.size() && siblings[index].get() != &first)
        ++index;
    for (; index < siblings.size(); ++index) {
        const ADFTreeNodeInfo& node = *siblings[index];
        if (state.parentHeader) {
            // NameColumn has no case for the format, so the root's name comes from the parameter.
            const std::string parentName = parentImage == CADFTree::imageFormat ? formatName : NodeName(*parent);
            if (!WriteHeadingLine(file, formatName, state, parentName, GroupCode(parentImage), kParentHeaderEnd))
                return FALSE;
            state.parentHeader = false;
        }
        if (!WriteNodeLine(file, formatName, state, node, parentImage))
            return FALSE;
        if (!node.children.empty()) {
            if (!WriteHeadingLine(file, formatName, state, NodeName(node), GroupCode(node.image), kGroupLineEnd))
                return FALSE;
            state.parentHeader = false;
            // Example: field A of length 5 is at 1 and structure S (length 10, MAXUSE 3) at 6; the
            // fields of S count from 1, and the next field of the record is at 6 + 30 = 36. The 6
            // has to be saved because the end of the inner list sets the position to 1.
            const long saved = state.position;
            // A structure's fields count from 1 inside it; the record goes on after the structure.
            if (node.image == CADFTree::imageStructure)
                state.position = 1;
            WriteDataFormatReportLines(formatName, *node.children.front(), state, file);
            if (node.image == CADFTree::imageStructure)
                state.position = saved;
        }
        // The last sibling adds nothing, as the position is reset right after the loop.
        if (index + 1 < siblings.size())
            state.position += Extent(node);
    }
    state.parentHeader = true;
    state.position = 1;
    return TRUE;
}

BOOL PrintDataFormatReport(const std::string& dictionary, const std::string& formatName, CEDILogicalDB* system,
                           const std::string& path) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so this fails only when an old file could
    // not be removed.
    std::filesystem::remove(path, error);
    if (error)
        return FALSE;
    CEDIFile file;
    if (!file.OpenPath(path, TRUE))
        return FALSE;
    BOOL written = FALSE;
    try {
        file.HoldLines(TRUE);
        written = WriteReport(dictionary, formatName, system, file);
        // HoldLines(FALSE) stands first so that it runs even when the report failed; the result is
        // TRUE only if both worked.
        written = file.HoldLines(FALSE) && written;
    } catch (...) {
        ReportCurrentException(kSourceName, __LINE__);
        written = FALSE;
    }
    // Reached after an exception too, because the catch block does not rethrow.
    file.Close();
    return written;
}
