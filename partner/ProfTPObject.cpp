/*
 * Does the object-level work of a trading partner: it builds the usage queries, validates the row
 * for a save and names the dependent rows that follow a rename or delete. GetUsages picks its
 * queries by partner type and binds the nickname to them. ValidateRow runs CheckUniquePair for two
 * pairs of fields, then the mask checks, and reaches the base class only when these pass.
 * m_selectFlags carries the answers from GetExportOptions to GetUsageExportInfo, so the export
 * question has to come first.
 */
#include "partner/ProfTPObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "objmgr/Query.h"
#include "partner/ControlNumberMask.h"
#include "partner/CopyTPDlg.h"
#include "partner/PartnerUsageSelection.h"
#include "partner/UsageFields.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <string_view>

IMPLEMENT_DYNCREATE(CProfTPObject, CMemberOwnerObject)

namespace {
constexpr const char* kModule = "tpprof";
// The partner's General page numbers these fields for itself too; a changed field number has to be
// changed in both places.
constexpr int kNicknameField = 0;
constexpr int kAccountField = 4;
constexpr int kUserField = 5;
constexpr int kQualifierField = 6;
constexpr int kInterchangeIdField = 7;
constexpr int kGroupMaskField = 62;
constexpr int kTransactionMaskField = 63;
constexpr int kPartnerTypeField = 64;
constexpr int kSameInterchangeRelation = 11;
constexpr int kSameAccountRelation = 12;
constexpr UINT kAccountInUse = 15340;
constexpr UINT kInterchangeInUse = 15341;
constexpr UINT kBadGroupMask = 16901;
constexpr UINT kBadTransactionMask = 16902;

constexpr int kSendUsageKind = 202;
constexpr int kReceiveUsageKind = 203;
constexpr int kRuleKind = 222;
constexpr int kSendTypeColumn = 29;
constexpr int kReceiveTypeColumn = 33;
// The rows that name a partner, on either side: send usages (partner, application partner), receive usages
// (the same) and map rules (sender, receiver).
constexpr int kNamingRelations[] = {5, 6, 7, 8, 9, 10};

constexpr int kApplicationPartner = 1;
constexpr int kBothPartner = 2;

// The usage lists of a partner by its type: which queries, which rows, which key column.
struct UsageListChoice {
    const char* sendQuery;
    const char* receiveQuery;
    const char* where; // every "?" takes the nickname
    int sendKeyColumn;
    int receiveKeyColumn;
};

UsageListChoice ChooseUsageLists(LONG partnerType) {
    // An application partner is matched by APPLTPID alone, so the nickname's key columns are 22
    // and 18 here instead of 3 and 0.
    if (partnerType == kApplicationPartner)
        return {"TP Send Usages (Application TP)", "TP Receive Usages (Application TP)", "APPLTPID = ?", 22,
                18};
    if (partnerType == kBothPartner)
        return {"TP Send Usages (Both)", "TP Receive Usages (Both)", "TPNICKNM = ? OR APPLTPID = ?", 3, 0};
    // Type 0 ends up here, and so does any value other than 1 and 2.
    return {"TP Send Usages (EDI TP)", "TP Receive Usages (EDI TP)", "TPNICKNM = ?", 3, 0};
}

// The nickname once for each marker of the selection.
std::vector<std::string> MarkerValues(std::string_view where, const std::string& nickname) {
    // The number of values has to equal the number of markers: "TPNICKNM = ? OR APPLTPID = ?" with
    // nickname SHOP1 gives {SHOP1, SHOP1}, while "APPLTPID = ?" gives one.
    return std::vector<std::string>(std::size_t(std::count(where.begin(), where.end(), '?')), nickname);
}
} // namespace

BOOL CProfTPObject::CanShowUsages() {
    return TRUE;
}

BOOL CProfTPObject::GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) {
    std::unique_ptr<CEDIObRow> loaded;
    // loaded can own the row behind the raw pointer, so it lives in the method's scope for as long
    // as row is used.
    CEDIObRow* row = CurrentOrStoredRow(loaded);
    if (row == nullptr)
        return FALSE;
    const std::string nickname = CtlFieldText(row, kNicknameField);
    const LONG partnerType = UsageFieldNumber(row, kPartnerTypeField);
    const UsageListChoice choice = ChooseUsageLists(partnerType);
    const std::size_t before = queries.size();
    const BOOL listed = RunWithRetry(kModule, __LINE__, [&] {
        // Each run starts from the caller's own queries: with 2 on entry, whatever an earlier run
        // appended is cut back to 2, so nothing is listed twice.
        queries.resize(before);
        auto send = std::make_unique<CQuery>(choice.sendQuery, kSendUsageKind);
        auto receive = std::make_unique<CQuery>(choice.receiveQuery, kReceiveUsageKind);
        auto rules = std::make_unique<CQuery>("TP Rules", kRuleKind);
        const std::vector<std::string> names = MarkerValues(choice.where, nickname);
        // A stored query that is missing has been reported by its load; no list is shown then.
        const auto load = [](CQuery& query) { return query.Load() && !query.IsMissing(); };
        if (!load(*send) || !send->AddParameter(&nickname, choice.sendKeyColumn, tcText) ||
            !send->AddParameter(&partnerType, kSendTypeColumn, tcSmallInt) || !load(*receive) ||
            !receive->AddParameter(&nickname, choice.receiveKeyColumn, tcText) ||
            !receive->AddParameter(&partnerType, kReceiveTypeColumn, tcSmallInt) || !load(*rules))
            return FALSE;
        // The nickname is bound, never pasted: a quote is a nickname character.
        send->SetBoundWhere(choice.where, names);
        receive->SetBoundWhere(choice.where, names);
        rules->SetBoundWhere("RECVTPID = ? OR SENDTPID = ?", {nickname, nickname});
        // The queries are appended only after all three are loaded and bound, so a failed step
        // above adds none.
        queries.push_back(std::move(send));
        queries.push_back(std::move(receive));
        queries.push_back(std::move(rules));
        return TRUE;
    });
    // On failure the caller gets its list back at the length it came with.
    if (!listed)
        queries.resize(before);
    return listed;
}

BOOL CProfTPObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportTPProfileDlg dialog;
    return dialog.AskExportTypes(*this, options, m_selectFlags);
}

BOOL CProfTPObject::CheckUniquePair(CEDIObRow* row, int relation, int firstField, int secondField,
                                    UINT message) {
    // Only a wholly empty pair is exempt; with one of the two fields filled the check still runs.
    if (CtlFieldText(row, firstField).empty() && CtlFieldText(row, secondField).empty())
        return TRUE;
    // A pair that was not edited is not looked up again.
    if (!row->IsColumnModified(firstField) && !row->IsColumnModified(secondField))
        return TRUE;
    CEDIObject* others = nullptr;
    CEDIObRow* other = nullptr;
    const BOOL read =
        row->OpenChildFirstRow(relation, others, other, FALSE, opBrowse, TRUE, nullptr, nullptr);
    // The nickname is copied out first, because the child set opened for the lookup is deleted on
    // the next line, whether or not the read succeeded.
    const std::string holder = other ? CtlFieldText(other, kNicknameField) : std::string();
    delete row->TakeChildObject(relation);
    if (!read)
        return FALSE;
    // No row found, or the partner's own row found, means that the pair is free.
    if (holder.empty() || holder == CtlFieldText(row, kNicknameField))
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, message, holder);
    return FALSE;
}

BOOL CProfTPObject::ValidateRow(CEDIObRow* row) {
    const BOOL checked = RunWithRetry(kModule, __LINE__, [&] {
        const int action = GetAction();
        // The lookups run only when this object is the root of the operation and the action is one
        // of these four; the mask checks below run in every case.
        if (GetRoot() == this &&
            (action == opNew || action == opOpen || action == opCopy || action == opImport)) {
            if (!CheckUniquePair(row, kSameInterchangeRelation, kQualifierField, kInterchangeIdField,
                                 kInterchangeInUse) ||
                !CheckUniquePair(row, kSameAccountRelation, kAccountField, kUserField, kAccountInUse))
                return FALSE;
        }
        if (!IsValidControlNumberMask(CtlFieldText(row, kGroupMaskField), GroupMaskGrammar())) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kBadGroupMask);
            return FALSE;
        }
        if (!IsValidControlNumberMask(CtlFieldText(row, kTransactionMaskField), TransactionMaskGrammar())) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kBadTransactionMask);
            return FALSE;
        }
        return TRUE;
    });
    // The base validation is skipped once a check here has failed.
    return checked && CMemberOwnerObject::ValidateRow(row);
}

int CProfTPObject::AskCopyName(CEDIObRow* newRow) {
    return CCopyTPDlg::Ask(*this, *newRow);
}

// A row naming the partner on both sides is reached through both relations, one column each, so one
// statement per relation renames or deletes every row whatever side names it.
CMemberRows CProfTPObject::Members() {
    CMemberRows members = CMemberOwnerObject::Members();
    // The relations are added to the base class's members, which are kept.
    for (int relation : kNamingRelations)
        members.Add(GetRelation(relation));
    return members;
}

BOOL CProfTPObject::GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                       std::string& keyText, std::string& title, int& keyIndex) {
    DescribePartnerUsages(kind, m_selectFlags, row, kNicknameField, enabled, queryName, keyText, title);
    // keyIndex keeps the caller's value when the group is not enabled, there is no row or the type
    // is null.
    if (enabled && row != nullptr && row->GetValue(kPartnerTypeField) != nullptr)
        keyIndex = int(UsageFieldNumber(row, kPartnerTypeField));
    return TRUE;
}
