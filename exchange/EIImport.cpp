// CEIImport: the root object's transaction and dispatch, the replace question, the managers and record
// services the import steps share, and the range table.
#include "exchange/EIImport.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "exchange/ExportMessages.h"
#include "exchange/MemberDictionaryTable.h"
#include "exchange/TranslationTableTypeTable.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

// Imports one root object with its dependent records from an export file, so that the system ends
// up with the whole group or none of it. ImportObject has to come first, because it sets the file,
// system and layout the other methods use; it then opens the transaction and dispatches by the
// root's kind. The import steps read records through ReadNext and pass them to ImportRecordLine,
// which hands them to a manager for their kind. Lines about imported objects are collected on the
// way and logged once the outcome of the transaction is known. ScanObjectRecords fills the file's
// range table, which WalkKindRange uses to visit the records of one kind.
IMPLEMENT_DYNAMIC(CEIImport, CObject)

namespace {
constexpr UINT kAskReplace = 14331;
constexpr std::string_view kTrailerCode = "000";

constexpr int kStandardDictionary = 311;
constexpr int kDataFormatDictionary = 400;
constexpr int kDataFormat = 402;
constexpr int kXmlDictionary = 462;
constexpr int kEnvelopeControlString = 704;
constexpr int kMap = 500;
constexpr int kControlString = 701;

// Retry counts as a yes to the replace question, unlike in ImportObject, where it starts the root
// over after an exception.
bool IsReplaceAnswer(int answer) {
    return answer == IDOK || answer == IDRETRY || answer == IDYES;
}

} // namespace

// The type is part of the name because objects of different types can share a key; the line break
// keeps the two parts apart.
std::string CEIImport::ObjectName(CEDIObject& object, const std::string& key) {
    return object.GetTypeName() + '\n' + key;
}

// A set passed in is shared and must outlive this importer; it lets a later import recognise
// objects an earlier one stored. Without one, the importer remembers only its own.
CEIImport::CEIImport(ImportedObjects* importedEarlier)
    : m_pImported(importedEarlier != nullptr ? importedEarlier : &m_ownImported),
      m_pFormat(std::make_unique<CEIFormat>()) {}

CEIImport::~CEIImport() = default;

// A line shorter than the code is compared as far as it goes and is therefore no trailer: "00" and
// an empty line both give FALSE.
BOOL CEIImport::IsTrailer(const std::string& line) {
    return line.compare(0, kTrailerCode.size(), kTrailerCode) == 0;
}

// ---- the root object ----

BOOL CEIImport::ImportObject(CEIFile* file, CEDILogicalDB* system, int sequence) {
    m_bAsk = TRUE;
    m_bTableFile = FALSE;
    m_pFile = file;
    m_nLayout = file->GetFileFormat();
    m_pSystem = system;
    // Lives until the method returns, so it spans all attempts at the root and ends on each way
    // out.
    const CBulkWrites bulk(system);
    m_controlStrings.clear();
    m_controlStringRows.clear();
    m_toldLines.clear();
    m_membersStoredBefore.clear();
    m_importedRecords.clear();
    m_keptManagers.clear();
    // The value -1 asks for entry 1 of the zero-based record index; other negative values are
    // refused below.
    if (sequence == -1)
        sequence = 1;
    const std::vector<RecordIndexEntry>& index = file->GetRecordIndex();
    if (sequence < 0 || std::size_t(sequence) >= index.size())
        return FALSE;
    m_nRootType = index[std::size_t(sequence)].objectType;
    std::vector<int> kinds;
    // Both checks come before BeginTrans, so a refusal here has nothing to roll back.
    if (!CEIFile::GetRelatedKinds(m_nRootType, kinds) || !CheckGroup(sequence))
        return FALSE;
    // Only an exception answered with Retry leads to another round; all other outcomes return.
    for (;;) {
        if (!system->BeginTrans())
            return FALSE;
        BOOL imported = FALSE;
        try {
            // Each step runs only if the one before succeeded: first the records, then the
            // deletion of rows past the imported ones, then the headers of the control strings
            // whose rows have been collected.
            imported =
                DispatchRoot(kinds, sequence) && DeleteRowsPastImported() && WriteControlStringHeaders();
            m_keptManagers.clear();
        } catch (...) {
            // Rolled back before the exception is reported, so that no transaction stays open
            // while the message waits for its answer.
            system->Rollback();
            m_keptManagers.clear();
            if (ReportCurrentException(kSourceName, __LINE__) != IDRETRY) {
                TellStoredRoot(FALSE);
                return FALSE;
            }
            // The root is imported again from the start, on a system as it was before.
            ResetRootState();
            continue;
        }
        if (imported && system->CommitTrans()) {
            TellStoredRoot(TRUE);
            return TRUE;
        }
        if (!imported)
            system->Rollback();
        TellStoredRoot(FALSE);
        // A row sent in a batch failed after later records were read: that is the failed record.
        const std::string failed = system->TakeFailedInsertName();
        if (!failed.empty())
            m_strRecordText = failed;
        return FALSE;
    }
}

// Gives the record last read, unless ImportObject or RefuseGroup has put the failed one in its
// place, and passes it through MaskSecrets before it leaves the importer.
std::string CEIImport::GetRecordText() {
    return m_pFormat->MaskSecrets(m_strRecordText, m_nLayout);
}

// Also drops the replace answer and the stop flag of the failed attempt, so the new one asks
// again. The remembered records have to go too: otherwise ImportRecordLine would take them as
// stored already and skip them after the rollback.
void CEIImport::ResetRootState() {
    m_bCheckExisting = TRUE;
    m_bExistingMet = m_bRootExists = m_bReplaceWithoutAsking = m_bStop = FALSE;
    m_controlStrings.clear();
    m_controlStringRows.clear();
    m_toldLines.clear();
    m_membersStoredBefore.clear();
    m_importedRecords.clear();
}

// Returns a pointer into the static table, or null for a kind that is no dictionary member.
const MemberDictionary* CEIImport::MemberDictionaryOf(int objectType) {
    const auto found =
        std::find_if(std::begin(kMemberDictionaries), std::end(kMemberDictionaries),
                     [&](const MemberDictionary& entry) { return entry.memberType == objectType; });
    return found == std::end(kMemberDictionaries) ? nullptr : found;
}

CEIImport::RootImport CEIImport::RootImportOf(int objectType) {
    // Tested ahead of the member table, so the data format keeps its own import even if that table
    // lists it.
    if (objectType == kDataFormat)
        return RootImport::dataFormat;
    if (MemberDictionaryOf(objectType) != nullptr)
        return RootImport::member;
    switch (objectType) {
    case kStandardDictionary:
    case kDataFormatDictionary:
    case kXmlDictionary:
    // The two control string kinds take different paths, this one with the dictionaries and the
    // other with the maps, but DispatchRoot demands rows of both.
    case kEnvelopeControlString:
        return RootImport::dictionary;
    case kMap:
    case kControlString:
        return RootImport::map;
    default:
        return RootImport::generic;
    }
}

BOOL CEIImport::DispatchRoot(const std::vector<int>& kinds, int sequence) {
    if (!ImportRootOfKind(kinds, sequence))
        return FALSE;
    // A control string is its rows (the import makes the header for them): without any, nothing was stored.
    if ((m_nRootType == kControlString || m_nRootType == kEnvelopeControlString) &&
        m_controlStringRows.empty()) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kNoImportObjects, m_pFile->GetFileName());
        return FALSE;
    }
    return TRUE;
}

BOOL CEIImport::ImportRootOfKind(const std::vector<int>& kinds, int sequence) {
    switch (RootImportOf(m_nRootType)) {
    case RootImport::member: {
        // Cannot be null here, since RootImportOf answers "member" only when the table has an
        // entry for the kind.
        const MemberDictionary& member = *MemberDictionaryOf(m_nRootType);
        return ImportMembers(sequence, member.dictionaryType, member.memberType, member.nameField);
    }
    case RootImport::dataFormat:
        return ImportDataFormat(sequence);
    case RootImport::dictionary:
        return ImportDictionary(kinds, sequence);
    case RootImport::map:
        return ImportMap(kinds, sequence);
    default:
        return ImportGeneric(kinds, sequence);
    }
}

// ---- existing objects ----

BOOL CEIImport::AskReplace(CEDIObRow* row) {
    // One answer covers the rest of the root: a yes replaces all further existing objects without
    // a question, a no sets m_bStop and so fails the whole root instead of skipping one object.
    // With m_bAsk off, the earlier decision is returned unchanged and nothing is stopped.
    m_bExistingMet = TRUE;
    if (m_bAsk && !m_bReplaceWithoutAsking) {
        CEDIObject& object = *row->GetObject();
        const int answer =
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kAskReplace, object.GetKeyText(row),
                                          object.GetTypeName(), m_pSystem->GetSystemName());
        m_bReplaceWithoutAsking = IsReplaceAnswer(answer);
        m_bStop = !m_bReplaceWithoutAsking;
    }
    return m_bReplaceWithoutAsking;
}

void CEIImport::ObjectImported(CEDIObRow* row, Outcome outcome) {
    // A table read back whole is told by its kind's line alone.
    if (m_bTableFile) {
        if (m_tableObjectObserver)
            m_tableObjectObserver(row);
        return;
    }
    CEDIObject& object = *row->GetObject();
    const std::string key = object.GetKeyText(row);
    const std::string name = ObjectName(object, key);
    // An object whose name was noted in m_membersStoredBefore is told as replaced, even though its
    // own row was new in this pass.
    if (outcome == Outcome::added && m_membersStoredBefore.contains(name))
        outcome = Outcome::replaced;
    const char* what = outcome == Outcome::added            ? "New object imported"
                       : outcome == Outcome::updatedInPlace ? "Existing object updated"
                                                            : "Existing object replaced";
    // Only queued, as the transaction may still be rolled back. TellStoredRoot searches this text
    // for ".  Object name: ", two blanks included; if the wording changes in one place only,
    // substr throws there.
    m_toldLines.push_back(
        {std::string(what) + ".  Object name: " + key + ".  Object type: " + object.GetTypeName() + ".",
         name});
}

// The empty object name marks the line as a kind's, which TellStoredRoot logs whether or not the
// root was stored. For a table file the line goes to the log at once.
void CEIImport::TellKind(const std::string& typeName) {
    if (m_bTableFile)
        GetMessageLog().AddStatusLine(typeName);
    else
        m_toldLines.push_back({typeName, std::string()});
}

void CEIImport::TellStoredRoot(BOOL stored) {
    CMessageLog& log = GetMessageLog();
    for (const ToldLine& line : m_toldLines) {
        if (line.object.empty()) {
            log.AddStatusLine(line.text);
            continue;
        }
        if (!stored)
            continue;
        // The insert is test and note in one. It happens only for a stored root, so objects of a
        // rolled back one never count as brought before.
        const bool storedEarlier = !m_pImported->insert(line.object).second;
        log.AddStatusLine(storedEarlier ? "Imported again, as this import had already brought it" +
                                              line.text.substr(line.text.find(".  Object name: "))
                                        : line.text);
    }
    m_toldLines.clear();
}

// Finds out whether the root exists before its group is imported, and returns FALSE on an error as
// well as on a refusal to replace. It moves the file's read position, so callers have to seek
// again before reading on.
BOOL CEIImport::CheckExisting(int sequence, BOOL askWhenExisting) {
    std::unique_ptr<CEDIObManager> manager = CreateManager(m_nRootType, FALSE);
    Record root;
    if (!manager || !ReadRecordAt(m_pFile->GetRecordIndex()[std::size_t(sequence)].offset, root))
        return FALSE;
    BOOL exists = FALSE;
    CEDIObRow* row = nullptr;
    if (!manager->ImportObject(root.line, &exists, m_pFile, &row))
        return FALSE;
    m_bRootExists = exists;
    if (!exists) {
        // A new root brings its associated objects over whatever the system holds of them.
        m_bReplaceWithoutAsking = TRUE;
    } else {
        m_bExistingMet = TRUE;
        if (askWhenExisting)
            AskReplace(row);
    }
    return !m_bStop;
}

// Returns null if the manager cannot be created, initialised or reset; only the allocation is
// retried.
std::unique_ptr<CEDIObManager> CEIImport::CreateManager(int objectType, BOOL statusLine) {
    std::unique_ptr<CEDIObManager> manager;
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            manager = std::make_unique<CEDIObManager>();
            return TRUE;
        }))
        return nullptr;
    if (!manager->Init(m_pSystem, objectType, nullptr) || !manager->GetObject()->Reset())
        return nullptr;
    // The manager must not commit by itself, as ImportObject's transaction holds the whole root.
    manager->SetOwnTransaction(FALSE);
    if (statusLine)
        TellKind(manager->GetObject()->GetTypeName());
    return manager;
}

// Keeps one manager per kind, so its status line is told once per attempt. A failed creation
// leaves a null entry, which the next call tries to fill again. The pointer is valid only until
// ImportObject clears the map at the end of the attempt.
CEDIObManager* CEIImport::KeptManager(int objectType, BOOL statusLine) {
    std::unique_ptr<CEDIObManager>& kept = m_keptManagers[objectType];
    if (!kept)
        kept = CreateManager(objectType, statusLine);
    return kept.get();
}

// The common way into the system for a record: skip repeats, prepare for stored members and
// control strings, let the manager import, then remember control string rows. Only a record with
// the same kind and exactly the same text counts as a repeat, and it succeeds without being
// stored.
BOOL CEIImport::ImportRecordLine(const std::string& record, CEDIObManager* manager, BOOL updateInPlace) {
    const int kind = manager->GetObjectType();
    // A record the root's group carries twice (an object an export wrote again in one run) is stored once.
    if (!m_bTableFile && !m_importedRecords.insert(std::to_string(kind) + '\n' + record).second)
        return TRUE;
    if (!NoteStoredMembers(record, kind) || !TakeControlStringTurns(kind))
        return FALSE;
    const BOOL imported = manager->ImportRecord(record, m_pFile, this, updateInPlace);
    // m_bStop is checked even after a successful import, because a refused replacement or a cancel
    // has to end the root.
    return imported && !m_bStop && RememberControlString(record, manager->GetObjectType());
}

// Only notes whether the dictionary exists; it neither asks to replace it nor touches
// m_bRootExists.
BOOL CEIImport::CheckDictionary(const std::string& record, CEDIObManager* manager) {
    BOOL exists = FALSE;
    CEDIObRow* row = nullptr;
    if (!manager->ImportObject(record, &exists, m_pFile, &row))
        return FALSE;
    m_bExistingMet = exists;
    return TRUE;
}

// ---- reading ----

int CEIImport::ReadNext(Record& record) {
    // The results are turned round: a negative count from the file is its end and gives 0, a count
    // of 0 is a failure and gives -1, and a record read gives 1.
    const int read = m_pFile->ReadRecord(record.line);
    if (read < 0)
        return 0;
    if (read == 0)
        return -1;
    // The file already stands behind the record, so its start is found by going back: 80 bytes
    // read up to position 240 put it at 160.
    record.start = m_pFile->GetReadPosition() - ULONGLONG(read);
    // Type -1 marks a record that is not to be imported; ScanObjectRecords then keeps it out of
    // the ranges.
    record.type = m_pFile->IsRecordImportable() ? m_pFile->GetRecordType() : -1;
    m_strRecordText = record.line;
    return 1;
}

BOOL CEIImport::SeekToRecord(ULONGLONG offset, int kind) {
    m_pFile->ResetRecordCode();
    // Table entries take their kind from the table header before them, which a seek passes over.
    for (const TranslationTableType& table : kTranslationTableTypes)
        if (table.entryType == kind)
            m_pFile->SetTableType(table.headerType);
    return m_pFile->SeekTo(offset);
}

BOOL CEIImport::ReadRecordAt(ULONGLONG offset, Record& record) {
    return SeekToRecord(offset) && ReadNext(record) == 1;
}

// Called for each record read in the loops. Setting m_bStop makes the steps above fail too, so a
// cancelled root is rolled back.
BOOL CEIImport::Cancelled() {
    if (!GetMessageLog().PumpStatusMessages())
        return FALSE;
    m_bStop = TRUE;
    return TRUE;
}

// TRUE with an empty value means that the record has no such field or is of no known kind. A value
// of blanks alone becomes empty too, as find_last_not_of then gives npos and npos + 1 is 0.
BOOL CEIImport::ReadValue(const std::string& line, int field, std::string& value) {
    value.clear();
    int position = -1;
    int objectType = -1;
    if (!m_pFormat->GetRecordValue(line, field, *m_pFile, value, position, objectType))
        return FALSE;
    // Fixed columns pad names with blanks.
    value.erase(value.find_last_not_of(' ') + 1);
    return TRUE;
}

// Reads from the current position up to the end of the file, the trailer, or the record at which
// the visitor sets `end`; all three count as success. A visitor returning FALSE, a read error or a
// cancel is a failure. The trailer is not shown to the visitor.
BOOL CEIImport::ReadRecords(const EndingVisitor& visit) {
    Record record;
    for (BOOL end = FALSE; !end;) {
        const int read = ReadNext(record);
        if (read == 0)
            return TRUE;
        if (read < 0 || Cancelled())
            return FALSE;
        if (IsTrailer(record.line))
            return TRUE;
        if (!visit(record, end))
            return FALSE;
    }
    return TRUE;
}

// Always returns FALSE, so a caller can return its result directly. The record is passed in
// because reading may have gone on past the one at fault.
BOOL CEIImport::RefuseGroup(const std::string& record, const std::string& reason) {
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kGroupNotWhole, reason);
    m_strRecordText = record;
    return FALSE;
}

BOOL CEIImport::ScanGroup(const RecordVisitor& visit) {
    return ReadRecords([&](const Record& record, BOOL&) { return visit(record); });
}

// Needs the ranges of ScanObjectRecords and a kind that HasRange confirms. Records of other kinds
// in between are read but not visited.
BOOL CEIImport::WalkKindRange(int kind, const EndingVisitor& visit) {
    const ULONGLONG last = GetRangeOffset(kind, FALSE);
    if (!SeekToRecord(GetRangeOffset(kind, TRUE), kind))
        return FALSE;
    return ReadRecords([&](const Record& record, BOOL& end) {
        if (record.type == kind && !visit(record, end))
            return FALSE;
        // The last record is visited before the walk ends: with a range from 160 to 400, the
        // record at 400 still reaches the visitor and nothing after it is read.
        end = end || record.start == last;
        return TRUE;
    });
}

// ---- the range table ----

BOOL CEIImport::ScanObjectRecords(int start) {
    std::vector<KindRange>& ranges = m_pFile->GetRangeTable();
    // Emptied before the checks, so a bad start index leaves no ranges of an earlier object
    // behind.
    ranges.clear();
    const std::vector<RecordIndexEntry>& index = m_pFile->GetRecordIndex();
    if (start < 0 || std::size_t(start) >= index.size() || !SeekToRecord(index[std::size_t(start)].offset))
        return FALSE;
    Record record;
    int read = ReadNext(record);
    if (read <= 0)
        return read == 0;
    const int startType = record.type;
    const std::string startLine = record.line;
    for (;;) {
        if (Cancelled())
            return FALSE;
        if (IsTrailer(record.line))
            return TRUE;
        if (record.type != -1) {
            const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const KindRange& range) {
                return range.objectType == record.type;
            });
            // Later records of a kind only move the end of its range. With kind A at 100, kind B
            // at 180 and 260 and a different A at 340, the table holds A from 100 to 100 and B
            // from 180 to 260, and the scan stops at 340.
            if (found != ranges.end())
                found->last = record.start;
            else
                ranges.push_back({record.type, record.start, record.start});
        }
        read = ReadNext(record);
        if (read <= 0)
            return read == 0;
        // The next object of the starting kind begins here, unless it is the starting object written again.
        if (record.type == startType && record.line != startLine)
            return TRUE;
    }
}

// Offset 0 stands for "no range" throughout, so it cannot be used as the start of a real one.
BOOL CEIImport::HasRange(int objectType) const {
    return GetRangeOffset(objectType, TRUE) != 0;
}

ULONGLONG CEIImport::GetRangeOffset(int objectType, BOOL first) const {
    for (const KindRange& range : m_pFile->GetRangeTable())
        if (range.objectType == objectType)
            return first ? range.first : range.last;
    return 0;
}
