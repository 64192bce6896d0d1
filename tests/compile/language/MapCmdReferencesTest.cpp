/*
 * Resolves reference rows to source elements and variables and checks the operand, storage slot or
 * message that comes out. Tests add their own rows to the sample map with AddRef and then compile
 * a command that uses the new id. Elements appear in the code by record index and variables by
 * storage slot. The last test turns references back into paths and names for display.
 */
#include "tests/compile/language/MapCmdCompileFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Element paths of reference rows, resolved under the record \Doc\Rec: the element record index the
// operand gets, or the message of the refusal.
TEST_F(MapCmdCompileTest, ElementPathsResolveAgainstTheCurrentLocation) {
    // One dot stands for the current record and two for its parent, so ..\Other is \Doc\Other. The
    // path ..\..\Doc\Rec\Name climbs above \Doc and comes down again to record 4; one more step up
    // leaves nothing to climb and is refused. A path without a leading backslash or dot is refused
    // as well.
    const struct {
        const char* path;
        int index;
        const char* message;
    } cases[] = {
        {"\\Doc\\Rec\\Amount", 3, nullptr},
        {"\\Doc\\Rec\\Amount\\\\", 3, nullptr},
        {".\\Amount", 3, nullptr},
        {".\\Amount\\\\", 3, nullptr},
        {"..\\Other", 6, nullptr},
        {"..\\..\\Doc\\Rec\\Name", 4, nullptr},
        {".", 2, nullptr},
        {"this", 2, nullptr},
        {"..\\..\\..\\Amount", 0,
         "Map command error: Cannot create a path from \"..\\..\\..\\Amount\", current location is "
         "\"\\Doc\\Rec\"."},
        {"...\\Amount", 0,
         "Map command error: Cannot create a path from \"...\\Amount\", current location is \"\\Doc\\Rec\"."},
        {"Amount", 0,
         "Map command error: Cannot create a path from \"Amount\", current location is \"\\Doc\\Rec\"."},
        {".\\Missing", 0,
         "Mapping database error: Unable to get detail for element Missing, parent \\Doc\\Rec."},
    };
    for (const auto& c : cases) {
        Reset();
        // The row has to be added after Reset, which replaces the whole map.
        m->AddRef(40, "E", kSource, c.path);
        // FOUND takes its element without conversion, so the last number of its operand is the
        // plain record index, even for the record \Doc\Rec itself (index 2).
        const int ok = Compile("If (FOUND(\\40\\\\))");
        EXPECT_EQ(ok, c.message == nullptr) << c.path;
        if (c.message) {
            EXPECT_EQ(Error(), c.message) << c.path;
        } else {
            EXPECT_EQ(Code().at(0), "@0 ffff0062 {3,0,0} {1,0," + std::to_string(c.index) + "}") << c.path;
        }
    }
}

TEST_F(MapCmdCompileTest, ElementsAreAddedToTheSymbolTableOnFirstUse) {
    ASSERT_TRUE(Compile("\\1\\\\ = \\11\\\\"));
    EXPECT_EQ(m->SymbolOf(kSource, "\\Doc\\Rec\\Name").elementIndex, 4);
    EXPECT_EQ(Code(), (Lines{"@0 ffff0010 {2,1,2} {1,0,4}"}));
}

// Malformed and unknown ids get the same message, which quotes the id as typed. 99999999999 does
// not fit into 32 bits and must be refused, not wrapped round to another row.
TEST_F(MapCmdCompileTest, ReferenceIdsMustBeWellFormedAndKnown) {
    for (const char* id : {"\\99\\\\", "\\12a\\\\", "\\-1\\\\", "\\99999999999\\\\", "\\\\\\"}) {
        Reset();
        EXPECT_FALSE(Compile(std::string("\\1\\\\ = ") + id)) << id;
        EXPECT_EQ(Error(), "Mapping database error: Reference Id \"" + std::string(id) +
                               "\" is invalid or not found.");
    }
}

TEST_F(MapCmdCompileTest, DocumentWithoutRootSymbol) {
    m->AddRef(41, "E", 7, "\\X");
    EXPECT_FALSE(Compile("\\1\\\\ = \\41\\\\"));
    EXPECT_EQ(Error(), "Mapping database error: Root element was not found for document Id \"7\".");
}

// Counter takes slot 0 in the first statement and is found there again in the second, where it is
// both operand and target of the addition. Limit is an Integer (type 2), so it is read with
// conversion 6 to Real, giving {3,6,2}.
TEST_F(MapCmdCompileTest, VariablesGetOneStorageSlotOnFirstUse) {
    ASSERT_TRUE(Compile("\\8\\\\ = 1"));
    ASSERT_TRUE(Compile("\\8\\\\ = \\8\\\\ + \\14\\\\"));
    ASSERT_EQ(m->storage.size(), 3u);
    EXPECT_EQ(m->storage[0].name, "Counter");
    EXPECT_EQ(m->storage[0].storageClass, 1);
    EXPECT_EQ(m->storage[1].name, "$RREAL0");
    EXPECT_EQ(m->storage[2].name, "Limit");
    EXPECT_EQ(m->storage[2].type, 2);
    EXPECT_EQ(m->storage[2].storageClass, 4);
    EXPECT_EQ(Code(), (Lines{"@0 ffff0010 {3,0,0} {5,0,0}", "@24 ffff0040 {3,0,0} {3,0,0} {3,6,2}"}));
}

// A variable whose own name starts with "$" is no result temporary: it is moved like any other value.
TEST_F(MapCmdCompileTest, DollarNamedVariableIsMovedIntoTheTarget) {
    m->AddVariable("G", "$Work", "R", "G");
    m->AddRef(43, "G", 0, "$Work");
    ASSERT_TRUE(Compile("\\1\\\\ = \\43\\\\")) << Error();
    EXPECT_EQ(Code(), (Lines{"@0 ffff0010 {2,0,2} {3,0,0}"}));
}

// The reference row exists here, but the variable it names does not, so the refusal comes from the
// variable lookup.
TEST_F(MapCmdCompileTest, UnknownVariable) {
    m->AddRef(42, "G", 0, "Nope");
    EXPECT_FALSE(Compile("\\1\\\\ = \\42\\\\"));
    EXPECT_EQ(Error(), "Map command error: Variable type \"G\", name \"Nope\" was not found.");
}

TEST_F(MapCmdCompileTest, DisplayFormShowsReferencePaths) {
    CMapCmdProcessor quiet(m.get(), 1);
    EXPECT_EQ(quiet.ToDisplayForm("\\1\\\\ = \\2\\\\ +  \\99\\\\  "),
              "\\Out\\Total = \\Doc\\Rec\\Amount +  \\99\\\\");
    EXPECT_TRUE(sink.reports.empty());
    CMapCmdProcessor loud(m.get(), 0);
    EXPECT_EQ(loud.ToDisplayForm("\\8\\\\"), "Counter");
    EXPECT_EQ(loud.ToDisplayForm("\\98\\\\"), "\\98\\\\");
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].id, 16754u);
}

} // namespace
