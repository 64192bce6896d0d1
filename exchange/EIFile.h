// CEIFile: one open export/import file. It opens or creates the file, writes or checks its header and
// writes trailers; it holds what the record writer and reader share (layout, the family character of the
// record codes written, the code and kind of the record last read); and, to import, it scans the file
// once for its record index and its object, root-object and kind lists.
#pragma once

#include "exchange/EDIFile.h"
#include "exchange/EIFormat.h"
#include "platform/base/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CEDILogicalDB;

// One kind of root object in the file, with its display name.
struct CEIFileTypeItem {
    int objectType = 0;
    std::string typeName;
};

// One object of the file: its type, the value of its key field and the index position of its header record.
struct CEIFileKeyItem {
    int objectType = 0;
    std::string keyName;
    int position = 0;
};

// One record of the record index: an object header, a trailer or the header record.
struct RecordIndexEntry {
    std::string code;
    ULONGLONG offset = 0; // of the record's first character
    int objectType = -1;  // -1 unless the record is importable
    int position = 0;     // the entry's own position in the index
};

// Where the records of one object type stand in the object group being imported: the offsets of the
// first and of the last record of that type (0: none; offset 0 is the header record).
struct KindRange {
    int objectType = 0;
    ULONGLONG first = 0;
    ULONGLONG last = 0;
};

class CEIFile : public CEDIFile {
    DECLARE_DYNCREATE(CEIFile)

public:
    static constexpr const char* kFileFilter =
        "Export/Import Files (*.eif)|*.eif|XML DTD File (*.dtd)|*.dtd|All Files (*.*)|*.*||";

    // With no formatter given the file makes the standard one.
    explicit CEIFile(std::unique_ptr<CEIFormat> format = nullptr);
    ~CEIFile() override;

    // ---- opening and the header ----
    // Opens the export file (the chooser "Select Export File" when no file name is given, else the file
    // in the folder, created when missing) and prepares it for the layout.
    BOOL SelectAndOpenExport(CEDILogicalDB* context, int layout, const std::string& folder,
                             const std::string& fileName);
    // A new temporary file with the layout's header.
    BOOL OpenTempExport(CEDILogicalDB* context, int layout);
    // An empty file gets a header in the layout (0: chosen in dialog 270; Cancel gives FALSE); a file
    // with records must have a readable header, whose layout then holds.
    BOOL PrepareFile(CEDILogicalDB* context, int layout);
    BOOL WriteHeader(CEDILogicalDB* context);
    BOOL WriteTrailer();
    // Reads and checks line 1; on success the layout is the file's own (an expected layout it does not
    // have is reported, and writing goes on in the file's layout).
    BOOL ReadHeader(int expectedLayout);
    static BOOL GetFormatFromHeader(const std::string& line, int& layout);
    BOOL IsSupportedVersion(const std::string& line) const;
    // "Open Import File...": the chooser until a file with a readable header is chosen; a DTD file is only
    // opened; any other file is scanned for its lists.
    BOOL SelectAndOpenImport();
    // An existing file read for import: header, record index and lists.
    BOOL OpenImport(const std::string& path);
    // An existing file whose header is checked (the release migration's table files).
    BOOL OpenExisting(const std::string& path);
    // TRUE only for a file in the folder that is not empty, names a layout (the expected one unless 0) and
    // an accepted release; the file is closed again. No messages of its own.
    BOOL ProbeFile(int expectedLayout, const std::string& folder, const std::string& fileName);
    void Close() override;

    // The creation time of headers; tests fix it.
    void SetHeaderClock(std::function<CTime()> clock) { m_clock = std::move(clock); }

    int GetFileFormat() const { return m_nLayout; }
    // TRUE when the header read names the release this program writes.
    BOOL IsCurrentRelease() const { return m_bCurrentRelease; }
    char GetFamilyChar() const { return m_cFamily; }
    void SetFamilyChar(char family) { m_cFamily = family; }
    // The record being built: emptied, filled field by field, then written as one line.
    std::string& GetRecord() { return m_strRecord; }
    CEIFormat& GetFormat() { return *m_pFormat; }
    // The tagged record read last, shared by every reader of the file's records.
    scan::LastTaggedRecord& GetLastTaggedRecord() { return m_lastTaggedRecord; }

    // ---- reading records ----
    // The next line, classified when its code needs it: its length, -1 at the end, 0 after a reported
    // failure.
    int ReadRecord(std::string& line);
    // Sets the current record type and the importable flag from the record.
    BOOL ClassifyRecord(const std::string& line);
    int GetRecordType() const { return m_nRecordType; }
    BOOL IsRecordImportable() const { return m_bImportable; }
    // The next record read is classified again.
    void ResetRecordCode() { m_strLastCode = kNoRecordCode; }
    // The translation-table kind (304, 508 or 509) that decides the type of the entry records that follow.
    void SetTableType(int objectType) { m_nTableType = objectType; }

    // ---- the lists ----
    BOOL BuildRecordIndex();
    BOOL BuildObjectList();
    const std::vector<RecordIndexEntry>& GetRecordIndex() const { return m_recordIndex; }
    const std::vector<CEIFileKeyItem>& GetObjectList() const { return m_objectList; }
    const std::vector<CEIFileKeyItem>& GetRootList() const { return m_rootList; }
    const std::vector<CEIFileTypeItem>& GetKindList() const { return m_kindList; }
    // Appends copies of the objects of that type, in file order.
    BOOL GetObjectsOfKind(int objectType, std::vector<CEIFileKeyItem>& items) const;
    // Appends copies of the member objects that follow the dictionary at that index position.
    BOOL GetMemberObjects(int position, std::vector<CEIFileKeyItem>& items) const;
    static BOOL HasMemberObjects(int objectType);
    static BOOL IsIndexedCode(std::string_view code);
    static BOOL IsObjectHeaderCode(std::string_view code);
    static BOOL IsMemberCode(std::string_view code);
    // Appends the object-registry position of every related type of the type (the registry's size for a
    // related type it lacks); FALSE when the type is not registered or has no related types.
    static BOOL GetRelatedKinds(int objectType, std::vector<int>& positions);
    void FreeLists();
    // The importer's range table, kept with the file from one root import to the next.
    std::vector<KindRange>& GetRangeTable() { return m_rangeTable; }

private:
    static constexpr std::string_view kNoRecordCode = "XXX";

    BOOL BuildListsWhenEmpty();
    // Lists the object as a root, and its kind unless listed already or a dictionary member's.
    void AddRoot(const CEIFileKeyItem& item);
    // Closes without reporting (the clean-up after a failure).
    void Discard();
    BOOL ClassifyProfile(const std::string& line);
    BOOL ClassifyTableHeader(const std::string& line);

    std::unique_ptr<CEIFormat> m_pFormat;
    scan::LastTaggedRecord m_lastTaggedRecord;
    int m_nLayout = 0;
    BOOL m_bCurrentRelease = FALSE;
    std::string m_strLastCode{kNoRecordCode};
    char m_cFamily = 0;
    int m_nRecordType = -1;
    int m_nTableType = -1;
    BOOL m_bImportable = FALSE;
    std::string m_strRecord;
    std::string m_strLine;
    std::function<CTime()> m_clock;
    std::vector<RecordIndexEntry> m_recordIndex;
    std::vector<CEIFileKeyItem> m_objectList;
    std::vector<CEIFileKeyItem> m_rootList;
    std::vector<CEIFileTypeItem> m_kindList;
    std::vector<KindRange> m_rangeTable;
};
