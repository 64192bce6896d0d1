// The delete of a map's control string: the base delete marks the header row, this adds its detail rows
// and the map's compile mark, and the base save writes all of it in one transaction.
#include "compile/ControlStringObject.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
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

BOOL CControlStringObject::DeleteRecord() {
    CEDIObRow* row = GetCurrentRow();
    if (row == nullptr || !CEDIObject::DeleteRecord())
        return FALSE;
    CEDIObject* details = row->OpenChild(kDetailRelation, opDelete, FALSE, nullptr, nullptr, TRUE);
    if (details == nullptr || !details->DeleteAllRows())
        return FALSE;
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
            const std::string required = "1";
            marked = map->SetValue(kCompileRequiredField, tcText, &required, TRUE, TRUE);
        }
    }
    header->CloseSet();
    return marked;
}
