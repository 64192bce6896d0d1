// The code section of the data transformation control string: instruction records in the host's byte
// order. The element walk uses the typed emits; the command processor reaches the buffer through the
// virtual members, which its tests replace by a recorder.
#pragma once

#include "compile/language/MapCSInstrOperand.h"
#include "compile/transform/MapCSByteBuffer.h"

#include <cstdint>
#include <span>

class CMapCSCodeBuffer {
public:
    virtual ~CMapCSCodeBuffer() = default;

    // Each Emit returns the offset of its record in the code, taken before it is appended. A record is
    // its head, then exactly operandCount operands, then the trailing word when extraBytes is 4.
    int EmitInstr(uint32_t opcode, int operandCount, int extraBytes);
    void EmitOperand(int16_t kind, int16_t second, int32_t value);
    void EmitOperand(const CMapCSInstrOperand& operand) {
        EmitOperand(operand.kind, operand.conversion, operand.value);
    }
    void EmitJumpTarget(int32_t value);

    int EmitEnd();
    int EmitBeginM(const CMapCSInstrOperand& element, int32_t target);
    int EmitRepeatM(const CMapCSInstrOperand& element, int32_t target);
    int EmitBeginS(const CMapCSInstrOperand& element, int32_t target);
    int EmitRepeatS(const CMapCSInstrOperand& element, int32_t target);
    int EmitEndM();
    int EmitReference(const CMapCSInstrOperand& element);
    int EmitJump(int32_t target);
    int EmitJumpIfFalse(const CMapCSInstrOperand& condition, int32_t target);
    int EmitPerform(int32_t routineOffset);
    int EmitGeneric(uint32_t opcode, std::span<const CMapCSInstrOperand> operands);

    // The records' operands are written as given: the move's destination first, the "result first" rule
    // of the command processor.
    virtual int EmitMove(const CMapCSInstrOperand& destination, const CMapCSInstrOperand& source);
    // Overwrites the trailing word of the record at recordOffset, behind its operandCount operands; a
    // word outside the code written so far is refused and fails the compile.
    virtual void PatchJump(int value, int recordOffset, int operandCount);
    // Overwrites the first operand of the record at recordOffset, refused like PatchJump.
    virtual void PatchOperand(const CMapCSInstrOperand& operand, int recordOffset);

    // The command processor's view of the same operations.
    virtual int GetLength() const { return static_cast<int>(GetSize()); }
    virtual int EmitInstrWithOperands(uint32_t opcode, std::span<const CMapCSInstrOperand> operands) {
        return EmitGeneric(opcode, operands);
    }
    virtual int EmitJump() { return EmitJump(0); }
    virtual int EmitJumpIfFalse(const CMapCSInstrOperand& condition) { return EmitJumpIfFalse(condition, 0); }
    virtual int EmitOccurrence(const CMapCSInstrOperand& target) { return EmitReference(target); }

    // Room for this many bytes of code in all.
    void Reserve(std::size_t bytes) { m_bytes.Reserve(bytes); }

    std::size_t GetSize() const { return m_bytes.GetSize(); }
    const uint8_t* GetData() const { return m_bytes.GetData(); }
    const CMapCSByteBuffer& GetBuffer() const { return m_bytes; }

private:
    int EmitWithTarget(uint32_t opcode, const CMapCSInstrOperand* operand, int32_t target);
    bool Patch(long long at, const void* bytes, int count);

    CMapCSByteBuffer m_bytes;
};
