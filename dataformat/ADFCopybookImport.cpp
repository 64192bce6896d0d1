#include "dataformat/ADFCopybookImport.h"

#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookParser.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kSourceName = "ADFCopybookImport.cpp";
constexpr UINT kInternalError = 16321;

constexpr const char* kImporting = "Importing...";
constexpr const char* kCompleted = "Import completed.";
constexpr const char* kFailed = "Import failed.";

// The file messages are about the copybook's path, which their texts have no place for.
bool IsFileMessage(int id) {
    return id >= kMsgFileNotFound && id <= kMsgInvalidFileHandle;
}

// Closes the status output however the import ends.
class StatusOutput {
public:
    StatusOutput() { GetMessageLog().BeginStatusOutput(); }
    ~StatusOutput() { GetMessageLog().EndStatusOutput(); }
    StatusOutput(const StatusOutput&) = delete;
    StatusOutput& operator=(const StatusOutput&) = delete;
};
} // namespace

CADFCopybookImport::CADFCopybookImport() = default;
CADFCopybookImport::~CADFCopybookImport() = default;

void CADFCopybookImport::Release() {
    m_parser.reset();
    m_imported = FALSE;
}

BOOL CADFCopybookImport::Import(const std::string& path) {
    Release();
    m_parser = std::make_unique<CCopybookParser>();
    const int status = m_parser->Parse(path.c_str());
    m_imported = status == kStatusOk;
    StatusOutput output;
    CMessageLog& log = GetMessageLog();
    log.AddStatusLine(kImporting);
    ReportMessages();
    if (m_imported) {
        log.AddStatusLine(kCompleted);
        return TRUE;
    }
    ReportFailure(status);
    log.AddStatusLine(kFailed);
    return FALSE;
}

void CADFCopybookImport::ReportMessages() const {
    CMessageLog& log = GetMessageLog();
    for (const auto& message : *m_parser->GetMessages()) {
        // Every text takes the line number and the token; the formatter gives each placeholder the
        // argument's own kind, so a file message's codes can never read the path as a number.
        log.ReportMessage(kSourceName, __LINE__, UINT(message->messageId), message->line, message->token);
        if (IsFileMessage(message->messageId))
            log.AddStatusLine(message->token);
        if (message->isError == 1)
            break;
    }
}

void CADFCopybookImport::ReportFailure(int status) const {
    // An error status is explained by the messages already shown.
    if (status == kStatusError)
        return;
    if (status == kStatusNoMemory)
        CMessageLog::ReportOutOfMemory();
    else
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kInternalError, status);
}

std::vector<const CCopybookItem*> CADFCopybookImport::Items() const {
    std::vector<const CCopybookItem*> items;
    if (!m_imported)
        return items;
    for (const auto& item : *m_parser->GetItems())
        items.push_back(item.get());
    return items;
}
