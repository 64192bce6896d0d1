// CEIImport: usages and map rules of an imported root. At most one usage with the same business key may be
// active on the receiving system; the user's answer in dialog 205 decides whether an imported one stays
// inactive, replaces the active one when it is active itself, or is forced active.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/EIFormat.h"
#include "exchange/EIImport.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "exchange/UsageImportKindTable.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
constexpr UINT kUndefinedRecord = 14353;
constexpr int kSendUsage = 202;
constexpr int kReceiveUsage = 203;
constexpr int kMapRule = 222;
constexpr const char* kActive = "Y";

const UsageImportKind& UsageKindOf(int kind) {
    const auto* found =
        std::find_if(std::begin(kUsageImportKinds), std::end(kUsageImportKinds),
                     [kind](const UsageImportKind& usage) { return usage.objectType == kind; });
    return found != std::end(kUsageImportKinds) ? *found : kUsageImportKinds[0];
}

// The same map is named by equal names; an empty name names none.
BOOL NamesSameMap(const std::string& imported, const std::string& existing) {
    const std::string name = str::Trim(imported, " ");
    return !name.empty() && name == str::Trim(existing, " ");
}
} // namespace

BOOL CEIImport::ImportSendUsages(BOOL& optionsAsked) {
    return ImportUsages(kSendUsage, optionsAsked);
}

BOOL CEIImport::ImportReceiveUsages(BOOL& optionsAsked) {
    return ImportUsages(kReceiveUsage, optionsAsked);
}

BOOL CEIImport::ImportMapRules(BOOL& optionsAsked) {
    return ImportUsages(kMapRule, optionsAsked);
}

BOOL CEIImport::ImportUsages(int kind, BOOL& optionsAsked) {
    const UsageImportKind& usage = UsageKindOf(kind);
    std::unique_ptr<CEDIObManager> manager = CreateManager(kind, FALSE);
    if (!manager)
        return FALSE;
    m_pActiveUsages.reset();
    BOOL indexed = FALSE;
    std::string record;
    const BOOL imported = ScanGroup([&](const Record& read) {
        if (read.type != kind)
            return TRUE;
        if (!optionsAsked) {
            if (!AskUsageOptions(usage))
                return FALSE;
            optionsAsked = TRUE;
        }
        if (!indexed && !IndexStoredUsages(usage, *manager))
            return FALSE;
        indexed = TRUE;
        record = read.line;
        return ImportUsageRecord(record, usage, *manager);
    });
    m_pActiveUsages.reset();
    return imported;
}

BOOL CEIImport::IndexStoredUsages(const UsageImportKind& usage, CEDIObManager& manager) {
    const CEDIObject& object = *manager.GetObject();
    std::vector<int> columns;
    for (const UsageKeyField& key : usage.keyFields)
        columns.push_back(object.GetFieldColumn(key.field));
    // The map is kept, never matched on.
    columns.push_back(object.GetFieldColumn(usage.mapField));
    auto active = std::make_unique<CStoredRowIndex>(usage.objectType, std::move(columns));
    const std::string flag = kActive;
    if (!manager.IndexStoredKeys() ||
        !active->Read(*m_pSystem, {object.GetFieldColumn(usage.activeField)}, {tcFlagYN}, {&flag}))
        return FALSE;
    m_pActiveUsages = std::move(active);
    return TRUE;
}

BOOL CEIImport::ReadUsageValues(const std::string& record, const UsageImportKind& usage,
                                UsageValues& values) {
    std::vector<int> fields;
    for (const UsageKeyField& key : usage.keyFields)
        fields.push_back(key.field);
    fields.push_back(usage.mapField);
    std::vector<CEIFormat::RecordValue> read;
    int objectType = -1;
    if (!m_pFormat->GetRecordValues(record, fields, *m_pFile, read, objectType))
        return FALSE;
    values.keys.clear();
    for (CEIFormat::RecordValue& value : read) {
        // Fixed columns pad names with blanks.
        value.text.erase(value.text.find_last_not_of(' ') + 1);
        values.keys.push_back(std::move(value.text));
    }
    values.map = std::move(values.keys.back());
    values.keys.pop_back();
    values.indexTexts.clear();
    if (!m_pActiveUsages)
        return TRUE;
    // Every key value and the map, converted once for each of the record's look-ups.
    std::vector<const void*> given;
    for (const std::string& key : values.keys)
        given.push_back(&key);
    given.push_back(&values.map);
    // A value a column's exit refuses is left to the selection, which reports it: the usages of the kind
    // are looked for in the database from here on.
    if (!m_pActiveUsages->MakeValues(given, std::vector<int>(given.size(), tcText), values.indexTexts))
        m_pActiveUsages.reset();
    return TRUE;
}

void CEIImport::UsageKeyTexts(const UsageValues& values, const UsageImportKind& usage, BOOL forDeactivation,
                              BOOL all, CStoredRowIndex::Values& texts) {
    texts = values.indexTexts;
    if (all)
        return;
    std::size_t i = 0;
    for (const UsageKeyField& key : usage.keyFields) {
        // The fields the selection leaves out match any value.
        if ((forDeactivation && !key.inDeactivation) || (key.onlyWhenGiven && values.keys[i].empty()))
            texts[i].reset();
        ++i;
    }
    texts[i].reset();
}

void CEIImport::FindIndexedUsages(const UsageValues& values, const UsageImportKind& usage,
                                  BOOL forDeactivation, IndexedUsages& found) {
    found = IndexedUsages{};
    if (!m_pActiveUsages)
        return;
    CStoredRowIndex::Values texts;
    UsageKeyTexts(values, usage, forDeactivation, FALSE, texts);
    found.rows = m_pActiveUsages->Candidates(texts);
    found.answered = found.rows.empty();
    // The usages found answer for the database when each is known as stored, holds the key exactly and
    // names the same map: which of them the database would give first does not matter then.
    const std::string* map = nullptr;
    for (const CStoredRowIndex::Row* row : found.rows) {
        if (!row->exact || !CStoredRowIndex::HoldsExactly(*row, texts) || (map && *map != row->texts.back()))
            return;
        map = &row->texts.back();
    }
    if (map != nullptr) {
        found.map = *map;
        found.answered = TRUE;
    }
}

BOOL CEIImport::RememberImportedUsage(const std::string& record, const UsageValues& values,
                                      const UsageImportKind& usage, BOOL newKey) {
    if (!m_pActiveUsages)
        return TRUE;
    std::string active;
    if (!ReadValue(record, usage.activeField, active))
        return FALSE;
    CStoredRowIndex::Values texts;
    UsageKeyTexts(values, usage, FALSE, TRUE, texts);
    // A new inactive usage meets no record after it. A record stored over an earlier row, with an ACTIVE
    // value that is not plainly Y or N, or with an empty key value (which a database may store as NULL,
    // equal to nothing) is only a candidate: the database decides about it.
    if (newKey && active == "N")
        return TRUE;
    const bool keyGiven =
        std::all_of(texts.begin(), texts.end() - 1,
                    [](const std::optional<std::string>& text) { return text && !text->empty(); });
    m_pActiveUsages->Add(std::move(texts), newKey && active == kActive && keyGiven);
    return TRUE;
}

BOOL CEIImport::AskUsageOptions(const UsageImportKind& usage) {
    CImportUsagesOptionsDlg dialog;
    dialog.SetTitle(usage.optionsTitle);
    if (usage.mapRuleWording)
        dialog.SetMapRuleWording();
    if (dialog.DoModal() != IDOK) {
        m_bStop = TRUE;
        return FALSE;
    }
    m_nUsageOption = dialog.GetOption();
    return TRUE;
}

BOOL CEIImport::ImportUsageRecord(std::string& record, const UsageImportKind& usage, CEDIObManager& manager) {
    const int kind = usage.objectType;
    UsageValues values;
    if (!ReadUsageValues(record, usage, values))
        return FALSE;
    BOOL updateInPlace = TRUE;
    switch (m_nUsageOption) {
    case kDoNotReplace: {
        BOOL exists = FALSE;
        BOOL sameMap = FALSE;
        if (!FindMatchingUsage(values, usage, exists, sameMap))
            return FALSE;
        if (exists && !sameMap) {
            if (!SetActiveFlag(record, FALSE, kind))
                return FALSE;
            // A receive usage kept inactive replaces one of its own stored key only when the user agrees.
            updateInPlace = kind != kReceiveUsage;
        }
        break;
    }
    case kForceActive:
        if (!SetActiveFlag(record, TRUE, kind) || !DeactivateMatchingUsage(values, usage))
            return FALSE;
        break;
    case kReplaceActive: {
        BOOL active = FALSE;
        if (!GetActiveFlag(record, kind, active) || (active && !DeactivateMatchingUsage(values, usage)))
            return FALSE;
        break;
    }
    }
    return ImportRecordLine(record, &manager, updateInPlace) &&
           RememberImportedUsage(record, values, usage, manager.ImportedNewKey());
}

std::unique_ptr<CEDIObManager>
CEIImport::LoadMatchingUsages(const UsageValues& values, const UsageImportKind& usage, BOOL forDeactivation) {
    std::vector<int> fields;
    std::vector<int> types;
    std::vector<const void*> selection;
    std::size_t i = 0;
    for (const UsageKeyField& key : usage.keyFields) {
        const std::string& value = values.keys[i++];
        if ((forDeactivation && !key.inDeactivation) || (key.onlyWhenGiven && value.empty()))
            continue;
        fields.push_back(key.field);
        types.push_back(tcText);
        selection.push_back(&value);
    }
    // Only an active usage collides.
    const std::string active = kActive;
    fields.push_back(usage.activeField);
    types.push_back(tcFlagYN);
    selection.push_back(&active);
    std::unique_ptr<CEDIObManager> manager = CreateManager(usage.objectType, FALSE);
    if (!manager || !manager->InitSelectionKeys(&fields, &types, TRUE) || !manager->AddSelection(selection) ||
        !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

BOOL CEIImport::FindMatchingUsage(const std::string& record, int kind, BOOL& exists, BOOL& sameMap) {
    exists = sameMap = FALSE;
    const UsageImportKind& usage = UsageKindOf(kind);
    UsageValues values;
    return ReadUsageValues(record, usage, values) && FindMatchingUsage(values, usage, exists, sameMap);
}

BOOL CEIImport::FindMatchingUsage(const UsageValues& values, const UsageImportKind& usage, BOOL& exists,
                                  BOOL& sameMap) {
    exists = sameMap = FALSE;
    IndexedUsages indexed;
    FindIndexedUsages(values, usage, FALSE, indexed);
    if (indexed.answered) {
        exists = !indexed.rows.empty();
        sameMap = exists && NamesSameMap(values.map, indexed.map);
        return TRUE;
    }
    const std::unique_ptr<CEDIObManager> manager = LoadMatchingUsages(values, usage, FALSE);
    if (!manager)
        return FALSE;
    CEDIObject& object = *manager->GetObject();
    if (!object.HasRecords())
        return TRUE;
    exists = TRUE;
    CEDIObRow* row = nullptr;
    std::string existing;
    if (!object.ReadRow(row, FALSE, TRUE) || row == nullptr ||
        !ConvertTypedValue(tcText, &existing, object.GetFieldType(usage.mapField),
                           row->GetValue(usage.mapField)))
        return FALSE;
    sameMap = NamesSameMap(values.map, existing);
    return TRUE;
}

BOOL CEIImport::DeactivateMatchingUsage(const std::string& record, int kind) {
    const UsageImportKind& usage = UsageKindOf(kind);
    UsageValues values;
    return ReadUsageValues(record, usage, values) && DeactivateMatchingUsage(values, usage);
}

BOOL CEIImport::DeactivateMatchingUsage(const UsageValues& values, const UsageImportKind& usage) {
    IndexedUsages indexed;
    FindIndexedUsages(values, usage, TRUE, indexed);
    if (indexed.answered && indexed.rows.empty())
        return TRUE;
    // Which of them the database deactivates is its choice: none is known as stored any more.
    for (CStoredRowIndex::Row* row : indexed.rows)
        row->exact = false;
    const std::unique_ptr<CEDIObManager> manager = LoadMatchingUsages(values, usage, TRUE);
    if (!manager)
        return FALSE;
    manager->SetEditable(TRUE);
    CEDIObject& object = *manager->GetObject();
    if (!object.HasRecords())
        return TRUE;
    CEDIObRow* row = nullptr;
    const std::string inactive = "N";
    return object.ReadRow(row, FALSE, TRUE) && row != nullptr &&
           row->SetValue(usage.activeField, tcFlagYN, &inactive, FALSE, TRUE) &&
           manager->SaveObject(TRUE, FALSE);
}

BOOL CEIImport::ReadActiveValue(const std::string& record, int kind, std::string& value, int& position) {
    int objectType = -1;
    if (!m_pFormat->GetRecordValue(record, UsageKindOf(kind).activeField, *m_pFile, value, position,
                                   objectType))
        return FALSE;
    if (position >= 0 && std::size_t(position) < record.size())
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kUndefinedRecord);
    return FALSE;
}

BOOL CEIImport::SetActiveFlag(std::string& record, BOOL active, int kind) {
    std::string value;
    int position = -1;
    if (!ReadActiveValue(record, kind, value, position))
        return FALSE;
    record[std::size_t(position)] = active ? 'Y' : 'N';
    return TRUE;
}

BOOL CEIImport::GetActiveFlag(const std::string& record, int kind, BOOL& active) {
    std::string value;
    int position = -1;
    if (!ReadActiveValue(record, kind, value, position))
        return FALSE;
    const std::string flag = str::Trim(value, " ");
    if (flag.empty()) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kUndefinedRecord);
        return FALSE;
    }
    active = flag.front() == 'Y';
    return TRUE;
}
