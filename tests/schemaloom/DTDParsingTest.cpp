/*
 * Writes small DTD texts into a scratch folder, parses each one and checks the return code and, in
 * most tests, the status lines. Parse puts the path and root into the fixture's settings before it
 * constructs the builder, which reads its task from them. The same settings are the message target
 * while a test runs, so messages end in the recorder. The codes expected here are 0, 4 for
 * warnings alone and 12 for a fatal error or an exception.
 */
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/DTDStandardBuilder.h"
#include "schemaloom/Trace.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using loomtest::WriteFile;

class DTDParsingTest : public ::testing::Test {
protected:
    void SetUp() override { SetMessageTarget(&settings); }
    // The target is a member of the fixture, so it is withdrawn before that member is destroyed.
    void TearDown() override { SetMessageTarget(nullptr); }

    int Parse(const std::string& dtdText, const std::string& root, const std::string& fileName = "t.dtd") {
        std::string path = folder + fileName;
        WriteFile(path, dtdText);
        settings.dtdPath = path;
        settings.rootElementName = root;
        CDTDStandardBuilder builder(settings);
        return builder.InitXMLParser();
    }
    bool Shown(const std::string& fragment) const {
        return std::any_of(status.lines.begin(), status.lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    std::string folder = testenv::MakeTempDir("parse") + "/";
    loomtest::StatusRecorder status;
    ConversionSettings settings = loomtest::MakeSettings(&status, "t.dtd", "", "");
};

TEST_F(DTDParsingTest, RootThatRequiresContentStillParses) {
    // An empty a would lack both its b and its id, but only declarations are parsed, so no such
    // complaint may show.
    EXPECT_EQ(0, Parse("<!ELEMENT a (b+)>\n<!ELEMENT b EMPTY>\n<!ATTLIST a id ID #REQUIRED>\n", "a"));
    EXPECT_TRUE(status.lines.empty());
}

TEST_F(DTDParsingTest, UndeclaredRootParses) {
    EXPECT_EQ(0, Parse("<!ELEMENT a EMPTY>\n", "nothere"));
}

TEST_F(DTDParsingTest, SyntaxErrorIsFatalWithTheDTDPosition) {
    EXPECT_EQ(12, Parse("<!ELEMENT a (b)>\n<!ELEMENT b (#PCDATA)\n<!ELEMENT c EMPTY>\n", "a"));
    EXPECT_TRUE(Shown("Fatal error parsing the DTD - File: " + folder + "t.dtd, line 3, column 1"));
    EXPECT_TRUE(Shown("Message text: "));
}

TEST_F(DTDParsingTest, WarningsAloneFailTheParse) {
    // An element named in a content model but declared nowhere draws a warning.
    EXPECT_EQ(4, Parse("<!ELEMENT a (b, z?)>\n<!ELEMENT b EMPTY>\n", "a"));
    EXPECT_TRUE(Shown("Warning parsing the DTD - File: "));
}

TEST_F(DTDParsingTest, LongPathsAndNamesParseLikeShortOnes) {
    std::string root(300, 'r');
    std::string longFolder = folder + std::string(200, 'f') + "/";
    std::filesystem::create_directory(longFolder);
    // Parse builds its path from folder. The two new names have 200 and 204 characters, below the
    // usual limit of 255 for one name.
    folder = longFolder;
    EXPECT_EQ(0, Parse("<!ELEMENT " + root + " EMPTY>\n", root, std::string(200, 'd') + ".dtd"));
}

TEST_F(DTDParsingTest, PathWithADoubleQuoteCannotBreakTheWrapper) {
    EXPECT_EQ(0, Parse("<!ELEMENT a EMPTY>\n", "a", "odd\"name.dtd"));
}

TEST_F(DTDParsingTest, EntitiesFromTheNetworkAreRefused) {
    // Declaring the entity loads nothing yet; the reference %ext; is what asks for it.
    EXPECT_EQ(12,
              Parse("<!ENTITY % ext SYSTEM \"http://192.0.2.1/x.ent\">\n%ext;\n<!ELEMENT a EMPTY>\n", "a"));
    EXPECT_TRUE(Shown("http://192.0.2.1/x.ent"));
}

TEST_F(DTDParsingTest, LocalEntitiesResolveBesideTheDTD) {
    WriteFile(folder + "part.ent", "<!ELEMENT b EMPTY>\n");
    EXPECT_EQ(0, Parse("<!ENTITY % part SYSTEM \"part.ent\">\n%part;\n<!ELEMENT a (b)>\n", "a"));
}

// Entities defined twice over by the level below: level n stands for 2^n copies of the first one.
std::string NestedEntities(const char* marker, const std::string& first, int levels) {
    std::string dtd = std::string("<!ENTITY ") + marker + "e0 \"" + first + "\">\n";
    for (int level = 1; level <= levels; ++level) {
        // Each value names the level below twice, so e3 stands for 2 * 2 * 2 = 8 copies of e0.
        std::string previous =
            std::string(*marker == '%' ? "%" : "&") + "e" + std::to_string(level - 1) + ";";
        dtd += std::string("<!ENTITY ") + marker + "e" + std::to_string(level) + " \"";
        dtd += previous + previous + "\">\n";
    }
    return dtd;
}

TEST_F(DTDParsingTest, ParameterEntityTextIsBounded) {
    // Parameter entities are expanded as soon as a value naming them is declared, so no use of
    // %e17; is needed: it would hold 1000 * 2^17 = 131072000 characters.
    std::string dtd = NestedEntities("% ", std::string(1000, 'x'), 17) + "<!ELEMENT a EMPTY>\n";
    EXPECT_EQ(12, Parse(dtd, "a"));
    EXPECT_TRUE(Shown("A parser exception occurred while parsing the DTD"));
    EXPECT_TRUE(Shown("Message text: The entity values of the DTD exceed 67108864 characters"));
}

TEST_F(DTDParsingTest, GeneralEntityExpansionsAreBounded) {
    // Attribute defaults are expanded while the DTD is read.
    std::string dtd = NestedEntities("", "x", 20) + "<!ELEMENT a EMPTY>\n<!ATTLIST a x CDATA \"&e20;\">\n";
    // References to general entities stay unexpanded inside entity values; the attribute default
    // sets off the expansion, to 2^20 = 1048576 characters.
    EXPECT_EQ(12, Parse(dtd, "a"));
    EXPECT_TRUE(Shown("Message text: The expanded text of a general entity would exceed 65536 characters"));
}

TEST_F(DTDParsingTest, ModestEntitiesStillParse) {
    // Both stay well below the limits: 256 comments of 10 characters each, and a default of 2^12 =
    // 4096 characters.
    std::string dtd = NestedEntities("% ", "<!-- x -->", 8) + "%e8;\n" + NestedEntities("", "x", 12) +
                      "<!ELEMENT a EMPTY>\n<!ATTLIST a x CDATA \"&e12;\">\n";
    EXPECT_EQ(0, Parse(dtd, "a"));
}

} // namespace
