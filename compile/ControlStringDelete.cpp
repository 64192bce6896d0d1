// The delete of a map's control string: the base delete marks the header row and, through DeleteRecord,
// its detail rows; the map's compile mark is added after that (a row marked deleted takes the rows of the
// children it has then out of the save), and one save writes all of it in one transaction.
#include "compile/ControlStringObject.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/ObjectManager.h"
#include "core/TypedValue.h"
#include "services/MessageLog.h"

#include <string>

namespace {
constexpr const char* kModule = "Ctlstrob";
constexpr UINT kHeldByOther = 11661;
constexpr int kDetailRelation = 0;
constexpr int kMapHeaderRelation = 1;
constexpr int kCompileRequiredField = 7; // COMPREQD of the map header
constexpr int kMapHeaderType = 500;
} // namespace

int CControlStringObject::GetCompileObjectType() {
    return kMapHeaderType;
}

BOOL CControlStringObject::Delete(BOOL notify, CEDIObRow* row) {
    CEDIObRow* deleted = row ? row : NewRow();
    if (deleted == nullptr || !CEDIObject::Delete(FALSE, deleted) || !MarkMapToCompile(deleted))
        return FALSE;
    return !notify || (GetManager() != nullptr && GetManager()->SaveObject(TRUE, FALSE));
}

BOOL CControlStringObject::DeleteRecord() {
    CEDIObRow* row = GetCurrentRow();
    if (row == nullptr || !CEDIObject::DeleteRecord())
        return FALSE;
    CEDIObject* details = row->OpenChild(kDetailRelation, opDelete, FALSE, nullptr, nullptr, TRUE);
    return details != nullptr && details->DeleteAllRows();
}

BOOL CControlStringObject::MarkMapToCompile(CEDIObRow* row) {
    CEDIObject* header = row->OpenChild(kMapHeaderRelation, GetAction(), FALSE, nullptr, nullptr, TRUE);
    if (header == nullptr)
        return FALSE;
    CEDIObRow* map = nullptr;
    BOOL marked = header->ReadFirstRow(map, TRUE, TRUE);
    if (marked && map != nullptr) {
        if (!map->IsLockedByMe() && header->IsLockedByOther()) {
            const CEDILogicalDB* system = header->GetLogicalDB();
            GetMessageLog().ReportMessage(kModule, __LINE__, kHeldByOther, header->GetObSet()->GetLockOwner(),
                                          header->GetKeyText(map), header->GetTypeName(),
                                          system ? system->GetSystemName() : std::string());
            marked = FALSE;
        } else {
            // The map header's own save reads the map from its current row.
            header->SetCurrentRow(map);
            const std::string required = "1";
            marked = map->SetValue(kCompileRequiredField, tcText, &required, TRUE, TRUE);
        }
    }
    header->CloseSet();
    return marked;
}
