// CEIImport: a whole dictionary with every kind the file holds for it. Its ALL flag decides whether an
// existing dictionary is replaced (ALL "Y": the header goes through the replace question, the items are
// inserted) or merged (existing items written over in place, new ones added).
#include "exchange/DictionaryAllFieldTable.h"
#include "exchange/DictionaryLookedUpKindTable.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "objmgr/EDIObManager.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kRecordIdInfo = 401;

const DictionaryAllField* AllFieldOf(int objectType) {
    const auto found =
        std::find_if(std::begin(kDictionaryAllFields), std::end(kDictionaryAllFields),
                     [&](const DictionaryAllField& entry) { return entry.objectType == objectType; });
    return found == std::end(kDictionaryAllFields) ? nullptr : found;
}

const DictionaryLookedUpKind* LookedUpKindOf(int objectType) {
    const auto found =
        std::find_if(std::begin(kDictionaryLookedUpKinds), std::end(kDictionaryLookedUpKinds),
                     [&](const DictionaryLookedUpKind& entry) { return entry.objectType == objectType; });
    return found == std::end(kDictionaryLookedUpKinds) ? nullptr : found;
}
} // namespace

BOOL CEIImport::ReadAllFlag(const std::string& line, int objectType, BOOL& all) {
    const DictionaryAllField* field = AllFieldOf(objectType);
    std::string value;
    if (field && !ReadValue(line, field->field, value))
        return FALSE;
    all = value == "Y";
    return TRUE;
}

BOOL CEIImport::ImportDictionary(const std::vector<int>& kinds, int sequence) {
    // Only a dictionary exported whole replaces an existing one, so only then is the user asked.
    Record root;
    BOOL wholeDictionary = FALSE;
    if (!ReadRecordAt(m_pFile->GetRecordIndex()[std::size_t(sequence)].offset, root) ||
        !ReadAllFlag(root.line, m_nRootType, wholeDictionary))
        return FALSE;
    if (!CheckExisting(sequence, wholeDictionary) || !ScanObjectRecords(sequence))
        return FALSE;
    BOOL updateInPlace = FALSE;
    for (int kind : KindsToImport(kinds)) {
        std::unique_ptr<CEDIObManager> manager = CreateManager(kind, TRUE);
        if (!manager)
            return FALSE;
        const DictionaryLookedUpKind* lookedUp = LookedUpKindOf(kind);
        const BOOL dictionaryKind = AllFieldOf(kind) != nullptr;
        if (!WalkKindRange(kind, [&](const Record& record, BOOL&) {
                BOOL inPlace = updateInPlace;
                if (kind == kRecordIdInfo) {
                    m_bCheckExisting = TRUE;
                    inPlace = TRUE;
                } else if (m_bRootExists && dictionaryKind) {
                    BOOL all = FALSE;
                    if (!ReadAllFlag(record.line, kind, all))
                        return FALSE;
                    m_bCheckExisting = TRUE;
                    inPlace = updateInPlace = !all;
                } else if (lookedUp && (m_bRootExists || lookedUp->alsoWhenDictionaryMissing)) {
                    m_bCheckExisting = TRUE;
                } else if (!m_bRootExists || !updateInPlace) {
                    // The items of a new or replaced dictionary are inserted without looking.
                    m_bCheckExisting = FALSE;
                }
                return ImportRecordLine(record.line, manager.get(), inPlace);
            }))
            return FALSE;
    }
    return TRUE;
}
