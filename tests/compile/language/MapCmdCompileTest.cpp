/*
 * Compiles single commands of the sample map and compares the disassembled instructions, storage
 * slots and reports with literal expectations. The tables go through ExpectCode or ExpectRefused,
 * which start each row on a fresh map, so slot and constant numbers begin at 0; tests that call
 * Compile directly can build on one map. An operand prints as {kind,conversion,index}, where kind
 * 1 is a source element, 2 a target element, 3 a storage slot, 4 a special variable and 5 a
 * constant. Conversion 0 leaves the value as it is.
 */
#include "tests/compile/language/MapCmdCompileFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The product goes into slot 0 first, then the sum is written straight into the target {2,0,2}
// without a separate move. An instruction takes 8 plus 8 per operand, so three operands put the
// second one at @32.
TEST_F(MapCmdCompileTest, AssignmentWithArithmeticWritesTheLastResultIntoTheTarget) {
    ASSERT_TRUE(Compile("\\1\\\\ = \\2\\\\ + \\2\\\\ * 2"));
    EXPECT_EQ(Code(), (Lines{"@0 ffff0042 {3,0,0} {1,0,3} {5,0,0}", "@32 ffff0040 {2,0,2} {1,0,3} {3,0,0}"}));
    // Both operations reserve a temporary, even though the sum lands in the target: two slots
    // exist, but only slot 0 appears in the code.
    ASSERT_EQ(m->storage.size(), 2u);
    EXPECT_EQ(m->storage[0].name, "$RREAL0");
    EXPECT_EQ(m->storage[1].name, "$RREAL1");
    EXPECT_EQ(m->storage[1].length, 8);
    EXPECT_EQ(std::get<double>(m->constants.at(0)), 2.0);
    EXPECT_TRUE(sink.reports.empty());
}

TEST_F(MapCmdCompileTest, OperatorPrecedenceAndAssociativity) {
    const struct {
        const char* expression;
        Lines code;
    } cases[] = {
        {"\\2\\\\ * \\2\\\\ + 1",
         {"@0 ffff0042 {3,0,0} {1,0,3} {1,0,3}", "@32 ffff0040 {2,0,2} {3,0,0} {5,0,0}"}},
        {"\\2\\\\ - \\2\\\\ - 1",
         {"@0 ffff0041 {3,0,0} {1,0,3} {1,0,3}", "@32 ffff0041 {2,0,2} {3,0,0} {5,0,0}"}},
        {"1 % \\2\\\\ * 2", {"@0 ffff0042 {3,0,0} {1,0,3} {5,0,1}", "@32 ffff0044 {2,0,2} {5,0,0} {3,0,0}"}},
        {"1 / (\\2\\\\ - 2)",
         {"@0 ffff0041 {3,0,0} {1,0,3} {5,0,1}", "@32 ffff0043 {2,0,2} {5,0,0} {3,0,0}"}},
        {"-\\2\\\\ * 2", {"@0 ffff0045 {3,0,0} {1,0,3}", "@24 ffff0042 {2,0,2} {3,0,0} {5,0,0}"}},
        {"1 - -\\2\\\\", {"@0 ffff0045 {3,0,0} {1,0,3}", "@24 ffff0041 {2,0,2} {5,0,0} {3,0,0}"}},
        {"- - \\2\\\\", {"@0 ffff0045 {3,0,0} {1,0,3}", "@24 ffff0045 {2,0,2} {3,0,0}"}},
    };
    for (const auto& c : cases) {
        ExpectCode(std::string("\\1\\\\ = ") + c.expression, c.code);
    }
}

TEST_F(MapCmdCompileTest, ConditionsConvertAndJump) {
    const struct {
        const char* command;
        Lines code;
    } cases[] = {
        // Character operands of a comparison are compared as Reals (conversion 1 on both).
        {"If (\\3\\\\ = 'x')", {"@0 ffff0047 {3,0,0} {1,1,4} {5,1,0}", "@32 ffff0013 {3,0,0} -> 0"}},
        {"Qualify (NOT \\7\\\\ AND \\7\\\\)",
         {"@0 ffff0014 {3,0,0} {1,0,5}", "@24 ffff0015 {3,0,1} {3,0,0} {1,0,5}",
          "@56 ffff0013 {3,0,1} -> 0"}},
        {"If (NOT \\2\\\\ > 1)",
         {"@0 ffff004a {3,0,0} {1,0,3} {5,0,0}", "@32 ffff0014 {3,0,1} {3,0,0}",
          "@56 ffff0013 {3,0,1} -> 0"}},
        {"If (NOT NOT \\7\\\\)",
         {"@0 ffff0014 {3,0,0} {1,0,5}", "@24 ffff0014 {3,0,1} {3,0,0}", "@48 ffff0013 {3,0,1} -> 0"}},
        {"ElseIf (\\7\\\\)", {"@0 ffff0013 {1,0,5} -> 0"}},
        {"If (\\2\\\\ <> 1 OR \\2\\\\ GE 2)",
         {"@0 ffff0048 {3,0,0} {1,0,3} {5,0,0}", "@32 ffff0049 {3,0,1} {1,0,3} {5,0,1}",
          "@64 ffff0016 {3,0,2} {3,0,0} {3,0,1}", "@96 ffff0013 {3,0,2} -> 0"}},
    };
    for (const auto& c : cases) {
        ExpectCode(c.command, c.code);
    }
}

// Arguments are converted where they are read: Error turns '2' into a Real ({5,1,1}), and
// SetProperty turns its Real element into Character ({1,3,3}). The one-argument MapTo rows move
// the element the command stands under, which is why they compile at \Doc\Rec\Amount.
TEST_F(MapCmdCompileTest, AssignmentsAndMoves) {
    const struct {
        const char* command;
        const char* location;
        Lines code;
    } cases[] = {
        // A single value is one move, straight into the target.
        {"\\1\\\\ = 5", "\\Doc\\Rec", {"@0 ffff0010 {2,0,2} {5,0,0}"}},
        {"\\1\\\\ = \\2\\\\", "\\Doc\\Rec", {"@0 ffff0010 {2,0,2} {1,0,3}"}},
        {"\\1\\\\ = (\\2\\\\)", "\\Doc\\Rec", {"@0 ffff0010 {2,0,2} {1,0,3}"}},
        // Integer target of a Real value: the conversion sits on the destination.
        {"\\4\\\\ EQ \\2\\\\ * 2", "\\Doc\\Rec", {"@0 ffff0042 {2,4,3} {1,0,3} {5,0,0}"}},
        // A repeating target gets its occurrence record after the value.
        {"\\5\\\\ = 'a'", "\\Doc\\Rec", {"@0 ffff0010 {2,0,4} {5,0,0}", "@24 ffff0009 {2,0,4}"}},
        // A special variable may be assigned although it cannot be read.
        {"\\9\\\\ = 'x'", "\\Doc\\Rec", {"@0 ffff0010 {4,0,0} {5,0,0}"}},
        {"MapTo (\\1\\\\, \\2\\\\ + 1)", "\\Doc\\Rec", {"@0 ffff0040 {2,0,2} {1,0,3} {5,0,0}"}},
        {"MapTo (\\1\\\\)", "\\Doc\\Rec\\Amount", {"@0 ffff0010 {2,0,2} {1,0,3}"}},
        {"MapTo (\\5\\\\)", "\\Doc\\Rec\\Amount", {"@0 ffff0010 {2,3,4} {1,0,3}", "@24 ffff0009 {2,0,4}"}},
        {"Error (1, '2', \\3\\\\)", "\\Doc\\Rec", {"@0 ffff0066 {5,0,0} {5,1,1} {1,0,4}"}},
        {"SetProperty ('name', \\2\\\\)", "\\Doc\\Rec", {"@0 ffff0065 {5,0,0} {1,3,3}"}},
        {"MapSwitch (\\3\\\\)", "\\Doc\\Rec", {"@0 ffff0052 {1,0,4}"}},
    };
    for (const auto& c : cases) {
        ExpectCode(c.command, c.code, c.location);
    }
}

// The first statement needs three temporaries, for two products and their sum, and the second fits
// into the same slots. Constants are not shared that way: the second statement's 2 becomes
// constant 2, after the first took 0 and 1.
TEST_F(MapCmdCompileTest, TemporariesAreNumberedPerStatement) {
    ASSERT_TRUE(Compile("\\1\\\\ = \\2\\\\ * 2 + \\2\\\\ * 3"));
    ASSERT_TRUE(Compile("\\1\\\\ = \\2\\\\ * 2 + 1"));
    ASSERT_EQ(m->storage.size(), 3u);
    EXPECT_EQ(m->storage[2].name, "$RREAL2");
    // The second statement uses $RREAL0 (slot 0) again.
    EXPECT_EQ(Code().at(3), "@96 ffff0042 {3,0,0} {1,0,3} {5,0,2}");
}

// A compound MapTo emits no instruction; its target operand is kept on the parent map node, so the
// parent decides whether the command is valid.
TEST_F(MapCmdCompileTest, CompoundMapToWaitsOnItsParent) {
    ASSERT_TRUE(Compile("MapTo (\\6\\\\)"));
    EXPECT_TRUE(Code().empty());
    const CMapCSTreeNode& parent = m->Node(2);
    ASSERT_EQ(parent.GetMapToTargetCount(), 1);
    EXPECT_EQ(parent.GetMapToTarget(0), (CMapCSInstrOperand{2, 0, 5}));

    m->AddNode(3, 2, "C", "G");
    EXPECT_FALSE(Compile("MapTo (\\6\\\\)", "\\Doc\\Rec", 3));
    EXPECT_EQ(Error(),
              "Map command error: MapTo for a compound node must not be in a conditional statement.");
    // Error() returns the first stored report other than 16756, so without this the previous
    // refusal would be read again. Only the parent changes below, to node 1; the location stays
    // \Doc\Rec.
    sink.reports.clear();
    EXPECT_FALSE(Compile("MapTo (\\6\\\\)", "\\Doc\\Rec", 1));
    EXPECT_EQ(Error(), "Map command error: MapTo for the root element is not valid.");
}

// Each failing command with the message it is refused with.
TEST_F(MapCmdCompileTest, RefusedCommands) {
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {"Name = 1",
         "Mapping database error: Invalid ID in database \"Name\", not converted to internal form."},
        {"\\1\\\\ = Name",
         "Mapping database error: Invalid ID in database \"Name\", not converted to internal form."},
        {"\\2\\\\ = 1", "Map command error: Operand \"\\Doc\\Rec\\Amount\" cannot be updated."},
        {"\\13\\\\ = 1", "Map command error: Compound element cannot be used as the target for assignment."},
        {"\\1\\\\ = \\4\\\\", "Map command error: Operand \"\\Out\\Count\" is not readable."},
        {"\\1\\\\ = \\9\\\\", "Map command error: Operand \"$SYSDATE\" is not readable."},
        {"\\1\\\\ = \\7\\\\ + 1", "Map command error: Invalid conversion specified from Boolean to Real."},
        {"If (\\2\\\\)", "Map command error: Invalid conversion specified from Real to Boolean."},
        {"If ('abc')", "Map command error: Invalid conversion specified from Character to Boolean."},
        {"If (\\7\\\\ = NOT \\7\\\\)",
         "Map command error: Invalid conversion specified from Boolean to Real."},
        {"\\15\\\\ = 'AB'", "Map command error: Invalid conversion specified from Character to Binary."},
        {"\\99\\\\ = 1", "Mapping database error: Reference Id \"\\99\\\\\" is invalid or not found."},
        {"THIS = 1", "Mapping database error: Reference Id \"THIS\" is invalid or not found."},
        {"MapTo (\\2\\\\)", "Map command error: Command argument must be a target element."},
        {"MapTo (\\13\\\\, 1)",
         "Map command error: Expression or simple element can only be mapped to a simple element."},
        {"MapTo (\\4\\\\)",
         "Map command error: Compound element can only be mapped to a repeating compound element."},
        {"MapTo (\\13\\\\)",
         "Map command error: Compound element can only be mapped to a repeating compound element."},
        {"Error (\\7\\\\, 2, 'm')", "Map command error: Invalid conversion specified from Boolean to Real."},
    };
    for (const auto& c : cases) {
        ExpectRefused(c.command, c.message);
    }
}

// A failure gives two reports, the reason first and then the command. The double space after =
// survives in the display form, while trailing spaces are dropped.
TEST_F(MapCmdCompileTest, FailureNamesTheCommandInDisplayForm) {
    EXPECT_FALSE(Compile("\\1\\\\ =  \\2\\\\ Name  "));
    ASSERT_EQ(sink.reports.size(), 2u);
    EXPECT_EQ(sink.reports[0].text, "Map command error: Expecting operator, found \"Name\".");
    EXPECT_EQ(sink.reports[1].id, 16756u);
    EXPECT_EQ(sink.reports[1].text, "Detected in command: \\Out\\Total =  \\Doc\\Rec\\Amount Name.");
}

// The compile refuses a command nested past the bound with the command error, and goes on with the next.
TEST_F(MapCmdCompileTest, DeepNestingIsRefusedAsACommandError) {
    for (const char* open : {"(", "Upper("}) {
        std::string command = "\\5\\\\ = ";
        for (int i = 0; i < 100000; ++i)
            command += open;
        command += "'a'" + std::string(100000, ')');
        ExpectRefused(command,
                      "Map command error: Parentheses and functions nested deeper than 1000 levels.");
        // There is no Reset here: the same map that refused the nested command must still compile
        // an ordinary one.
        EXPECT_TRUE(Compile("\\5\\\\ = Upper('a')")) << Error();
    }
}

} // namespace
