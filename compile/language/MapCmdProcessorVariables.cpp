// Local variables: the entry and exit routines of the variables that live per block (SCOPE "L"), and
// the start-up code that gives every local variable its initial value.
#include "compile/language/MapCmdProcessor.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCSModelServices.h"
#include "compile/language/MapCmdDataType.h"

#include <vector>

namespace {
constexpr uint32_t kOpVariableEntry = 0xffff0007;
constexpr uint32_t kOpVariableExit = 0xffff0008;
constexpr uint32_t kOpRoutineEnd = 0xffff0018;
constexpr uint32_t kOpHexDecode = 0xffff006a;
} // namespace

// Returns 0 on failure and 1 otherwise; with 1 and both offsets still -1, no variable lives per
// block. The entry routine is, for each such variable, an entry instruction followed by its
// initial value; the exit routine follows directly after it. The offsets are set only once the
// entry routine is complete, so after a failure they stay -1 even if some instructions were
// already emitted.
int CMapCmdProcessor::EmitScopedVariableBlocks(int& entryOffset, int& exitOffset) {
    entryOffset = -1;
    exitOffset = -1;
    if (!m_model) {
        return 0;
    }
    std::vector<CMapCSInstrOperand> remembered;
    int first = -1;
    // The position of this walk is kept inside m_variables, so nothing called from the loop may
    // start another walk over the same list.
    for (CMapCSVariable* variable = m_variables->First(); variable; variable = m_variables->Next()) {
        if (variable->kind != "L" || variable->scope != "L") {
            continue;
        }
        CMapCmdOperand operand;
        operand.SetText(variable->name);
        if (!ResolveVariable(variable->kind, variable->name, operand)) {
            return 0;
        }
        const CMapCSInstrOperand entry[] = {operand.ToInstrOperand(0)};
        const int offset = m_code->EmitInstrWithOperands(kOpVariableEntry, entry);
        if (first < 0) {
            first = offset;
        }
        if (!EmitInitialValue(*variable, operand)) {
            return 0;
        }
        remembered.push_back(entry[0]);
    }
    // Leaving here keeps an empty list from producing a routine that holds nothing but its end
    // instruction.
    if (remembered.empty()) {
        return 1;
    }
    m_code->EmitInstrWithOperands(kOpRoutineEnd, {});
    entryOffset = first;
    exitOffset = m_code->GetLength();
    // Exits run in the reverse of the entry order: variables entered as A, B, C are left as C, B,
    // A. The operands are the ones resolved for the entry, so both instructions name the same
    // variable.
    for (auto it = remembered.rbegin(); it != remembered.rend(); ++it) {
        m_code->EmitInstrWithOperands(kOpVariableExit, std::span(&*it, 1));
    }
    m_code->EmitInstrWithOperands(kOpRoutineEnd, {});
    return 1;
}

// Takes local variables of every scope, also those that EmitScopedVariableBlocks handles, and
// emits their values in line at the current end of the code, without a closing end instruction. A
// failure stops at that variable and leaves the earlier ones emitted.
int CMapCmdProcessor::EmitLocalVariableInit() {
    if (!m_model) {
        return 0;
    }
    for (CMapCSVariable* variable = m_variables->First(); variable; variable = m_variables->Next()) {
        if (variable->kind != "L") {
            continue;
        }
        CMapCmdOperand operand;
        operand.SetText(variable->name);
        if (!ResolveVariable(variable->kind, variable->name, operand) ||
            !EmitInitialValue(*variable, operand)) {
            return 0;
        }
    }
    return 1;
}

// Binary variables are initialised by decoding their hexadecimal text; every other type by a move of
// the literal with its conversion.
int CMapCmdProcessor::EmitInitialValue(const CMapCSVariable& variable, const CMapCmdOperand& operand) {
    CMapCmdToken literal;
    MakeLiteralToken(variable.initValue, variable.dataType, literal);
    CMapCmdOperand constant;
    MakeLiteralOperand(literal.GetText(), literal.GetKind(), constant);
    if (DataTypeCode(variable.dataType) == kTypeBinary) {
        const CMapCSInstrOperand operands[] = {operand.ToInstrOperand(0), constant.ToInstrOperand(0)};
        m_code->EmitInstrWithOperands(kOpHexDecode, operands);
        return 1;
    }
    int offset = -1;
    return EmitMove(operand, constant, offset);
}
