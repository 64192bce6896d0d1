// The operand record that the command processor passes around: what a reference, literal or result
// temporary stands for, and whether it may be read or updated.
#pragma once

#include "compile/language/MapCSInstrOperand.h"

#include <cstdint>
#include <string>

// The kind decides how the operand's value is to be read, and it goes into the instruction
// unchanged, so these numbers are part of the generated code.
enum MapCmdOperandKind : int16_t {
    kOperandEmpty = -1,
    kOperandSourceElement = 1,
    kOperandTargetElement = 2,
    kOperandVariable = 3,
    kOperandSpecialVariable = 4,
    kOperandConstant = 5,
};

// Each value is a separate bit, so flags combine: readable and updatable together give 3.
enum MapCmdOperandFlag : int16_t {
    kFlagUpdatable = 1,
    kFlagReadable = 2,
    kFlagSimple = 4,
    kFlagCompound = 8,
    kFlagRepeating = 32,
};

// Starts empty, with kind, value and type at -1 and no flags, so every permission must be granted
// explicitly.
class CMapCmdOperand {
public:
    void SetKind(int16_t kind) { m_kind = kind; }
    // Flags only accumulate; a fresh operand is needed to drop one.
    void AddFlags(int16_t flags) { m_flags = static_cast<int16_t>(m_flags | flags); }
    void SetValue(int32_t value) { m_value = value; }
    void SetType(int32_t type) { m_type = type; }
    void SetText(std::string text) { m_text = std::move(text); }

    int16_t GetKind() const { return m_kind; }
    int32_t GetValue() const { return m_value; }
    int32_t GetType() const { return m_type; }
    const std::string& GetText() const { return m_text; }

    bool IsUpdatable() const { return m_flags & kFlagUpdatable; }
    bool IsReadable() const { return m_flags & kFlagReadable; }
    bool IsSimple() const { return m_flags & kFlagSimple; }
    bool IsCompound() const { return m_flags & kFlagCompound; }
    bool IsRepeating() const { return m_flags & kFlagRepeating; }

    // Type, flags and text do not reach the instruction, so type and access checks must come
    // first. A variable with value 7 and conversion 0 becomes {3, 0, 7}.
    CMapCSInstrOperand ToInstrOperand(int conversion) const {
        return {m_kind, static_cast<int16_t>(conversion), m_value};
    }

private:
    int16_t m_kind = kOperandEmpty;
    int16_t m_flags = 0;
    int32_t m_value = -1;
    int32_t m_type = -1;
    std::string m_text;
};
