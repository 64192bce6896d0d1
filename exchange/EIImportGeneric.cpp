// CEIImport: the imports that go kind by kind through the related kinds of the root: ordinary objects, maps
// and control strings, and the usages and map rules they carry.
#include "core/ObjectRegistry.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/GenericUpdateInPlaceTable.h"
#include "exchange/MapUpdateInPlaceTable.h"
#include "objmgr/EDIObManager.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kSendUsage = 202;
constexpr int kReceiveUsage = 203;
constexpr int kMapRule = 222;
constexpr int kStandardDictionary = 311;
constexpr int kDataFormatDictionary = 400;
constexpr int kXmlDictionary = 462;

template <class Table> bool Lists(const Table& table, int objectType) {
    return std::find(std::begin(table), std::end(table), objectType) != std::end(table);
}

BOOL UpdateInPlaceForObject(int objectType) {
    return Lists(kGenericUpdateInPlaceKinds, objectType);
}

BOOL UpdateInPlaceForMap(int objectType) {
    return Lists(kMapUpdateInPlaceKinds, objectType);
}

bool IsUsageKind(int objectType) {
    return objectType == kSendUsage || objectType == kReceiveUsage || objectType == kMapRule;
}
} // namespace

std::vector<int> CEIImport::KindsToImport(const std::vector<int>& kinds) const {
    const auto registry = ObjectRegistry();
    std::vector<int> types;
    for (int position : kinds) {
        if (position < 0 || std::size_t(position) >= registry.size())
            continue;
        const ObjectRegistryEntry& entry = registry[std::size_t(position)];
        // A kind listed twice was imported the first time.
        if ((entry.desc->level & OBJECT_LEVEL_NOT_IMPORTED) || !HasRange(entry.objectType) ||
            std::find(types.begin(), types.end(), entry.objectType) != types.end())
            continue;
        types.push_back(entry.objectType);
    }
    return types;
}

BOOL CEIImport::ReuseOrScanRanges(int sequence) {
    std::vector<KindRange>& ranges = m_pFile->GetRangeTable();
    const ULONGLONG rootOffset = m_pFile->GetRecordIndex()[std::size_t(sequence)].offset;
    if (ranges.empty() || rootOffset <= ranges.front().first || rootOffset > ranges.back().last)
        return ScanObjectRecords(sequence);
    for (KindRange& range : ranges)
        if (range.objectType == m_nRootType)
            range.first = rootOffset;
    return TRUE;
}

BOOL CEIImport::ImportKinds(const std::vector<int>& kinds, BOOL& sendOptionsAsked, BOOL& otherOptionsAsked,
                            const KindImport& importKind) {
    for (int kind : KindsToImport(kinds)) {
        std::unique_ptr<CEDIObManager> manager = CreateManager(kind, TRUE);
        if (!manager)
            return FALSE;
        if (!IsUsageKind(kind)) {
            if (!importKind(kind, *manager))
                return FALSE;
            continue;
        }
        manager.reset();
        if (!SeekToRecord(GetRangeOffset(kind, TRUE), kind))
            return FALSE;
        const BOOL imported = kind == kSendUsage      ? ImportSendUsages(sendOptionsAsked)
                              : kind == kReceiveUsage ? ImportReceiveUsages(otherOptionsAsked)
                                                      : ImportMapRules(otherOptionsAsked);
        if (!imported)
            return FALSE;
    }
    return TRUE;
}

BOOL CEIImport::ImportGeneric(const std::vector<int>& kinds, int sequence) {
    if (!CheckExisting(sequence) || !ReuseOrScanRanges(sequence))
        return FALSE;
    // Send usages are asked about on their own; receive usages and map rules share one answer.
    BOOL sendOptionsAsked = FALSE;
    BOOL otherOptionsAsked = FALSE;
    return ImportKinds(kinds, sendOptionsAsked, otherOptionsAsked, [&](int kind, CEDIObManager& manager) {
        const BOOL inPlace = UpdateInPlaceForObject(kind);
        // A range of the root's kind may hold further objects of that kind: only the root is imported.
        const BOOL rootKind = kind == m_nRootType;
        return WalkKindRange(kind, [&](const Record& record, BOOL& endKind) {
            endKind = rootKind;
            return ImportRecordLine(record.line, &manager, inPlace);
        });
    });
}

BOOL CEIImport::ImportMap(const std::vector<int>& kinds, int sequence) {
    if (!CheckExisting(sequence) || !ScanObjectRecords(sequence))
        return FALSE;
    // One answer about usage options covers all three kinds.
    BOOL usageOptionsAsked = FALSE;
    return ImportKinds(kinds, usageOptionsAsked, usageOptionsAsked, [&](int kind, CEDIObManager& manager) {
        const BOOL inPlace = UpdateInPlaceForMap(kind);
        // A map brings the dictionaries it uses only to a system that lacks them; an existing dictionary
        // record is never changed by a map (replacing it would take along its members the map does not use).
        const BOOL dictionaryKind =
            kind == kStandardDictionary || kind == kDataFormatDictionary || kind == kXmlDictionary;
        return WalkKindRange(kind, [&](const Record& record, BOOL& endKind) {
            if (dictionaryKind) {
                if (!CheckDictionary(record.line, &manager))
                    return FALSE;
                if (m_bExistingMet) {
                    endKind = TRUE;
                    return TRUE;
                }
            }
            return ImportRecordLine(record.line, &manager, inPlace);
        });
    });
}
