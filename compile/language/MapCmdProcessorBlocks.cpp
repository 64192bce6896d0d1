// The block structure of the command tree: If/ElseIf/Else/EndIf chains, qualification chains and groups.
// Blocks consume their sibling nodes through the parent's shared child walk, so the caller's walk
// resumes behind the block.
#include "compile/language/MapCmdProcessor.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdTokenizer.h"

// Each call moves the parent's own child cursor, so a node handed out here is consumed for every
// other user of that walk as well. A null parent and the end of the children both give nullptr,
// and callers treat either as no further sibling.
CMapCSTreeNode* CMapCmdProcessor::NextSibling(CMapCSTreeNode* parent) {
    if (!parent) {
        return nullptr;
    }
    const int id = parent->NextChild();
    return id < 0 ? nullptr : m_mapTree->FindNode(id);
}

// The target is the code length at the moment of the call, which is where the next instruction
// will go. Call it only after the last branch of the block has been emitted, or the jumps would
// land inside the block.
void CMapCmdProcessor::PatchJumps(const std::vector<int>& jumps) {
    for (int jump : jumps) {
        m_code->PatchJump(m_code->GetLength(), jump, 0);
    }
}

// A failing command does not end the loop, so one pass checks the later commands of the group too.
// The loop runs on the node's own cursor: when a child opens a block, ProcessNode advances that
// same cursor, and NextChild then continues behind the block.
int CMapCmdProcessor::ProcessGroup(CMapCSTreeNode& node, const CMapCSSymbol& symbol) {
    int ok = 1;
    for (int id = node.FirstChild(); id != -1; id = node.NextChild()) {
        CMapCSTreeNode* child = m_mapTree->FindNode(id);
        if (child && child->GetType() == "C" && !ProcessNode(*child, symbol)) {
            ok = 0;
        }
    }
    return ok;
}

// One IF or ELSEIF branch: condition, branch commands, jump to the end; the condition's jump lands on
// the next branch.
int CMapCmdProcessor::ProcessIfBranch(CMapCSTreeNode& node, int kind, const char* expected,
                                      const CMapCSSymbol& symbol, std::vector<int>& endJumps,
                                      bool& childrenFailed) {
    CMapCmdTokenizer tokenizer(node.GetText(), 0, m_quiet);
    int conditionJump = -1;
    if (!ExpectToken(tokenizer, kind, expected) || !ProcessCondition(tokenizer, symbol.path, conditionJump)) {
        return 0;
    }
    // The flag tells the caller that the failure lies in a nested command, so the block does not
    // also report its own heading as the place of the error.
    if (!ProcessGroup(node, symbol)) {
        childrenFailed = true;
        return 0;
    }
    // The end jump must go out before the condition's jump is patched. In the other order a false
    // condition would land on the end jump and leave the block without trying the ElseIf or Else.
    endJumps.push_back(m_code->EmitJump());
    m_code->PatchJump(m_code->GetLength(), conditionJump, 1);
    return 1;
}

// While the block is walked, current stays on the node being checked and moves on only after
// success, so a failure can quote that node's text. On success the walk stands on the EndIf, and
// the caller's next step takes the node behind it.
int CMapCmdProcessor::ProcessIfBlock(CMapCSTreeNode& node, const CMapCSSymbol& symbol) {
    CMapCSTreeNode* parent = m_mapTree->FindNode(node.GetParentId());
    std::vector<int> endJumps;
    bool childrenFailed = false;
    bool endIfMissing = false;
    CMapCSTreeNode* current = &node;
    int ok = ProcessIfBranch(node, kTokIf, "IF", symbol, endJumps, childrenFailed);
    if (ok) {
        current = NextSibling(parent);
    }
    while (ok && current && current->GetSubType() == "D") {
        ok = ProcessIfBranch(*current, kTokElseIf, "ElseIf (", symbol, endJumps, childrenFailed);
        if (ok) {
            current = NextSibling(parent);
        }
    }
    if (ok && current && current->GetSubType() == "E") {
        CMapCmdTokenizer tokenizer(current->GetText(), 0, m_quiet);
        ok = ExpectToken(tokenizer, kTokElse, "Else") && ExpectEndOfLine(tokenizer);
        if (ok && !ProcessGroup(*current, symbol)) {
            ok = 0;
            childrenFailed = true;
        }
        if (ok) {
            current = NextSibling(parent);
        }
    }
    // Whatever ended the branch loop is judged here. After an Else, for example, a further ElseIf
    // or Else is no longer accepted and ends up as the unexpected command.
    if (ok) {
        if (!current) {
            endIfMissing = true;
            ok = Fail(kMsgMapCommandError, "Expected EndIf command was not found");
        } else if (current->GetSubType() != "F") {
            ok = Fail(kMsgMapCommandError, "Unexpected command found before EndIf command");
        } else {
            CMapCmdTokenizer tokenizer(current->GetText(), 0, m_quiet);
            ok = ExpectToken(tokenizer, kTokEndIf, "ENDIF") && ExpectEndOfLine(tokenizer);
            if (ok) {
                // EndIf emits nothing itself, so the branches jump to whatever instruction follows
                // the block.
                PatchJumps(endJumps);
                return 1;
            }
        }
    }
    if (!endIfMissing && !childrenFailed) {
        ReportDetectedIn(current ? current->GetText() : std::string());
    }
    // Skip the rest of the block so the caller resumes behind its EndIf (unless the failure was the
    // EndIf itself, which the walk has already reached).
    if (current && current->GetSubType() != "F") {
        // The failing node itself is not an EndIf, so the loop steps first and tests afterwards.
        // Nested blocks hang below their branch node, so their EndIf commands are not met among
        // these siblings.
        do {
            current = NextSibling(parent);
        } while (current && current->GetSubType() != "F");
    }
    return 0;
}

void CMapCmdProcessor::EmitPendingMapToTargets(CMapCSTreeNode& node) {
    for (int i = 0; i < node.GetMapToTargetCount(); ++i) {
        m_code->EmitOccurrence(node.GetMapToTarget(i));
    }
    // Clearing the list keeps a second call for the same node from emitting the occurrences again.
    node.ClearMapToTargets();
}

// The chain has no closing command: it must reach the end of the parent's children, so success
// always leaves current null. Unlike ProcessIfBlock, a failure skips no siblings.
int CMapCmdProcessor::ProcessQualification(CMapCSTreeNode& node, const CMapCSSymbol& symbol) {
    CMapCSTreeNode* parent = m_mapTree->FindNode(node.GetParentId());
    IMapCSElementProc& elements = m_model->GetElementProc();
    std::vector<int> endJumps;
    bool childrenFailed = false;
    CMapCSTreeNode* current = &node;
    int ok = 1;
    while (ok && current && current->GetSubType() == "Q") {
        CMapCmdTokenizer tokenizer(current->GetText(), 0, m_quiet);
        int conditionJump = -1;
        ok = ExpectToken(tokenizer, kTokQualify, "QUALIFY") &&
             ProcessCondition(tokenizer, symbol.path, conditionJump);
        if (ok && !elements.ProcessChildren(*current, symbol)) {
            ok = 0;
            childrenFailed = true;
        }
        if (ok) {
            // The occurrences belong to the branch that was taken, so they must precede its end
            // jump. Behind the jump they would run only when the condition is false.
            EmitPendingMapToTargets(*current);
            endJumps.push_back(m_code->EmitJump());
            m_code->PatchJump(m_code->GetLength(), conditionJump, 1);
            current = NextSibling(parent);
        }
    }
    if (ok && current && current->GetSubType() == "O") {
        CMapCmdTokenizer tokenizer(current->GetText(), 0, m_quiet);
        ok = ExpectToken(tokenizer, kTokDefault, "DEFAULT") && ExpectEndOfLine(tokenizer);
        if (ok && !elements.ProcessChildren(*current, symbol)) {
            ok = 0;
            childrenFailed = true;
        }
        // DEFAULT needs no end jump, because its code already runs into the place where the other
        // branches will land.
        if (ok) {
            EmitPendingMapToTargets(*current);
            current = NextSibling(parent);
        }
    }
    if (ok && current) {
        ok = Fail(kMsgMapCommandError, "Unexpected command after qualification");
    }
    if (ok) {
        PatchJumps(endJumps);
        return 1;
    }
    if (!childrenFailed) {
        ReportDetectedIn(current ? current->GetText() : std::string());
    }
    return 0;
}
