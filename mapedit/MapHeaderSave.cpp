// The save of a map header: what the header's own changes carry into its usages and rules, and the stamps of
// the "G" system record, all written by the base save in the one transaction of the object manager.
#include "core/CtrlString.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/MessageLog.h"

#include <cstring>
#include <ctime>
#include <memory>

namespace {
constexpr const char* kModule = "MapHeaderSave.cpp";
constexpr UINT kHeldByOther = 11661;
constexpr std::size_t kStampLength = 14;
// The field a usage or rule takes from its map.
constexpr int kUsageMapDefinitionField = 2; // ATFID of a send usage, TRNID of a receive usage
constexpr int kRuleDocumentField = 1;       // DOCID
constexpr int kRuleDictionaryField = 2;     // DICTID
constexpr int kSystemDataField = 1;         // SYSDATA

BOOL IsEditAction(int action) {
    return action == CEDIObject::opNew || action == CEDIObject::opOpen || action == CEDIObject::opCopy ||
           action == CEDIObject::opImport;
}

// Reads every record of the child, each locked as it is read, and lets `change` set its values; a record
// held by another user fails (11661) before anything of it is changed.
template <class Change> BOOL ChangeEveryRecord(CEDIObject& child, Change&& change) {
    CEDIObRow* row = nullptr;
    BOOL ok = child.ReadFirstRow(row, TRUE, TRUE);
    while (ok && row != nullptr) {
        // A record this client could not lock, or one read without a lock that another user holds.
        if (!row->IsLockedByMe() && child.IsLockedByOther()) {
            const CEDILogicalDB* system = child.GetLogicalDB();
            GetMessageLog().ReportMessage(kModule, __LINE__, kHeldByOther, child.GetObSet()->GetLockOwner(),
                                          child.GetKeyText(row), child.GetTypeName(),
                                          system ? system->GetSystemName() : std::string());
            ok = FALSE;
            break;
        }
        ok = change(row) && child.ReadNextRow(row, TRUE, TRUE);
    }
    child.CloseSet();
    return ok;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[kStampLength + 1] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return stamp;
}
} // namespace

BOOL CMapHeaderObject::Save(BOOL unlock) {
    if (GetImportsWholeTable())
        return CMemberOwnerObject::Save(unlock);
    const int action = GetAction();
    CEDIObRow* row = GetCurrentRow();
    if (IsEditAction(action) && !WriteRowText(row, mapfield::headCompileRequired, "1", FALSE))
        return FALSE;
    if ((action == opOpen || action == opImport) && !UpdateUsages())
        return FALSE;
    std::unique_ptr<CEDIObject> systemRecord;
    if ((action == opRename || action == opOpen || action == opDelete || action == opCompile) &&
        !StampSystemRecord(systemRecord))
        return FALSE;
    if (action == opCompile && m_pCompileDriver != nullptr && !m_pCompileDriver->PrepareSaveObjects(unlock))
        return FALSE;
    // A new map comes from the Create a Map wizard, which has dealt with an existing name itself.
    SetReportExisting(action != opNew);
    const BOOL saved = CMemberOwnerObject::Save(unlock);
    SetReportExisting(FALSE);
    // Every map save of every user writes the one "G" record: written last, it is held for the shortest
    // time, and a write that meets another user's hold can be retried without undoing the map's own rows.
    return saved && (systemRecord == nullptr || systemRecord->Save(unlock));
}

BOOL CMapHeaderObject::UpdateUsages() {
    CEDIObRow* row = GetCurrentRow();
    const LONG mapType = RowInteger(row, mapfield::headMapType);
    int relation = -1;
    int changedField = -1;
    if (mapType == mapfield::mapSend) {
        relation = kSendUsageRelation;
        changedField = mapfield::headAdfId;
    } else if (mapType == mapfield::mapReceive) {
        relation = kReceiveUsageRelation;
        changedField = mapfield::headTrnId;
    } else {
        return GetAction() != opOpen || UpdateRuleUsages();
    }
    if (!row->IsColumnModified(changedField))
        return TRUE;
    // The usages are read from the database even during an import: a row read under the import action
    // takes its current key for the stored one, and the new ATFID or TRNID would then miss the stored row.
    const int action = GetAction() == opImport ? opOpen : GetAction();
    CEDIObject* usages = row->OpenChild(relation, action, FALSE, nullptr, nullptr, TRUE);
    if (usages == nullptr)
        return FALSE;
    const std::string value = RowText(row, changedField);
    return ChangeEveryRecord(*usages, [&](CEDIObRow* usage) {
        return WriteRowText(usage, kUsageMapDefinitionField, value, TRUE);
    });
}

BOOL CMapHeaderObject::UpdateRuleUsages() {
    CEDIObRow* row = GetCurrentRow();
    CEDIObRow* base = nullptr;
    if (!GetBaseSyntaxRow(row, base, FALSE))
        return FALSE;
    if (base == nullptr || (!base->IsColumnModified(mapfield::syntaxDictionaryName) &&
                            !base->IsColumnModified(mapfield::syntaxDocName)))
        return TRUE;
    CEDIObject* rules = row->OpenChild(kRuleRelation, GetAction(), FALSE, nullptr, nullptr, TRUE);
    if (rules == nullptr)
        return FALSE;
    const std::string dictionary = RowText(base, mapfield::syntaxDictionaryName);
    const std::string document = RowText(base, mapfield::syntaxDocName);
    return ChangeEveryRecord(*rules, [&](CEDIObRow* rule) {
        return WriteRowText(rule, kRuleDictionaryField, dictionary, TRUE) &&
               WriteRowText(rule, kRuleDocumentField, document, TRUE);
    });
}

BOOL CMapHeaderObject::GetBaseSyntaxRow(CEDIObRow* mapRow, CEDIObRow*& syntaxRow, BOOL fromDatabase) {
    syntaxRow = nullptr;
    if (mapRow == nullptr)
        return FALSE;
    const int relation =
        RowInteger(mapRow, mapfield::headMapBase, 0) != 0 ? kTargetSyntaxRelation : kSourceSyntaxRelation;
    if (fromDatabase) {
        CEDIObject* rows = mapRow->OpenChild(relation, opBrowse, FALSE, nullptr, nullptr, TRUE);
        if (rows == nullptr)
            return FALSE;
        const BOOL read = rows->ReadFirstRow(syntaxRow, FALSE, TRUE);
        rows->CloseSet();
        return read;
    }
    CEDIObject* attached = mapRow->GetChild(FALSE, relation, -1, FALSE, nullptr, nullptr);
    if (attached != nullptr && attached->GetRowCount() > 0)
        syntaxRow = attached->GetRow(0);
    return TRUE;
}

// Rename, open and delete stamp the time of the last map change at 42-55; compile, rename and delete the
// time of the last compile at 0-13. The record is taken from the map's row, so that the save writes it
// after all of the map's own rows; none when the database has no "G" record.
BOOL CMapHeaderObject::StampSystemRecord(std::unique_ptr<CEDIObject>& systemRecord) {
    const int action = GetAction();
    CEDIObject* system = nullptr;
    CEDIObRow* record = nullptr;
    const BOOL opened = GetCurrentRow()->OpenChildFirstRow(kSystemRecordRelation, system, record, FALSE,
                                                           opOpen, FALSE, nullptr, nullptr);
    if (system != nullptr)
        systemRecord.reset(GetCurrentRow()->TakeChildObject(kSystemRecordRelation));
    if (!opened)
        return FALSE;
    if (record == nullptr) {
        systemRecord.reset();
        return TRUE;
    }
    std::string text = RowText(record, kSystemDataField);
    // The record's other writers own the rest of the text; a short one is padded so both stamps have their
    // place.
    if (text.size() < kSaveStampPosition + kStampLength)
        text.append(kSaveStampPosition + kStampLength - text.size(), ' ');
    const std::string stamp = LocalTimeStamp();
    if (action == opRename || action == opOpen || action == opDelete)
        text.replace(kSaveStampPosition, kStampLength, stamp);
    if (action == opCompile || action == opRename || action == opDelete)
        text.replace(kCompileStampPosition, kStampLength, stamp);
    return WriteRowText(record, kSystemDataField, text, TRUE);
}
