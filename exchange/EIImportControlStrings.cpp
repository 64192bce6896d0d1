// CEIImport: the header rows of imported control strings. An export file carries a control string's rows
// as the objects to import, never its header, which holds nothing the rows do not repeat (the name, the
// generation date and time); without a header the control string is in no list and cannot be deleted,
// so the import makes it for the rows it stored, as a compile does.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "exchange/ControlStringHeader.h"
#include "exchange/ControlStringHeaderKindTable.h"
#include "exchange/EIImport.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <iterator>

namespace {
// Fields of a control-string row record.
constexpr int kRowName = 0;
constexpr int kRowGenDate = 1;
constexpr int kRowGenTime = 2;

const ControlStringHeaderKind* HeaderKindOf(int detailType) {
    const auto found =
        std::find_if(std::begin(kControlStringHeaderKinds), std::end(kControlStringHeaderKinds),
                     [&](const ControlStringHeaderKind& kind) { return kind.detailType == detailType; });
    return found == std::end(kControlStringHeaderKinds) ? nullptr : found;
}
} // namespace

BOOL CEIImport::RememberControlString(const std::string& record, int detailType) {
    const ControlStringHeaderKind* kind = HeaderKindOf(detailType);
    if (kind == nullptr)
        return TRUE;
    std::string name;
    std::string genDate;
    std::string genTime;
    if (!ReadValue(record, kRowName, name) || !ReadValue(record, kRowGenDate, genDate) ||
        !ReadValue(record, kRowGenTime, genTime))
        return FALSE;
    m_controlStrings.try_emplace({kind->headerType, name}, genDate, genTime);
    return TRUE;
}

BOOL CEIImport::WriteControlStringHeaders() {
    EDIObjectContext context{nullptr, m_pSystem};
    int toldKind = -1;
    for (const auto& [key, stamp] : m_controlStrings) {
        const auto& [headerType, name] = key;
        const std::unique_ptr<CEDIObject> header =
            PrepareControlStringHeader(context, headerType, name, stamp.first, stamp.second);
        if (!header || header->GetRowCount() == 0)
            return FALSE;
        CEDIObRow* row = header->GetRow(0);
        const Outcome outcome = row->IsNew() ? Outcome::added : Outcome::updatedInPlace;
        if (headerType != toldKind) {
            GetMessageLog().AddStatusLine(header->GetTypeName());
            toldKind = headerType;
        }
        if (!header->Save(FALSE))
            return FALSE;
        ObjectImported(row, outcome);
    }
    m_controlStrings.clear();
    return TRUE;
}
