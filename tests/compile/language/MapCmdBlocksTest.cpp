/*
 * Compiles small trees of command nodes and compares the complete instruction listing, or the
 * reported messages, with the expected text. The rows of a test become nodes under map node 2, the
 * model's walk hands them to the command processor, and the code, constants and reports are read
 * back afterwards. Branches of a block are siblings, and the commands inside a branch are children
 * of its node. Since whole listings are compared, a change in a record's size or in the order of
 * constants moves the expected numbers too.
 */
#include "tests/compile/language/MapCmdCompileFixture.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

struct NodeRow {
    int id;
    int parent;
    const char* subType;
    const char* text;
};

class MapCmdBlocksTest : public MapCmdCompileTest {
protected:
    // Adds the command nodes (TYPE "C") and walks the children of the map node 2 under \Doc\Rec.
    int Walk(std::initializer_list<NodeRow> nodes) {
        for (const NodeRow& row : nodes) {
            m->AddNode(row.id, row.parent, "C", row.subType, row.text);
        }
        return m->Walk(2, m->SymbolOf(kSource, "\\Doc\\Rec"));
    }
    // Whether a command holding this number was compiled.
    bool Compiled(double constant) const {
        // Looks for the number as a double, so a boolean constant doesn't match. The test must use
        // a number that no other command holds.
        return std::find(m->constants.begin(), m->constants.end(), ModelDouble::Constant(constant)) !=
               m->constants.end();
    }
};

TEST_F(MapCmdBlocksTest, IfElseIfElseChainJumpsToItsBranchesAndItsEnd) {
    ASSERT_TRUE(Walk({{10, 2, "C", "If (\\2\\\\ > 0)"},
                      {11, 10, "", "\\1\\\\ = 1"},
                      {12, 2, "D", "ElseIf (\\2\\\\ < 0)"},
                      {13, 12, "", "\\1\\\\ = 2"},
                      {14, 2, "E", "Else"},
                      {15, 14, "", "\\1\\\\ = 3"},
                      {16, 2, "F", "EndIf"},
                      {17, 2, "", "\\1\\\\ = 4"}}));
    // A false If goes from 32 to 88, where the ElseIf test starts, and a false ElseIf goes from
    // 120 to 176, the Else branch. The jumps at 76 and 164 both end at 200, the command after
    // EndIf; the last branch needs none. In {5,0,n} the n is the constant's index, and the second
    // 0 gets its own entry, 2.
    EXPECT_EQ(Code(), (Lines{"@0 ffff004a {3,0,0} {1,0,3} {5,0,0}", "@32 ffff0013 {3,0,0} -> 88",
                             "@52 ffff0010 {2,0,2} {5,0,1}", "@76 ffff0011 -> 200",
                             "@88 ffff004c {3,0,0} {1,0,3} {5,0,2}", "@120 ffff0013 {3,0,0} -> 176",
                             "@140 ffff0010 {2,0,2} {5,0,3}", "@164 ffff0011 -> 200",
                             "@176 ffff0010 {2,0,2} {5,0,4}", "@200 ffff0010 {2,0,2} {5,0,5}"}));
    EXPECT_TRUE(sink.reports.empty());
}

TEST_F(MapCmdBlocksTest, NestedIfInsideABranch) {
    ASSERT_TRUE(Walk({{10, 2, "C", "If (\\7\\\\)"},
                      {11, 10, "C", "If (\\7\\\\)"},
                      {12, 11, "", "\\1\\\\ = 1"},
                      {13, 10, "F", "EndIf"},
                      {14, 10, "", "\\1\\\\ = 2"},
                      {16, 2, "F", "EndIf"}}));
    // The inner If has no Else, yet its branch still ends in a jump, at 64, to the next record at
    // 76. The outer jumps go to 112, just past the last record: 100 + 12.
    EXPECT_EQ(Code(), (Lines{"@0 ffff0013 {1,0,5} -> 112", "@20 ffff0013 {1,0,5} -> 76",
                             "@40 ffff0010 {2,0,2} {5,0,0}", "@64 ffff0011 -> 76",
                             "@76 ffff0010 {2,0,2} {5,0,1}", "@100 ffff0011 -> 112"}));
}

// Broken If blocks: the message, whether the command after the block still compiles, and the command
// named by "Detected in command" (none when the failure is reported elsewhere or is the missing EndIf).
TEST_F(MapCmdBlocksTest, BrokenIfBlocks) {
    const struct {
        std::initializer_list<NodeRow> nodes;
        const char* message;
        bool afterCompiled;
        const char* detectedIn;
    } cases[] = {
        {{{10, 2, "C", "If (\\7\\\\)"}, {11, 10, "", "\\1\\\\ = 1"}},
         "Map command error: Expected EndIf command was not found.",
         false,
         nullptr},
        {{{10, 2, "C", "If (\\7\\\\)"},
          {30, 2, "", "\\1\\\\ = 9"},
          {16, 2, "F", "EndIf"},
          {17, 2, "", "\\1\\\\ = 4"}},
         "Map command error: Unexpected command found before EndIf command.",
         true,
         "Detected in command: \\Out\\Total = 9."},
        {{{10, 2, "C", "If (\\7\\\\)"},
          {12, 2, "D", "IF (\\7\\\\)"},
          {16, 2, "F", "EndIf"},
          {17, 2, "", "\\1\\\\ = 4"}},
         "Map command error: Expecting token \"ElseIf (\", found \"IF\" instead.",
         true,
         "Detected in command: IF (\\Doc\\Rec\\Flag)."},
        {{{12, 2, "D", "ElseIf (\\7\\\\)"}, {17, 2, "", "\\1\\\\ = 4"}},
         "Map command error: Missing If statement before ElseIf, Else, or EndIf.",
         true,
         "Detected in command: ElseIf (\\Doc\\Rec\\Flag)."},
        {{{10, 2, "C", "If (\\7\\\\)"}, {16, 2, "F", "EndIf x"}, {17, 2, "", "\\1\\\\ = 4"}},
         "Map command error: Expecting token \"<end-of-line>\", found \"x\" instead.",
         true,
         "Detected in command: EndIf x."},
        {{{10, 2, "C", "If (\\7\\\\)"},
          {11, 10, "", "\\2\\\\ = 1"},
          {16, 2, "F", "EndIf"},
          {17, 2, "", "\\1\\\\ = 4"}},
         "Map command error: Operand \"\\Doc\\Rec\\Amount\" cannot be updated.",
         true,
         "Detected in command: \\Doc\\Rec\\Amount = 1."},
    };
    for (const auto& c : cases) {
        // The cases use the same node ids and the same constant 4, so nothing may carry over from
        // the case before.
        Reset();
        EXPECT_FALSE(Walk(c.nodes)) << c.message;
        EXPECT_EQ(Error(), c.message);
        // The 4 stands only in the command after the block, so finding it shows that compiling
        // went on. The first case has no such command.
        EXPECT_EQ(Compiled(4.0), c.afterCompiled) << c.message;
        std::vector<std::string> detected;
        for (const auto& report : sink.reports) {
            if (report.id == 16756) {
                detected.push_back(report.text);
            }
        }
        // Comparing the full list also catches a command that is named twice.
        EXPECT_EQ(detected, c.detectedIn ? Lines{c.detectedIn} : Lines{}) << c.message;
    }
}

TEST_F(MapCmdBlocksTest, QualificationChainWithDefaultAndPendingMapTo) {
    ASSERT_TRUE(Walk({{20, 2, "Q", "Qualify (\\2\\\\ = 1)"},
                      {21, 20, "", "\\1\\\\ = 5"},
                      {22, 20, "", "MapTo (\\6\\\\)"},
                      {23, 2, "O", "Default"},
                      {24, 23, "", "\\1\\\\ = 6"}}));
    // A false condition jumps from 32 to 104, the Default branch, and the jump at 92 skips that
    // branch to 128, the end of the code. No assignment follows the MapTo, so its record at 76 is
    // written when the branch ends, before the jump.
    EXPECT_EQ(Code(), (Lines{"@0 ffff0047 {3,0,0} {1,0,3} {5,0,0}", "@32 ffff0013 {3,0,0} -> 104",
                             "@52 ffff0010 {2,0,2} {5,0,1}", "@76 ffff0009 {2,0,5}", "@92 ffff0011 -> 128",
                             "@104 ffff0010 {2,0,2} {5,0,2}"}));
    // The waiting target was taken off the node once its record was written.
    EXPECT_EQ(m->Node(20).GetMapToTargetCount(), 0);
}

TEST_F(MapCmdBlocksTest, NothingMayFollowAQualificationChain) {
    // Default closes the chain, so the second one is refused. The error is reported first and the
    // command it was found in second.
    EXPECT_FALSE(Walk({{20, 2, "Q", "Qualify (\\7\\\\)"}, {23, 2, "O", "Default"}, {25, 2, "O", "Default"}}));
    EXPECT_EQ(Error(), "Map command error: Unexpected command after qualification.");
    ASSERT_EQ(sink.reports.size(), 2u);
    EXPECT_EQ(sink.reports[1].text, "Detected in command: Default.");
}

TEST_F(MapCmdBlocksTest, GroupCompilesEveryCommandChildEvenAfterAFailure) {
    // Name without quotes isn't a valid operand, so the first child fails. The walk must return
    // failure although the second child compiles.
    EXPECT_FALSE(Walk({{40, 2, "G", ""}, {41, 40, "", "\\1\\\\ = Name"}, {42, 40, "", "\\1\\\\ = 4"}}));
    EXPECT_TRUE(Compiled(4.0));
}

TEST_F(MapCmdBlocksTest, LocalVariableRoutinesAndInitialValues) {
    // Buf has the scope that takes part in the entry and exit blocks. Seen, with scope B, doesn't,
    // and appears only in the later initialisation.
    m->AddVariable("L", "Buf", "X", "L", "0A");
    m->AddVariable("L", "Seen", "B", "B", "1");
    CMapCmdProcessor processor(m.get(), 0);
    int entry = 0;
    int exit = 0;
    ASSERT_TRUE(processor.EmitScopedVariableBlocks(entry, exit));
    EXPECT_EQ(entry, 0);
    EXPECT_EQ(exit, 88);
    ASSERT_TRUE(processor.EmitLocalVariableInit());
    // The entry block fills 0 to 87 and ends with the record at 80; the exit block at 88 handles
    // the variables in reverse order, 1 before 0. From 128 the initialisation uses the same
    // storage records 0 and 1 but new constants, 2 and 3. Seen comes last as storage record 2 with
    // constant 4, its "1" turned into true.
    EXPECT_EQ(Code(), (Lines{"@0 ffff0007 {3,0,0}", "@16 ffff0010 {3,0,0} {5,0,0}", "@40 ffff0007 {3,0,1}",
                             "@56 ffff006a {3,0,1} {5,0,1}", "@80 ffff0018", "@88 ffff0008 {3,0,1}",
                             "@104 ffff0008 {3,0,0}", "@120 ffff0018", "@128 ffff0010 {3,0,0} {5,0,2}",
                             "@152 ffff006a {3,0,1} {5,0,3}", "@176 ffff0010 {3,0,2} {5,0,4}"}));
    EXPECT_EQ(m->constants.at(4), ModelDouble::Constant(true));
    EXPECT_EQ(m->storage.at(2).storageClass, 0);
}

TEST_F(MapCmdBlocksTest, NoScopedLocalVariablesEmitNothing) {
    // A model of its own, so that the one variable in it is known to have scope B.
    ModelDouble bare;
    bare.AddVariable("L", "Kept", "C", "B", "x");
    CMapCmdProcessor processor(&bare, 0);
    int entry = 0;
    int exit = 0;
    ASSERT_TRUE(processor.EmitScopedVariableBlocks(entry, exit));
    // Marks a block that doesn't exist; 0 wouldn't do, as it is the offset of a block at the start
    // of the code.
    EXPECT_EQ(entry, -1);
    EXPECT_EQ(exit, -1);
    EXPECT_TRUE(bare.code.bytes.empty());
}

} // namespace
