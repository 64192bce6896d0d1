// The data file of a data format's detail report: one header line for the format, then for every loop,
// record, structure and field of its tree (in tree order) a line of its own, a group line before a node's
// children and a repeated header of the parent where an inner list ends, with running line numbers and byte
// positions inside each record. The report layout reads the lines by field position.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIFile;
class CEDILogicalDB;
struct ADFTreeNodeInfo;

// The values carried between the recursive calls of one report.
struct DataFormatReportState {
    static constexpr int kFirstMemberLine = 6;
    int line = kFirstMemberLine;
    // Set where a list of siblings ends: the next line written outside it repeats its parent's header.
    bool parentHeader = false;
    // The 1-based byte position inside the current record.
    long position = 1;
};

// Writes the lines of the node and its following siblings and, recursively, of their children. FALSE when a
// line could not be written, which ends that list (the file layer has reported it).
BOOL WriteDataFormatReportLines(const std::string& formatName, const ADFTreeNodeInfo& first,
                                DataFormatReportState& state, CEDIFile& file);

// Writes the whole data file of the format of the dictionary on the system into the file at path (created
// anew). FALSE when the file could not be made, the format could not be read or something failed on the way.
BOOL PrintDataFormatReport(const std::string& dictionary, const std::string& formatName,
                           CEDILogicalDB* system, const std::string& path);
