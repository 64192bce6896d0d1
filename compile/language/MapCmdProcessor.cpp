/*
 * Checks a mapping command or turns it into instructions in the model's code buffer.
 * ProcessCommandLine chooses a statement routine by the first token, and that routine reads the
 * rest of the line from the same tokenizer. Both modes share this parsing; m_compile decides
 * whether operands are also resolved, type-checked and emitted. Routines return 1 for success and
 * 0 for failure, and the specific error stays in m_message while the failure travels up.
 */
#include "compile/language/MapCmdProcessor.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCSModelServices.h"
#include "compile/language/MapCmdCommandCallRow.h"
#include "compile/language/MapCmdConversions.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdExprContext.h"
#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdTokenizer.h"
#include "platform/base/StrUtil.h"

// Without a model the service pointers stay null, so code that uses them must run only when
// compiling. The model is borrowed and must outlive the processor.
CMapCmdProcessor::CMapCmdProcessor(IMapCSModel* model, int quiet) : m_model(model), m_quiet(quiet) {
    if (model) {
        m_references = &model->GetRefList();
        m_mapTree = &model->GetMapTree();
        m_variables = &model->GetVariableList();
        m_symbols = &model->GetSymbolTable();
        m_constants = &model->GetConstPool();
        m_storage = &model->GetVariableTable();
        m_code = &model->GetCodeBuffer();
    }
}

int CMapCmdProcessor::ValidateCommandText(const std::string& text) {
    // Reset on each call, because the same processor may have compiled a node before.
    m_compile = 0;
    return ProcessCommandLine(text, nullptr, nullptr);
}

int CMapCmdProcessor::ProcessNode(CMapCSTreeNode& node, const CMapCSSymbol& symbol) {
    // Compiling needs the model; a processor built for validation refuses instead of dereferencing none.
    if (!m_model) {
        return Fail(kMsgMapCommandError, "No compile model");
    }
    m_compile = 1;
    m_currentDocumentId = symbol.documentId;
    const std::string& subType = node.GetSubType();
    // The subtype selects a block routine for nodes that own a structure; subtypes not tested here
    // are compiled as a single command line.
    if (subType == "Q" || subType == "O") {
        return ProcessQualification(node, symbol);
    }
    if (subType == "C") {
        return ProcessIfBlock(node, symbol);
    }
    if (subType == "G") {
        return ProcessGroup(node, symbol);
    }
    // A branch node that arrives here on its own has no If before it. This path bypasses
    // ProcessCommandLine, so it must report the command text itself.
    if (subType == "D" || subType == "E" || subType == "F") {
        Fail(kMsgMapCommandError, "Missing If statement before ElseIf, Else, or EndIf");
        ReportDetectedIn(node.GetText());
        return 0;
    }
    return ProcessCommandLine(node.GetText(), &node, &symbol);
}

// Node and symbol are both null in validation, which gives an empty location, and both set when
// compiling.
int CMapCmdProcessor::ProcessCommandLine(const std::string& text, CMapCSTreeNode* node,
                                         const CMapCSSymbol* symbol) {
    const std::string location = symbol ? symbol->path : std::string();
    CMapCmdTokenizer tokenizer(text, 0, m_quiet);
    CMapCmdToken first;
    int ok = 0;
    if (ReadToken(tokenizer, first)) {
        int jumpOffset = -1;
        switch (first.GetKind()) {
        case kTokReference:
        case kTokName:
            ok = ProcessAssignment(tokenizer, first, symbol);
            break;
        case kTokMapTo:
            ok = ProcessMapTo(tokenizer, node, symbol);
            break;
        case kTokIf:
        case kTokElseIf:
        case kTokQualify:
            ok = ProcessCondition(tokenizer, location, jumpOffset);
            break;
        // These keywords take no arguments, so anything after them on the line is an error.
        case kTokElse:
        case kTokEndIf:
        case kTokDefault:
            ok = ExpectEndOfLine(tokenizer);
            break;
        case kTokError:
        case kTokMapChain:
        case kTokMapImbed:
        case kTokMapSwitch:
        case kTokSetProperty:
            ok = ProcessCommandCall(tokenizer, first.GetKind(), location);
            break;
        default:
            ok = Fail(kMsgMapCommandError,
                      str::Format("Token \"%s\" is not valid to start a command", first.GetText().c_str()));
            break;
        }
    }
    // Adds the whole command to the specific error already reported, so one failure gives two
    // messages unless quiet.
    if (!ok) {
        ReportDetectedIn(text);
    }
    return ok;
}

// Copies the tokenizer's message instead of calling Fail, which would report the same error a
// second time.
int CMapCmdProcessor::ReadToken(CMapCmdTokenizer& tokenizer, CMapCmdToken& token) {
    if (!tokenizer.NextToken(token)) {
        m_message = tokenizer.GetMessage();
        return 0;
    }
    return 1;
}

// The token is consumed even when it does not match; there is no way to put it back, so a caller
// with alternatives must use ReadToken and test the kind itself.
int CMapCmdProcessor::ExpectToken(CMapCmdTokenizer& tokenizer, int kind, const char* expected) {
    CMapCmdToken token;
    if (!ReadToken(tokenizer, token)) {
        return 0;
    }
    if (token.GetKind() != kind) {
        return Fail(kMsgMapCommandError, str::Format("Expecting token \"%s\", found \"%s\" instead", expected,
                                                     TokenToDisplay(token).c_str()));
    }
    return 1;
}

int CMapCmdProcessor::ExpectEndOfLine(CMapCmdTokenizer& tokenizer) {
    return ExpectToken(tokenizer, kTokEndOfLine, "<end-of-line>");
}

// The target is resolved before the rest of the line is read, so an unusable target is reported
// ahead of any syntax error behind it.
int CMapCmdProcessor::ProcessAssignment(CMapCmdTokenizer& tokenizer, const CMapCmdToken& first,
                                        const CMapCSSymbol* symbol) {
    const std::string location = symbol ? symbol->path : std::string();
    CMapCmdOperand target;
    if (Compiling()) {
        // When compiling, a target must already be a reference; a plain name means that the stored
        // text was not converted. Validation accepts either form.
        if (first.GetKind() == kTokName) {
            return Fail(kMsgMappingDatabaseError,
                        str::Format("Invalid ID in database \"%s\", not converted to internal form",
                                    first.GetText().c_str()));
        }
        if (!ResolveReferenceOperand(first.GetText(), location, target)) {
            return 0;
        }
        if (!target.IsUpdatable()) {
            return Fail(kMsgMapCommandError,
                        str::Format("Operand \"%s\" cannot be updated", target.GetText().c_str()));
        }
        if (target.IsCompound()) {
            return Fail(kMsgMapCommandError, "Compound element cannot be used as the target for assignment");
        }
    }
    if (!ExpectToken(tokenizer, kTokEqual, "=")) {
        return 0;
    }
    CMapCmdExprContext context(m_model);
    CMapCmdOperand value;
    int offset = -1;
    // The 1 asks for a value that ends in an instruction, since RedirectResult needs its offset to
    // patch the destination. Statements that only need an operand to read pass 0.
    if (!ParseExpression(tokenizer, context, 1, location, value, offset) || !ExpectEndOfLine(tokenizer)) {
        return 0;
    }
    // In validation the target was never resolved and has no type, so parsing is as far as the
    // check can go.
    if (!Compiling()) {
        return 1;
    }
    int conversion = 0;
    if (!GetConversion(target.GetType(), value.GetType(), conversion)) {
        return 0;
    }
    RedirectResult(offset, target, conversion);
    return 1;
}

// The value's last instruction writes straight into the target instead of a temporary; a repeating
// target then gets its occurrence record.
void CMapCmdProcessor::RedirectResult(int offset, const CMapCmdOperand& destination, int conversion) {
    // The conversion travels with the destination operand, so no separate conversion instruction
    // is needed here. The occurrence record below names the target without moving a value and
    // therefore carries conversion 0.
    m_code->PatchOperand(destination.ToInstrOperand(conversion), offset);
    if (destination.IsRepeating()) {
        m_code->EmitOccurrence(destination.ToInstrOperand(0));
    }
}

// Accepts a target alone or a target, a comma and an expression. With an expression the value is
// redirected into the target as in an assignment; without one the current element is mapped.
int CMapCmdProcessor::ProcessMapTo(CMapCmdTokenizer& tokenizer, CMapCSTreeNode* node,
                                   const CMapCSSymbol* symbol) {
    const std::string location = symbol ? symbol->path : std::string();
    if (!ExpectToken(tokenizer, kTokLeftParen, "(")) {
        return 0;
    }
    CMapCmdToken token;
    if (!ReadToken(tokenizer, token)) {
        return 0;
    }
    static constexpr const char* kNotTarget = "Command argument must be a target element";
    // Unlike an assignment, this refuses a plain name even in validation.
    if (token.GetKind() != kTokReference) {
        return Fail(kMsgMapCommandError, kNotTarget);
    }
    CMapCmdOperand target;
    if (Compiling()) {
        if (!ResolveReferenceOperand(token.GetText(), location, target)) {
            return 0;
        }
        // Only a resolved reference tells a target element from other operands, so validation
        // cannot make this check.
        if (target.GetKind() != kOperandTargetElement) {
            return Fail(kMsgMapCommandError, kNotTarget);
        }
    }
    if (!ReadToken(tokenizer, token)) {
        return 0;
    }
    CMapCmdExprContext context(m_model);
    CMapCmdOperand value;
    int offset = -1;
    const bool withExpression = token.GetKind() == kTokComma;
    if (withExpression) {
        if (!ParseExpression(tokenizer, context, 1, location, value, offset)) {
            return 0;
        }
        // Replaces the comma with the token after the expression, so that the test for ")" below
        // serves both forms.
        if (!ReadToken(tokenizer, token)) {
            return 0;
        }
    }
    if (token.GetKind() != kTokRightParen) {
        return Fail(kMsgMapCommandError, str::Format("Expecting token \"%s\", found \"%s\" instead", ")",
                                                     TokenToDisplay(token).c_str()));
    }
    if (!ExpectEndOfLine(tokenizer)) {
        return 0;
    }
    if (!Compiling()) {
        return 1;
    }
    if (withExpression) {
        if (!target.IsSimple()) {
            return Fail(kMsgMapCommandError,
                        "Expression or simple element can only be mapped to a simple element");
        }
        int conversion = 0;
        if (!GetConversion(target.GetType(), value.GetType(), conversion)) {
            return 0;
        }
        RedirectResult(offset, target, conversion);
        return 1;
    }
    // Both pointers may be dereferenced here: this point is reached only when compiling, and
    // ProcessNode passes a node and a symbol.
    return MapCurrentElement(target, *node, *symbol);
}

// MapTo without an expression maps the element under which the command stands. A compound element is
// not moved here: its parent collects the target and writes one occurrence record for it later.
int CMapCmdProcessor::MapCurrentElement(const CMapCmdOperand& target, CMapCSTreeNode& node,
                                        const CMapCSSymbol& symbol) {
    // The kind of the current element, not of the target, chooses the branch: compound elements
    // are deferred to the parent, others are moved at once.
    if (NodeKindClass(symbol.nodeKind) == kNodeClassCompound) {
        if (!target.IsCompound() || !target.IsRepeating()) {
            return Fail(kMsgMapCommandError,
                        "Compound element can only be mapped to a repeating compound element");
        }
        CMapCSTreeNode* parent = m_mapTree->FindNode(node.GetParentId());
        if (parent && parent->GetType() == "R") {
            return Fail(kMsgMapCommandError, "MapTo for the root element is not valid");
        }
        // Only a parent of type "M", or one of type "C" with subtype "Q" or "O", collects targets.
        // A parent of type "C" and subtype "C", an If block, ends in the error below, as does a
        // node whose parent is not found.
        if (parent &&
            (parent->GetType() == "M" ||
             (parent->GetType() == "C" && (parent->GetSubType() == "Q" || parent->GetSubType() == "O")))) {
            parent->AddMapToTarget(target.ToInstrOperand(0));
            return 1;
        }
        return Fail(kMsgMapCommandError, "MapTo for a compound node must not be in a conditional statement");
    }
    if (!target.IsSimple()) {
        return Fail(kMsgMapCommandError,
                    "Expression or simple element can only be mapped to a simple element");
    }
    // The source is built from the symbol instead of being looked up, because the command stands
    // under that very element. Its value is the element index, and its type is the code of the
    // element's data type.
    CMapCmdOperand source;
    source.SetKind(kOperandSourceElement);
    source.AddFlags(kFlagReadable);
    source.SetType(DataTypeCode(symbol.dataType));
    source.SetValue(symbol.elementIndex);
    source.SetText(symbol.path);
    int offset = -1;
    if (!EmitMove(target, source, offset)) {
        return 0;
    }
    // As in RedirectResult, a repeating target gets its occurrence record after the value is
    // written.
    if (target.IsRepeating()) {
        m_code->EmitOccurrence(target.ToInstrOperand(0));
    }
    return 1;
}

// The kind must have a row in the command-call table, because the row is used without a null test.
int CMapCmdProcessor::ProcessCommandCall(CMapCmdTokenizer& tokenizer, int kind, const std::string& location) {
    const MapCmdCommandCallRow* row = FindCommandCall(kind);
    if (!ExpectToken(tokenizer, kTokLeftParen, "(")) {
        return 0;
    }
    CMapCmdExprContext context(m_model);
    std::vector<CMapCmdOperand> arguments(row->argumentCount);
    for (int i = 0; i < row->argumentCount; ++i) {
        int offset = -1;
        // A comma is required before every argument but the first, so a row with three arguments
        // needs exactly two. Arguments cannot be left out here, unlike in functions with defaults.
        if ((i > 0 && !ExpectToken(tokenizer, kTokComma, ",")) ||
            !ParseExpression(tokenizer, context, 0, location, arguments[i], offset)) {
            return 0;
        }
    }
    if (!ExpectToken(tokenizer, kTokRightParen, ")") || !ExpectEndOfLine(tokenizer)) {
        return 0;
    }
    if (!Compiling()) {
        return 1;
    }
    // Conversions are settled only after the whole line has parsed, and the instruction is emitted
    // once every argument has been converted, so a type error never leaves a partial call
    // instruction.
    std::vector<CMapCSInstrOperand> operands(row->argumentCount);
    for (int i = 0; i < row->argumentCount; ++i) {
        if (!ConvertArgument(arguments[i], row->argumentTypes[i], operands[i])) {
            return 0;
        }
    }
    m_code->EmitInstrWithOperands(row->opcode, operands);
    return 1;
}

// Sets jumpOffset only on success while compiling; otherwise the caller's value stays, such as the
// -1 from ProcessCommandLine.
int CMapCmdProcessor::ProcessCondition(CMapCmdTokenizer& tokenizer, const std::string& location,
                                       int& jumpOffset) {
    if (!ExpectToken(tokenizer, kTokLeftParen, "(")) {
        return 0;
    }
    CMapCmdExprContext context(m_model);
    CMapCmdOperand condition;
    int offset = -1;
    if (!ParseExpression(tokenizer, context, 0, location, condition, offset) ||
        !ExpectToken(tokenizer, kTokRightParen, ")") || !ExpectEndOfLine(tokenizer)) {
        return 0;
    }
    if (!Compiling()) {
        return 1;
    }
    CMapCSInstrOperand operand;
    // The expression need not be Boolean itself; a type that the conversion table can turn into
    // Boolean is accepted, and the conversion goes into the jump's operand.
    if (!ConvertArgument(condition, kTypeBoolean, operand)) {
        return 0;
    }
    jumpOffset = m_code->EmitJumpIfFalse(operand);
    return 1;
}

int CMapCmdProcessor::GetConversion(int to, int from, int& code) {
    // Equal types always get code 0 without a look-up, so the table matters only for differing
    // types. Direction counts: a row from Character to Real does not permit Real to Character. On
    // failure the code is left untouched.
    if (to == from) {
        code = 0;
        return 1;
    }
    for (const MapCmdConversionRow& row : MapCmdConversions) {
        if (row.from == from && row.to == to) {
            code = row.code;
            return 1;
        }
    }
    return Fail(kMsgMapCommandError, str::Format("Invalid conversion specified from %s to %s",
                                                 GetTypeName(from).c_str(), GetTypeName(to).c_str()));
}

std::string CMapCmdProcessor::GetTypeName(int code) {
    return MapCmdTypeName(code);
}

// The argument operand of an instruction, carrying the conversion to the type the instruction needs.
int CMapCmdProcessor::ConvertArgument(const CMapCmdOperand& argument, int requiredType,
                                      CMapCSInstrOperand& out) {
    int conversion = 0;
    if (!GetConversion(requiredType, argument.GetType(), conversion)) {
        return 0;
    }
    // Written only on success, so callers must not use the operand after a 0.
    out = argument.ToInstrOperand(conversion);
    return 1;
}

int CMapCmdProcessor::Fail(unsigned id, std::string message) {
    // Stored before the quiet test, so GetMessage works in either mode. The constant 0 result lets
    // callers fail and return in one statement.
    m_message = std::move(message);
    if (!m_quiet) {
        ReportMapCmdMessage(__FILE__, __LINE__, id, m_message);
    }
    return 0;
}

// Leaves m_message alone, so GetMessage still gives the specific cause and not the command text.
void CMapCmdProcessor::ReportDetectedIn(const std::string& text) {
    if (!m_quiet) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgDetectedInCommand, ToDisplayForm(text));
    }
}
