#include "standards/StdTranObject.h"

#include "core/EDIObRow.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "standards/StandardsKinds.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CStdTranObject, CStdPartObject)

namespace {
// Rule usages, map syntax rows and map references (by dictionary and id).
constexpr int kNamingRelations[] = {9, 10, 11};

constexpr int kDictionaryField = 0;
constexpr int kTransactionField = 1;
constexpr int kMapKind = 500;
constexpr int kMapNameField = 0;
constexpr int kMapDictionaryField = 1;
constexpr int kMapTransactionField = 2;
constexpr int kReceiveUsageKind = 203;
constexpr int kUsageMapField = 1;
constexpr int kUsageTransactionField = 2;

// The dictionary's map headers made for the transaction: their dictionary and transaction are its own.
constexpr KeyLink kMapKeys[] = {{kDictionaryField, kMapDictionaryField},
                                {kTransactionField, kMapTransactionField}};
constexpr RelationDesc kMapsOfTransaction{kMapKind, RELATION_REFERENCE, kMapKeys};
// The receive usages of one of those maps (named by the caller) for the transaction.
constexpr KeyLink kUsageKeys[] = {{KEY_FROM_CALLER, kUsageMapField},
                                  {kTransactionField, kUsageTransactionField}};
constexpr RelationDesc kUsagesOfMap{kReceiveUsageKind, RELATION_REFERENCE, kUsageKeys};

// The names of the dictionary's maps that are made for the transaction.
BOOL ReadMapNames(CEDIObject& owner, const std::string& dictionary, const std::string& transaction,
                  std::vector<std::string>& names) {
    CEDIObject maps;
    const std::vector<const void*> values{&dictionary, &transaction};
    const std::vector<int> fields{kMapDictionaryField, kMapTransactionField};
    const std::vector<int> types{tcText, tcText};
    std::vector<CEDIObRow*> rows;
    const BOOL read =
        maps.Create(owner.GetContext(), kMapKind, nullptr, nullptr, FALSE) &&
        maps.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE) &&
        maps.ReadAllRows(rows);
    maps.CloseSet();
    for (const CEDIObRow* row : rows)
        names.push_back(CtlFieldText(row, kMapNameField));
    return read;
}

// A transaction id is unique only inside its dictionary, and a receive usage names the transaction without
// it: the usages re-keyed are those of the dictionary's own maps for the transaction, found through the map
// headers before the headers themselves take the new id. The maps may live in another database than the
// usages, so each table is written on its own.
BOOL RekeyMapsOfTransaction(CEDIObject& owner, const std::string& dictionary, const std::string& oldId,
                            const std::string& newId) {
    std::vector<std::string> maps;
    if (!ReadMapNames(owner, dictionary, oldId, maps))
        return FALSE;
    if (maps.empty())
        return TRUE;
    CMemberRows usages(owner, {&kUsagesOfMap});
    for (const std::string& map : maps)
        if (!usages.Rekey({{map, oldId}}, {{map, newId}}))
            return FALSE;
    CMemberRows headers(owner, {&kMapsOfTransaction});
    return headers.Rekey({{dictionary, oldId}}, {{dictionary, newId}});
}
} // namespace

BOOL CStdTranObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CStdExportOptionsDlg dialog(CStdExportOptionsDlg::kTransactionTemplateId);
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CStdTranObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    const std::string dictionary = CtlFieldText(oldRow, kDictionaryField);
    const std::string oldId = CtlFieldText(oldRow, kTransactionField);
    const std::string newId = CtlFieldText(newRow, kTransactionField);
    return CStdPartObject::RenameRecord(oldRow, newRow) &&
           RenameNamingRows(oldRow, newRow, kNamingRelations) &&
           ScheduleStatement(GetCurrentRow(), [this, dictionary, oldId, newId] {
               return RekeyMapsOfTransaction(*this, dictionary, oldId, newId);
           });
}

int CStdTranObject::GetNotesKind() const {
    return stdkind::kTransactionNotes;
}
