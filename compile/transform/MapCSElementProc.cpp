/*
 * Compiles the map's node tree into code records by recursion: ProcessChildren calls
 * ProcessElement for "M" and "S" nodes, which calls ProcessChildren again for the subtree, while
 * "C" nodes go to the command processor. A block's begin record is written with target 0 and
 * patched once its children are compiled and the block's end is known. Input and output both live
 * in the shared model, so its tables must be loaded, and the offsets of existing local variable
 * routines set, before the walk starts.
 */
#include "compile/transform/MapCSElementProc.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdProcessor.h"
#include "compile/transform/MapCSMapModel.h"
#include "core/Element.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"

#include <memory>

namespace {

// The operand of a block record: the element's side (1 source, 2 target) and its record index.
CMapCSInstrOperand BlockOperand(const CMapCSSymbol& symbol) {
    return {static_cast<int16_t>(symbol.targetSide ? 2 : 1), 0, symbol.elementIndex};
}

// A reference's PATH "\<label>\\" names the element by the label between the first character and the
// closing two.
std::string NodePath(const std::string& referencePath) {
    // "\LINE\\" has 7 characters, so 4 are taken from index 1: "LINE". Anything shorter than 3
    // gives an empty path.
    return referencePath.size() < 3 ? std::string() : referencePath.substr(1, referencePath.size() - 3);
}

} // namespace

int CMapCSElementProc::ProcessNode(CMapCSMapNode& node, CMapCSSymbol* parent) {
    int ok = 0;
    if (node.GetType() == "R")
        ok = ProcessRoot(node);
    else if (parent)
        ok = ProcessElement(node, *parent);
    if (GetMessageLog().PumpStatusMessages())
        ok = 0;
    return ok;
}

int CMapCSElementProc::ProcessRoot(CMapCSMapNode& root) {
    // Symbols are keyed by the documents' UNIQUEIDs: the root stands in the first source document.
    const CMapCSDocList& documents = m_model.GetDocList();
    for (int i = 0; i < documents.GetCount(); ++i) {
        if (documents.GetDocument(i)->side == 0) {
            root.SetDocumentId(documents.GetDocument(i)->uniqueId);
            break;
        }
    }
    root.SetPath("");
    CMapCSSymbol* symbol = LookupSymbol(root, nullptr);
    if (!symbol)
        return 0;
    CMapCSCodeBuffer& code = m_model.GetCodeBuffer();
    // -1 stands for no begin record, as 0 is a valid offset in the code.
    int begin = -1;
    if (symbol->uniqueName == "body")
        begin = code.EmitBeginM(BlockOperand(*symbol), 0);
    const int ok = ProcessChildren(root, *symbol);
    if (ok) {
        // The patch comes before EmitEnd, so that the begin record's target is the offset of the
        // end record.
        if (begin >= 0)
            code.PatchJump(static_cast<int>(code.GetSize()), begin, 1);
        code.EmitEnd();
    }
    return ok;
}

int CMapCSElementProc::ProcessChildren(CMapCSTreeNode& node, const CMapCSSymbol& parent) {
    CMapCSMapTree& tree = m_model.GetMapTree();
    // Fetched again by index because ProcessElement takes a symbol it may change, while parent is
    // const here.
    CMapCSSymbol* parentSymbol = m_model.GetSymbolTable().GetSymbol(parent.symbolIndex);
    std::unique_ptr<CMapCmdProcessor> processor;
    int ok = 1;
    // The cursor lives in the node: a command block that takes its following siblings moves it on.
    for (int id = node.FirstChild(); id != -1; id = node.NextChild()) {
        CMapCSMapNode* child = tree.FindMapNode(id);
        if (!child)
            continue;
        int childOk = 1;
        if (child->GetType() == "M" || child->GetType() == "S") {
            childOk = parentSymbol ? ProcessElement(*child, *parentSymbol) : 0;
        } else if (child->GetType() == "C") {
            // Made at the first command and kept for the later commands among these children.
            if (!processor)
                processor = std::make_unique<CMapCmdProcessor>(&m_model, 0);
            childOk = processor->ProcessNode(*child, parent);
        }
        if (!childOk)
            ok = 0;
    }
    return ok;
}

int CMapCSElementProc::ProcessElement(CMapCSMapNode& node, CMapCSSymbol& parent) {
    // A node without a command in its subtree succeeds without writing code; LoadCommands marks a
    // command's node and all its ancestors.
    if (!node.HasCommand())
        return 1;
    const CMapCSRefRow* reference = ResolveRef(node.GetRefId());
    if (!reference)
        return 0;
    // Document id and path must be set before LookupSymbol, which searches by them.
    node.SetDocumentId(reference->parentId);
    node.SetPath(NodePath(reference->path));
    CMapCSSymbol* symbol = LookupSymbol(node, &parent);
    if (!symbol)
        return 0;

    CMapCSCodeBuffer& code = m_model.GetCodeBuffer();
    const bool mapped = node.GetType() == "M";
    const bool local = mapped && node.GetSubType() == "L";
    const CMapCSInstrOperand operand = BlockOperand(*symbol);
    int begin = -1;
    int32_t behind = 0;
    if (symbol->hasRecord) {
        begin = mapped ? code.EmitBeginM(operand, 0) : code.EmitBeginS(operand, 0);
        // Taken behind the begin record but before the entry routine's perform: with the begin at
        // 100 and the perform at 124, the repeat jumps to 124, running the perform again but not
        // the begin.
        behind = static_cast<int32_t>(code.GetSize());
        // Each occurrence of a local block runs the entry routine of its variables again.
        if (local && m_model.GetRoutineOffset(0) >= 0)
            code.EmitPerform(m_model.GetRoutineOffset(0));
    }
    const int ok = ProcessChildren(node, *symbol);
    if (ok && symbol->hasRecord) {
        if (mapped) {
            // The exit routine and the target references come before the repeat, so they too run
            // for each occurrence.
            if (local && m_model.GetRoutineOffset(1) >= 0)
                code.EmitPerform(m_model.GetRoutineOffset(1));
            for (int i = 0; i < node.GetMapToTargetCount(); ++i)
                code.EmitReference(node.GetMapToTarget(i));
            if (node.GetRepeats() == "Y")
                code.EmitRepeatM(operand, behind);
            // A source block gets no end record, and a simple DTD element no repeat even when its
            // node says "Y".
            code.EmitEndM();
        } else if (node.GetRepeats() == "Y" && symbol->nodeKind != etDtdSimple) {
            code.EmitRepeatS(operand, behind);
        }
        // The target lies behind the repeat and end records. The 1 is the begin record's single
        // operand, which PatchJump skips to find the target word.
        code.PatchJump(static_cast<int>(code.GetSize()), begin, 1);
    }
    return ok;
}

CMapCSSymbol* CMapCSElementProc::LookupSymbol(CMapCSMapNode& node, CMapCSSymbol* parent) {
    // A parent path "\ORDER" and a node path "LINE" give "\ORDER\LINE". AddElementSymbol takes the
    // node's own path, not the joined one.
    const std::string path =
        node.GetType() == "R" || !parent ? std::string() : parent->path + "\\" + node.GetPath();
    CMapCSSymbolTable& symbols = m_model.GetSymbolTable();
    if (CMapCSSymbol* found = symbols.FindSymbol(node.GetDocumentId(), path))
        return found;
    return symbols.AddElementSymbol(node.GetPath(), parent);
}

const CMapCSRefRow* CMapCSElementProc::ResolveRef(int32_t refId) {
    const CMapCSRefRow* reference = m_model.GetRefList().FindRef(refId);
    if (!reference)
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("Refid %d not found", refId));
    return reference;
}
