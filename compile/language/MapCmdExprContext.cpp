/*
 * Creates numbered temporaries for expression results and describes each as an operand. The name
 * comes from a counter per type; with a model, the variable list and the variable table back it
 * with an entry and a slot, and without one the slot stays -1.
 */
#include "compile/language/MapCmdExprContext.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCmdDataType.h"
#include "platform/base/StrUtil.h"

CMapCmdExprContext::CMapCmdExprContext(IMapCSModel* model) {
    if (model) {
        m_variables = &model->GetVariableList();
        m_storage = &model->GetVariableTable();
    }
}

void CMapCmdExprContext::AllocateTemporary(int type, CMapCmdOperand& operand) {
    struct Shape {
        const char* format;
        int* counter;
        const char* letter;
        int length;
    };
    Shape shape;
    switch (type) {
    case kTypeReal:
        shape = {"$RREAL%d", &m_realCount, "R", 8};
        break;
    case kTypeInteger:
        shape = {"$RINT%d", &m_integerCount, "N", 8};
        break;
    case kTypeBoolean:
        shape = {"$RBOOL%d", &m_booleanCount, "B", 1};
        break;
    case kTypeBinary:
        shape = {"$RBIN%d", &m_binaryCount, "X", 0};
        break;
    // Unknown types share the character names and letter, but the operand and a new storage record
    // keep the type passed in.
    default:
        shape = {"$RCHAR%d", &m_characterCount, "C", 0};
        break;
    }
    // With m_realCount at 2, a real becomes "$RREAL2" and the counter moves to 3.
    const std::string name = str::Format(shape.format, (*shape.counter)++);
    int32_t slot = -1;
    if (m_variables) {
        CMapCSVariable* variable = m_variables->Find("R", name);
        if (!variable) {
            CMapCSVariable record;
            record.name = name;
            record.dataType = shape.letter;
            record.scope = "D";
            record.length = shape.length;
            record.kind = "R";
            m_variables->Add(record);
            // Add returns nothing, so the stored entry is looked up again to have its slot filled
            // in.
            variable = m_variables->Find("R", name);
        }
        // A slot of -1 means no storage record yet; an entry that has one is reused.
        if (variable && variable->slot == -1) {
            variable->slot = m_storage->AddVariableRecord(name, type, 0, shape.length);
        }
        if (variable) {
            slot = variable->slot;
        }
    }
    operand = CMapCmdOperand();
    operand.SetText(name);
    operand.SetKind(kOperandVariable);
    operand.AddFlags(kFlagReadable | kFlagUpdatable);
    operand.SetType(type);
    operand.SetValue(slot);
}
