/*
 * Checks the value of one mapped element for a send or a receive map and reports through field
 * flags and a message, not through the return code. One Checks object travels through the steps
 * and collects their findings: the accumulator step notes the M and A actions, the literal steps
 * justify the literal and fill the special-literal flags, and the combination step reads both. The
 * order therefore matters. A flagged literal skips the scan of its special literals, and a message
 * already set skips the combinations, which would otherwise judge incomplete findings.
 */
#include "compile/hostedit/EditLiteralValue.h"

#include "compile/generator/SpecialLiterals.h"
#include "compile/hostedit/SpecialLiteralChecks.h"

#include <cstring>
#include <string_view>

namespace csgen {

namespace {

// The names stand in attributes[0] to [3] and their actions in [4] to [7], so name k pairs with
// action k + 4.
constexpr int kAccumulatorCount = 4;
constexpr int kLiteralWidth = sizeof(LiteralCheckInput::literal);

// Where a special literal may stand.
enum class LiteralUse { SendOnly, Both, Expression, ReceiveOnly };

// Takes the code itself, which is one less than what LookupSpecialLiteral returns. A code without
// a case and outside the T0-T9 and G0-G9 ranges falls to ReceiveOnly, so a new literal that may
// stand on a send map needs a case here.
LiteralUse UseOf(int code) {
    using namespace literal;
    switch (code) {
    case kIfData:
    case kIfNoData:
    case kZeroSig:
    case kBlankSig:
    case kHlid:
    case kHlpid:
    case kHcode:
    case kHchild:
    case kLoopBreak:
    case kLoopCheck:
        return LiteralUse::SendOnly;
    case kSave:
    case kLSave:
    case kSet:
    case kLSet:
    case kUse:
    case kTcn:
    case kDate:
    case kTime:
    case kTpid:
    case kTpNickname:
    case kFormat:
    case kAcField:
    case kErr:
    case kSameAs:
    case kThandle:
    case kBoundary:
    case kIfNoVar:
    case kDeferred:
        return LiteralUse::Both;
    case kIf:
    case kE:
    case kAssert:
        return LiteralUse::Expression;
    default:
        return (code >= kT0 && code <= kT9) || (code >= kG0 && code <= kG9) ? LiteralUse::Both
                                                                            : LiteralUse::ReceiveOnly;
    }
}

bool IsBlank(const char* text, std::size_t width) {
    return IsBlankText(std::string_view(text, width));
}

bool IsAccumulatorName(const char* name) {
    return (name[0] == 'G' || name[0] == 'T') && name[1] >= '0' && name[1] <= '9';
}

// An action is two characters and the letter may stand in either, so "MA" and "AM" mean the same.
bool HasLetter(const char* action, char letter) {
    return action[0] == letter || action[1] == letter;
}

struct Checks {
    EditContext context;
    HostMessage message;
    LiteralCheckInput& record;
    FieldFlags& flags;
    bool send;
    bool mapAccumulator = false;
    bool addAccumulator = false;
    bool anyAccumulator = false;
    SpecialFlags special{};

    // The flag is set even when an earlier message stands, so one run can flag several fields.
    void Refuse(int field, std::string_view id) {
        flags[std::size_t(field)] = kFieldInError;
        SetMessage(message, id);
    }
    bool HasApplicationField() const { return !IsBlank(record.name, sizeof record.name); }
    bool HasLiteral() const { return !IsBlank(record.literal, sizeof record.literal); }
};

void CheckAccumulators(Checks& checks) {
    LiteralCheckInput& record = checks.record;
    for (int k = 0; k < kAccumulatorCount; ++k) {
        char* name = record.attributes[k];
        char* action = record.attributes[kAccumulatorCount + k];
        const bool named = !IsBlank(name, 2);
        // A name counts here even if it is refused below; an action without a name does not.
        checks.anyAccumulator = checks.anyAccumulator || named;
        if (named) {
            CheckName(checks.context, name, 2, checks.flags[std::size_t(AccumulatorNameFlag(k))],
                      checks.message, kScanCharacterSet, "TP0019");
            if (!IsAccumulatorName(name))
                checks.Refuse(AccumulatorNameFlag(k), "TP0229");
            if (IsBlank(action, 2))
                checks.Refuse(AccumulatorActionFlag(k), "TP0032");
        }
        if (IsBlank(action, 2))
            continue;
        // One M action is allowed per element. With the actions "M ", "A " and "M ", the third is
        // refused with TP0213.
        if (HasLetter(action, 'M')) {
            if (checks.mapAccumulator)
                checks.Refuse(AccumulatorActionFlag(k), "TP0213");
            checks.mapAccumulator = true;
        }
        checks.addAccumulator = checks.addAccumulator || HasLetter(action, 'A');
        if (!named)
            checks.Refuse(AccumulatorNameFlag(k), "TP0032");
    }
}

// &IF and &ASSERTn decide only whether the rest of the literal applies: on a send map something must give
// the value, on a receive map the rest must suit a receive map.
void CheckConditionRest(Checks& checks, int code) {
    // Works on a copy, so the record keeps its condition while the copy is cut down to what
    // follows it.
    char rest[kLiteralWidth];
    int length = kLiteralWidth;
    std::memcpy(rest, checks.record.literal, sizeof rest);
    RemoveSpecialLiteral(rest, &length, code, true);
    if (checks.send) {
        if (IsBlank(rest, std::size_t(length)) && !checks.HasApplicationField() && !checks.anyAccumulator) {
            checks.flags[kFlagApplicationField] = kFieldInError;
            checks.Refuse(kFlagLiteral, "TP0059");
        }
        return;
    }
    // A rest without a special literal passes, and so does one of the other uses; on a receive map
    // a send-only literal is the one refused.
    const int found = LookupSpecialLiteral(rest, length, nullptr, nullptr);
    if (found > 0 && UseOf(found - 1) == LiteralUse::SendOnly)
        checks.Refuse(kFlagLiteral, "TP0260");
}

void CheckLeadingLiteral(Checks& checks) {
    char* literal = checks.record.literal;
    CallEdits(checks.context, literal, kEditJustify, kJustifyLeft, kLiteralWidth);
    // The justified text lands in the context's output and is copied back only if it starts with a
    // single ampersand. Plain text and text starting with "&&" leave here without a lookup.
    const char* justified = checks.context.output.data;
    if (justified[0] != '&' || justified[1] == '&')
        return;
    std::memcpy(literal, justified, kLiteralWidth);
    const int found = LookupSpecialLiteral(literal, kLiteralWidth, nullptr, nullptr);
    if (found < 0) {
        checks.Refuse(kFlagLiteral, "TP0260");
        return;
    }
    const int code = found - 1;
    switch (UseOf(code)) {
    case LiteralUse::SendOnly:
        if (!checks.send)
            checks.Refuse(kFlagLiteral, "TP0260");
        break;
    case LiteralUse::ReceiveOnly:
        if (checks.send)
            checks.Refuse(kFlagLiteral, "TP0260");
        break;
    case LiteralUse::Expression:
        // The syntax comes first: the rest behind a condition is looked at only once the
        // expression has parsed. &E has no such rest check.
        if (!CheckExpression(checks.message, literal, kLiteralWidth))
            checks.Refuse(kFlagLiteral, "TP0266");
        else if (code != literal::kE)
            CheckConditionRest(checks, code);
        break;
    case LiteralUse::Both:
        break;
    }
}

void CheckSpecialLiteralsOfValue(Checks& checks) {
    // Fills checks.special, which CheckCombinations reads later, and returns the message id of a
    // refusal or null. The loop id is tested only when nothing was refused.
    const char* refusal = CheckSpecialLiterals(checks.message, checks.record.literal, kLiteralWidth,
                                               checks.send, checks.special);
    if (refusal) {
        checks.Refuse(kFlagLiteral, refusal);
    } else if ((checks.special[kSeenLoopBreak] || checks.special[kSeenLoopCheck]) &&
               IsBlank(checks.record.loopId, sizeof checks.record.loopId)) {
        checks.Refuse(kFlagLiteral, "TP0442");
    }
}

// The caller enters with no message set, and each block after the first tests that again, so the
// first conflict found decides the message.
void CheckCombinations(Checks& checks) {
    const SpecialFlags& seen = checks.special;
    const bool field = checks.HasApplicationField();
    const bool literalGiven = checks.HasLiteral();
    const bool ifData = seen[kSeenIfData] || seen[kSeenIfNoData];
    const bool variable = seen[kNamedVariableCount] > 0;
    const bool send = checks.send;
    // &SET beside an application field passes on a send map that also has one of the two if-data
    // literals; on a receive map the pair is refused either way.
    if (field && (seen[kSeenErr] || seen[kSeenLoopBreak] || seen[kSeenSameAs] ||
                  (seen[kSeenSet] && (!send || !ifData)) || (seen[kUseCount] && send)))
        checks.Refuse(kFlagApplicationField, "TP0265");
    // On a send map an M action without an A action in one of the four slots excludes both the
    // field and the literal. The flags are set one by one so that whichever is present is marked
    // under the one message.
    if (!checks.message.set && send && checks.mapAccumulator && !checks.addAccumulator &&
        (field || literalGiven)) {
        if (field)
            checks.flags[kFlagApplicationField] = kFieldInError;
        if (literalGiven)
            checks.flags[kFlagLiteral] = kFieldInError;
        SetMessage(checks.message, "TP0232");
    }
    if (!checks.message.set && send && literalGiven && !field &&
        (seen[kSeenSave] || ifData || seen[kSeenZeroSig] || seen[kSeenBlankSig] || seen[kSeenLoopCheck]))
        checks.Refuse(kFlagApplicationField, "TP0032");
    // An A action needs something to add, so with both sources blank both fields are flagged.
    if (!checks.message.set && send && checks.addAccumulator && !literalGiven && !field) {
        checks.flags[kFlagLiteral] = kFieldInError;
        checks.Refuse(kFlagApplicationField, "TP0032");
    }
    if (!checks.message.set && !send && field && (variable || seen[kSeenErr] || seen[kSeenSameAs]))
        checks.Refuse(kFlagApplicationField, "TP0265");
    // A received value needs a destination. Without an application field, a named variable, the
    // error, same-as or LSID literal will do instead.
    if (!checks.message.set && !send && !field && (literalGiven || checks.mapAccumulator)) {
        int length = kLiteralWidth;
        // The call serves as a presence test: its nonzero result is kept and the local length is
        // dropped.
        const bool lsid = RemoveSpecialLiteral(checks.record.literal, &length, literal::kLsid, false) != 0;
        if (!variable && !seen[kSeenErr] && !seen[kSeenSameAs] && !lsid)
            checks.Refuse(kFlagApplicationField, "TP0032");
    }
}

} // namespace

// The flags are not cleared here, and a literal flag already set on entry would skip step 4, so
// the caller must pass them cleared.
int EditLiteralValue(HostEditResult& result, ServiceEnvironment& environment, LiteralCheckInput& record,
                     FieldFlags& flags) {
    // Kind 'S' selects the send rules; every other value gets the receive rules. The record and
    // the flags are held by reference, so the steps change the caller's data directly.
    Checks checks{EditContext(environment), HostMessage{result}, record, flags, record.kind == 'S'};
    // 1. A composite needs its application field.
    if (!checks.HasApplicationField() && std::string_view(record.dataType, 2) == "CD")
        checks.Refuse(kFlagApplicationField, "TP0032");
    // 2. The accumulators and their actions.
    CheckAccumulators(checks);
    // 3. A literal that starts with a special literal: may it stand on this map?
    if (checks.HasLiteral())
        CheckLeadingLiteral(checks);
    // 4. Every special literal of it.
    if (checks.HasLiteral() && !flags[kFlagLiteral])
        CheckSpecialLiteralsOfValue(checks);
    // 5. What the application field, the accumulators and the literal allow together.
    if (!checks.message.set)
        CheckCombinations(checks);
    // 6. Something must give the value.
    const bool noValueAllowed =
        record.noValueAllowed == 'Y' || (checks.send && std::string_view(record.dataType, 2) == "IV");
    // Runs even after an earlier message. Accumulators count by name, so a lone action does not
    // give a value.
    if (!checks.HasApplicationField() && !checks.HasLiteral() && !checks.anyAccumulator && !noValueAllowed) {
        flags[kFlagApplicationField] = kFieldInError;
        flags[std::size_t(AccumulatorNameFlag(0))] = kFieldInError;
        flags[std::size_t(AccumulatorActionFlag(0))] = kFieldInError;
        checks.Refuse(kFlagLiteral, "TP0059");
    }
    // 7. The yes/no indicator.
    CheckYesNo(record.yesNoIndicator, flags[kFlagYesNo], checks.message, "TP0035");
    // Refusals also end with zero codes; the caller has to look at the flags and the result block.
    environment.returnCode = 0;
    environment.reasonCode = 0;
    return 0;
}

} // namespace csgen
