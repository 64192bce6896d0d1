// CEIImport: the control strings an import brings. An export file carries a control string's rows as the
// objects to import, never its header, which holds nothing the rows do not repeat (the name, the generation
// date and time); without a header the control string is in no list and cannot be deleted, so the import
// makes it for the rows it stored, as a compile does. Rows replace stored rows of the same number one by
// one: stored rows past the last one brought belong to the string that was replaced and are deleted.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "exchange/ControlStringHeader.h"
#include "exchange/ControlStringHeaderKindTable.h"
#include "exchange/ControlStringRowKindTable.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {
const ControlStringHeaderKind* HeaderKindOf(int detailType) {
    const auto found =
        std::find_if(std::begin(kControlStringHeaderKinds), std::end(kControlStringHeaderKinds),
                     [&](const ControlStringHeaderKind& kind) { return kind.detailType == detailType; });
    return found == std::end(kControlStringHeaderKinds) ? nullptr : found;
}

bool IsControlStringRowKind(int objectType) {
    return std::find(std::begin(kControlStringRowKinds), std::end(kControlStringRowKinds), objectType) !=
           std::end(kControlStringRowKinds);
}
} // namespace

BOOL CEIImport::RememberControlString(const std::string& record, int detailType) {
    // A table file brings every row and header of its table as they stood.
    if (m_bTableFile || !IsControlStringRowKind(detailType))
        return TRUE;
    std::string name;
    std::string type;
    std::string number;
    LONG row = 0;
    if (!ReadValue(record, kControlRowOwner, name) || !ReadValue(record, kControlRowType, type) ||
        !ReadValue(record, kControlRowNumber, number))
        return FALSE;
    // A row number of 0 is written as none.
    std::from_chars(number.data(), number.data() + number.size(), row);
    LONG& last = m_controlStringRows[{detailType, name, type}];
    last = std::max(last, row);
    const ControlStringHeaderKind* kind = HeaderKindOf(detailType);
    if (kind == nullptr)
        return TRUE;
    std::string genDate;
    std::string genTime;
    if (!ReadValue(record, kControlRowGenDate, genDate) || !ReadValue(record, kControlRowGenTime, genTime))
        return FALSE;
    m_controlStrings.try_emplace({kind->headerType, name}, genDate, genTime);
    return TRUE;
}

BOOL CEIImport::TakeControlStringTurns(int detailType) {
    // Once per root, before its first row: a root's rows are remembered as they are stored.
    if (m_bTableFile || !IsControlStringRowKind(detailType) || !m_controlStringRows.empty())
        return TRUE;
    // A compile takes the turns of the strings it writes in the order of their names; the import takes
    // those of every string its root brings in the same order, so that neither holds one while waiting
    // for another the other holds. The rows are read ahead and the reading goes on where it stood.
    const ULONGLONG resume = m_pFile->GetReadPosition();
    const std::string recordText = m_strRecordText;
    EDIObjectContext context{nullptr, m_pSystem};
    std::vector<std::pair<std::string, CEDIDatabase*>> turns;
    for (const int kind : kControlStringRowKinds) {
        if (!HasRange(kind))
            continue;
        CEDIObject rows;
        CEDIDatabase* link = m_pSystem->GetDatabaseFor(kind);
        if (!rows.Create(&context, kind, nullptr, nullptr, FALSE) || link == nullptr)
            return FALSE;
        const std::string table = rows.GetObSet()->GetTableName(TRUE);
        const BOOL read = WalkKindRange(kind, [&](const Record& record, BOOL&) {
            std::string name;
            std::string type;
            if (!ReadValue(record.line, kControlRowOwner, name) ||
                !ReadValue(record.line, kControlRowType, type))
                return FALSE;
            turns.emplace_back(table + '\t' + name + '\t' + type, link);
            return TRUE;
        });
        if (!read)
            return FALSE;
    }
    std::sort(turns.begin(), turns.end());
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
    m_strRecordText = recordText;
    if (!SeekToRecord(resume, detailType))
        return FALSE;
    for (const auto& [name, link] : turns)
        if (!link->TakeWriterTurn(name))
            return FALSE;
    return TRUE;
}

BOOL CEIImport::DeleteRowsPastImported() {
    EDIObjectContext context{nullptr, m_pSystem};
    for (const auto& [key, last] : m_controlStringRows) {
        const auto& [kind, name, type] = key;
        CEDIObject rows;
        if (!rows.Create(&context, kind, nullptr, nullptr, FALSE))
            return FALSE;
        CEDIObSet& set = *rows.GetObSet();
        const int owner = rows.GetFieldColumn(kControlRowOwner);
        const int stringType = rows.GetFieldColumn(kControlRowType);
        const int number = rows.GetFieldColumn(kControlRowNumber);
        std::vector<LONG> past;
        if (!set.SetSelectColumns({number}) || !set.SetFilter({owner, stringType}, {tcText, tcText}, TRUE) ||
            !set.SetParameterValues({&name, &type}) ||
            !set.Open(CRecordset::forwardOnly, CRecordset::readOnly))
            return FALSE;
        for (; !set.IsEOF(); set.MoveNext())
            if (const LONG row = tv::Long(set.GetColumnValue(number)); row > last)
                past.push_back(row);
        set.Close();
        // Rarely any: a string shorter than the one it replaces.
        for (const LONG row : past)
            if (!set.SetFilter({owner, stringType, number}, {tcText, tcText, tcInteger}, TRUE) ||
                !set.SetParameterValues({&name, &type, &row}) || !set.ExecuteDelete())
                return FALSE;
    }
    m_controlStringRows.clear();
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
            TellKind(header->GetTypeName());
            toldKind = headerType;
        }
        if (!header->Save(FALSE))
            return FALSE;
        ObjectImported(row, outcome);
    }
    m_controlStrings.clear();
    return TRUE;
}
