// CEIImport: one member of a dictionary (a transaction, a data format, a DTD) imported alone. The
// dictionary header comes along only when the receiving system lacks it; then the member's references are
// followed through the dictionary's records in the file, level by level, and exactly the items it uses are
// imported, each once, with the code lists the dictionary's elements or fields name.
#include "core/ObjectRegistry.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/StandardLevelTable.h"
#include "objmgr/EDIObManager.h"

#include <algorithm>
#include <iterator>

namespace {
// Object types of the records. The same number picks entries out of the record index or a scan and
// creates the manager that imports them, so both sides must agree on it.
constexpr int kStandardDictionary = 311;
constexpr int kStandardTransaction = 301;
constexpr int kCodeList = 304;
constexpr int kCodeListEntry = 5400;
constexpr int kDataFormat = 402;
constexpr int kDtd = 460;
constexpr int kDtdDetail = 461;
constexpr int kRecordIdInfo = 401;
constexpr int kDataFormatDictionary = 400;

// Field indexes: the names that tie the records of a standard together.
constexpr int kItemNameField = 1;        // SEGID, DEID; a note's parent
constexpr int kDetailParentField = 1;    // STDTRID, SEGID, COMPID
constexpr int kElementCodeListField = 5; // CODELIST
constexpr int kFieldCodeListField = 8;   // ADFVALTBLNAME
constexpr int kCodeListNameField = 0;    // TBLID
constexpr int kDtdDetailNameField = 0;   // DOCNAME
constexpr int kDataFormatNameField = 2;
} // namespace

// Checks that the dictionary's group holds record-ID information and imports that record first;
// ImportMembers then brings in the dictionary header if needed, the data format itself and its
// members. A format with no dictionary entry before it in the index fails here, before anything is
// imported.
BOOL CEIImport::ImportDataFormat(int sequence) {
    // The range table covers the data format's dictionary's object group, dictionary record included: the
    // group the record-ID information stands in, whatever stands before it in the file.
    const int dictionary = OwningDictionaryEntry(sequence, kDataFormatDictionary);
    if (dictionary < 0 || !ScanObjectRecords(dictionary))
        return FALSE;
    std::unique_ptr<CEDIObManager> manager = CreateManager(kRecordIdInfo, TRUE);
    Record record;
    if (!manager)
        return FALSE;
    // Without the record-ID record there is nothing to import it from, so the refusal is reported
    // against the data format's own record line, which is read only for that purpose.
    if (!HasRange(kRecordIdInfo)) {
        if (!ReadRecordAt(m_pFile->GetRecordIndex()[std::size_t(sequence)].offset, record))
            return FALSE;
        return RefuseGroup(record.line,
                           "no " + GetObjectDisplayName(kRecordIdInfo) + " stands in its dictionary's group");
    }
    if (!ReadRecordAt(GetRangeOffset(kRecordIdInfo, TRUE), record) ||
        !ImportRecordLine(record.line, manager.get(), TRUE))
        return FALSE;
    return ImportMembers(sequence, kDataFormatDictionary, kDataFormat, kDataFormatNameField);
}

// Shared path for the three member types. The root is read first, so an unreadable one fails
// before the dictionary is touched. Then come the dictionary, the check for an existing member,
// the root record, and last the references, which are found by the name taken from the root's
// nameField.
BOOL CEIImport::ImportMembers(int sequence, int dictionaryType, int memberType, int nameField) {
    const ULONGLONG rootOffset = m_pFile->GetRecordIndex()[std::size_t(sequence)].offset;
    Record root;
    ULONGLONG dictionaryOffset = 0;
    if (!ReadRecordAt(rootOffset, root) ||
        !ImportOwningDictionary(sequence, dictionaryType, dictionaryOffset))
        return FALSE;
    std::unique_ptr<CEDIObManager> manager = CreateManager(memberType, TRUE);
    std::string name;
    if (!manager || !CheckExisting(sequence) || !ImportRecordLine(root.line, manager.get(), TRUE) ||
        !ReadValue(root.line, nameField, name))
        return FALSE;
    // The dictionary and the root are already imported at this point. A new member type needs its
    // own case, or the import returns FALSE with those records handled and no references followed.
    switch (memberType) {
    case kStandardTransaction:
        return ImportTransactionMembers(rootOffset, dictionaryOffset, name);
    case kDataFormat:
        return ImportDataFormatMembers(dictionaryOffset, name);
    case kDtd:
        return ImportDtdMembers(rootOffset, dictionaryOffset, name);
    default:
        return FALSE;
    }
}

// Finds the last entry of dictionaryType at or before sequence by letting later matches overwrite
// earlier ones. With index types 311, 301, 311, 301, sequence 3 gives entry 2 and sequence 1 gives
// entry 0. The result is -1 both when there is none and when the user cancels, so callers must
// stop on it.
int CEIImport::OwningDictionaryEntry(int sequence, int dictionaryType) {
    const std::vector<RecordIndexEntry>& index = m_pFile->GetRecordIndex();
    int dictionary = -1;
    for (int position = 0; position <= sequence; ++position) {
        if (Cancelled())
            return -1;
        if (index[std::size_t(position)].objectType == dictionaryType)
            dictionary = position;
    }
    return dictionary;
}

// Besides importing the header, this hands back its offset, from which the later member scans
// start. The offset is therefore set even when the dictionary already exists and is not imported.
BOOL CEIImport::ImportOwningDictionary(int sequence, int dictionaryType, ULONGLONG& dictionaryOffset) {
    const int dictionary = OwningDictionaryEntry(sequence, dictionaryType);
    Record record;
    if (dictionary < 0)
        return FALSE;
    dictionaryOffset = m_pFile->GetRecordIndex()[std::size_t(dictionary)].offset;
    if (!ReadRecordAt(dictionaryOffset, record))
        return FALSE;
    std::unique_ptr<CEDIObManager> manager = CreateManager(dictionaryType, TRUE);
    // CheckDictionary has to run before m_bExistingMet is read below, because that flag decides
    // whether the header is imported.
    if (!manager || !CheckDictionary(record.line, manager.get()))
        return FALSE;
    // An existing dictionary stays as it is.
    return m_bExistingMet || ImportRecordLine(record.line, manager.get(), TRUE);
}

// ---- standards ----

BOOL CEIImport::ImportTransactionMembers(ULONGLONG rootOffset, ULONGLONG dictionaryOffset,
                                         const std::string& name) {
    // Each level's children are the parents of the next; the elements of the second level name the code
    // lists.
    std::vector<ImportEntries> levels(std::size(kStandardLevels) + 1);
    // The root counts as done because ImportMembers has already imported it. With FALSE, every
    // detail of the first level would be skipped and nothing below the root would follow. The list
    // of levels is sized up front and never grows, so the references to two of its elements passed
    // below stay valid.
    levels.front().push_back({name, {}, rootOffset, TRUE, 0});
    for (std::size_t level = 0; level < std::size(kStandardLevels); ++level) {
        const StandardLevel& step = kStandardLevels[level];
        ImportEntries notes;
        if (!ImportStandardLevel(dictionaryOffset, levels[level], levels[level + 1], step.childType,
                                 kItemNameField, step.detailType, kDetailParentField, step.childField, notes,
                                 step.notesType) ||
            !ImportNotes(step.notesType, levels[level], notes))
            return FALSE;
    }
    return ImportCodeLists(levels[2], dictionaryOffset, kStandardDictionary);
}

// Works in two phases. One scan of the dictionary's group only notes names and offsets; the
// records are read again and imported afterwards, so it does not matter whether a detail stands
// before or after the item it names. On return the children are sorted and those imported are
// marked done, which is what the next level expects of its parents.
BOOL CEIImport::ImportStandardLevel(ULONGLONG dictionaryOffset, ImportEntries& parents,
                                    ImportEntries& children, int childType, int childNameField,
                                    int detailType, int parentField, int childField, ImportEntries& notes,
                                    int notesType) {
    // FindSortedString searches by halving, so the list must be in order before the scan looks up
    // the first detail.
    SortUniqueStrings(parents);
    std::unique_ptr<CEDIObManager> detailManager = CreateManager(detailType, TRUE);
    // Data elements are the children of two levels: one manager reads their stored keys once.
    CEDIObManager* childManager = KeptManager(childType, FALSE);
    if (!detailManager || !childManager || !SeekToRecord(dictionaryOffset))
        return FALSE;
    ImportEntries details;
    const BOOL scanned = ScanGroup([&](const Record& record) {
        std::string value;
        if (record.type == childType) {
            if (!ReadValue(record.line, childNameField, value))
                return FALSE;
            // Each record of the child type is noted, used or not, because the details that name
            // it may still follow. The done mark is set later, only for those a detail of an
            // imported parent names.
            children.push_back({value, {}, record.start, FALSE, 0});
        } else if (record.type == notesType) {
            if (!ReadValue(record.line, kItemNameField, value))
                return FALSE;
            // Notes are picked up in the same scan, which spares ImportNotes a pass of its own
            // through the file.
            notes.push_back({value, {}, record.start, FALSE, 0});
        } else if (record.type == detailType) {
            // A detail that names no parent or no item cannot be placed: the file is damaged.
            if (!ReadValue(record.line, parentField, value) || value.empty())
                return FALSE;
            if (FindSortedString(parents, value) < 0)
                return TRUE;
            std::string child;
            if (!ReadValue(record.line, childField, child) || child.empty())
                return FALSE;
            details.push_back({value, child, record.start, FALSE, 0});
        }
        return TRUE;
    });
    if (!scanned)
        return FALSE;
    // Of several records of one name only the first counts.
    SortUniqueStrings(children);
    // Details keep their file order, and an item goes in before the first detail that names it.
    // With parent A done and B not, the details A-X, A-Y, B-Z, A-X import X, A-X, Y, A-Y, A-X; Z
    // and its detail are left out.
    for (const ImportEntry& detail : details) {
        if (Cancelled())
            return FALSE;
        const int parent = FindSortedString(parents, detail.name);
        if (parent < 0 || !parents[std::size_t(parent)].done)
            continue;
        const int child = FindSortedString(children, detail.childName);
        Record record;
        // A child without a record in the dictionary does not stop the import: the detail naming
        // it is still imported below.
        if (child >= 0 && !children[std::size_t(child)].done) {
            // Done before the import, so that an item two details name is imported once.
            children[std::size_t(child)].done = TRUE;
            if (!ReadRecordAt(children[std::size_t(child)].offset, record) ||
                !ImportRecordLine(record.line, childManager, TRUE))
                return FALSE;
        }
        if (!ReadRecordAt(detail.offset, record) ||
            !ImportRecordLine(record.line, detailManager.get(), FALSE))
            return FALSE;
    }
    return TRUE;
}

// Imports the notes whose parent was itself imported, in file order. The notes are not made
// unique, so several for one parent all go in.
BOOL CEIImport::ImportNotes(int notesType, ImportEntries& parents, const ImportEntries& notes) {
    std::unique_ptr<CEDIObManager> manager = CreateManager(notesType, TRUE);
    if (!manager)
        return FALSE;
    SortUniqueStrings(parents);
    for (const ImportEntry& note : notes) {
        if (Cancelled())
            return FALSE;
        const int parent = FindSortedString(parents, note.name);
        if (parent < 0 || !parents[std::size_t(parent)].done)
            continue;
        Record record;
        if (!ReadRecordAt(note.offset, record) || !ImportRecordLine(record.line, manager.get(), TRUE))
            return FALSE;
    }
    return TRUE;
}

// Collects the code-list names the items give, then scans the dictionary's group once and imports
// each matching header together with the entries behind it. An item that names no code list is
// passed over.
BOOL CEIImport::ImportCodeLists(ImportEntries& items, ULONGLONG dictionaryOffset, int dictionaryType) {
    // Elements of a standard hold the code-list name in field 5; for any other dictionary type it
    // is read from field 8.
    const int nameField = dictionaryType == kStandardDictionary ? kElementCodeListField : kFieldCodeListField;
    ImportEntries names;
    for (const ImportEntry& item : items) {
        if (Cancelled())
            return FALSE;
        Record record;
        std::string name;
        if (!ReadRecordAt(item.offset, record) || !ReadValue(record.line, nameField, name))
            return FALSE;
        // Only the name matters here; the offset stays 0 because the lists are matched during the
        // scan and not read back by position.
        if (!name.empty())
            names.push_back({name, {}, 0, FALSE, 0});
    }
    SortUniqueStrings(names);
    // This empties the caller's own list, so that level cannot be used after the call.
    items.clear();
    std::unique_ptr<CEDIObManager> lists = CreateManager(kCodeList, TRUE);
    std::unique_ptr<CEDIObManager> entries = CreateManager(kCodeListEntry, TRUE);
    if (!lists || !entries || !SeekToRecord(dictionaryOffset))
        return FALSE;
    // The entries of a wanted code list follow its header record.
    BOOL inWantedList = FALSE;
    return ScanGroup([&](const Record& record) {
        // For the records list A (wanted), entry, entry, list B (not wanted), entry, the scan
        // imports A and its two entries and skips the rest. A record of any other type also ends
        // the wanted list, so entries behind it are not taken.
        if (inWantedList && record.type == kCodeListEntry)
            return ImportRecordLine(record.line, entries.get(), FALSE);
        inWantedList = FALSE;
        if (record.type != kCodeList)
            return TRUE;
        std::string name;
        if (!ReadValue(record.line, kCodeListNameField, name))
            return FALSE;
        if (FindSortedString(names, name) < 0)
            return TRUE;
        inWantedList = TRUE;
        return ImportRecordLine(record.line, lists.get(), FALSE);
    });
}

// ---- DTDs ----

BOOL CEIImport::ImportDtdMembers(ULONGLONG rootOffset, ULONGLONG dictionaryOffset, const std::string& name) {
    // The DTD is already imported, so it is entered as done; ImportMatchingRecords passes over
    // names that are not.
    ImportEntries wanted{{name, {}, rootOffset, TRUE, 0}};
    // The seek must come first, since ImportMatchingRecords sets no position of its own and scans
    // from where the file stands.
    return SeekToRecord(dictionaryOffset) && ImportMatchingRecords(wanted, kDtdDetail, kDtdDetailNameField);
}

// Imports the records of one type whose field holds a wanted name. Matches are noted during the
// scan and imported afterwards in file order, without removing duplicates, so all detail records
// of one name are kept. A record of this type with an empty name fails the whole import.
BOOL CEIImport::ImportMatchingRecords(ImportEntries& wanted, int type, int field) {
    std::unique_ptr<CEDIObManager> manager = CreateManager(type, TRUE);
    if (!manager)
        return FALSE;
    SortUniqueStrings(wanted);
    ImportEntries found;
    const BOOL scanned = ScanGroup([&](const Record& record) {
        if (record.type != type)
            return TRUE;
        std::string value;
        if (!ReadValue(record.line, field, value) || value.empty())
            return FALSE;
        if (FindSortedString(wanted, value) >= 0)
            found.push_back({value, {}, record.start, FALSE, 0});
        return TRUE;
    });
    if (!scanned)
        return FALSE;
    for (const ImportEntry& entry : found) {
        if (Cancelled())
            return FALSE;
        // The index needs no check for -1: each found entry matched this same list during the
        // scan, and the list has not changed since.
        if (!wanted[std::size_t(FindSortedString(wanted, entry.name))].done)
            continue;
        Record record;
        if (!ReadRecordAt(entry.offset, record) || !ImportRecordLine(record.line, manager.get(), FALSE))
            return FALSE;
    }
    return TRUE;
}
