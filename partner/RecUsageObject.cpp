/*
 * Keeps the packed columns of a receive usage in step with the parts that are edited. Fetching a
 * row splits the routing key and the validation byte into part fields, and BuildRoutingKey packs
 * them again before a row is stored, validated or compared with other usages. Saving first settles
 * which usage is active, then stamps the change, and only then runs the base save; a failure at
 * one step stops the ones after it.
 */
#include "partner/RecUsageObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "partner/ActiveUsageSwitch.h"
#include "partner/CopyRecUsageDlg.h"
#include "partner/UsageKinds.h"
#include "partner/UsageRoutingKey.h"
#include "partner/UsageSave.h"
#include "partner/UsageValidationByte.h"
#include "platform/base/Utf8Text.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CRecUsageObject, CEDIObject)

namespace {
using namespace usage::rcv;
constexpr const char* kModule = "rcvusage";
constexpr UINT kRoutingBothWays = 15301;
constexpr UINT kKeyTooLong = 15302;
constexpr UINT kGenericProfile = 15303;
constexpr UINT kGenericNickname = 15305;
constexpr UINT kActiveUsageLocked = 15307;
constexpr const char* kGenericPartner = "&";
// "&" and at most six characters name a generic envelope profile.
constexpr std::size_t kGenericProfileLength = 7;

// Ties each check field to its own bit of the validation byte. The bits do not overlap: the
// overlay check and switch routing together give 0x80 + 0x08 = 0x88.
constexpr ValidationFlagBit kReceiveFlags[] = {
    {kOverlayCheck, 0x80},
    {kUnexpectedFieldCheck, 0x40},
    {kUnexpectedSegmentCheck, 0x20},
    {kSwitchRouting, 0x08},
};
constexpr ValidationByteLayout kReceiveByte{kValidationByte, kReceiveFlags, kLevel};

// The routing key and its flag are among the fields that identify competing usages, so both must
// be current before the switch runs.
constexpr int kUsageKeyFields[] = {kSenderNickname, kMap,         kTransaction,
                                   kRoutingKey,     kRoutingFlag, kReceiverNickname};
constexpr ActiveUsageLayout kReceiveSwitch{
    kActive, kIndicator, kActiveTestRelation, kActiveProductionRelation, kUsageKeyFields, kActiveUsageLocked};

// Sets the value together with its original, so a part filled from the stored key does not look
// like an edit.
BOOL SetComputed(CEDIObRow* row, int field, const std::string& text) {
    return row->SetValueAndOriginal(field, tcText, &text);
}

BOOL UnpackRoutingKey(CEDIObRow* row) {
    const RoutingKeyParts parts =
        SplitRoutingKey(CtlFieldText(row, kRoutingKey), CtlFieldText(row, kRoutingFlag));
    // The identifier is worked out from the split parts. The chain stops at the first field that
    // cannot be set.
    return SetComputed(row, kSender, parts.sender) && SetComputed(row, kReceiver, parts.receiver) &&
           SetComputed(row, kIdentifier, std::string(RoutingIdentifier(parts))) &&
           SetComputed(row, kAgency, parts.agency) && SetComputed(row, kVersion, parts.version) &&
           SetComputed(row, kRelease, parts.release);
}
} // namespace

int CRecUsageObject::GetFieldLength(int field, CEDIObRow* row) {
    // The length of one applies only when a row is given; a query without a row gets the base
    // length.
    if (field == kLevel && row != nullptr)
        return 1;
    return CEDIObject::GetFieldLength(field, nullptr);
}

BOOL CRecUsageObject::FetchRowValues(CEDIObRow* row) {
    if (!CEDIObject::FetchRowValues(row))
        return FALSE;
    try {
        // A row read without the parts (a cascade binds only what it changes) has nothing to fill.
        if (IsFieldBound(kRoutingKey) && IsFieldBound(kSender) && !UnpackRoutingKey(row))
            return FALSE;
        // A row read without the validation byte or the level has nothing to unpack, which counts
        // as success.
        return !IsFieldBound(kValidationByte) || !IsFieldBound(kLevel) ||
               UnpackValidationByte(row, kReceiveByte);
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

BOOL CRecUsageObject::StoreRowValues(CEDIObRow* row, BOOL all) {
    // A row read without its parts keeps the key it was read with.
    if (IsFieldBound(kRoutingKey) && IsFieldBound(kSender) && !BuildRoutingKey(row))
        return FALSE;
    return CEDIObject::StoreRowValues(row, all);
}

BOOL CRecUsageObject::BuildRoutingKey(CEDIObRow* row) {
    // The block may run more than once, so it reads the parts from the row afresh on each pass.
    return RunWithRetry(kModule, __LINE__, [&] {
        const RoutingKeyParts parts{CtlFieldText(row, kSender), CtlFieldText(row, kReceiver),
                                    CtlFieldText(row, kAgency), CtlFieldText(row, kVersion),
                                    CtlFieldText(row, kRelease)};
        const BOOL importing = GetAction() == opImport;
        const std::string identifier =
            importing ? CtlFieldText(row, kIdentifier) : std::string(RoutingIdentifier(parts));
        const std::string key = ComposeRoutingKey(identifier, parts);
        // Checked before anything is written, so a refused key leaves the row as it was. The size
        // is in bytes, and a key of exactly kRoutingKeyLength passes.
        if (key.size() > kRoutingKeyLength) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kKeyTooLong);
            return FALSE;
        }
        BOOL built = row->SetValue(kRoutingKey, tcText, &key, FALSE, TRUE);
        if (!importing) {
            const std::string flag(RoutingFlag(parts));
            built = row->SetValue(kRoutingFlag, tcText, &flag, FALSE, TRUE) && built;
        }
        // The packing stands to the left of built, so the validation byte is written even when
        // storing the key or flag has failed; the result is still FALSE then.
        return BOOL(PackValidationByte(row, kReceiveByte) && built);
    });
}

BOOL CRecUsageObject::ValidateRow(CEDIObRow* row) {
    // These checks cover only the object being edited itself. Rows of a usage below another root,
    // and other actions, go straight to the base validation.
    if (GetRoot() == this && IsUsageEditAction(GetAction())) {
        const std::string nickname = CtlFieldText(row, kSenderNickname);
        // The generic sending partner is the lone "&"; an ampersand anywhere else makes no nickname.
        if (!nickname.empty() && row->IsColumnModified(kSenderNickname) &&
            nickname.find('&') != std::string::npos && nickname != kGenericPartner) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kGenericNickname);
            return FALSE;
        }
        const std::string profile = CtlFieldText(row, kEnvelopeProfile);
        // Counts characters, not bytes: "&ABCDEF" has 7 and passes, "&ABCDEFG" has 8 and is
        // refused, and "ABCDEFGH" passes because it does not start with "&". A count above 7 also
        // guarantees that front() has a character to read.
        if (utf8::CharCount(profile) > kGenericProfileLength && profile.front() == '&') {
            GetMessageLog().ReportMessage(kModule, __LINE__, kGenericProfile);
            return FALSE;
        }
        if (!CtlFieldText(row, kSender).empty() && !CtlFieldText(row, kReceiver).empty()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kRoutingBothWays);
            return FALSE;
        }
        if (!BuildRoutingKey(row))
            return FALSE;
    }
    return CEDIObject::ValidateRow(row);
}

BOOL CRecUsageObject::ValidateField(CEDIObRow* row, int field, int sourceType, const void* value) {
    // The storage class is tested before the cast, because the value is read as a std::string only
    // for text. Just the exact "&" skips the base check.
    if (field == kSenderNickname && value != nullptr && GetStorageClass(sourceType) == tcText &&
        *static_cast<const std::string*>(value) == kGenericPartner)
        return TRUE;
    return CEDIObject::ValidateField(row, field, sourceType, value);
}

BOOL CRecUsageObject::CheckActiveUsage(CEDIObRow* row) {
    if (!IsUsageEditAction(GetAction()))
        return TRUE;
    // The other usages are found by the stored key, so it is built from its parts first.
    if (IsFieldBound(kRoutingKey) && IsFieldBound(kSender) && !BuildRoutingKey(row))
        return FALSE;
    return SwitchActiveUsage(*this, row, kReceiveSwitch);
}

BOOL CRecUsageObject::CheckChildSave(CEDIObRow* row) {
    const CEDIObject* parent = GetParentObject();
    // A usage without a parent is left to Save, and one below another receive usage does not
    // compete for the active place.
    if (parent == nullptr || parent->GetObjectType() == usage::kReceiveUsageKind)
        return TRUE;
    return CheckActiveUsage(row);
}

BOOL CRecUsageObject::Save(BOOL unlock) {
    // Runs before the stamp and the base save, so a refused switch ends the save before either has
    // begun.
    if (GetRoot() == this && !CheckActiveUsage(GetCurrentRow()))
        return FALSE;
    return StampUsageChange(*this, kStampRelation, kStampPosition) && CEDIObject::Save(unlock);
}

int CRecUsageObject::AskCopyName(CEDIObRow* newRow) {
    CCopyRecUsageDlg dialog;
    return dialog.Ask(*this, *newRow);
}
