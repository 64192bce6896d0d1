/*
 * Encodes instructions as binary records appended to one byte buffer: a head, then operands, then
 * for some opcodes a trailing target word. The emit methods return the offset at which their
 * record starts, and callers keep it to fill in a jump target or operand that is not known yet.
 * Patching recomputes the field's place from that offset. A refused patch marks the buffer failed,
 * which makes CMapCSBuilder::WriteHeader give up before it builds an image.
 */
#include "compile/transform/MapCSCodeBuffer.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/transform/MapCSOpcode.h"
#include "compile/transform/TargetPlatform.h"
#include "platform/base/StrUtil.h"

#include <cstring>

namespace {

// The length field covers the whole record, head included. A conditional jump has an 8-byte head,
// one 8-byte operand and a 4-byte target, so it stores 20.
uint8_t* PutHead(TargetOrder order, uint8_t* at, uint32_t opcode, int operandCount, int extraBytes) {
    order.Put32(at, static_cast<int32_t>(opcode));
    order.Put16(at + 4, static_cast<int16_t>(extraBytes + kOperandSize * operandCount + kInstrHeadSize));
    order.Put16(at + 6, static_cast<int16_t>(operandCount));
    return at + kInstrHeadSize;
}

uint8_t* PutOperand(TargetOrder order, uint8_t* at, const CMapCSInstrOperand& operand) {
    order.Put16(at, operand.kind);
    order.Put16(at + 2, operand.conversion);
    order.Put32(at + 4, operand.value);
    return at + kOperandSize;
}

// Reserves the whole record at once, writes its head and returns where its operands go.
inline uint8_t* BeginRecord(CMapCSByteBuffer& bytes, TargetOrder order, uint32_t opcode, int operandCount,
                            int extraBytes) {
    // Must equal the length PutHead stores. Reserving it in one piece also keeps the returned
    // pointer valid, since no growth can move the block while the operands are filled in.
    const auto size = static_cast<std::size_t>(kInstrHeadSize + kOperandSize * operandCount + extraBytes);
    return PutHead(order, bytes.Extend(size), opcode, operandCount, extraBytes);
}

} // namespace

// Writes the head only, though its length already counts the operands and extra bytes announced.
// The caller must append exactly those, with EmitOperand and EmitJumpTarget, before starting
// another record.
int CMapCSCodeBuffer::EmitInstr(uint32_t opcode, int operandCount, int extraBytes) {
    const auto offset = static_cast<int>(m_bytes.GetSize());
    PutHead(TargetOrder(), m_bytes.Extend(kInstrHeadSize), opcode, operandCount, extraBytes);
    return offset;
}

void CMapCSCodeBuffer::EmitOperand(int16_t kind, int16_t second, int32_t value) {
    PutOperand(TargetOrder(), m_bytes.Extend(kOperandSize), {kind, second, value});
}

void CMapCSCodeBuffer::EmitJumpTarget(int32_t value) {
    PutTargetInt32(m_bytes.Extend(kTrailingWordSize), value);
}

int CMapCSCodeBuffer::EmitWithTarget(uint32_t opcode, const CMapCSInstrOperand* operand, int32_t target) {
    // Taken before the record is reserved, because Extend moves the size past it.
    const auto offset = static_cast<int>(m_bytes.GetSize());
    const TargetOrder order;
    uint8_t* at = BeginRecord(m_bytes, order, opcode, operand ? 1 : 0, kTrailingWordSize);
    if (operand)
        at = PutOperand(order, at, *operand);
    order.Put32(at, target);
    return offset;
}

int CMapCSCodeBuffer::EmitEnd() {
    return EmitInstr(kOpEnd, 0, 0);
}
// The target follows the single element operand, so patching it later takes an operand count of 1.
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
// Has no operand, so its target directly follows the head and is patched with an operand count of
// 0. Generate emits it with target 0 and patches it once the variable routines are written.
int CMapCSCodeBuffer::EmitJump(int32_t target) {
    return EmitWithTarget(kOpJump, nullptr, target);
}
int CMapCSCodeBuffer::EmitJumpIfFalse(const CMapCSInstrOperand& condition, int32_t target) {
    return EmitWithTarget(kOpJumpIfFalse, &condition, target);
}
int CMapCSCodeBuffer::EmitPerform(int32_t routineOffset) {
    return EmitWithTarget(kOpPerform, nullptr, routineOffset);
}

// Writes the operands in span order with no trailing word; an empty span gives a bare head.
int CMapCSCodeBuffer::EmitGeneric(uint32_t opcode, std::span<const CMapCSInstrOperand> operands) {
    const auto offset = static_cast<int>(m_bytes.GetSize());
    const TargetOrder order;
    uint8_t* at = BeginRecord(m_bytes, order, opcode, static_cast<int>(operands.size()), 0);
    for (const CMapCSInstrOperand& operand : operands)
        at = PutOperand(order, at, operand);
    return offset;
}

// Each operand is stored from where the caller keeps it, without a gathering copy first.
int CMapCSCodeBuffer::EmitMove(const CMapCSInstrOperand& destination, const CMapCSInstrOperand& source) {
    const auto offset = static_cast<int>(m_bytes.GetSize());
    const TargetOrder order;
    // The innermost call runs first: head, then destination, then source. The destination is
    // therefore the first operand, the one PatchOperand replaces.
    PutOperand(order, PutOperand(order, BeginRecord(m_bytes, order, kOpMove, 2, 0), destination), source);
    return offset;
}

inline bool CMapCSCodeBuffer::Patch(long long at, const void* bytes, int count) {
    // Caught before the cast to an unsigned offset, so the message shows the negative value
    // itself.
    if (at < 0) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("instruction record patched at offset %lld, outside the code", at));
        m_bytes.MarkFailed();
        return false;
    }
    return m_bytes.WriteAt(static_cast<std::size_t>(at), bytes, static_cast<std::size_t>(count));
}

// The operand count must be that of the record, as it locates the target: for a record at 100 with
// one operand, 100 + 8 + 8 = 116. A negative offset or count becomes -1, which Patch refuses.
void CMapCSCodeBuffer::PatchJump(int value, int recordOffset, int operandCount) {
    uint8_t bytes[kTrailingWordSize];
    PutTargetInt32(bytes, value);
    const long long at = recordOffset < 0 || operandCount < 0
                             ? -1
                             : static_cast<long long>(recordOffset) + kInstrHeadSize +
                                   static_cast<long long>(kOperandSize) * operandCount;
    // The result is dropped here; a refusal reaches the caller through the buffer's failed mark.
    Patch(at, bytes, kTrailingWordSize);
}

// Replaces the first operand whole: kind, conversion and value. The record must have one, because
// the range check knows only the end of the written bytes, not the end of the record.
void CMapCSCodeBuffer::PatchOperand(const CMapCSInstrOperand& operand, int recordOffset) {
    uint8_t bytes[kOperandSize];
    PutOperand(TargetOrder(), bytes, operand);
    Patch(recordOffset < 0 ? -1 : recordOffset + static_cast<long long>(kInstrHeadSize), bytes, kOperandSize);
}
