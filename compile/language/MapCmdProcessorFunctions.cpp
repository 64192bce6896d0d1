// Built-in function calls: the argument list of each function, its defaults and its instruction. The
// result lands in a temporary of the statement's context.
#include "compile/language/MapCmdProcessor.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdExprContext.h"
#include "compile/language/MapCmdFunctionRow.h"
#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdTokenizer.h"
#include "platform/base/StrUtil.h"

#include <array>

namespace {
// Opcodes of the functions that have their own code below. The functions handled by
// ProcessTableFunction take theirs from the table row.
constexpr uint32_t kOpFound = 0xffff0062;
constexpr uint32_t kOpCreated = 0xffff006b;
constexpr uint32_t kOpOccurrence = 0xffff0063;
constexpr uint32_t kOpStrComp = 0xffff0022;
constexpr uint32_t kOpEqual = 0xffff0047;
} // namespace

// The left parenthesis is consumed here and the right one by the handler. In validation the
// handlers check only the form of the call and leave result and lastOffset alone, so neither may
// be used unless compiling.
int CMapCmdProcessor::ProcessFunctionCall(const CMapCmdToken& function, CMapCmdTokenizer& tokenizer,
                                          CMapCmdExprContext& context, const std::string& location,
                                          CMapCmdOperand& result, int& lastOffset) {
    CMapCmdToken token;
    if (!ReadToken(tokenizer, token)) {
        return 0;
    }
    if (token.GetKind() != kTokLeftParen) {
        return Fail(kMsgMapCommandError,
                    str::Format("Expecting left parenthesis after function - received \"%s\"",
                                TokenToDisplay(token).c_str()));
    }
    const int kind = function.GetKind();
    switch (kind) {
    case kTokChar:
        return ProcessConversionFunction(kTypeCharacter, tokenizer, context, location, result, lastOffset);
    case kTokNumberFunction:
        return ProcessConversionFunction(kTypeReal, tokenizer, context, location, result, lastOffset);
    case kTokCreated:
    case kTokFound:
        return ProcessElementTestFunction(kind, tokenizer, context, location, result, lastOffset);
    case kTokOccurrence:
        return ProcessOccurrence(tokenizer, context, location, result, lastOffset);
    case kTokIsEmpty:
        return ProcessIsEmpty(tokenizer, context, location, result, lastOffset);
    default:
        // A function kind without a case above must have a row in the table, because the row is
        // used directly.
        return ProcessTableFunction(*FindTableFunction(kind), tokenizer, context, location, result,
                                    lastOffset);
    }
}

// Required arguments separated by commas, then each optional argument when a comma announces it; a left
// out optional argument takes its default literal, so the instruction always carries every argument.
int CMapCmdProcessor::ProcessTableFunction(const MapCmdFunctionRow& row, CMapCmdTokenizer& tokenizer,
                                           CMapCmdExprContext& context, const std::string& location,
                                           CMapCmdOperand& result, int& lastOffset) {
    // Five arguments is the limit for a row, required and optional together. The operand array
    // further down has six entries because the destination comes first.
    std::array<CMapCmdOperand, 5> arguments;
    int given = 0;
    for (; given < row.requiredCount; ++given) {
        // Each argument gets its own offset, which is then dropped: an instruction inside an
        // argument must not be taken by the caller for the one that produces the function's
        // result.
        int offset = -1;
        // The comma is demanded only from the second argument on. A missing argument fails inside
        // ParseExpression, which finds a comma or parenthesis where an operand is due.
        if ((given > 0 && !ExpectToken(tokenizer, kTokComma, ",")) ||
            !ParseExpression(tokenizer, context, 0, location, arguments[given], offset)) {
            return 0;
        }
    }
    for (int optional = 0; optional < row.optionalCount; ++optional) {
        CMapCmdToken token;
        if (!ReadToken(tokenizer, token)) {
            return 0;
        }
        if (token.GetKind() != kTokComma) {
            // Any token other than a comma ends the optional arguments. It is put back so that the
            // test for the right parenthesis below judges it.
            tokenizer.PushBack();
            break;
        }
        int offset = -1;
        if (!ParseExpression(tokenizer, context, 0, location, arguments[given], offset)) {
            return 0;
        }
        ++given;
    }
    if (!ExpectToken(tokenizer, kTokRightParen, ")")) {
        return 0;
    }
    if (!Compiling()) {
        return 1;
    }
    const int total = row.requiredCount + row.optionalCount;
    for (int i = given; i < total; ++i) {
        // The defaults are numbered from the first optional argument. With one required and two
        // optional arguments and the call "F(a, b)", given is 2 and total is 3, so the loop runs
        // once and puts defaults[1] into arguments[2].
        const MapCmdLiteral& literal = row.defaults[i - row.requiredCount];
        MakeLiteralOperand(std::string(literal.text), literal.tokenKind, arguments[i]);
    }
    std::array<CMapCSInstrOperand, 6> operands;
    context.AllocateTemporary(row.resultType, result);
    operands[0] = result.ToInstrOperand(0);
    for (int i = 0; i < total; ++i) {
        // Defaults pass through the same conversion as written arguments. The index is shifted by
        // one because entry 0 holds the destination.
        if (!ConvertArgument(arguments[i], row.argumentTypes[i], operands[i + 1])) {
            return 0;
        }
    }
    lastOffset = m_code->EmitInstrWithOperands(row.opcode, std::span(operands.data(), total + 1));
    return 1;
}

// CHAR and NUMBER: the argument ends in an instruction whose destination becomes a temporary of the
// target type, so the conversion happens in that one instruction.
int CMapCmdProcessor::ProcessConversionFunction(int targetType, CMapCmdTokenizer& tokenizer,
                                                CMapCmdExprContext& context, const std::string& location,
                                                CMapCmdOperand& result, int& lastOffset) {
    CMapCmdOperand argument;
    int offset = -1;
    // The 1 asks for a result that ends in an instruction, so that offset names one whose
    // destination can be replaced. In NUMBER(CHAR(x)) a converting inner call hands back -1, so
    // Reduce adds a move and offset names that move.
    if (!ParseExpression(tokenizer, context, 1, location, argument, offset)) {
        return 0;
    }
    if (Compiling()) {
        // Without a change of type the argument passes through with its offset, and the caller may
        // still redirect its last instruction.
        if (argument.GetType() == targetType) {
            result = argument;
        } else {
            int conversion = 0;
            context.AllocateTemporary(targetType, result);
            if (!GetConversion(targetType, argument.GetType(), conversion)) {
                return 0;
            }
            // If the sum in CHAR(a + b) is a real, the addition was emitted with a real temporary
            // as destination. The patch swaps in the character temporary together with the
            // conversion, so no extra move is needed and the first temporary is no longer written.
            m_code->PatchOperand(result.ToInstrOperand(conversion), offset);
            // That instruction's destination now carries the conversion; redirecting it once more (as an
            // assignment does with its value's last instruction) would drop the conversion, so the caller
            // gets no instruction to redirect and moves the temporary instead.
            offset = -1;
        }
        lastOffset = offset;
    }
    return ExpectToken(tokenizer, kTokRightParen, ")");
}

// The argument is a single reference rather than an expression, because the test concerns the
// element itself and not its value. Validation stops once the form is right; which side the
// element is on is known only after it is resolved.
int CMapCmdProcessor::ProcessElementTestFunction(int kind, CMapCmdTokenizer& tokenizer,
                                                 CMapCmdExprContext& context, const std::string& location,
                                                 CMapCmdOperand& result, int& lastOffset) {
    const bool created = kind == kTokCreated;
    const char* side = created ? "target" : "source";
    CMapCmdToken token;
    if (!ReadToken(tokenizer, token)) {
        return 0;
    }
    if (token.GetKind() != kTokReference) {
        return Fail(kMsgMapCommandError,
                    str::Format("Expecting %s element, found \"%s\"", side, token.GetText().c_str()));
    }
    if (!ExpectToken(tokenizer, kTokRightParen, ")")) {
        return 0;
    }
    if (!Compiling()) {
        return 1;
    }
    CMapCmdOperand element;
    if (!ResolveReferenceOperand(token.GetText(), location, element)) {
        return 0;
    }
    // The kind is tested here instead of readability: a target element carries no readable flag,
    // yet it is just what CREATED needs.
    if (element.GetKind() != (created ? kOperandTargetElement : kOperandSourceElement)) {
        return Fail(kMsgMapCommandError,
                    str::Format("Expecting %s element, found \"%s\"", side, TokenToDisplay(token).c_str()));
    }
    context.AllocateTemporary(kTypeBoolean, result);
    const CMapCSInstrOperand operands[] = {result.ToInstrOperand(0), element.ToInstrOperand(0)};
    lastOffset = m_code->EmitInstrWithOperands(created ? kOpCreated : kOpFound, operands);
    return 1;
}

// OCCURRENCE takes either no argument, meaning the element under which the command stands, or a
// reference to that element or one of its ancestors. Both forms emit the same instruction with the
// resolved element as its source.
int CMapCmdProcessor::ProcessOccurrence(CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context,
                                        const std::string& location, CMapCmdOperand& result,
                                        int& lastOffset) {
    CMapCmdToken token;
    if (!ReadToken(tokenizer, token)) {
        return 0;
    }
    CMapCmdOperand element;
    // Reading the token has already consumed the right parenthesis, so this form must not expect
    // another. BuildPath strips the two closing backslashes of the path and turns the remaining
    // dot into the location itself.
    if (token.GetKind() == kTokRightParen) {
        if (Compiling() && !ResolveElement(m_currentDocumentId, ".\\\\", location, element)) {
            return 0;
        }
    } else {
        auto notSource = [&] {
            return Fail(kMsgMapCommandError, str::Format("Expecting %s element, found \"%s\"", "source",
                                                         TokenToDisplay(token).c_str()));
        };
        if (token.GetKind() != kTokReference) {
            return notSource();
        }
        if (!ExpectToken(tokenizer, kTokRightParen, ")")) {
            return 0;
        }
        if (!Compiling()) {
            return 1;
        }
        if (!ResolveReferenceOperand(token.GetText(), location, element)) {
            return 0;
        }
        if (element.GetKind() != kOperandSourceElement) {
            return notSource();
        }
        // The operand keeps the text THIS even though it was resolved through the dot path. It
        // stands for the location, so it needs no ancestor test, and BuildPath would reject the
        // bare word because it starts with neither a dot nor a backslash.
        if (!str::EqualsNoCase(element.GetText(), "THIS")) {
            std::string path;
            if (!BuildPath(location, element.GetText(), path)) {
                return 0;
            }
            // The path must be the current element or one of its ancestors: a prefix that ends at a
            // path separator, so a sibling whose name merely begins the same way does not pass.
            const bool ancestor = location.starts_with(path) &&
                                  (path.size() == location.size() || location[path.size()] == '\\');
            // At location "\A\BC" the path "\A" passes, since the character at index 2 is a
            // separator. "\A\B" is refused, since index 4 holds the C of the longer name.
            if (!ancestor) {
                return Fail(kMsgMapCommandError, "Occurrence path must be part of the current path");
            }
        }
    }
    // Only the form without an argument can still be validating here; the other one has already
    // returned.
    if (!Compiling()) {
        return 1;
    }
    context.AllocateTemporary(kTypeReal, result);
    const CMapCSInstrOperand operands[] = {result.ToInstrOperand(0), element.ToInstrOperand(0)};
    lastOffset = m_code->EmitInstrWithOperands(kOpOccurrence, operands);
    return 1;
}

// ISEMPTY(x) compiles as STRCOMP(x, "") = 0.
int CMapCmdProcessor::ProcessIsEmpty(CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context,
                                     const std::string& location, CMapCmdOperand& result, int& lastOffset) {
    CMapCmdOperand argument;
    int offset = -1;
    // The argument's offset is not passed on, because the instruction that yields the result is
    // emitted further down.
    if (!ParseExpression(tokenizer, context, 0, location, argument, offset) ||
        !ExpectToken(tokenizer, kTokRightParen, ")")) {
        return 0;
    }
    if (!Compiling()) {
        return 1;
    }
    CMapCmdOperand empty;
    CMapCmdOperand zero;
    CMapCmdOperand comparison;
    CMapCSInstrOperand compareOperands[3];
    MakeLiteralOperand("''", kTokString, empty);
    // The comparison result is a real, the same type as the literal 0 below, so both go into the
    // equality test without conversion.
    context.AllocateTemporary(kTypeReal, comparison);
    compareOperands[0] = comparison.ToInstrOperand(0);
    compareOperands[2] = empty.ToInstrOperand(0);
    // Converting to character lets an argument of another type be compared as text. Where
    // ConvertArgument refuses it, the call fails before either instruction is emitted.
    if (!ConvertArgument(argument, kTypeCharacter, compareOperands[1])) {
        return 0;
    }
    m_code->EmitInstrWithOperands(kOpStrComp, compareOperands);
    MakeLiteralOperand("0", kTokNumber, zero);
    context.AllocateTemporary(kTypeBoolean, result);
    const CMapCSInstrOperand equalOperands[] = {result.ToInstrOperand(0), comparison.ToInstrOperand(0),
                                                zero.ToInstrOperand(0)};
    // Only the second instruction is reported to the caller. Its destination is the boolean
    // result, while redirecting the comparison would leave the equality test reading a temporary
    // that nothing wrote.
    lastOffset = m_code->EmitInstrWithOperands(kOpEqual, equalOperands);
    return 1;
}
