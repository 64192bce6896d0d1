// CADFCopybookImport: one import of a COBOL copybook through the parser library, as the dictionary page
// runs it. The parse is reported in the Execution Status Window: the newest error alone, or every warning in
// the order found, then whether the import completed. The parser object and its items live until the next
// import or Release, because the rows made from the items point at them.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CCopybookParser;
struct CCopybookItem;

class CADFCopybookImport {
public:
    CADFCopybookImport();
    ~CADFCopybookImport();
    CADFCopybookImport(const CADFCopybookImport&) = delete;
    CADFCopybookImport& operator=(const CADFCopybookImport&) = delete;

    // Discards an earlier parse and parses the copybook; TRUE when it was read (status 0).
    BOOL Import(const std::string& path);
    // The items of the last parse, the root first; empty after a failed one.
    std::vector<const CCopybookItem*> Items() const;
    // Destroys the parser object and its items.
    void Release();

private:
    // Reports the parse's messages: errors lead the list, so the first one shown is the newest error and
    // nothing follows it.
    void ReportMessages() const;
    void ReportFailure(int status) const;

    std::unique_ptr<CCopybookParser> m_parser;
    BOOL m_imported = FALSE;
};
