/*
 * Turns one element usage of a segment into records of the map control string. The entry point at
 * the end chooses between a plain chain of mappings and groups qualified by another element's
 * value; both paths read the mappings and their rules from the database and hand them on to be
 * generated one by one. For a mapping, the special literals at the front of the rule's text become
 * records or flags of their own, and what remains is the command text of the element record. The
 * walk carries the output and the failure state, so a step that fails records its status and the
 * steps above it stop. Jump and link offsets are patched in later, because their targets are not
 * yet written when the record is emitted.
 */
#include "compile/generator/DataTypeClass.h"
#include "compile/generator/DatabaseRequest.h"
#include "compile/generator/MapGenStatus.h"
#include "compile/generator/MapHostError.h"
#include "compile/generator/MapLiteralTable.h"
#include "compile/generator/MapWalk.h"
#include "compile/generator/MapWalkBounds.h"
#include "compile/generator/SpecialLiterals.h"
#include "compile/generator/StructureRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace csgen {
namespace {

constexpr int kElementMappingRequest = 3;
constexpr int kElementRuleRequest = 9;
constexpr int kElementDescriptionRequest = 12;

constexpr int kMappedFieldUnknown = 300;
constexpr int kMandatoryElementNotMapped = 308;
constexpr int kElementMappingMissing = 313;
constexpr int kQualifiedMappingMissing = 314;
constexpr int kSameAsUnknown = 480;
constexpr int kSameAsMixed = 481;
constexpr std::size_t kSameAsLength = 7; // "&SAMEAS"

// Flags of the record head.
constexpr std::uint16_t kMoreMappings = 0x8000;
// The same bit values recur in the different flag words, so a constant means something only in the
// word it is listed under: 0x4000 is this flag in the record head, the numeric mark in the word at
// 4 and the long form in the word at 16.
constexpr std::uint16_t kTransactionControlNumber = 0x4000;
constexpr std::uint16_t kNamedVariable = 0x2000;
constexpr std::uint16_t kDefaultValue = 0x0001;
// Belongs to the head of the segment record, not the element's. GenerateMapping clears it on
// receive when the segment's fields turn out to lie in more than one structure.
constexpr std::uint16_t kOneStructure = 0x0200;
// The element record's flags at 4.
constexpr std::uint16_t kElementMandatory = 0x8000;
constexpr std::uint16_t kElementNumeric = 0x4000;
// Its second flags word at 16.
constexpr std::uint16_t kLongForm = 0x4000;
constexpr std::uint16_t kAccumulators = 0x8000;
constexpr std::uint16_t kSomeMapAction = 0x0002;
constexpr std::uint16_t kEveryMapAction = 0x0004;
constexpr std::uint16_t kTypeConvertingLiteral = 0x0004;
constexpr std::uint16_t kIfData = 0x0008;
constexpr std::uint16_t kZeroSignificant = 0x0010;
constexpr std::uint16_t kBlankSignificant = 0x0020;
// Put on the record that opened a key-break block, through AddFlags, and not on an element record.
constexpr std::uint16_t kLoopBreakInBlock = 0x0100;

// Size of the buffer the element description is read into; the code list name occupies its bytes
// 72 to 79.
constexpr std::size_t kDescriptionLength = 90;
// The element's code list, the standard's own validation of its values.
constexpr std::size_t kDescriptionCodeList = 72;

// The short record ends with the field position, 4 bytes at 28. The long one goes on with the
// command offset at 32, the value's type class at 36, the handling name's offset at 40 and six
// 16-bit accumulator words from 44, which gives 44 + 6 * 2 = 56.
constexpr std::uint8_t kShortLength = 32;
constexpr std::uint8_t kLongLength = 56;
constexpr int kMaxChain = 1600; // a chain longer than the element usages can hold has a loop in it

// Cuts trailing blanks and zero bytes but keeps leading blanks. The result is a view into the
// caller's buffer and must not outlive it. A text with nothing but padding gives an empty view,
// which is the test for an unset name throughout this code.
std::string_view Trimmed(const char* text, std::size_t width) {
    std::string_view view(text, width);
    // The explicit length 2 keeps the zero byte in the set; without it the set would end at the
    // blank.
    const std::size_t end = view.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view() : view.substr(0, end + 1);
}

// Reads exactly two characters, so the code needs no terminator, and keeps the part of the
// classification above its low byte.
std::int16_t TypeClass(const char* code) {
    return std::int16_t(ClassifyDataType(std::string_view(code, 2), 0, 0) >> 8);
}

// Decides by the first letter alone, so N0 and N2 both count as numeric.
bool NumericType(const char* code) {
    return code[0] == 'N' || code[0] == 'R';
}

void TrimLeft(std::string& text) {
    // For a text of blanks the search returns npos, and the minimum turns that into the text's
    // length, so the whole text is erased.
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

// The special literal the text starts with, its code or -1.
int LeadingLiteral(const std::string& text) {
    if (text.empty() || text[0] != '&')
        return -1;
    // The lookup takes a writable buffer, so it gets a copy. Its result is the code plus one with
    // 0 for no match, hence the subtraction that yields -1.
    std::string copy = text;
    return LookupSpecialLiteral(copy.data(), int(copy.size()), nullptr, nullptr) - 1;
}

// The length of the literal's name: up to a blank, "(" or the end.
std::size_t NameLength(const std::string& text) {
    return std::min(text.find_first_of(" ("), text.size());
}

// The literal with its parenthesised group, as its condition or message text.
std::size_t WithGroupLength(const std::string& text) {
    const std::size_t name = NameLength(text);
    // The group must follow the name directly. In "&IF (A)" the blank ends the name, so the length
    // is 3 and the parenthesis is not taken along.
    if (name >= text.size() || text[name] != '(')
        return name;
    return name + std::size_t(ParenthesisedLength(text.data() + name, int(text.size() - name)));
}

// Records hold the offset returned here and not the text itself. Element and 'F' records use
// offset 0 to say that there is no text, so their callers skip this call for an empty one.
std::int32_t InternText(MapWalk& walk, std::string_view text) {
    return InternLiteral(walk.context, std::int32_t(text.size()), text.data(), LiteralKind::Text);
}

// What the literal text of one mapping asks for besides its command text.
struct LiteralEffects {
    // Their continuation offset at 8 stays open until GenerateMapping has written the element
    // record and knows where it ends.
    std::vector<std::int32_t> conditions; // offsets of the 'c' and 'a' records
    std::uint16_t headFlags = 0;
    std::uint16_t secondFlags = 0;
    bool transactionControlNumber = false;
    bool clearAccumulators = false;
    bool stop = false;      // &BOUNDARY: no element record
    bool loopCheck = false; // &LOOPCHECK: the key-break check in place of the element record
    std::string command;
    char valueType[2] = {' ', ' '}; // of a command text that starts with a type-converting literal
};

// Reads one mapping into the caller's record. A mapping that is not found gets the caller's status
// with its number and the current element; other failures go out as a host error. False means the
// failure is already reported, so callers just return.
bool ReadMapping(MapWalk& walk, const std::string& key, ElementUsageRecord& mapping, std::int32_t number,
                 int missingStatus) {
    MapGenContext& context = walk.context;
    ReadDatabaseRecord(*context.environment, kElementMappingRequest, key,
                       std::span(reinterpret_cast<std::byte*>(&mapping), sizeof mapping), nullptr);
    if (context.environment->returnCode == kRcOk)
        return true;
    if (context.environment->reasonCode == kReasonNotFound)
        SetGenStatus(context, missingStatus,
                     {FourDigits(number), Trimmed(context.elementId, sizeof context.elementId)});
    else
        ReportHostError(context, kElementMappingReadFailed);
    return false;
}

// Uses the same key as the mapping the rule belongs to. It is called only when the mapping says it
// has rules, so a missing rule gets no status of its own and is reported as a host error like
// other failed reads.
bool ReadRule(MapWalk& walk, const std::string& key, ElementRuleRecord& rule) {
    MapGenContext& context = walk.context;
    ReadDatabaseRecord(*context.environment, kElementRuleRequest, key,
                       std::span(reinterpret_cast<std::byte*>(&rule), sizeof rule), nullptr);
    if (context.environment->returnCode == kRcOk)
        return true;
    ReportHostError(context, kElementRuleReadFailed);
    return false;
}

// Takes the special literals off the text, emitting the records they stand for; leaves the command text.
LiteralEffects ApplySpecialLiterals(MapWalk& walk, std::string text, bool moreMappings) {
    MapGenContext& context = walk.context;
    LiteralEffects effects;
    TrimLeft(text);
    // Conditions count only at the very front of the text, before other literals. "&IF(A) &IF(B)
    // X" emits two 'c' records and leaves "X" for the loop below.
    for (int code = LeadingLiteral(text); code == literal::kIf || code == literal::kAssert;
         code = LeadingLiteral(text)) {
        const std::size_t length = WithGroupLength(text);
        const std::string condition(Trimmed(text.data(), length));
        const std::int32_t offset = InternText(walk, condition);
        unsigned char* record =
            EmitRecord(walk, code == literal::kIf ? 'c' : 'a', 12, moreMappings ? kMoreMappings : 0);
        if (record == nullptr)
            return effects;
        PutInt32(record, 4, offset);
        // Kept as an offset and looked up again through RecordAt when it is patched, since more
        // records are emitted in between.
        effects.conditions.push_back(walk.lastRecord);
        text.erase(0, length);
        TrimLeft(text);
    }
    // Works off the remaining literals from left to right. Each case sets how much text it used
    // up; a literal that has to stay in the command text uses up nothing and ends the loop.
    for (int code = LeadingLiteral(text); code >= 0 && !walk.Failed(); code = LeadingLiteral(text)) {
        std::size_t consumed = NameLength(text);
        switch (code) {
        case literal::kBoundary:
            context.boundaryArmed = true;
            effects.stop = true;
            return effects;
        // Reached where GenerateMappingChain did not follow the reference, for instance because
        // the element has several mappings. The rest of the text is the literal's operand and is
        // dropped with it.
        case literal::kSameAs:
            if (moreMappings)
                SetGenStatus(context, kSameAsMixed,
                             {Trimmed(context.elementId, sizeof context.elementId),
                              Trimmed(context.segmentId, sizeof context.segmentId)});
            consumed = text.size();
            break;
        // The text after the name goes to the record of the innermost open loop, at its offset 24.
        // With no loop open no record refers to it.
        case literal::kLsid: {
            std::string id = text.substr(consumed);
            TrimLeft(id);
            const std::int32_t offset = InternText(walk, Trimmed(id.data(), id.size()));
            if (context.openLoopCount > 0)
                PutInt32(RecordAt(walk, context.openLoops[context.openLoopCount - 1]), 24, offset);
            consumed = text.size();
            break;
        }
        case literal::kZeroSig:
            effects.secondFlags |= kZeroSignificant;
            break;
        case literal::kBlankSig:
            effects.secondFlags |= kBlankSignificant;
            break;
        // Besides its flag this one switches off the rule's accumulators, which GenerateMapping
        // carries out once the literals are done.
        case literal::kIfData:
            effects.secondFlags |= kIfData;
            effects.clearAccumulators = true;
            break;
        case literal::kIfNoData:
            break;
        // On receive the literal is taken off the text without effect; on send it also replaces
        // the element's length limits in the record.
        case literal::kTcn:
            if (walk.Send()) {
                effects.transactionControlNumber = true;
                effects.headFlags |= kTransactionControlNumber;
            }
            break;
        // Writes the break itself, a bare 4-byte 'g' record, and marks the opening record of the
        // block around it if there is one.
        case literal::kLoopBreak:
            if (EmitRecord(walk, 'g', 4, 0) == nullptr)
                return effects;
            if (KeyBreakBlock* block = InnermostKeyBreakBlock(context))
                AddFlags(RecordAt(walk, block->openOffset), kLoopBreakInBlock);
            break;
        case literal::kLoopCheck:
            effects.loopCheck = InnermostKeyBreakBlock(context) != nullptr;
            break;
        case literal::kErr: {
            // The literal is interned together with its parenthesised group, and its 'e' record
            // comes ahead of the element record.
            consumed = WithGroupLength(text);
            const std::int32_t offset = InternText(walk, Trimmed(text.data(), consumed));
            if (unsigned char* record = EmitRecord(walk, 'e', 8, 0))
                PutInt32(record, 4, offset);
            break;
        }
        // These literals are part of the command, so they only mark the record head and stay at
        // the front of the command text.
        case literal::kUse:
        case literal::kSave:
        case literal::kLSave:
        case literal::kSet:
        case literal::kLSet:
            effects.headFlags |= kNamedVariable;
            consumed = 0;
            break;
        default:
            consumed = 0;
            break;
        }
        // Nothing was used up, so the same literal would be found again without end; what is left
        // is the command text.
        if (consumed == 0)
            break;
        text.erase(0, consumed);
        TrimLeft(text);
    }
    effects.command = std::string(Trimmed(text.data(), text.size()));
    // A command text that starts with a literal of a value type (&DATE, &TIME ...) converts to that type.
    if (!effects.command.empty() && effects.command[0] == '&') {
        std::string copy = effects.command;
        char type[2] = {' ', ' '};
        if (LookupSpecialLiteral(copy.data(), int(copy.size()), type, nullptr) > 0 &&
            !Trimmed(type, 2).empty()) {
            std::memcpy(effects.valueType, type, 2);
            effects.secondFlags |= kTypeConvertingLiteral;
        }
    }
    return effects;
}

// The six 16-bit values of the accumulator block and the second flags they add; false when no entry is
// set.
bool BuildAccumulators(const MapWalk& walk, const ElementRuleRecord& rule, std::int16_t sourceClass,
                       std::int16_t targetClass, std::int16_t (&block)[6], std::uint16_t& flags) {
    // Word 0 is the source class. Word 1 repeats it on send; on receive it is the target class,
    // except that classes 1, 5 and 6 become 2048. Words 2 to 5 take the entries, so there is room
    // for four.
    block[0] = sourceClass;
    if (walk.Send())
        block[1] = sourceClass;
    else
        block[1] = (targetClass == 1 || targetClass == 5 || targetClass == 6) ? 2048 : targetClass;
    int entries = 0;
    int withMapAction = 0;
    for (const auto& entry : rule.accumulators) {
        if (entry[0] == ' ' || entry[0] == '\0')
            continue;
        // The low four bits of the digit character are its value: '3' is 0x33 and gives 3. As an
        // example of a whole entry, 'G', '1', 'M', blank builds 1 + 0x8000 + 0x0020 + 0x6000 =
        // 0xE021, while an 'M' in the last place instead gives 0x8021.
        std::uint16_t value = std::uint16_t(entry[1] & 0x0F);
        if (entry[0] == 'G')
            value |= 0x8000;
        bool mapAction = false;
        for (int a = 2; a < 4; ++a) {
            switch (entry[a]) {
            case 'A':
                value |= 0x0008;
                break;
            case 'I':
                value |= 0x0010;
                break;
            case 'M':
                value |= 0x0020;
                if (a == 2)
                    value |= 0x6000;
                mapAction = true;
                break;
            case 'Z':
                value |= 0x0004;
                break;
            default:
                break;
            }
        }
        // Entries are packed in the order found, so an unset entry between two set ones leaves no
        // hole; words not reached keep the zeros the caller put there.
        block[2 + entries++] = std::int16_t(value);
        withMapAction += mapAction ? 1 : 0;
    }
    if (entries == 0)
        return false;
    flags |= kAccumulators;
    // With two entries and one map action only the first of these flags is set; with a map action
    // in both, both flags are.
    if (withMapAction > 0)
        flags |= kSomeMapAction;
    if (withMapAction == entries)
        flags |= kEveryMapAction;
    return true;
}

// The application control entry of the field, or null.
const ApplicationControlField* ApplicationControlOf(const MapWalk& walk, const char* name) {
    // Compares the full 16 characters, padding included, so the name must point to at least that
    // many. The first match wins.
    for (int k = 0; k < walk.applicationControlCount; ++k)
        if (std::memcmp(walk.applicationControl[std::size_t(k)].name, name, 16) == 0)
            return &walk.applicationControl[std::size_t(k)];
    return nullptr;
}

// The key-break check of the open block over its variables A (first) and B (second): save A, then unless B
// is set save B too; a break when A is set and differs from B. The block resets B when it closes.
template <class EmitElement> bool EmitKeyBreakCheck(MapWalk& walk, EmitElement& emitElement, bool moreMappings) {
    MapGenContext& context = walk.context;
    // Dereferenced without a test: ApplySpecialLiterals asks for the check only when a key-break
    // block is open, and that must stay so.
    KeyBreakBlock& block = *InnermostKeyBreakBlock(context);
    const std::string a(block.firstTemporary, sizeof block.firstTemporary);
    const std::string b(block.secondTemporary, sizeof block.secondTemporary);
    const std::uint16_t conditionFlags = moreMappings ? kMoreMappings : 0;
    if (!emitElement("&SAVE " + a))
        return false;
    const std::int32_t notSet = InternText(walk, "&IF(NOT " + b + ")");
    unsigned char* first = EmitRecord(walk, 'c', 12, conditionFlags);
    if (first == nullptr)
        return false;
    const std::int32_t firstAt = walk.lastRecord;
    PutInt32(first, 4, notSet);
    if (!emitElement("&SAVE " + b))
        return false;
    // Patched after the second save is written, so that the failed condition, B already set,
    // continues behind it and leaves B as it is.
    PutInt32(RecordAt(walk, firstAt), 8, context.instructionEnd);
    const std::int32_t changed = InternText(walk, "&IF(((" + a + " / ' ') NE '') AND (" + a + " NE " + b + "))");
    unsigned char* second = EmitRecord(walk, 'c', 12, conditionFlags);
    if (second == nullptr)
        return false;
    const std::int32_t secondAt = walk.lastRecord;
    PutInt32(second, 4, changed);
    if (EmitRecord(walk, 'g', 4, 0) == nullptr)
        return false;
    // This condition guards just the 'g' record: when the key has not changed, control goes on
    // behind the break.
    PutInt32(RecordAt(walk, secondAt), 8, context.instructionEnd);
    block.saveUsed = true;
    AddFlags(RecordAt(walk, block.openOffset), kLoopBreakInBlock);
    return true;
}

// The mapping sequence a rule's "&SAMEAS n" names (0 when n is no number), or -1 when the rule's literal is
// no &SAMEAS.
std::int32_t SameAsSequence(const ElementRuleRecord& rule) {
    // The stored length is limited to 0 to 80 before it is used, so a negative or oversized value
    // cannot set the amount copied.
    std::string text(rule.literal, std::size_t(std::clamp<int>(rule.literalLength, 0, 80)));
    TrimLeft(text);
    if (LeadingLiteral(text) != literal::kSameAs)
        return -1;
    std::int32_t number = 0;
    bool digits = false;
    // Blanks before the number are skipped and the first other character ends it: "&SAMEAS 0012X"
    // gives 12. A value above 99999 counts as no number, which also stops the sum long before it
    // could overflow.
    for (std::size_t k = kSameAsLength; k < text.size(); ++k) {
        if (text[k] == ' ' && !digits)
            continue;
        if (text[k] < '0' || text[k] > '9')
            break;
        digits = true;
        number = number * 10 + (text[k] - '0');
        if (number > 99999)
            return 0;
    }
    return digits ? number : 0;
}

// One mapping of the element: its condition records, then the element record.
// The three handling names of a mapping (translation table, field exit, code list): its rule's, and in
// compliance checking, for an element that is not mapped, the code list of the element's description, so
// that the host checks the element's values against it. False when the description cannot be read.
bool HandlingNames(MapWalk& walk, const ElementUsageRecord& mapping, const ElementRuleRecord* rule,
                   char (&names)[3][8]) {
    MapGenContext& context = walk.context;
    if (rule != nullptr)
        std::memcpy(names, rule->handlingNames, sizeof names);
    else
        std::memset(names, ' ', sizeof names);
    if (!context.complianceChecking || mapping.mapped == 'Y')
        return true;
    // The request key is 40 characters padded with blanks: the description key at 0 to 7 and the
    // element id at 24 to 31.
    char request[40];
    std::memset(request, ' ', sizeof request);
    std::memcpy(request, mapping.descriptionKey, 8);
    std::memcpy(request + 24, mapping.elementId, 8);
    char description[kDescriptionLength];
    ReadDatabaseRecord(*context.environment, kElementDescriptionRequest,
                       std::string_view(request, sizeof request),
                       std::span(reinterpret_cast<std::byte*>(description), sizeof description), nullptr);
    if (context.environment->returnCode != kRcOk) {
        ReportHostError(context, kElementDescriptionReadFailed);
        return false;
    }
    // Replaces whatever code list the rule gave, also with blanks when the description names none.
    std::memcpy(names[2], description + kDescriptionCodeList, 8);
    return true;
}

// Builds the records of one mapping in a fixed order: look up the handling names and the field,
// work out type classes and accumulators, emit the records of the special literals, then the
// element record, and last point the conditions behind it. The lookups come first so that an
// unknown field or a failed read ends the mapping before any of its own records are written.
void GenerateMapping(MapWalk& walk, SegmentWalkState& segment, const ElementUsageRecord& mapping,
                     const ElementRuleRecord* rule, bool moreMappings) {
    MapGenContext& context = walk.context;
    const bool send = walk.Send();
    char handlingNames[3][8];
    if (!HandlingNames(walk, mapping, rule, handlingNames))
        return;
    MapField field{};
    const bool hasField = !Trimmed(mapping.fieldName, sizeof mapping.fieldName).empty();
    if (hasField && !walk.fields.FindField(mapping.fieldName, field)) {
        std::memcpy(context.fieldName, mapping.fieldName, sizeof context.fieldName);
        SetGenStatus(context, kMappedFieldUnknown, {Trimmed(mapping.fieldName, sizeof mapping.fieldName)});
        return;
    }
    if (hasField) {
        // Done before this mapping emits anything, so that whatever is still waiting on the
        // field's structure is dealt with ahead of the mapping's own records.
        CompleteWaitingQualifications(walk, field.structureIndex);
        if (walk.Failed())
            return;
    }
    std::string literalText;
    if (rule != nullptr)
        literalText.assign(rule->literal, std::size_t(std::clamp<int>(rule->literalLength, 0, 80)));
    const std::int16_t elementClass = TypeClass(mapping.elementType);
    // Without a field the element's class stands in on both sides, so source and target agree.
    // With one, send converts from field to element and receive from element to field.
    const std::int16_t fieldClass = hasField ? TypeClass(field.record->type) : elementClass;
    const std::int16_t sourceClass = send ? fieldClass : elementClass;
    const std::int16_t targetClass = send ? elementClass : fieldClass;
    std::int16_t accumulators[6] = {};
    std::uint16_t secondFlags = 0;
    bool hasAccumulators = rule != nullptr &&
                           BuildAccumulators(walk, *rule, sourceClass, targetClass, accumulators, secondFlags);
    const bool hasText = !Trimmed(literalText.data(), literalText.size()).empty();
    std::uint16_t headFlags = moreMappings ? kMoreMappings : 0;
    const char* valueType = "  ";
    // Nothing supplies or takes a value here. A mandatory element then gets status 308, and a send
    // map has no record to write for it. A receive map goes on to an element record without a
    // field, and an element of type "IV" is not tested for being mandatory but gets the default
    // mark and value type N0.
    if (!hasField && !hasText && !hasAccumulators) {
        const bool impliedValue = std::memcmp(mapping.elementType, "IV", 2) == 0;
        if (send || !impliedValue) {
            if (mapping.requirement == 'M')
                SetGenStatus(context, kMandatoryElementNotMapped,
                             {Trimmed(context.segmentId, sizeof context.segmentId)});
            if (send)
                return;
        } else {
            valueType = "N0";
            headFlags |= kDefaultValue;
        }
    }
    if (walk.Failed())
        return;
    // Comes before the element record because the conditions, messages and breaks it emits must
    // stand ahead of it.
    LiteralEffects effects = ApplySpecialLiterals(walk, literalText, moreMappings);
    if (walk.Failed() || effects.stop)
        return;
    if (!Trimmed(effects.valueType, 2).empty())
        valueType = effects.valueType;
    // The block is then left out of the record, and its flags have to go with it. Whether the long
    // form is still needed now depends on the command text and the handling name.
    if (effects.clearAccumulators) {
        hasAccumulators = false;
        secondFlags &= std::uint16_t(~(kAccumulators | kSomeMapAction | kEveryMapAction));
    }
    headFlags |= effects.headFlags;
    secondFlags |= effects.secondFlags;
    const bool component = segment.component;
    char type = component ? 'Q' : 'P';
    const char* handlingName = nullptr;
    // The order is the precedence, and only the first name that is set is used: field exit 'U',
    // then code list 'V', then translation table 'T'. A rule with both a table and an exit thus
    // gives a 'U' record carrying the exit's name. The letter replaces the 'P' or 'Q' chosen
    // above.
    const struct {
        int name;
        char type;
    } handlings[] = {{1, 'U'}, {2, 'V'}, {0, 'T'}};
    for (const auto& handling : handlings)
        if (!Trimmed(handlingNames[handling.name], 8).empty()) {
            type = handling.type;
            handlingName = handlingNames[handling.name];
            break;
        }
    std::int32_t nameOffset = 0;
    if (handlingName != nullptr)
        nameOffset = InternText(walk, Trimmed(handlingName, 8));
    // The element record, with the command text given.
    const auto emitElement = [&](const std::string& command) -> bool {
        // May run more than once for a mapping: the key-break check calls it for each of its two
        // saves, and both records get the same field, lengths and flags, differing in their
        // command text.
        const std::int32_t commandOffset = command.empty() ? 0 : InternText(walk, command);
        if (walk.Failed())
            return false;
        // The flag in the word at 16 and the record length must agree, since the parts from offset
        // 32 on exist only in the long form.
        const bool longForm = !command.empty() || hasAccumulators || handlingName != nullptr;
        const std::uint16_t recordFlags = std::uint16_t(secondFlags | (longForm ? kLongForm : 0));
        unsigned char* record = EmitRecord(walk, type, longForm ? kLongLength : kShortLength, headFlags);
        if (record == nullptr)
            return false;
        std::uint16_t elementFlags = 0;
        if (mapping.requirement == 'M')
            elementFlags |= kElementMandatory;
        if (NumericType(mapping.elementType))
            elementFlags |= kElementNumeric;
        PutInt16(record, 4, elementFlags);
        PutInt16(record, 6, sourceClass);
        // A transaction control number is held to lengths 1 to 14 whatever the element's own
        // limits are.
        PutInt16(record, 8, effects.transactionControlNumber ? 1 : mapping.minimumLength);
        PutInt16(record, 10, effects.transactionControlNumber ? 14 : mapping.maximumLength);
        if (rule != nullptr) {
            PutInt16(record, 12, rule->substringPosition);
            PutInt16(record, 14, rule->substringLength);
        }
        PutInt16(record, 16, recordFlags);
        PutInt16(record, 18, targetClass);
        if (hasField) {
            PutInt16(record, 20, field.structureIndex);
            PutInt16(record, 22, field.length);
            // A field in the application control table gets the position and length listed there.
            // One that is not listed but has type "AC" is taken whole, from position 0 over its
            // full length.
            if (const ApplicationControlField* control = ApplicationControlOf(walk, mapping.fieldName)) {
                PutInt16(record, 24, control->position);
                PutInt16(record, 26, control->length);
            } else if (std::memcmp(field.record->type, "AC", 2) == 0) {
                PutInt16(record, 24, 0);
                PutInt16(record, 26, field.length);
                context.usesApplicationControl = true;
            }
            PutInt32(record, 28, field.position);
        }
        if (longForm) {
            PutInt32(record, 32, commandOffset);
            PutInt16(record, 36, TypeClass(valueType));
            PutInt32(record, 40, nameOffset);
            if (hasAccumulators)
                for (int k = 0; k < 6; ++k)
                    PutInt16(record, 44 + 2 * std::size_t(k), accumulators[k]);
        }
        return true;
    };
    // The check writes its own element records, so the command text left over from the literals is
    // not used on this path.
    if (effects.loopCheck) {
        if (!EmitKeyBreakCheck(walk, emitElement, moreMappings))
            return;
    } else if (!emitElement(effects.command)) {
        return;
    }
    // Reached only after the records are written, so a mapping that was given up does not switch
    // the option on.
    if (effects.transactionControlNumber)
        context.options |= kMapOptionTransactionControlNumber;
    context.elementMappingGenerated = true;
    // A failed condition continues after the element's record.
    for (const std::int32_t condition : effects.conditions)
        PutInt32(RecordAt(walk, condition), 8, context.instructionEnd);
    // The value -2 means no field has been seen in this segment. With fields from structures 3, 3
    // and 5, the first is remembered, the second changes nothing and the third clears the
    // one-structure flag in the segment record's head at offset 2.
    if (!send && hasField) {
        if (segment.firstStructure == -2)
            segment.firstStructure = field.structureIndex;
        else if (segment.firstStructure != field.structureIndex) {
            unsigned char* segmentRecord = RecordAt(walk, segment.segmentRecord);
            std::uint16_t flags;
            std::memcpy(&flags, segmentRecord + 2, 2);
            flags &= std::uint16_t(~kOneStructure);
            std::memcpy(segmentRecord + 2, &flags, 2);
        }
    }
}

// The mappings of one chain from `number` on, each with its rule; `missingStatus` when one cannot be found.
void GenerateMappingChain(MapWalk& walk, SegmentWalkState& segment, std::int32_t number, int missingStatus) {
    MapGenContext& context = walk.context;
    bool sameAsFollowed = false;
    for (int k = 0; number != 0 && k < kMaxChain && !walk.Failed(); ++k) {
        const std::string key = MapRequestKey(walk, segment.segmentId, segment.segmentMapping, number);
        ElementUsageRecord mapping;
        if (!ReadMapping(walk, key, mapping, number, missingStatus))
            return;
        ElementRuleRecord rule{};
        const bool hasRule = mapping.rules == 'Y';
        if (hasRule && !ReadRule(walk, key, rule))
            return;
        // A reference is followed only from an element with a single mapping, and only at the
        // start of the chain; in other places the literal is left to ApplySpecialLiterals.
        const std::int32_t sameAs = hasRule && k == 0 && mapping.nextMapping == 0 && !sameAsFollowed
                                        ? SameAsSequence(rule)
                                        : -1;
        if (sameAs >= 0) {
            // The element takes the mappings of the one named, once: that one's own &SAMEAS is not followed.
            const auto named = std::find_if(segment.elements.begin(), segment.elements.end(),
                                            [sameAs](const ElementUsageRecord& e) {
                                                return e.mappingSequence == sameAs;
                                            });
            // A number of 0 stands for an operand that could not be read as one, so it is refused
            // even if an element in the list has sequence 0. The status quotes the operand as
            // written, the text after the 7 characters of "&SAMEAS".
            if (named == segment.elements.end() || sameAs == 0) {
                std::string rest(rule.literal, std::size_t(std::clamp<int>(rule.literalLength, 0, 80)));
                TrimLeft(rest);
                rest.erase(0, std::min(rest.size(), kSameAsLength));
                TrimLeft(rest);
                SetGenStatus(context, kSameAsUnknown,
                             {Trimmed(rest.data(), rest.size()), Trimmed(context.elementId, sizeof context.elementId),
                              Trimmed(context.segmentId, sizeof context.segmentId)});
                return;
            }
            number = named->mappingSequence;
            sameAsFollowed = true;
            // The increment of the loop makes this 0, so the named chain gets the full limit. The
            // flag set above keeps two elements that name each other from going round forever.
            k = -1;
            continue;
        }
        // The last argument marks the records as having a further mapping behind them, which holds
        // for every mapping but the last of the chain.
        GenerateMapping(walk, segment, mapping, hasRule ? &rule : nullptr, mapping.nextMapping != 0);
        number = mapping.nextMapping;
    }
}

// The place of the element with the mapping sequence in its segment: its element position and, inside a
// composite, its component position, counted as the usage list counts them (a composite header makes the
// usage after it a plain element).
void ElementPositions(std::span<const ElementUsageRecord> elements, std::int32_t sequence,
                      std::int16_t& element, std::int16_t& component) {
    bool afterHeader = false;
    element = component = 0;
    for (const ElementUsageRecord& usage : elements) {
        if (std::memcmp(usage.elementType, "CD", 2) == 0) {
            afterHeader = true;
        } else {
            // For a plain element, a "CD" header, a usage, and two usages marked 'S', the header
            // is not counted and the others get element and component 1/0, 2/0, 2/1 and 2/2.
            const bool inComposite = !afterHeader && (usage.compositeMark == 'S' || usage.positionMark == -1);
            afterHeader = false;
            if (inComposite) {
                ++component;
            } else {
                ++element;
                component = 0;
            }
        }
        if (usage.mappingSequence == sequence)
            return;
    }
}

// An element whose occurrences are qualified by another element's value: one 'F' group per qualifying value
// (its first occurrence, the others linked from it), each holding the mappings of that value, closed by an
// 'I'. Each 'F' names the qualifying element's positions and the value.
void GenerateOccurrenceGroups(MapWalk& walk, SegmentWalkState& segment, const ElementUsageRecord& usage) {
    std::int16_t element = 0;
    std::int16_t component = 0;
    ElementPositions(segment.elements, usage.qualifyingSequence, element, component);
    std::int32_t previous = -1;
    // A copy, because the loop overwrites it with the mapping that heads the next qualifying
    // value.
    ElementUsageRecord head = usage;
    for (int k = 0; k < kMaxChain && !walk.Failed(); ++k) {
        const std::string key =
            MapRequestKey(walk, segment.segmentId, segment.segmentMapping, head.mappingSequence);
        std::int32_t valueOffset = 0;
        if (head.rules == 'Y') {
            ElementRuleRecord rule{};
            if (!ReadRule(walk, key, rule))
                return;
            const std::string_view value =
                Trimmed(rule.qualifierText, std::size_t(std::clamp<int>(rule.qualifierLength, 0, 45)));
            // An empty entry would read as the table's end mark.
            if (!value.empty())
                valueOffset = InternText(walk, value);
        }
        unsigned char* group = walk.Failed() ? nullptr : EmitRecord(walk, 'F', 16, 0);
        if (group == nullptr)
            return;
        // Offset 4 of a group points to the next group, which is known only now. For two values
        // the links run from the first 'F' to the second and from there to the closing 'I', so a
        // value that does not match can be passed over without reading the mappings between.
        if (previous >= 0)
            PutInt32(RecordAt(walk, previous), 4, walk.lastRecord);
        previous = walk.lastRecord;
        PutInt16(group, 8, element);
        PutInt16(group, 10, component);
        PutInt32(group, 12, valueOffset);
        GenerateMappingChain(walk, segment, head.mappingSequence, kQualifiedMappingMissing);
        // The next qualifying value is linked through this field, while the mappings within one
        // value are linked through nextMapping; 0 ends the list.
        const std::int32_t next = head.qualifyingOccurrence;
        if (next == 0 || walk.Failed())
            break;
        if (!ReadMapping(walk, MapRequestKey(walk, segment.segmentId, segment.segmentMapping, next), head,
                         next, kQualifiedMappingMissing))
            return;
    }
    if (walk.Failed() || EmitRecord(walk, 'I', 4, 0) == nullptr)
        return;
    // The last group still lacks its link, and the 'I' just written is its target.
    if (previous >= 0)
        PutInt32(RecordAt(walk, previous), 4, walk.lastRecord);
}

} // namespace

// Entry point for one element usage. The context must already name the current segment and
// element, since the statuses recorded on the way quote them. A qualifying sequence of 0 means the
// usage does not depend on another element's value; a missing mapping is then status 313, and 314
// within the qualified groups.
void GenerateElementMappings(MapWalk& walk, SegmentWalkState& segment, const ElementUsageRecord& usage) {
    // The separator, gap and skips before the element are written; what follows is the element's own.
    walk.elementStarted = true;
    if (usage.qualifyingSequence != 0)
        GenerateOccurrenceGroups(walk, segment, usage);
    else
        GenerateMappingChain(walk, segment, usage.mappingSequence, kElementMappingMissing);
}

} // namespace csgen
