// CEIImport: the importer. It takes one root object of an open export/import file and writes it, with
// every object the file carries for it, into a receiving system. It decides which records are read, in
// which order and with which replace rules; an object manager per object kind parses and stores them.
// Everything one root object brings is written in one transaction: any failure, or Cancel, leaves the
// receiving system as it was, deletions of replaced objects included.
#pragma once

#include "core/StoredRowIndex.h"
#include "exchange/ImportEntry.h"
#include "exchange/ImportUsageOptionTable.h"
#include "objmgr/ImportDecider.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CEDILogicalDB;
class CEDIObject;
class CEDIObManager;
class CEIFile;
class CEIFormat;
class KeyTieCheck;
class MapGroupCheck;
struct GroupRefusal;
struct MemberDictionary;
struct UsageImportKind;

class CEIImport : public CObject, public IImportDecider {
    DECLARE_DYNAMIC(CEIImport)

public:
    static constexpr const char* kSourceName = "Eiimport";

    // The objects an import of several root objects has stored so far (type and key), shared by their
    // importers so that an object brought again by a later root is not called an existing one; without
    // it the importer keeps its own.
    using ImportedObjects = std::unordered_set<std::string>;
    explicit CEIImport(ImportedObjects* importedEarlier = nullptr);
    ~CEIImport() override;
    CEIImport(const CEIImport&) = delete;
    CEIImport& operator=(const CEIImport&) = delete;

    // Imports the root object whose record-index entry has this position (-1 stands for 1, the first
    // object after the header). TRUE when it was stored with everything imported for it; FALSE otherwise,
    // IsStopped telling a cancel from a failure and GetRecordText holding the record worked on last.
    BOOL ImportObject(CEIFile* file, CEDILogicalDB* system, int sequence);
    // Imports every record of the object type in a release-migration table file (a full path, tagged
    // layout) into the system, in file order, with the data set's replace rules and never a question. The
    // whole file is one transaction: a failure or Cancel leaves the receiving table as it was.
    BOOL ImportTableFile(int objectType, const std::string& path, CEDILogicalDB* system, BOOL checkExisting,
                         BOOL replaceWithoutAsking, BOOL updateInPlace);
    // The same import inside the transaction the caller holds open, which it ends itself: a trial of
    // several table files in one transaction tells whether they would all be stored, and rolled back it
    // leaves nothing written. The rows waiting in insert batches are sent, so that a row the database
    // refuses fails here.
    BOOL TryTableFile(int objectType, const std::string& path, CEDILogicalDB* system, BOOL checkExisting,
                      BOOL replaceWithoutAsking, BOOL updateInPlace);
    // The objects of a release-migration table file that stand locked in the system, as "key" and holder:
    // what ImportTableFile would stop at. One statement when nothing of the kind is locked; the file is
    // read only when something is.
    BOOL FindLockedTableObjects(int objectType, const std::string& path, CEDILogicalDB* system,
                                std::vector<std::pair<std::string, std::string>>& locked);
    // Told of every object a table-file import stores, by its import row.
    using TableObjectObserver = std::function<void(CEDIObRow* row)>;
    void ObserveTableObjects(TableObjectObserver observer) { m_tableObjectObserver = std::move(observer); }
    // The record read last, line end included, its passwords masked.
    std::string GetRecordText();
    BOOL IsStopped() const { return m_bStop; }
    BOOL GetCheckExisting() override { return m_bCheckExisting; }
    // The replace question 14331 (OK/Cancel), asked once per root object: OK replaces every later
    // existing object of that root without a question, Cancel stops the import.
    BOOL AskReplace(CEDIObRow* row) override;
    BOOL ImportsWholeTable() override { return m_bTableFile; }
    // Keeps for the Execution Status Window what became of the object: added, updated, replaced, or
    // written again when this import had stored it already. The window is told once the root is stored.
    void ObjectImported(CEDIObRow* row, Outcome outcome) override;

    // The existence check of the root record and, when it exists and askWhenExisting, the replace
    // question; FALSE when the user refused.
    BOOL CheckExisting(int sequence, BOOL askWhenExisting = TRUE);
    // A manager of the kind on the receiving system, without transactions of its own; with a status line
    // the kind's name is written in the Execution Status Window. nullptr on failure.
    std::unique_ptr<CEDIObManager> CreateManager(int objectType, BOOL statusLine);
    BOOL ImportRecordLine(const std::string& record, CEDIObManager* manager, BOOL updateInPlace);
    // Whether the dictionary of the record exists on the receiving system (into the existing-met flag);
    // nothing is stored.
    BOOL CheckDictionary(const std::string& record, CEDIObManager* manager);

    // The range table: where each kind's records stand in the object group that starts at the index
    // position.
    BOOL ScanObjectRecords(int start);
    BOOL HasRange(int objectType) const;
    // The first or last offset of the kind's records; 0 when the table has none.
    ULONGLONG GetRangeOffset(int objectType, BOOL first) const;

    // Sorts the entries by name, byte by byte, keeping of equal names the entry that came first.
    static void SortUniqueStrings(ImportEntries& entries);
    // The position of the name in entries sorted by SortUniqueStrings; -1 when it is not there.
    static int FindSortedString(const ImportEntries& entries, const std::string& name);

    // The root kinds (related kinds are object-registry positions, as CEIFile::GetRelatedKinds gives them).
    BOOL ImportGeneric(const std::vector<int>& kinds, int sequence);
    BOOL ImportMap(const std::vector<int>& kinds, int sequence);
    BOOL ImportDictionary(const std::vector<int>& kinds, int sequence);
    BOOL ImportMembers(int sequence, int dictionaryType, int memberType, int nameField);
    // Usages and map rules of the root, from the file's current position to the end of its object group.
    // The flag tells whether the usage options were asked (dialog 205) for the kinds that share it; the
    // answer holds for the rest of the root. Cancel stops the import.
    BOOL ImportSendUsages(BOOL& optionsAsked);
    BOOL ImportReceiveUsages(BOOL& optionsAsked);
    BOOL ImportMapRules(BOOL& optionsAsked);
    // Whether an active usage (or map rule) of the receiving system has the record's business key, and
    // whether it names the same map (equal map names, never an empty one).
    BOOL FindMatchingUsage(const std::string& record, int kind, BOOL& exists, BOOL& sameMap);
    // Makes the active usage with the record's business key inactive, inside the importer's transaction.
    BOOL DeactivateMatchingUsage(const std::string& record, int kind);
    // The record's ACTIVE value, changed in the text or read; 14353 for a record without one.
    BOOL SetActiveFlag(std::string& record, BOOL active, int kind);
    BOOL GetActiveFlag(const std::string& record, int kind, BOOL& active);
    UsageImportOption GetUsageOption() const { return m_nUsageOption; }

private:
    // Gets one record: its type, where it starts and its text (also the current record text).
    struct Record {
        std::string line;
        int type = -1;
        ULONGLONG start = 0;
    };
    // A visitor of the records of a scan; FALSE ends the scan with failure.
    using RecordVisitor = std::function<BOOL(const Record& record)>;
    // The same, which may also end the scan after this record (end).
    using EndingVisitor = std::function<BOOL(const Record& record, BOOL& end)>;
    // Imports the records of one kind through the kind's manager.
    using KindImport = std::function<BOOL(int kind, CEDIObManager& manager)>;

    // Imports the root by its kind; a control string whose group brought no rows of its own (the rows of
    // another kind of string, read from a layout that cannot tell them apart) is refused with 14356.
    BOOL DispatchRoot(const std::vector<int>& kinds, int sequence);
    BOOL ImportRootOfKind(const std::vector<int>& kinds, int sequence);
    // The manager of the kind kept for the rest of the root's import, made (as CreateManager) at the first
    // call: the steps that import a kind's records owner by owner share it, so that it reads the stored keys
    // of the kind's owner once for the whole root and keeps them up with what the root writes, instead of
    // once per owner. nullptr on failure.
    CEDIObManager* KeptManager(int objectType, BOOL statusLine);
    BOOL OpenTableFile(int objectType, const std::string& path, CEIFile& file);
    // The importer set for a table file of the object type into the system; the kind's manager, or
    // nullptr after a report.
    std::unique_ptr<CEDIObManager> BeginTableFile(int objectType, CEDILogicalDB* system, BOOL checkExisting,
                                                  BOOL replaceWithoutAsking);
    // The records of the table file's object type, from the current position to the end of the file.
    BOOL ImportTableRecords(int objectType, CEDIObManager& manager, BOOL updateInPlace);
    // The flags and answers of one root import back as they were before it.
    void ResetRootState();
    // The kind's name as a line of the Execution Status Window, in order with the objects' outcomes.
    void TellKind(const std::string& typeName);
    // Writes the lines kept for the root: the kinds, and each object's outcome only when the root was
    // stored, since a root that fails leaves nothing of itself.
    void TellStoredRoot(BOOL stored);
    BOOL ImportDataFormat(int sequence);
    // Before the root's first control-string row is written: the writer turns of all the control strings
    // the root brings, in the order a compile takes them. FALSE after a report.
    BOOL TakeControlStringTurns(int detailType);
    // Remembers the control string a row just stored belongs to, and its highest row number.
    BOOL RememberControlString(const std::string& record, int detailType);
    // Deletes the stored rows of each control string the root brought that lie past its last row brought.
    BOOL DeleteRowsPastImported();
    // The headers of the control strings whose rows the root brought: made, or given the rows' date and
    // time when the system has one. Each is told in the Execution Status Window.
    BOOL WriteControlStringHeaders();
    // The object types of the related kinds that are imported, each once, in list order: kinds never
    // imported and kinds without records in the range table are left out.
    std::vector<int> KindsToImport(const std::vector<int>& kinds) const;
    // The range table of the root: the one left by the last import on the file when the root lies in it,
    // else scanned anew.
    BOOL ReuseOrScanRanges(int sequence);
    // Each related kind through its manager (usages and map rules through their own imports, the two
    // flags telling whether the usage options were asked for send usages and for the other two kinds).
    BOOL ImportKinds(const std::vector<int>& kinds, BOOL& sendOptionsAsked, BOOL& otherOptionsAsked,
                     const KindImport& importKind);

    // ---- reading ----
    static BOOL IsTrailer(const std::string& line);
    // The next record into record; 1 read, 0 end of the file, -1 failure (reported).
    int ReadNext(Record& record);
    // Seeks to a record; a table entry record read next is taken as an entry of the kind.
    BOOL SeekToRecord(ULONGLONG offset, int kind = -1);
    // The record at the offset, which must be there.
    BOOL ReadRecordAt(ULONGLONG offset, Record& record);
    // TRUE (and the stop flag) when the user pressed Cancel.
    BOOL Cancelled();
    // A field's text, trailing blanks dropped; FALSE after a report.
    BOOL ReadValue(const std::string& line, int field, std::string& value);
    // Reads from the current position to the trailer ending the object group, the end of the file, or
    // the record after which the visitor ends the reading.
    BOOL ReadRecords(const EndingVisitor& visit);
    // Reads the root's object group once before anything of it is written and refuses it (14354, with the
    // record and the reason) when it is not whole or contradicts itself: a record of another object before
    // its trailer, a record tied to the root that names another object of the root's kind, a map's rows
    // that disagree. A member's group is its dictionary's. A group the end of the file cuts is reported
    // (14352), its root record kept as the record worked on.
    BOOL CheckGroup(int sequence);
    // Reads the records after the group's first one up to its trailer, handing each to the checks, until
    // one is refused; notes whether the record at rootOffset was met.
    BOOL ReadGroupChecked(const Record& first, const std::string& rootLine, ULONGLONG rootOffset,
                          KeyTieCheck& ties, MapGroupCheck* map, GroupRefusal& refusal, BOOL& rootMet);
    // The values of the fields of a record, trailing blanks dropped; FALSE after a report.
    BOOL ReadValues(const std::string& line, const std::vector<int>& fields,
                    std::vector<std::string>& values);
    // The index position of the last dictionary record of the kind up to the member's; -1 when there is
    // none (or Cancel).
    int OwningDictionaryEntry(int sequence, int dictionaryType);
    enum class RootImport { member, dataFormat, dictionary, map, generic };
    static RootImport RootImportOf(int objectType);
    static const MemberDictionary* MemberDictionaryOf(int objectType);
    // Reports that the root's object group is not whole or contradicts itself (14354, with the reason) and
    // keeps the record as the one worked on; FALSE.
    BOOL RefuseGroup(const std::string& record, const std::string& reason);
    BOOL ScanGroup(const RecordVisitor& visit);
    // Reads the kind's range, from its first record to its last one (or the end of the file), handing
    // the records of the kind to the visitor.
    BOOL WalkKindRange(int kind, const EndingVisitor& visit);
    BOOL ImportUsages(int kind, BOOL& optionsAsked);
    // Dialog 205 for the kind; FALSE (and the stop flag) on Cancel.
    BOOL AskUsageOptions(const UsageImportKind& usage);
    // One usage record, its ACTIVE value settled by the option, through the kind's manager.
    BOOL ImportUsageRecord(std::string& record, const UsageImportKind& usage, CEDIObManager& manager);
    // The business key (in the kind's key-field order) and the map of a usage record, read once for every
    // question the import asks about the record: its ACTIVE value is all the import may change in it.
    struct UsageValues {
        std::vector<std::string> keys;
        std::string map;
        // The keys and the map as the active-usage index compares them, while there is an index.
        CStoredRowIndex::Values indexTexts;
    };
    BOOL ReadUsageValues(const std::string& record, const UsageImportKind& usage, UsageValues& values);
    BOOL FindMatchingUsage(const UsageValues& values, const UsageImportKind& usage, BOOL& exists,
                           BOOL& sameMap);
    BOOL DeactivateMatchingUsage(const UsageValues& values, const UsageImportKind& usage);
    // A manager of the kind loaded on the active usages with the record's business key.
    std::unique_ptr<CEDIObManager> LoadMatchingUsages(const UsageValues& values, const UsageImportKind& usage,
                                                      BOOL forDeactivation);
    // Reads, for the kind's records imported next, the keys of its stored rows and the business keys (with
    // the map) of its active usages, so that a record is looked for in the database only when it may meet
    // one of them.
    BOOL IndexStoredUsages(const UsageImportKind& usage, CEDIObManager& manager);
    // The record's business key as the active-usage index compares it: the fields the selection of
    // LoadMatchingUsages takes; with `all`, every key field and the map. Only while the index is kept.
    void UsageKeyTexts(const UsageValues& values, const UsageImportKind& usage, BOOL forDeactivation,
                       BOOL all, CStoredRowIndex::Values& texts);
    // What the index tells of the active usages with the record's business key: the rows that may have it
    // and, when it can answer for the database (answered), whether there are any and the map they name.
    struct IndexedUsages {
        std::vector<CStoredRowIndex::Row*> rows;
        BOOL answered = FALSE;
        std::string map;
    };
    void FindIndexedUsages(const UsageValues& values, const UsageImportKind& usage, BOOL forDeactivation,
                           IndexedUsages& found);
    // The record imported, as an active usage the records after it may meet; newKey tells that no stored
    // row or record before it had its key.
    BOOL RememberImportedUsage(const std::string& record, const UsageValues& values,
                               const UsageImportKind& usage, BOOL newKey);
    // The ACTIVE value of the record and where it stands in the text; 14353 when it has none there.
    BOOL ReadActiveValue(const std::string& record, int kind, std::string& value, int& position);
    // Whether a dictionary record says that the whole dictionary was exported ("N" when it says nothing).
    BOOL ReadAllFlag(const std::string& line, int objectType, BOOL& all);

    // ---- members ----
    BOOL ImportOwningDictionary(int sequence, int dictionaryType, ULONGLONG& dictionaryOffset);
    BOOL ImportTransactionMembers(ULONGLONG rootOffset, ULONGLONG dictionaryOffset, const std::string& name);
    BOOL ImportStandardLevel(ULONGLONG dictionaryOffset, ImportEntries& parents, ImportEntries& children,
                             int childType, int childNameField, int detailType, int parentField,
                             int childField, ImportEntries& notes, int notesType);
    BOOL ImportNotes(int notesType, ImportEntries& parents, const ImportEntries& notes);
    BOOL ImportDataFormatMembers(ULONGLONG dictionaryOffset, const std::string& name);
    BOOL ImportHeaderMembers(ULONGLONG dictionaryOffset, const std::string& name, ImportEntries& items,
                             ImportEntries& members, ImportEntries& fields);
    BOOL ExpandMembers(ULONGLONG dictionaryOffset, int memberKind, int typeA, int typeB, int memberType,
                       ImportEntries& items, ImportEntries& members);
    BOOL ImportMemberItems(ImportEntries& items, int typeA, int typeB, ImportEntries& members,
                           std::size_t first, int memberType);
    // The member records of the kind in the group, by owner, in file order.
    using MembersByOwner = std::unordered_map<std::string, ImportEntries>;
    BOOL CollectMembers(int memberType, MembersByOwner& byOwner);
    // Moves the owner's members to the end of the list; FALSE when one of them names no item.
    BOOL TakeMembersOf(const std::string& owner, MembersByOwner& byOwner, ImportEntries& members);
    BOOL CollectDataFormatItems(ImportEntries& items, ImportEntries& fields);
    // Before a data format, loop, record or structure record is stored: its stored member rows, which
    // writing it over or replacing it clears, are noted as stored before (see m_membersStoredBefore).
    BOOL NoteStoredMembers(const std::string& record, int ownerType);
    // How an object is named in the lines kept for the status window: its type and key.
    static std::string ObjectName(CEDIObject& object, const std::string& key);
    BOOL ImportDtdMembers(ULONGLONG rootOffset, ULONGLONG dictionaryOffset, const std::string& name);
    BOOL ImportMatchingRecords(ImportEntries& wanted, int type, int field);
    BOOL ImportCodeLists(ImportEntries& items, ULONGLONG dictionaryOffset, int dictionaryType);

    BOOL m_bCheckExisting = TRUE;
    BOOL m_bExistingMet = FALSE;
    BOOL m_bRootExists = FALSE;
    BOOL m_bReplaceWithoutAsking = FALSE;
    BOOL m_bStop = FALSE;
    BOOL m_bAsk = TRUE;
    BOOL m_bTableFile = FALSE;
    TableObjectObserver m_tableObjectObserver;
    int m_nRootType = -1;
    // The layout of the file the records come from.
    int m_nLayout = 0;
    UsageImportOption m_nUsageOption = kDoNotReplace;
    std::string m_strRecordText;
    // The control strings whose rows this root brought, by header kind and name, with the generation date
    // and time of their first row.
    std::map<std::pair<int, std::string>, std::pair<std::string, std::string>> m_controlStrings;
    // The control strings whose rows this root brought, by row kind, name and string type, with the
    // highest row number brought.
    std::map<std::tuple<int, std::string, std::string>, LONG> m_controlStringRows;
    // The lines kept for the Execution Status Window until the root's outcome is known: a kind's name, or an
    // object's outcome with the object's type and key.
    struct ToldLine {
        std::string text;
        std::string object;
    };
    std::vector<ToldLine> m_toldLines;
    // The member rows (type and key) that stood under an owner before storing the owner cleared them: one
    // of them the file brings again is an existing object replaced, not a new one.
    std::unordered_set<std::string> m_membersStoredBefore;
    // The records this root stored, by kind and text.
    std::unordered_set<std::string> m_importedRecords;
    // The managers KeptManager made for the root being imported, by kind.
    std::map<int, std::unique_ptr<CEDIObManager>> m_keptManagers;
    ImportedObjects m_ownImported;
    ImportedObjects* m_pImported;
    CEIFile* m_pFile = nullptr;
    CEDILogicalDB* m_pSystem = nullptr;
    std::unique_ptr<CEIFormat> m_pFormat;
    // The business keys of the active usages of the kind being imported, and of the records imported.
    std::unique_ptr<CStoredRowIndex> m_pActiveUsages;
};
