/*
 * Compiles function calls in assignments and conditions and checks their instructions, default
 * arguments and refusals. A call that is the whole value writes its result straight into the
 * target, while a call inside a larger expression or a condition writes into a temporary that the
 * next instruction reads. Arguments are converted on their own operands, and nested calls are
 * emitted before the call that uses them.
 */
#include "tests/compile/language/MapCmdCompileFixture.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;
using Constant = ModelDouble::Constant;

// LENGTH reads its Real argument as Character ({1,3,3}), whereas DATE has its Character result
// converted to Real on the destination ({2,1,2}). In FIND(\3\\, 'a', 1) + 1 the search result goes
// to slot 0 and is then added to constant 2: the two 1s are equal but get separate constants, 1
// and 2.
TEST_F(MapCmdCompileTest, FunctionCallsCompileToOneInstruction) {
    const struct {
        const char* command;
        Lines code;
    } cases[] = {
        {"\\1\\\\ = DATE()", {"@0 ffff0060 {2,1,2}"}},
        {"\\1\\\\ = LENGTH(\\2\\\\)", {"@0 ffff0020 {2,0,2} {1,3,3}"}},
        {"\\1\\\\ = FIND(\\3\\\\, 'a', 1) + 1",
         {"@0 ffff0021 {3,0,0} {1,0,4} {5,0,0} {5,0,1}", "@40 ffff0040 {2,0,2} {3,0,0} {5,0,2}"}},
        {"\\15\\\\ = HEXDECODE('0A')", {"@0 ffff006a {2,0,6} {5,0,0}"}},
        {"\\1\\\\ = STRCOMPNI(\\3\\\\, UPPER('a'), 2)",
         {"@0 ffff0030 {3,0,0} {5,0,0}", "@24 ffff0025 {2,0,2} {1,0,4} {3,0,0} {5,0,1}"}},
        {"If (FOUND(\\2\\\\))", {"@0 ffff0062 {3,0,0} {1,0,3}", "@24 ffff0013 {3,0,0} -> 0"}},
        {"If (CREATED(\\1\\\\))", {"@0 ffff006b {3,0,0} {2,0,2}", "@24 ffff0013 {3,0,0} -> 0"}},
        // OCCURRENCE without an argument measures the element the command stands under.
        {"\\1\\\\ = OCCURRENCE()", {"@0 ffff0063 {2,0,2} {1,0,2}"}},
        {"\\1\\\\ = occur(\\16\\\\)", {"@0 ffff0063 {2,0,2} {1,0,2}"}},
        {"\\1\\\\ = OCCUR(\\10\\\\)", {"@0 ffff0063 {2,0,2} {1,0,2}"}},
        // ISEMPTY(x) is STRCOMP(x, '') = 0.
        {"If (ISEMPTY(\\2\\\\))",
         {"@0 ffff0022 {3,0,0} {1,3,3} {5,0,0}", "@32 ffff0047 {3,0,1} {3,0,0} {5,0,1}",
          "@64 ffff0013 {3,0,1} -> 0"}},
        // CHAR of a Character element is the argument's own move; of a Real the move converts (3) into a
        // Character temporary, which then moves into the target.
        {"\\5\\\\ = CHAR(\\3\\\\)", {"@0 ffff0010 {2,0,4} {1,0,4}", "@24 ffff0009 {2,0,4}"}},
        {"\\5\\\\ = CHAR(\\2\\\\)",
         {"@0 ffff0010 {3,3,1} {1,0,3}", "@24 ffff0010 {2,0,4} {3,0,1}", "@48 ffff0009 {2,0,4}"}},
        {"\\1\\\\ = NUMBER(\\3\\\\) * 2",
         {"@0 ffff0010 {3,1,1} {1,0,4}", "@24 ffff0042 {2,0,2} {3,0,1} {5,0,0}"}},
    };
    for (const auto& c : cases) {
        ExpectCode(c.command, c.code);
    }
}

// Left-out optional arguments take their default constants; the instruction carries every argument.
TEST_F(MapCmdCompileTest, OptionalArgumentsGetTheirDefaults) {
    // The expected constants stand in argument order, with the defaults after the ones that were
    // typed. SUBSTRING(\3\\, 2) therefore gives 2 and -1, and the call has four operands: the
    // result, the element and the two constants. Typing the third argument replaces the -1 and
    // leaves the count unchanged.
    const struct {
        const char* command;
        std::vector<Constant> constants;
        std::size_t operands; // result included
    } cases[] = {
        {"\\5\\\\ = SUBSTRING(\\3\\\\, 2)", {2.0, -1.0}, 4},
        {"\\5\\\\ = SUBSTRING(\\3\\\\, 2, 5)", {2.0, 5.0}, 4},
        {"\\5\\\\ = OVERLAY(\\3\\\\, 'x', 1)", {std::string("x"), 1.0, -1.0}, 5},
        {"\\5\\\\ = PATTERN(\\3\\\\, 'A9')",
         {std::string("A9"), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
         4},
        {"\\5\\\\ = NUMFORMAT(1, 2)", {1.0, 2.0, std::string("R")}, 4},
        {"\\5\\\\ = TRIMLEFT(\\3\\\\)", {std::string(" \n\r\t")}, 3},
        {"\\5\\\\ = TRIMRIGHT(\\3\\\\, '0')", {std::string("0")}, 3},
        {"\\5\\\\ = TRANSLATE(\\3\\\\, 'a', 'b')",
         {std::string("a"), std::string("b"), true, std::string()},
         6},
        {"\\5\\\\ = TRANSLATE(\\3\\\\, 'a', 'b', FALSE)",
         {std::string("a"), std::string("b"), false, std::string()},
         6},
        {"If (VALIDATE(\\3\\\\, 'N'))", {std::string("N"), false}, 4},
    };
    for (const auto& c : cases) {
        // Constants pile up over the commands compiled in one map, so each row needs a fresh one
        // for the whole list to be compared.
        Reset();
        ASSERT_TRUE(Compile(c.command)) << c.command << ": " << Error();
        EXPECT_EQ(m->constants, c.constants) << c.command;
        // Only the first instruction is the call itself; an occurrence record or a jump may follow
        // it. Each operand prints with one opening brace, so counting braces counts operands.
        const std::string first = Code().at(0);
        EXPECT_EQ(std::count(first.begin(), first.end(), '{'), static_cast<long>(c.operands)) << first;
    }
}

TEST_F(MapCmdCompileTest, RefusedFunctionCalls) {
    const struct {
        const char* command;
        const char* message;
    } cases[] = {
        {"\\1\\\\ = NUMBER(\\7\\\\)",
         "Map command error: Invalid conversion specified from Boolean to Real."},
        {"\\1\\\\ = HEXENCODE(\\3\\\\)",
         "Map command error: Invalid conversion specified from Character to Binary."},
        {"If (FOUND(\\1\\\\))", "Map command error: Expecting source element, found \"\\Out\\Total\"."},
        {"If (CREATED(\\2\\\\))",
         "Map command error: Expecting target element, found \"\\Doc\\Rec\\Amount\"."},
        {"\\1\\\\ = OCCURRENCE(\\1\\\\)",
         "Map command error: Expecting source element, found \"\\Out\\Total\"."},
        // A sibling of the current path, and one whose name merely begins like the current record.
        {"\\1\\\\ = OCCURRENCE(\\12\\\\)",
         "Map command error: Occurrence path must be part of the current path."},
        {"\\1\\\\ = OCCURRENCE(\\17\\\\)",
         "Map command error: Occurrence path must be part of the current path."},
        {"\\1\\\\ = LENGTH \\2\\\\",
         "Map command error: Expecting left parenthesis after function - received "
         "\"\\Doc\\Rec\\Amount\"."},
        {"\\1\\\\ = \\2\\\\ LENGTH(\\2\\\\)", "Map command error: Expecting operator, found \"LENGTH\"."},
    };
    for (const auto& c : cases) {
        ExpectRefused(c.command, c.message);
    }
}

// The command stands under \Doc\Rec\Amount, and reference 18 names \Doc, two levels up. The
// operand must carry the record of the named ancestor, index 1, and not that of the current
// element, index 3.
TEST_F(MapCmdCompileTest, OccurrenceOfAnAncestorPasses) {
    m->AddRef(18, "E", kSource, "\\Doc");
    ASSERT_TRUE(Compile("\\1\\\\ = OCCURRENCE(\\18\\\\)", "\\Doc\\Rec\\Amount")) << Error();
    EXPECT_EQ(Code(), (Lines{"@0 ffff0063 {2,0,2} {1,0,1}"}));
}

} // namespace
