// The variables a data transformation map's commands may use: its local variables (EDIMAPLCLVAR, kind
// "L"), the global variables (EDIMAPGBLVAR, kind "G") and the five special variables (kind "S"), keyed by
// kind ":" name and visited in key order.
#pragma once

#include "compile/language/MapCSModel.h"
#include "platform/base/Types.h"

#include <map>
#include <memory>
#include <string>

class CEDIObRow;

class CMapCSVariableList : public IMapCSVariableList {
public:
    // The local variables, then the global ones, then the special ones; a key met before replaces the
    // earlier variable.
    BOOL Load(CEDIObRow& mapRow);
    void AddVariable(const CMapCSVariable& variable);
    CMapCSVariable* FindVariable(const std::string& kind, const std::string& name);
    int GetCount() const { return static_cast<int>(m_variables.size()); }
    // nullptr after the last; adding a variable keeps the walk's place.
    CMapCSVariable* FirstVariable();
    CMapCSVariable* NextVariable();

private:
    CMapCSVariable* Find(const std::string& kind, const std::string& name) override {
        return FindVariable(kind, name);
    }
    void Add(const CMapCSVariable& variable) override { AddVariable(variable); }
    CMapCSVariable* First() override { return FirstVariable(); }
    CMapCSVariable* Next() override { return NextVariable(); }

    using Variables = std::map<std::string, std::unique_ptr<CMapCSVariable>>;
    Variables m_variables;
    Variables::iterator m_cursor = m_variables.end();
};
