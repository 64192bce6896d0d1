#include "compile/transform/MapCSCodeBuffer.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/transform/MapCSOpcode.h"
#include "compile/transform/TargetPlatform.h"
#include "platform/base/StrUtil.h"

#include <array>
#include <cstring>

namespace {

std::array<uint8_t, kOperandSize> OperandBytes(int16_t kind, int16_t second, int32_t value) {
    std::array<uint8_t, kOperandSize> bytes{};
    PutTargetInt16(bytes.data(), kind);
    PutTargetInt16(bytes.data() + 2, second);
    PutTargetInt32(bytes.data() + 4, value);
    return bytes;
}

} // namespace

int CMapCSCodeBuffer::EmitInstr(uint32_t opcode, int operandCount, int extraBytes) {
    const int offset = GetLength();
    std::array<uint8_t, kInstrHeadSize> head{};
    PutTargetInt32(head.data(), static_cast<int32_t>(opcode));
    PutTargetInt16(head.data() + 4,
                   static_cast<int16_t>(extraBytes + kOperandSize * operandCount + kInstrHeadSize));
    PutTargetInt16(head.data() + 6, static_cast<int16_t>(operandCount));
    m_bytes.Append(head.data(), head.size());
    return offset;
}

void CMapCSCodeBuffer::EmitOperand(int16_t kind, int16_t second, int32_t value) {
    const auto bytes = OperandBytes(kind, second, value);
    m_bytes.Append(bytes.data(), bytes.size());
}

void CMapCSCodeBuffer::EmitJumpTarget(int32_t value) {
    uint8_t bytes[kTrailingWordSize];
    PutTargetInt32(bytes, value);
    m_bytes.Append(bytes, sizeof bytes);
}

int CMapCSCodeBuffer::EmitWithTarget(uint32_t opcode, const CMapCSInstrOperand* operand, int32_t target) {
    const int offset = EmitInstr(opcode, operand ? 1 : 0, kTrailingWordSize);
    if (operand)
        EmitOperand(*operand);
    EmitJumpTarget(target);
    return offset;
}

int CMapCSCodeBuffer::EmitEnd() {
    return EmitInstr(kOpEnd, 0, 0);
}
int CMapCSCodeBuffer::EmitBeginM(const CMapCSInstrOperand& element, int32_t target) {
    return EmitWithTarget(kOpBeginM, &element, target);
}
int CMapCSCodeBuffer::EmitRepeatM(const CMapCSInstrOperand& element, int32_t target) {
    return EmitWithTarget(kOpRepeatM, &element, target);
}
int CMapCSCodeBuffer::EmitBeginS(const CMapCSInstrOperand& element, int32_t target) {
    return EmitWithTarget(kOpBeginS, &element, target);
}
int CMapCSCodeBuffer::EmitRepeatS(const CMapCSInstrOperand& element, int32_t target) {
    return EmitWithTarget(kOpRepeatS, &element, target);
}
int CMapCSCodeBuffer::EmitEndM() {
    return EmitInstr(kOpEndM, 0, 0);
}
int CMapCSCodeBuffer::EmitReference(const CMapCSInstrOperand& element) {
    return EmitGeneric(kOpReference, std::span(&element, 1));
}
int CMapCSCodeBuffer::EmitJump(int32_t target) {
    return EmitWithTarget(kOpJump, nullptr, target);
}
int CMapCSCodeBuffer::EmitJumpIfFalse(const CMapCSInstrOperand& condition, int32_t target) {
    return EmitWithTarget(kOpJumpIfFalse, &condition, target);
}
int CMapCSCodeBuffer::EmitPerform(int32_t routineOffset) {
    return EmitWithTarget(kOpPerform, nullptr, routineOffset);
}

int CMapCSCodeBuffer::EmitGeneric(uint32_t opcode, std::span<const CMapCSInstrOperand> operands) {
    const int offset = EmitInstr(opcode, static_cast<int>(operands.size()), 0);
    for (const CMapCSInstrOperand& operand : operands)
        EmitOperand(operand);
    return offset;
}

int CMapCSCodeBuffer::EmitMove(const CMapCSInstrOperand& destination, const CMapCSInstrOperand& source) {
    const CMapCSInstrOperand operands[] = {destination, source};
    return EmitGeneric(kOpMove, operands);
}

bool CMapCSCodeBuffer::Patch(long long at, const void* bytes, int count) {
    if (at < 0) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("instruction record patched at offset %lld, outside the code", at));
        m_bytes.MarkFailed();
        return false;
    }
    return m_bytes.WriteAt(static_cast<std::size_t>(at), bytes, static_cast<std::size_t>(count));
}

void CMapCSCodeBuffer::PatchJump(int value, int recordOffset, int operandCount) {
    uint8_t bytes[kTrailingWordSize];
    PutTargetInt32(bytes, value);
    const long long at = recordOffset < 0 || operandCount < 0
                             ? -1
                             : static_cast<long long>(recordOffset) + kInstrHeadSize +
                                   static_cast<long long>(kOperandSize) * operandCount;
    Patch(at, bytes, kTrailingWordSize);
}

void CMapCSCodeBuffer::PatchOperand(const CMapCSInstrOperand& operand, int recordOffset) {
    const auto bytes = OperandBytes(operand.kind, operand.conversion, operand.value);
    Patch(recordOffset < 0 ? -1 : recordOffset + static_cast<long long>(kInstrHeadSize), bytes.data(),
          kOperandSize);
}
