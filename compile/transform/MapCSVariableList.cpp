/*
 * Collects the variables of a map from two relations and a fixed table into one sorted map, from
 * which they are found by key or visited in turn. The kind leads the key, so a walk meets the
 * global variables first, then the local and the special ones, and equal names of different kinds
 * do not replace each other. The walk's place is a single cursor in the list, so two walks cannot
 * be nested.
 */
#include "compile/transform/MapCSVariableList.h"

#include "compile/transform/MapCSRowReader.h"
#include "compile/transform/MapCSTypeRules.h"

namespace {

constexpr int kLocalVariableRelation = 26;
constexpr int kGlobalVariableRelation = 34;

// The fields of the variable columns in each kind's rows: the two kinds number only the name differently.
struct VariableColumns {
    int name;
    int dataType;
    int scope;
    int maximumLength;
    int initialValue;
};
constexpr VariableColumns kLocalColumns{0, 3, 4, 5, 6};
constexpr VariableColumns kGlobalColumns{1, 3, 4, 5, 6};

// The host keeps the special variables in fixed variable records 1 to 5.
struct SpecialVariable {
    const char* name;
    int32_t length;
    int32_t recordIndex;
};
constexpr SpecialVariable kSpecialVariables[] = {
    {"VLOUTFILE", 8, 1}, {"VLOUTTYPE", 2, 2}, {"VLCUSERDATA", 256, 3}, {"VLDOCID", 35, 4}, {"VLSAPSEQ", 6, 5},
};

std::string KeyOf(const std::string& kind, const std::string& name) {
    return kind + ":" + name;
}

} // namespace

BOOL CMapCSVariableList::Load(CEDIObRow& mapRow) {
    const auto reader = [this](const char* kind, const VariableColumns& columns) {
        // The reference outlives this call because both column sets are constants with static
        // storage.
        return [this, kind, &columns](CEDIObRow& row) {
            CMapCSVariable variable;
            variable.name = RowString(row, columns.name);
            variable.kind = kind;
            variable.dataType = RowString(row, columns.dataType);
            variable.scope = RowString(row, columns.scope);
            variable.initValue = RowString(row, columns.initialValue);
            // A row without a maximum length passes 0, which becomes 64 bytes unless the data type
            // has a fixed length.
            variable.length = GetVariableLength(RowNumber(row, columns.maximumLength, 0), variable.dataType);
            AddVariable(variable);
            return TRUE;
        };
    };
    const auto fieldsOf = [](const VariableColumns& columns) {
        return std::vector<int>{columns.name, columns.dataType, columns.scope, columns.maximumLength,
                                columns.initialValue};
    };
    // The local rows come first, and a failure there skips the global ones; variables added before
    // a failure stay in the list.
    if (!ReadRelationRows(mapRow, kLocalVariableRelation, fieldsOf(kLocalColumns),
                          reader("L", kLocalColumns)) ||
        !ReadRelationRows(mapRow, kGlobalVariableRelation, fieldsOf(kGlobalColumns),
                          reader("G", kGlobalColumns)))
        return FALSE;
    for (const SpecialVariable& special : kSpecialVariables)
        AddVariable({special.name, "S", "C", "D", "", special.length, special.recordIndex});
    return TRUE;
}

void CMapCSVariableList::AddVariable(const CMapCSVariable& variable) {
    // The lookup creates an empty slot for a new key, so a null pointer here tells a new variable
    // from a repeated one.
    std::unique_ptr<CMapCSVariable>& slot = m_variables[KeyOf(variable.kind, variable.name)];
    if (slot)
        *slot = variable; // replaced in place: a walk standing on it stays valid
    else
        slot = std::make_unique<CMapCSVariable>(variable);
}

CMapCSVariable* CMapCSVariableList::FindVariable(const std::string& kind, const std::string& name) {
    const auto it = m_variables.find(KeyOf(kind, name));
    return it == m_variables.end() ? nullptr : it->second.get();
}

CMapCSVariable* CMapCSVariableList::FirstVariable() {
    m_cursor = m_variables.begin();
    return NextVariable();
}

CMapCSVariable* CMapCSVariableList::NextVariable() {
    if (m_cursor == m_variables.end())
        return nullptr;
    // The cursor moves on before the variable is handed out, so a variable added during the walk
    // is visited only if its key sorts behind the entry the cursor now stands on.
    return (m_cursor++)->second.get();
}
