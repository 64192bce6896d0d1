#include "compile/transform/MapCSBuilder.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdProcessor.h"
#include "compile/transform/MapCSMapModel.h"
#include "compile/transform/MapCSTypeRules.h"
#include "editor/DocumentDetail.h"
#include "platform/base/StrUtil.h"

namespace {

// The root symbols of a document: "body" (path "(body)" for an EDI document, empty otherwise) and, for an
// EDI document, "EDIMSG" below it with the empty path, which the map's root then stands for.
bool AddRootSymbols(CMapCSModel& model, int index) {
    const CMapCSDocument& document = *model.GetDocList().GetDocument(index);
    const CElement* root = model.GetDocList().GetDefinition(index)->GetRootElement();
    if (!root) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("Unable to get root detail for document %s/%s",
                                        document.dictionaryName.c_str(), document.docName.c_str()));
        return false;
    }
    const bool edi = document.syntax == "E";
    CMapCSSymbol symbol;
    symbol.documentId = document.uniqueId;
    symbol.position = 0;
    symbol.dataType = GetDataTypeClassText(root->GetDataType());
    symbol.nodeKind = root->GetType();
    symbol.targetSide = document.side == 1;
    symbol.documentPosition = document.position;
    symbol.definition = root;
    symbol.hasRecord = true;
    symbol.uniqueName = "body";
    symbol.path = edi ? "(body)" : "";
    CMapCSSymbolTable& symbols = model.GetSymbolTable();
    CMapCSSymbol* body = symbols.AddSymbol(symbol, nullptr);
    if (edi) {
        symbol.uniqueName = "EDIMSG";
        symbol.path.clear();
        symbols.AddSymbol(symbol, body);
    }
    return true;
}

// What the walk is expected to write, told by the node tree and the variables before it starts: the jump
// over the variable routines and the end record; for each element node that carries a command, its
// block's begin, repeat and end records; for each command, its record head and two bytes of code per
// character of its text (an operand of eight bytes takes four characters or more, as in "\1\\"), one
// constant per eight characters and two bytes of constant data per character (a literal's characters
// become 16-bit units); a variable record per variable.
CMapCSSectionSizes ExpectedWalkSections(CMapCSModel& model) {
    constexpr std::size_t kJumpAndEnd = 20;
    constexpr std::size_t kBlockRecords = 48;
    constexpr std::size_t kCommandHead = 8;
    CMapCSSectionSizes sizes;
    sizes.codeBytes = kJumpAndEnd;
    std::size_t commandText = 0;
    model.GetMapTree().ForEachNode([&](const CMapCSMapNode& node) {
        if (node.GetType() == "C") {
            sizes.codeBytes += kCommandHead;
            commandText += node.GetText().size();
        } else if (node.HasCommand()) {
            sizes.codeBytes += kBlockRecords;
        }
    });
    sizes.codeBytes += 2 * commandText;
    sizes.constants = static_cast<int32_t>(commandText / 8);
    sizes.dataBytes = 2 * commandText;
    sizes.variableRecords = model.GetVariableList().GetCount();
    return sizes;
}

// The element records of the symbols that have one, and the constant data written so far with their names
// (16-bit units and a zero unit each) and at most three bytes of alignment behind it: known once the walk
// is over.
CMapCSSectionSizes ElementRecordSizes(const CMapCSSymbolTable& symbols, std::size_t dataBytes) {
    CMapCSSectionSizes sizes;
    sizes.elementRecords = {symbols.GetRecordCount(0), symbols.GetRecordCount(1)};
    const auto records = static_cast<std::size_t>(sizes.elementRecords[0] + sizes.elementRecords[1]);
    sizes.dataBytes = dataBytes + 2 * (symbols.GetRecordNameLength() + records) + 3;
    return sizes;
}

} // namespace

std::unique_ptr<CMapCSBuilder> CMapCSBuilder::ForModel(std::string mapName, CMapCSModel& model) {
    return std::make_unique<CMapCSBuilder>(
        std::move(mapName), model.GetDocList().GetDocuments(), model.GetConstPool(), model.GetElementTable(0),
        model.GetElementTable(1), model.GetVariableTable(), model.GetCodeBuffer());
}

bool CMapCSBuilder::Generate(CMapCSModel& model) {
    for (int i = 0; i < model.GetDocList().GetCount(); ++i)
        if (!AddRootSymbols(model, i))
            return false;

    CMapCSMapNode* root = model.GetMapTree().FindMapNode(model.GetMapTree().GetRoot());
    if (!root) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError, "Unable to find root node for map");
        return false;
    }

    ReserveSections(ExpectedWalkSections(model));
    CMapCSCodeBuffer& code = model.GetCodeBuffer();
    CMapCmdProcessor processor(&model, 0);
    const int jump = code.EmitJump(0);
    int entry = -1;
    int exit = -1;
    if (!processor.EmitScopedVariableBlocks(entry, exit))
        return false;
    model.SetRoutineOffset(0, entry);
    model.SetRoutineOffset(1, exit);
    code.PatchJump(static_cast<int>(code.GetSize()), jump, 0);
    if (!processor.EmitLocalVariableInit())
        return false;

    if (!model.GetElementProc().ProcessNode(*root, nullptr))
        return false;
    const CMapCSSymbolTable& symbols = model.GetSymbolTable();
    ReserveSections(ElementRecordSizes(symbols, model.GetConstPool().GetData().GetSize()));
    for (int i = 0; i < symbols.GetCount(); ++i)
        EmitElementRecord(*symbols.GetSymbol(i));
    return WriteHeader();
}
