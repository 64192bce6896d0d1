// CEIFile, the lists of an import file: the record index (one scan over every record) and, from it, the
// objects, the root objects and their kinds, with the queries the import view and the importer make.
#include "exchange/EIFile.h"

#include "core/ObjectRegistry.h"
#include "exchange/CodeSet.h"
#include "exchange/DictionaryKindTable.h"
#include "exchange/EIFormat.h"
#include "exchange/ExportMessages.h"
#include "exchange/IndexedCodeTable.h"
#include "exchange/KeyFieldTable.h"
#include "exchange/MemberCodeTable.h"
#include "exchange/MemberTypeTable.h"
#include "exchange/ObjectHeaderCodeTable.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {
constexpr const char* kModule = "Eifile";
constexpr std::size_t kCodeLength = 3;
// Record-ID information is written just before the data formats that use it, among a dictionary's
// members.
constexpr int kRecordIdInfo = 401;

template <class Table, class Value> bool Contains(const Table& table, const Value& value) {
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

int KeyFieldOf(int objectType) {
    for (const KeyFieldEntry& entry : kKeyFields)
        if (entry.objectType == objectType)
            return entry.field;
    return 0;
}

bool IsMemberType(int objectType) {
    return Contains(kMemberTypes, objectType);
}
} // namespace

BOOL CEIFile::BuildRecordIndex() {
    try {
        m_strLine.clear();
        if (!SeekTo(0))
            return FALSE;
        for (;;) {
            const int read = ReadRecord(m_strLine);
            if (read < 0)
                break;
            if (read == 0)
                return FALSE;
            const std::string_view code = std::string_view(m_strLine).substr(0, kCodeLength);
            if (!IsIndexedCode(code))
                continue;
            RecordIndexEntry entry;
            entry.code = code;
            entry.offset = GetReadPosition() - ULONGLONG(read);
            entry.objectType = m_bImportable ? m_nRecordType : -1;
            entry.position = int(m_recordIndex.size());
            m_recordIndex.push_back(std::move(entry));
        }
        m_recordIndex.shrink_to_fit();
        return TRUE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

BOOL CEIFile::BuildObjectList() {
    try {
        m_strLine.clear();
        bool newRoot = true;
        // Record-ID information written just before the data format that uses it does not head that
        // format's export; it heads a run of its own only when nothing else is listed in the run.
        std::optional<CEIFileKeyItem> pendingRoot;
        // The objects listed in the run: an export may write an object a second time in one run (a
        // dictionary that is also its own envelope standard), which is no object of its own.
        std::set<std::pair<int, std::string>> listedInRun;
        const auto closeRun = [&] {
            if (pendingRoot)
                AddRoot(*pendingRoot);
            pendingRoot.reset();
            newRoot = true;
            listedInRun.clear();
        };
        for (const RecordIndexEntry& entry : m_recordIndex) {
            if (entry.code == "000" || entry.code == "7P2")
                closeRun();
            if (!IsObjectHeaderCode(entry.code))
                continue;
            // Only records of their own family are objects of their own: a record written as part of
            // another object's export carries that root's family and matches no record id here.
            const ObjDesc* desc = FindObjDesc(entry.objectType);
            if (!desc || !desc->exportRecordId || entry.code != desc->exportRecordId)
                continue;
            if (!SeekTo(entry.offset) || ReadRecord(m_strLine) <= 0)
                return FALSE;
            m_nRecordType = entry.objectType;
            CEIFileKeyItem item{entry.objectType, {}, entry.position};
            int valuePosition = -1;
            int valueType = -1;
            if (!m_pFormat->GetRecordValue(m_strLine, KeyFieldOf(entry.objectType), *this, item.keyName,
                                           valuePosition, valueType))
                return FALSE;
            if (!listedInRun.emplace(item.objectType, str::TrimRight(item.keyName)).second)
                continue;
            m_objectList.push_back(item);
            if (newRoot && item.objectType == kRecordIdInfo) {
                pendingRoot = item;
            } else if (newRoot || pendingRoot) {
                AddRoot(item);
                pendingRoot.reset();
            }
            newRoot = false;
        }
        closeRun();
        if (m_rootList.empty()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNoImportObjects, GetFileName());
            return FALSE;
        }
        m_objectList.shrink_to_fit();
        m_rootList.shrink_to_fit();
        m_kindList.shrink_to_fit();
        return TRUE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

void CEIFile::AddRoot(const CEIFileKeyItem& item) {
    m_rootList.push_back(item);
    // One kind per object type; dictionary members add none of their own.
    const bool listed = std::any_of(m_kindList.begin(), m_kindList.end(), [&](const CEIFileTypeItem& kind) {
        return kind.objectType == item.objectType;
    });
    if (!listed && !IsMemberCode(m_recordIndex[std::size_t(item.position)].code))
        m_kindList.push_back({item.objectType, GetObjectDisplayName(item.objectType)});
}

BOOL CEIFile::GetObjectsOfKind(int objectType, std::vector<CEIFileKeyItem>& items) const {
    try {
        for (const CEIFileKeyItem& item : m_objectList)
            if (item.objectType == objectType)
                items.push_back(item);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CEIFile::GetMemberObjects(int position, std::vector<CEIFileKeyItem>& items) const {
    try {
        auto item = std::find_if(m_objectList.begin(), m_objectList.end(),
                                 [&](const CEIFileKeyItem& listed) { return listed.position == position; });
        if (item == m_objectList.end())
            return TRUE;
        // The members end with the dictionary's export: the next root heads another one.
        const auto isRoot = [&](const CEIFileKeyItem& listed) {
            return std::binary_search(
                m_rootList.begin(), m_rootList.end(), listed,
                [](const CEIFileKeyItem& a, const CEIFileKeyItem& b) { return a.position < b.position; });
        };
        for (++item; item != m_objectList.end() && !isRoot(*item); ++item) {
            if (IsMemberType(item->objectType))
                items.push_back(*item);
            else if (item->objectType != kRecordIdInfo)
                break;
        }
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CEIFile::HasMemberObjects(int objectType) {
    return Contains(kDictionaryKinds, objectType);
}

BOOL CEIFile::IsIndexedCode(std::string_view code) {
    static const CodeSet codes(kIndexedCodes);
    return codes.Contains(code);
}

BOOL CEIFile::IsObjectHeaderCode(std::string_view code) {
    static const CodeSet codes(kObjectHeaderCodes);
    return codes.Contains(code);
}

BOOL CEIFile::IsMemberCode(std::string_view code) {
    static const CodeSet codes(kMemberCodes);
    return codes.Contains(code);
}

BOOL CEIFile::GetRelatedKinds(int objectType, std::vector<int>& positions) {
    const ObjDesc* desc = FindObjDesc(objectType);
    if (!desc || desc->relatedTypes.empty())
        return FALSE;
    const auto registry = ObjectRegistry();
    for (int related : desc->relatedTypes) {
        const auto found =
            std::find_if(registry.begin(), registry.end(),
                         [&](const ObjectRegistryEntry& entry) { return entry.objectType == related; });
        positions.push_back(int(found - registry.begin()));
    }
    return TRUE;
}

void CEIFile::FreeLists() {
    m_kindList.clear();
    m_objectList.clear();
    m_rootList.clear();
    m_recordIndex.clear();
    m_rangeTable.clear();
}
