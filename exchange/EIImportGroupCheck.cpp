// CEIImport: the one reading of a root's object group before anything of it is written. An export writes
// an object's records under its root's family character up to a trailer, each record that belongs to the
// root holding the root's key where the registry's relations tie it to the root; a damaged or hand-edited
// file (a group cut short and run into the next, rows moved from another object, a changed key) would
// otherwise be stored as parts of objects it does not describe.
#include "exchange/EIImport.h"

#include "core/ObjectRegistry.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "exchange/KeyTieCheck.h"
#include "exchange/MapGroupCheck.h"
#include "exchange/MemberDictionaryTable.h"
#include "services/MessageLog.h"

BOOL CEIImport::ReadValues(const std::string& line, const std::vector<int>& fields,
                           std::vector<std::string>& values) {
    std::vector<CEIFormat::RecordValue> read;
    int objectType = -1;
    if (!m_pFormat->GetRecordValues(line, fields, *m_pFile, read, objectType))
        return FALSE;
    values.clear();
    for (CEIFormat::RecordValue& value : read) {
        // Fixed columns pad names with blanks.
        value.text.erase(value.text.find_last_not_of(' ') + 1);
        values.push_back(std::move(value.text));
    }
    return TRUE;
}

BOOL CEIImport::CheckGroup(int sequence) {
    const std::vector<RecordIndexEntry>& index = m_pFile->GetRecordIndex();
    const ULONGLONG rootOffset = index[std::size_t(sequence)].offset;
    Record root;
    if (!ReadRecordAt(rootOffset, root))
        return FALSE;
    // A member is read out of its dictionary's group, which every record the member brings must belong to.
    Record groupRoot = root;
    if (RootImportOf(m_nRootType) == RootImport::member ||
        RootImportOf(m_nRootType) == RootImport::dataFormat) {
        const int dictionaryType = MemberDictionaryOf(m_nRootType)->dictionaryType;
        const int dictionary = OwningDictionaryEntry(sequence, dictionaryType);
        if (m_bStop)
            return FALSE;
        if (dictionary < 0)
            return RefuseGroup(root.line, "no " + GetObjectDisplayName(dictionaryType) + " stands before it");
        if (dictionary != sequence && !ReadRecordAt(index[std::size_t(dictionary)].offset, groupRoot))
            return FALSE;
    }
    const GroupValueReader read = [this](const std::string& line, const std::vector<int>& fields,
                                         std::vector<std::string>& values) {
        return ReadValues(line, fields, values);
    };
    KeyTieCheck ties(read, groupRoot.type, groupRoot.line, RootImportOf(m_nRootType) == RootImport::generic);
    std::unique_ptr<MapGroupCheck> map;
    if (RootImportOf(m_nRootType) == RootImport::map)
        map = std::make_unique<MapGroupCheck>(read, m_pFile->GetFileFormat() != kLayoutFixed);
    GroupRefusal refusal;
    BOOL rootMet = groupRoot.start == rootOffset;
    if (!ties.ReadRoot() ||
        !ReadGroupChecked(groupRoot, root.line, rootOffset, ties, map.get(), refusal, rootMet))
        return FALSE;
    // A member written in a group of its own after its dictionary's (an export of several members writes
    // their dictionary once): its group is the dictionary's all the same.
    if (!rootMet && !refusal.Found() &&
        (!ties.Visit(root.type, root.line, refusal) ||
         !ReadGroupChecked(root, root.line, rootOffset, ties, nullptr, refusal, rootMet)))
        return FALSE;
    if (map && !refusal.Found())
        map->Finish(refusal);
    return refusal.Found() ? RefuseGroup(refusal.line, refusal.reason) : TRUE;
}

BOOL CEIImport::ReadGroupChecked(const Record& first, const std::string& rootLine, ULONGLONG rootOffset,
                                 KeyTieCheck& ties, MapGroupCheck* map, GroupRefusal& refusal,
                                 BOOL& rootMet) {
    if (!SeekToRecord(first.start))
        return FALSE;
    Record record;
    if (ReadNext(record) != 1)
        return FALSE;
    while (!refusal.Found()) {
        const int read = ReadNext(record);
        if (read < 0)
            return FALSE;
        if (read == 0) {
            // A file cut short: what is there of the object would be a part of it, stored as if whole.
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kRecordReadError);
            m_strRecordText = rootLine;
            return FALSE;
        }
        if (IsTrailer(record.line))
            return TRUE;
        // Every record an export writes for an object carries its root's family character: one that does
        // not belongs to another object, which this object's missing trailer lets in.
        if (record.line.compare(0, 1, first.line, 0, 1) != 0) {
            refusal.Refuse(record.line, "the record belongs to another object, before this object's trailer");
            return TRUE;
        }
        rootMet = rootMet || record.start == rootOffset;
        if (!ties.Visit(record.type, record.line, refusal))
            return FALSE;
        if (map)
            map->Visit(record.type, record.line, refusal);
    }
    return TRUE;
}
