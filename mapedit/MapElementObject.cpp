/*
 * Decides whether the mapping in one element row can be accepted. Create must run first: it fills
 * two parallel lists of field numbers, accumulators and their actions, which the later checks
 * walk. ValidateMapping then tests the source, the literal with the host's rules, the accumulator
 * pairs and the action codes, in that order, and stops at the first failure.
 * ValidateSpecialHandling is a separate call that ValidateMapping does not make.
 */
#include "mapedit/MapElementObject.h"

#include "core/DataType.h"
#include "core/EDIObRow.h"
#include "core/rules/Validate.h"
#include "mapedit/ManagedMapHeader.h"
#include "mapedit/MapDERuleDateEdit.h"
#include "mapedit/MapMessageIds.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

IMPLEMENT_DYNCREATE(CMapElementObject, CEDIObject)

namespace {
constexpr const char* kModule = "MapElementObject.cpp";

// What an accumulator action does with the element's value.
enum ActionFlags : unsigned { actionAdd = 1, actionMap = 2 };

struct AccumulatorAction {
    std::string_view code;
    unsigned flags;
};

// Codes are compared whole, so "AM" and "MA" need an entry each; both carry two flags and must
// pass both tests. Flags of 0 mark a code that is known but needs neither test.
constexpr std::array<AccumulatorAction, 9> kAccumulatorActions = {{
    {"A", actionAdd},
    {"I", 0},
    {"M", actionMap},
    {"Z", 0},
    {"MI", actionMap},
    {"IM", actionMap},
    {"MZ", actionMap},
    {"AM", actionAdd | actionMap},
    {"MA", actionAdd | actionMap},
}};

// Cuts trailing blanks and keeps leading ones: " A  " becomes " A", and text of blanks alone
// becomes empty.
std::string Trimmed(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool IsBlank(const CEDIObRow* row, int field) {
    return Trimmed(RowText(row, field)).empty();
}

bool IsNumericOrAlphanumeric(const std::string& type) {
    return IsNumericEdiType(type) || IsAlphanumericOrIdType(type);
}
} // namespace

BOOL CMapElementObject::Create(EDIObjectContext* context, int objectType, CEDIObRow* parentRow,
                               CEDIObject* root, BOOL lockable) {
    // An exception is reported and, if the answer is IDRETRY, the set-up starts again with a new
    // validator and rule; a plain failure returns FALSE without a retry.
    for (;;) {
        try {
            // Entry k of one list belongs to entry k of the other, 22 with 23 and 24 with 25, so
            // both must keep the same length and order.
            m_accumulatorFields = {22, 24, 26, 28};
            m_actionFields = {23, 25, 27, 29};
            auto validator = std::make_unique<CValidate>();
            auto rule = std::make_unique<CMapDERuleDateEdit>();
            if (!CEDIObject::Create(context, objectType, parentRow, root, lockable) ||
                !validator->AddRuleObject(rule.get(), TRUE))
                return FALSE;
            // Given up only after AddRuleObject has accepted the rule; until then the unique_ptr
            // frees it on an early return or an exception.
            rule.release();
            SetValidator(kDateEditField, validator.release());
            return TRUE;
        } catch (...) {
            m_accumulatorFields.clear();
            m_actionFields.clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

BOOL CMapElementObject::ValidateRow(CEDIObRow*) {
    return TRUE;
}

BOOL CMapElementObject::ValidateMapping(CEDIObRow* row, int mapType, const std::string& ediType,
                                        const std::optional<std::string>& formatType) {
    // No source is asked for without a map row (-1) or for an "IV" element of a send map; the
    // checks after this one still run.
    const bool checksSource = mapType != -1 && !(mapType == mapfield::mapSend && ediType == "IV");
    if (checksSource) {
        bool hasSource = !IsBlank(row, kFieldField) || !IsBlank(row, kSnippetField);
        for (unsigned field : m_accumulatorFields)
            hasSource = hasSource || !IsBlank(row, int(field));
        if (!hasSource) {
            GetMessageLog().ReportMessage(kModule, __LINE__, mapmsg::kNoMappingSource);
            return FALSE;
        }
    }
    return ValidateWithHost(row, ediType) && ValidateAccumulatorPairs(row) &&
           ValidateAccumulatorActions(row, mapType, ediType, formatType);
}

LiteralRecord CMapElementObject::MakeElementLiteralRecord(const CEDIObRow* row, const CEDIObRow* mapHeader,
                                                          const std::string& ediType) {
    std::array<std::string, 8> attributes;
    // The row keeps accumulator and action side by side, but the record takes the four
    // accumulators first: k = 1 puts field 24 in slot 1 and field 25 in slot 5.
    for (int k = 0; k < 4; ++k) {
        attributes[std::size_t(k)] = RowText(row, 22 + 2 * k);
        attributes[std::size_t(k) + 4] = RowText(row, 23 + 2 * k);
    }
    const std::array<std::string_view, 8> views = {attributes[0], attributes[1], attributes[2],
                                                   attributes[3], attributes[4], attributes[5],
                                                   attributes[6], attributes[7]};
    const char kind = RowInteger(mapHeader, mapfield::headMapType) == mapfield::mapSend ? 'S' : 'R';
    return MakeLiteralRecord(RowText(mapHeader, mapfield::headAdfId), RowText(row, kFieldField), ediType,
                             views, RowText(row, kSnippetField), kind);
}

BOOL CMapElementObject::ValidateWithHost(CEDIObRow* row, const std::string& ediType) {
    return CheckLiteral(MakeElementLiteralRecord(row, ManagedMapHeaderRow(*this), ediType));
}

BOOL CMapElementObject::ValidateAccumulatorPairs(CEDIObRow* row) {
    for (std::size_t k = 0; k < m_accumulatorFields.size(); ++k) {
        const int accumulator = int(m_accumulatorFields[k]);
        const int action = int(m_actionFields[k]);
        // True when just one of the two is blank; both filled or both blank passes.
        if (IsBlank(row, accumulator) != IsBlank(row, action)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, mapmsg::kAccumulatorPair,
                                          row->GetFieldCaption(accumulator), row->GetFieldCaption(action));
            return FALSE;
        }
    }
    return TRUE;
}

// Add is judged by the source's type, map by the target's. On a receive map with no field mapped,
// "M" is refused while "A" passes if the element is numeric. A mapType of -1 takes the receive
// branch.
BOOL CMapElementObject::ValidateAccumulatorActions(CEDIObRow* row, int mapType, const std::string& ediType,
                                                   const std::optional<std::string>& formatType) {
    bool mapAllowed = false;
    bool addAllowed = false;
    // The source of a send map is the data format field, its target the EDI element; a receive map the
    // other way round.
    if (mapType != mapfield::mapSend) {
        mapAllowed = formatType.has_value() && IsNumericOrAlphanumeric(*formatType);
        addAllowed = IsNumericEdiType(ediType) != FALSE;
    } else {
        addAllowed = !formatType.has_value() || IsNumericEdiType(*formatType);
        mapAllowed = IsNumericOrAlphanumeric(ediType);
    }
    // Kept across the fields so that a row holds one map action at most: where map is allowed,
    // "MA" in field 23 and "M" in field 25 give kOneMapAction.
    bool mapSeen = false;
    for (unsigned field : m_actionFields) {
        const std::string code = Trimmed(RowText(row, int(field)));
        if (code.empty())
            continue;
        const auto* action = std::find_if(kAccumulatorActions.begin(), kAccumulatorActions.end(),
                                          [&](const AccumulatorAction& entry) { return entry.code == code; });
        if (action == kAccumulatorActions.end())
            continue;
        UINT refusal = 0;
        // The map test comes first, so an "AM" that fails both tests is reported as a map action.
        if ((action->flags & actionMap) != 0) {
            if (!mapAllowed)
                refusal = mapmsg::kMapActionNotAllowed;
            else if (mapSeen)
                refusal = mapmsg::kOneMapAction;
            mapSeen = true;
        }
        if (refusal == 0 && (action->flags & actionAdd) != 0 && !addAllowed)
            refusal = mapmsg::kAddActionNotAllowed;
        if (refusal != 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, refusal);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CMapElementObject::ValidateSpecialHandling(CEDIObRow* row, int,
                                                const std::optional<std::string>& formatType,
                                                const std::string& ediType, const std::string& maxLength) {
    const LONG dateEdit = RowInteger(row, kDateEditField, 0);
    // Each filled kind adds 1 and a date edit of 0 adds nothing: date edit 3 with a code list
    // gives 2 and is refused.
    const int handlings = (dateEdit != 0) + !IsBlank(row, kCodeListField) +
                          !IsBlank(row, kTranslationTableField) + !IsBlank(row, kFieldExitField);
    if (handlings > 1) {
        GetMessageLog().ReportMessage(
            kModule, __LINE__, mapmsg::kOneSpecialHandling, row->GetFieldCaption(kDateEditField),
            row->GetFieldCaption(kCodeListField), row->GetFieldCaption(kTranslationTableField),
            row->GetFieldCaption(kFieldExitField));
        return FALSE;
    }
    const bool bothDates = formatType.has_value() && *formatType == "DT" && ediType == "DT";
    const bool substringAllowed = dateEdit == 0 && !bothDates;
    const LONG position = RowInteger(row, kSubstringPositionField, 0);
    const LONG length = RowInteger(row, kSubstringLengthField, 0);
    const std::string positionCaption = row->GetFieldCaption(kSubstringPositionField);
    const std::string lengthCaption = row->GetFieldCaption(kSubstringLengthField);
    UINT refusal = 0;
    // A row without a substring (0 and 0) comes in here even where a substring is not allowed.
    if ((position == 0 && length == 0) || substringAllowed) {
        // position + length - 1 is the last character used: 3 and 4 end at 6, which fits a maximum
        // of 6 but not of 5. A blank maximum reads as 0.
        if ((position == 0) != (length == 0))
            refusal = mapmsg::kSubstringBothOrNeither;
        else if (position + length - 1 > std::atol(maxLength.c_str()))
            refusal = mapmsg::kSubstringTooLong;
    } else {
        refusal = mapmsg::kSubstringNotAllowed;
    }
    if (refusal == 0)
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, refusal, positionCaption, lengthCaption);
    return FALSE;
}
