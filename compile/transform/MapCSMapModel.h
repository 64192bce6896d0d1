// The compile model of a data transformation map: what the compile reads of the map's tables once (its
// documents with their definitions, references, variables and node tree), and the collections the compile
// fills (symbols, constants, element, variable and code records), shared by the builder, the element walk
// and the command processor for the whole compile.
#pragma once

#include "compile/language/MapCSModel.h"
#include "compile/transform/MapCSDocList.h"
#include "compile/transform/MapCSElementProc.h"
#include "compile/transform/MapCSElementTable.h"
#include "compile/transform/MapCSMapTree.h"
#include "compile/transform/MapCSRefList.h"
#include "compile/transform/MapCSSymbolTable.h"
#include "compile/transform/MapCSVariableList.h"
#include "platform/base/Types.h"

#include <array>

class CEDIObRow;

class CMapCSModel : public IMapCSModel {
public:
    CMapCSModel();
    CMapCSModel(const CMapCSModel&) = delete;
    CMapCSModel& operator=(const CMapCSModel&) = delete;

    // The documents, references, variables and node tree of the map, in this order; a Cancel in the status
    // window before any of them, or a failing one, ends the load with FALSE.
    BOOL Load(CEDIObRow& mapRow);

    CMapCSDocList& GetDocList() { return m_documents; }
    CMapCSRefList& GetRefList() override { return m_references; }
    CMapCSMapTree& GetMapTree() override { return m_mapTree; }
    CMapCSVariableList& GetVariableList() override { return m_variables; }
    CMapCSSymbolTable& GetSymbolTable() override { return m_symbols; }
    CMapCSConstPool& GetConstPool() override { return m_constants; }
    CMapCSElementTable& GetElementTable(int side) { return side == 0 ? m_sourceElements : m_targetElements; }
    CMapCSVariableTable& GetVariableTable() override { return m_variableRecords; }
    CMapCSCodeBuffer& GetCodeBuffer() override { return m_code; }
    CMapCSElementProc& GetElementProc() override { return m_elementProc; }

    // The offsets in the code of the local variables' entry (0) and exit (1) routines; -1 while a routine
    // does not exist.
    int32_t GetRoutineOffset(int which) const { return m_routineOffsets.at(which); }
    void SetRoutineOffset(int which, int32_t offset) { m_routineOffsets.at(which) = offset; }

private:
    CMapCSDocList m_documents;
    CMapCSRefList m_references;
    CMapCSMapTree m_mapTree;
    CMapCSVariableList m_variables;
    CMapCSSymbolTable m_symbols;
    std::array<int32_t, 2> m_routineOffsets = {-1, -1};
    CMapCSConstPool m_constants;
    CMapCSElementTable m_sourceElements;
    CMapCSElementTable m_targetElements;
    CMapCSVariableTable m_variableRecords;
    CMapCSCodeBuffer m_code;
    CMapCSElementProc m_elementProc;
};
