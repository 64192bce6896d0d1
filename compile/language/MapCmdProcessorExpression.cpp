// Expressions: an operator-precedence parser over the token stream. Validation checks that operands and
// operators alternate; compilation also resolves operands, converts types and emits the instructions.
#include "compile/language/MapCmdProcessor.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdExprContext.h"
#include "compile/language/MapCmdExprStack.h"
#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdOperatorRow.h"
#include "compile/language/MapCmdTokenizer.h"
#include "platform/base/StrUtil.h"

#include <charconv>

// Operands and operators wait on a stack until an operator of equal or lower precedence, or the
// end of the expression, reduces them. The end is an end of line, a right parenthesis or a comma.
// When only validating, the stack stays empty and result is not set, so callers may use result
// only when compiling.
int CMapCmdProcessor::ParseExpression(CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context,
                                      int resultInInstruction, const std::string& location,
                                      CMapCmdOperand& result, int& lastOffset) {
    // Each parenthesis and function argument comes back here: the bound keeps a hostile text from
    // exhausting the stack.
    if (m_expressionDepth > kMaxNestingLevels) {
        return Fail(kMsgMapCommandError,
                    str::Format("Parentheses and functions nested deeper than %d levels", kMaxNestingLevels));
    }
    // The destructor counts down on each of the many returns. The outermost call sees depth 0 and
    // the n-th nested one sees n, so kMaxNestingLevels levels inside the outermost expression are
    // accepted and the next is refused. The guard follows the test, so a refused call is not
    // counted.
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& counted) : depth(++counted) {}
        ~DepthGuard() { --depth; }
    } guard(m_expressionDepth);
    CMapCmdExprStack stack;
    // While compiling, this is the operator nearest the top of the stack, or null when none waits.
    // It has to be renewed after each reduction and each push of an operator.
    const MapCmdOperatorRow* current = nullptr;
    bool expectOperand = true;
    // Offset of the last instruction emitted for this expression, or -1 when there is none that
    // may be redirected. Nested parentheses and function calls write to the same variable.
    int offset = -1;
    for (;;) {
        CMapCmdToken token;
        if (!ReadToken(tokenizer, token)) {
            return 0;
        }
        const int kind = token.GetKind();
        const int category = token.GetCategory();
        auto expecting = [&](const char* format) {
            return Fail(kMsgMapCommandError, str::Format(format, TokenToDisplay(token).c_str()));
        };
        if (kind == kTokEndOfLine || kind == kTokRightParen || kind == kTokComma) {
            // Empty text, "()" and a trailing operator as in "a +" are all caught here.
            if (expectOperand) {
                return expecting("Expecting operand, found \"%s\"");
            }
            if (kind != kTokEndOfLine) {
                // The parenthesis or comma belongs to the caller, which reads it again to close a
                // group or go on to the next argument.
                tokenizer.PushBack();
            }
            if (Compiling()) {
                CMapCmdOperand reduced;
                // Precedences on the stack rise towards the top here, except around prefix
                // operators, so reducing from the top is enough. In "x A y B z" with B ranking
                // above A, the first pass makes y B z and the second combines x with that. The
                // pass that empties the stack holds the final result.
                do {
                    if (!Reduce(stack, context, resultInInstruction, reduced, offset)) {
                        return 0;
                    }
                    if (!stack.IsEmpty()) {
                        stack.PushOperand(reduced);
                    }
                } while (!stack.IsEmpty());
                result = reduced;
            }
            lastOffset = offset;
            return 1;
        }
        if (kind == kTokLeftParen) {
            if (!expectOperand) {
                return expecting("Expecting operator, found \"%s\"");
            }
            CMapCmdOperand inner;
            // The inner expression gets 0 for resultInInstruction, since only the outer one knows
            // whether its result must be redirectable. Sharing offset lets Reduce see that the
            // result of "(a + b)" already comes from an instruction.
            if (!ParseExpression(tokenizer, context, 0, location, inner, offset) ||
                !ExpectToken(tokenizer, kTokRightParen, ")")) {
                return 0;
            }
            if (Compiling()) {
                stack.PushOperand(inner);
            }
            expectOperand = false;
        } else if (category == kCatFunction) {
            if (!expectOperand) {
                return expecting("Expecting operator, found \"%s\"");
            }
            CMapCmdOperand value;
            if (!ProcessFunctionCall(token, tokenizer, context, location, value, offset)) {
                return 0;
            }
            if (Compiling()) {
                stack.PushOperand(value);
            }
            expectOperand = false;
        } else if (category == kCatOperator) {
            // A minus is the unary operator only where an operand is due. In "a - - b" the first
            // is binary and the second unary.
            const MapCmdOperatorRow* row =
                FindOperator(expectOperand && kind == kTokMinus ? static_cast<int>(kTokUnaryMinus) : kind);
            if (!row) {
                return expecting("Unexpected token \"%s\" in expression");
            }
            if (row->IsPrefix() && !expectOperand) {
                return expecting("Expecting binary operator, found \"%s\"");
            }
            if (!row->IsPrefix() && expectOperand) {
                return expecting("Expecting operand, found \"%s\"");
            }
            // A prefix operator stands where an operand is expected, so the stack top is an operator (or
            // nothing) and there is no operand to reduce yet: only binary operators reduce. This also
            // gives "- - x" and "a = NOT b" a meaning instead of reducing an operator as an operand.
            if (Compiling()) {
                // Comparing with >= makes operators of equal rank group to the left: in "a - b -
                // c" the second minus first reduces a - b. A strict comparison would compute b - c
                // first.
                while (!row->IsPrefix() && current && current->precedence >= row->precedence) {
                    CMapCmdOperand reduced;
                    if (!Reduce(stack, context, resultInInstruction, reduced, offset)) {
                        return 0;
                    }
                    // The top must be read before the reduced operand is pushed back, since that
                    // push would hide the operator that the loop has to compare next.
                    const CMapCmdExprStack::Entry top = stack.Peek();
                    current = top.kind == CMapCmdExprStack::kOperator ? top.row : nullptr;
                    stack.PushOperand(reduced);
                }
                stack.PushOperator(row);
                current = row;
            }
            // This holds after a prefix operator as well, as its operand is still to come.
            expectOperand = true;
        } else if (category == kCatName || category == kCatReference || category == kCatLiteral) {
            if (!expectOperand) {
                return expecting("Expecting operator, found \"%s\"");
            }
            if (Compiling()) {
                // A plain name passes validation, but compilation accepts elements and variables
                // only as reference ids.
                if (category == kCatName) {
                    return Fail(kMsgMappingDatabaseError,
                                str::Format("Invalid ID in database \"%s\", not converted to internal form",
                                            token.GetText().c_str()));
                }
                CMapCmdOperand operand;
                if (!ParseOperand(token, location, operand)) {
                    return 0;
                }
                // Target elements and variables of kind "S" are resolved without the readable
                // flag, so they are refused as values here.
                if (!operand.IsReadable()) {
                    return Fail(kMsgMapCommandError,
                                str::Format("Operand \"%s\" is not readable", operand.GetText().c_str()));
                }
                stack.PushOperand(operand);
            }
            expectOperand = false;
        } else {
            return expecting("Unexpected token \"%s\" in expression");
        }
    }
}

// One step takes an operand, its operator and, for a binary operator, the left operand off the
// stack and emits one instruction. The result is not pushed back; the caller does that while more
// remains to be reduced.
int CMapCmdProcessor::Reduce(CMapCmdExprStack& stack, CMapCmdExprContext& context, int resultInInstruction,
                             CMapCmdOperand& result, int& offset) {
    const CMapCmdExprStack::Entry right = stack.Pop();
    if (right.kind != CMapCmdExprStack::kOperand) {
        return Fail(kMsgMapCommandError, "Expecting operand, found \"<end-of-line>\"");
    }
    if (stack.IsEmpty()) {
        // The whole expression. With the flag it must end in an instruction whose first operand the
        // caller can redirect: a temporary that an instruction of this expression produced already does;
        // anything else (also a variable whose own name starts with "$") is moved into a temporary.
        const bool producedHere = right.operand.GetText().starts_with("$") && offset >= 0;
        // Only a lone operand gets this far, because "a + b" empties the stack in the operator
        // part below, where the result is a temporary anyway. A single variable or constant
        // therefore costs a move when the flag is set, while "(a + b)" does not.
        if (resultInInstruction && !producedHere) {
            context.AllocateTemporary(right.operand.GetType(), result);
            return EmitMove(result, right.operand, offset);
        }
        result = right.operand;
        return 1;
    }
    const CMapCmdExprStack::Entry op = stack.Pop();
    if (op.kind != CMapCmdExprStack::kOperator) {
        return Fail(kMsgMapCommandError, "Expecting operator, found operand");
    }
    CMapCmdOperand left;
    // A prefix operator has its single operand in right, and left stays default constructed.
    if (!op.row->IsPrefix()) {
        const CMapCmdExprStack::Entry leftEntry = stack.Pop();
        if (leftEntry.kind != CMapCmdExprStack::kOperand) {
            return Fail(kMsgMapCommandError, "Expecting operand, found operator");
        }
        left = leftEntry.operand;
    }
    context.AllocateTemporary(op.row->resultType, result);
    return EmitOperator(result, left, right.operand, *op.row, offset);
}

int CMapCmdProcessor::EmitOperator(const CMapCmdOperand& temporary, const CMapCmdOperand& left,
                                   const CMapCmdOperand& right, const MapCmdOperatorRow& row, int& offset) {
    CMapCSInstrOperand operands[3];
    int conversion = 0;
    // The destination type comes first and the source type second, as in the other calls of
    // GetConversion. The conversion code then travels with the destination operand.
    if (!GetConversion(temporary.GetType(), row.resultType, conversion)) {
        return 0;
    }
    operands[0] = temporary.ToInstrOperand(conversion);
    // Entry 0 is the destination and the sources follow it. The one operand of a prefix operator
    // arrives as right but is converted to the row's first operand type.
    if (row.IsPrefix()) {
        if (!ConvertArgument(right, row.operandTypes[0], operands[1])) {
            return 0;
        }
    } else if (!ConvertArgument(left, row.operandTypes[0], operands[1]) ||
               !ConvertArgument(right, row.operandTypes[1], operands[2])) {
        return 0;
    }
    offset = m_code->EmitInstrWithOperands(row.opcode, std::span(operands, row.count));
    return 1;
}

// The conversion is attached to the destination and the source goes out unconverted. The offset
// handed back lets a caller redirect the move's destination later.
int CMapCmdProcessor::EmitMove(const CMapCmdOperand& destination, const CMapCmdOperand& source, int& offset) {
    int conversion = 0;
    if (!GetConversion(destination.GetType(), source.GetType(), conversion)) {
        return 0;
    }
    offset = m_code->EmitMove(destination.ToInstrOperand(conversion), source.ToInstrOperand(0));
    return 1;
}

int CMapCmdProcessor::ParseOperand(const CMapCmdToken& token, const std::string& location,
                                   CMapCmdOperand& operand) {
    if (token.GetCategory() == kCatReference) {
        return ResolveReferenceOperand(token.GetText(), location, operand);
    }
    if (token.GetCategory() == kCatLiteral) {
        return MakeLiteralOperand(token.GetText(), token.GetKind(), operand);
    }
    return Fail(kMsgMapCommandError,
                str::Format("Token \"%s\" is not a valid operand", TokenToDisplay(token).c_str()));
}

int CMapCmdProcessor::MakeLiteralOperand(const std::string& text, int kind, CMapCmdOperand& operand) {
    // Starting from a fresh operand drops flags, type and value left from an earlier use of the
    // same variable.
    operand = CMapCmdOperand();
    operand.AddFlags(kFlagReadable);
    operand.SetKind(kOperandConstant);
    operand.SetText(text);
    if (kind == kTokNumber) {
        // Locale-free: the desktop sets a locale whose decimal point may not be '.'. Text that is no
        // number (an empty initial value) counts as 0, as the C library's conversion would give.
        const std::string trimmed = str::Trim(text);
        // from_chars does not skip leading white space, which is why the text is trimmed. It
        // leaves value untouched when nothing converts, so the initial 0.0 is what remains, and it
        // stops at the first character that does not fit: "12 x" gives 12.
        double value = 0.0;
        std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        operand.SetType(kTypeReal);
        operand.SetValue(m_constants->AddReal(value));
    } else if (kind == kTokTrue || kind == kTokFalse) {
        operand.SetType(kTypeBoolean);
        operand.SetValue(m_constants->AddBoolean(kind == kTokTrue ? 1 : 0));
    } else {
        operand.SetType(kTypeCharacter);
        // The first and last characters are the quotes: 'ab' has size 4 and yields the two
        // characters from index 1. Text shorter than two characters cannot hold both quotes and
        // becomes an empty string.
        operand.SetValue(m_constants->AddString(text.size() >= 2 ? text.substr(1, text.size() - 2) : ""));
    }
    return 1;
}
