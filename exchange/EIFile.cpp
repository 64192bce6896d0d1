// CEIFile: opening, the header record and the trailer.
#include "exchange/EIFile.h"

#include "core/EDILogicalDB.h"
#include "core/WaitCursor.h"
#include "exchange/EIFormat.h"
#include "exchange/ExportFileHeader.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "exchange/SelectFileFormatDlg.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

// Carries an exchange file from opening to closing. On the export side an empty file gets a header
// line, while a file with content has its first line checked and keeps the layout named there. The
// import side reads that line first, then builds the record index and from it the object lists.
// The layout in m_nLayout ties the steps together: it must be set before a header is formatted or
// a release is checked. Closing drops the lists, since their offsets and positions fit one file
// only.
IMPLEMENT_DYNCREATE(CEIFile, CEDIFile)

namespace {
constexpr const char* kModule = "Eifile";
constexpr int kTranslatorTables = 1;
// Ends in a line feed already, so WriteLine adds none. BuildObjectList takes this code as the end
// of a run of objects.
constexpr const char* kTrailer = "000\r\n";
} // namespace

// m_pFormat is never null after construction; GetFormat and BuildObjectList dereference it without
// a check.
CEIFile::CEIFile(std::unique_ptr<CEIFormat> format)
    : m_pFormat(format ? std::move(format) : std::make_unique<CEIFormat>()),
      m_clock([] { return CTime::GetCurrentTime(); }) {}

CEIFile::~CEIFile() = default;

BOOL CEIFile::SelectAndOpenExport(CEDILogicalDB* context, int layout, const std::string& folder,
                                  const std::string& fileName) {
    // A family character left from an earlier export must not reach this file's record codes.
    m_cFamily = 0;
    const BOOL opened = fileName.empty() ? SelectAndOpen(kFileFilter, "eif", folder, "Select Export File")
                                         : OpenInFolder(folder, fileName, TRUE);
    return opened && PrepareFile(context, layout);
}

BOOL CEIFile::OpenTempExport(CEDILogicalDB* context, int layout) {
    if (!OpenTemp())
        return FALSE;
    m_nLayout = layout;
    m_cFamily = 0;
    return WriteHeader(context);
}

BOOL CEIFile::PrepareFile(CEDILogicalDB* context, int layout) {
    return RunWithRetry(kModule, __LINE__, [&] {
        if (!SeekTo(0))
            return FALSE;
        if (GetLength() > 0)
            return ReadHeader(layout);
        if (layout != kLayoutNone) {
            m_nLayout = layout;
        } else {
            CSelectFileFormatDlg dialog;
            if (dialog.DoModal() != IDOK)
                return FALSE;
            m_nLayout = dialog.GetLayout();
        }
        return WriteHeader(context);
    });
}

BOOL CEIFile::WriteHeader(CEDILogicalDB* context) {
    std::string header;
    // Only the building of the text is repeated here; the write stays outside because WriteLine
    // has its own retry, and a repeat around both could append a second header.
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        const std::string userId = context ? context->GetUserID(kTranslatorTables) : std::string();
        header = FormatExportHeader(m_nLayout, userId, m_clock());
        return TRUE;
    });
    if (!built || !WriteLine(header))
        return FALSE;
    m_bCurrentRelease = TRUE;
    return TRUE;
}

BOOL CEIFile::WriteTrailer() {
    return WriteLine(kTrailer);
}

BOOL CEIFile::ReadHeader(int expectedLayout) {
    return RunWithRetry(kModule, __LINE__, [&] {
        if (!SeekTo(0))
            return FALSE;
        std::string line;
        const int read = GetLength() == 0 ? -1 : ReadLine(line);
        // 0 means that ReadLine has already reported the failure, so no second message follows.
        if (read == 0)
            return FALSE;
        int layout = kLayoutNone;
        if (read < 0 || !GetFormatFromHeader(line, layout)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidImportFile, GetFileName());
            return FALSE;
        }
        // Must precede IsSupportedVersion, which judges the release by m_nLayout. With layout 2
        // expected and 1 in the header, m_nLayout becomes 1, the mismatch is reported and the
        // result is still TRUE.
        m_nLayout = layout;
        if (!IsSupportedVersion(line)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kUnsupportedRelease, GetFileName());
            return FALSE;
        }
        m_bCurrentRelease = HasCurrentRelease(line);
        // Records go on in the file's own layout; the user is told that it is not the one asked for.
        if (expectedLayout != kLayoutNone && expectedLayout != layout)
            GetMessageLog().ReportMessage(kModule, __LINE__, kWrongExportFormat, GetFileName());
        return TRUE;
    });
}

BOOL CEIFile::GetFormatFromHeader(const std::string& line, int& layout) {
    layout = LayoutOfHeader(line);
    return layout != kLayoutNone;
}

BOOL CEIFile::IsSupportedVersion(const std::string& line) const {
    return HasAcceptedRelease(m_nLayout, line);
}

BOOL CEIFile::SelectAndOpenImport() {
    try {
        for (;;) {
            // A file refused in the previous round is still open here.
            if (IsOpen())
                Discard();
            if (!SelectAndOpenRead(kFileFilter, "Select Import File"))
                return FALSE;
            // Returns before the header check, so the lists stay empty for such a file.
            if (str::EqualsNoCase(GetExtension(), "dtd"))
                return TRUE;
            CCaptureWaitCursor wait;
            if (!ReadHeader(kLayoutNone))
                continue;
            if (BuildListsWhenEmpty())
                return TRUE;
            // Unlike a bad header, a failed scan ends the selection instead of showing the chooser
            // again.
            Discard();
            return FALSE;
        }
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        Discard();
        return FALSE;
    }
}

// An import only reads: a file without a header is refused, never given one.
BOOL CEIFile::OpenImport(const std::string& path) {
    return OpenPath(path, FALSE) && ReadHeader(kLayoutNone) && BuildListsWhenEmpty();
}

BOOL CEIFile::OpenExisting(const std::string& path) {
    return OpenPath(path, FALSE) && ReadHeader(kLayoutNone);
}

BOOL CEIFile::ProbeFile(int expectedLayout, const std::string& folder, const std::string& fileName) {
    if (!OpenInFolder(folder, fileName, TRUE))
        return FALSE;
    BOOL usable = FALSE;
    std::string line;
    try {
        if (GetLength() > 0 && ReadLine(line) > 0) {
            // Works on a local layout, not through ReadHeader, which would report messages and
            // overwrite m_nLayout.
            const int layout = LayoutOfHeader(line);
            usable = layout != kLayoutNone && HasAcceptedRelease(layout, line) &&
                     (expectedLayout == kLayoutNone || expectedLayout == layout);
        }
    } catch (...) {
        usable = FALSE;
    }
    Discard();
    return usable;
}

// The index comes first because BuildObjectList walks it. Lists already filled are kept, so they
// must be freed before another file is read.
BOOL CEIFile::BuildListsWhenEmpty() {
    if (m_recordIndex.empty() && !BuildRecordIndex())
        return FALSE;
    return !m_objectList.empty() || BuildObjectList();
}

void CEIFile::Close() {
    FreeLists();
    CEDIFile::Close();
}

void CEIFile::Discard() {
    FreeLists();
    Abort();
}
