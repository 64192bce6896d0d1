/*
 * Parses small wrapper documents against DTDs written to a temporary folder or handed over as
 * stored texts, and checks what is read, refused and reported. Results come back in three ways:
 * the element count of the grammar, the counters in Reports, and the exceptions XmlParseRefused
 * and XmlParseStopped. The counters belong to the fixture and add up over its parses, so a test
 * that parses repeatedly must reset those it compares.
 */
#include "platform/xml/DtdParser.h"
#include "platform/xml/XmlParseErrors.h"
#include "platform/xml/XmlPlatform.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimeLimit.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>

namespace {

// Counts the errors and fatal errors the parser reports and notes its first warning.
class Reports : public xercesc::HandlerBase {
public:
    void warning(const xercesc::SAXParseException&) override { warned = true; }
    void error(const xercesc::SAXParseException&) override { ++errors; }
    // The base class throws on a fatal error; counting it instead lets the parse return, so that a
    // test can read the number.
    void fatalError(const xercesc::SAXParseException&) override { ++fatalErrors; }
    bool warned = false;
    int errors = 0;
    int fatalErrors = 0;
};

class DtdParserTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because the Xerces platform must be up before
    // a parser is built.
    static void SetUpTestSuite() { InitializeXmlPlatform(); }

    // Parses a wrapper around the DTD file at path; the result is the parser's grammar element count.
    int ParseDtd(const std::string& path, const XmlParseLimits& limits = {},
                 std::function<bool()> stopRequested = {}) {
        DtdParserConfig config{path, limits, std::move(stopRequested)};
        DtdParser parser(config);
        parser.parser().setErrorHandler(&reports_);
        // The system id in the DOCTYPE is a dummy; the DTD that counts is the one at
        // config.dtdPath. The root has no content, which the content model test relies on.
        parser.Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"any name\">\n<a/>", "wrapper");
        int elements = 0;
        // Without a grammar the count stays 0. The declarations are counted here, while the parser
        // that holds them is still alive.
        if (auto* grammar = parser.validator().getGrammar()) {
            auto declarations = static_cast<xercesc::DTDGrammar*>(grammar)->getElemEnumerator();
            for (; declarations.hasMoreElements(); declarations.nextElement())
                ++elements;
        }
        return elements;
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = folder_ + name;
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before its path is returned. Writing the same name again replaces the file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::string folder_ = testenv::MakeTempDir("dtdparser") + "/";
    Reports reports_;
};

TEST_F(DtdParserTest, ReadsTheDtdFileWhateverTheDocumentCallsIt) {
    // The name holds an escape, a blank and quotes, which would be changed or cut short if the
    // path were treated as a URI reference or a quoted system id. The DTD declares a and b, hence
    // 2.
    EXPECT_EQ(2, ParseDtd(Write("100%25 \"real\".dtd", "<!ELEMENT a (b)>\n<!ELEMENT b EMPTY>\n")));
    EXPECT_EQ(0, reports_.fatalErrors);
}

TEST_F(DtdParserTest, ExpansionsBeyondTheBoundsAreRefused) {
    struct Case {
        const char* what;
        std::string dtd;
        XmlParseLimits limits;
        const char* message;
    };
    // &#37; is a percent sign written as a character reference, so the inner references are stored
    // as text and expand only when the outer entity is used. %a2; then costs 1 + 4 + 16 = 21
    // expansions, while a0 is empty, so hardly any text builds up and only the count can trip.
    std::string chain = "<!ENTITY % a0 \"\">\n<!ENTITY % a1 \"&#37;a0;&#37;a0;&#37;a0;&#37;a0;\">\n"
                        "<!ENTITY % a2 \"&#37;a1;&#37;a1;&#37;a1;&#37;a1;\">\n%a2;\n<!ELEMENT a EMPTY>\n";
    XmlParseLimits fewExpansions;
    fewExpansions.entityExpansions = 10;
    // The value of big has 30,009 characters: three uses fit in 100,000, the fourth does not.
    XmlParseLimits littleText;
    littleText.expandedCharacters = 100000;
    XmlParseLimits littleMemory;
    // 4 << 20 is the 4194304 that the expected message names. The group below has 50,001 members,
    // so even 100 bytes for each would pass the bound.
    littleMemory.parserMemory = 4 << 20;
    // The parser keeps a node or two of some hundred bytes for each member of a group.
    std::string longGroup = "<!ELEMENT a (x";
    for (int i = 0; i < 50000; ++i)
        longGroup += ", x";
    longGroup += ")>\n<!ELEMENT x EMPTY>\n";
    XmlParseLimits fewValues;
    // Three values are still allowed: the attribute ok passes with p, q and r, and over is refused
    // for its fourth. In the notation case the repeated names count too, so (p|q|p|q) makes four.
    fewValues.enumerationValues = 3;
    const Case cases[] = {
        // 21 expansions of parameter entities that no handler hears of
        {"count", chain, fewExpansions, "The DTD expands its entities more than 10 times"},
        // each expansion is charged the longest value declared so far
        {"characters",
         "<!ENTITY % big \"<!-- " + std::string(30000, 'x') +
             " -->\">\n%big;%big;%big;%big;\n<!ELEMENT a EMPTY>\n",
         littleText, "The entities the DTD expands bring in more than 100000 characters"},
        {"memory", longGroup, littleMemory, "The parse needs more than 4194304 bytes of memory"},
        {"enumeration",
         "<!ELEMENT a EMPTY>\n<!ATTLIST a ok (p|q|r) #IMPLIED\n            over ( p | q | r | s ) "
         "#IMPLIED>\n",
         fewValues, "The attribute over of element a lists more than 3 values"},
        {"notations",
         "<!NOTATION p SYSTEM \"p\">\n<!NOTATION q SYSTEM \"q\">\n<!ELEMENT a EMPTY>\n"
         "<!ATTLIST a n NOTATION (p|q|p|q) #IMPLIED>\n",
         fewValues, "The attribute n of element a lists more than 3 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write("bomb.dtd", c.dtd);
        try {
            ParseDtd(path, c.limits);
            ADD_FAILURE() << "not refused";
        } catch (const XmlParseRefused& refused) {
            EXPECT_EQ(c.message, std::string(refused.what()));
        }
        // The same file must get through under the default limits, which shows that the tightened
        // limit caused the refusal and not the DTD as such.
        EXPECT_NO_THROW(ParseDtd(path));
    }
}

TEST_F(DtdParserTest, AnEmptyRootIsCheckedAgainstItsModelWithoutCompilingIt) {
    // Here the 26th symbol from the end must be x, so a deterministic automaton has to remember
    // for each of the last 26 symbols whether it was x.
    std::string ambiguous = "((x|y)*, x";
    for (int i = 0; i < 25; ++i)
        ambiguous += ", (x|y)";
    ambiguous += ")";
    std::string huge = "(x";
    for (int i = 1; i < 200000; ++i)
        huge += " | x";
    huge += ")";
    const struct {
        std::string model;
        bool acceptsEmpty;
    } cases[] = {
        {"(x)", false},
        {"(x?)", true},
        {"(x*, y?)", true},
        {"(x, y?)", false},
        {"(x | y?)", true},
        {"(x | y)", false},
        {"(x+)", false},
        {"((x, y)+ | (y?, x*))", true},
        {"((x, y)*)", true},
        {"(#PCDATA | x)*", true},
        {"EMPTY", true},
        {"ANY", true},
        // An automaton of 2^26 states: compiled, it would grow until the memory bound ends the parse.
        {ambiguous, false},
        // Compiled, a chain of 200,000 nodes is walked recursively: the stack runs out.
        {huge, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.substr(0, 40));
        // The counter adds up over parses, so it starts afresh for each model.
        reports_.errors = 0;
        ParseDtd(
            Write("model.dtd", "<!ELEMENT a " + c.model + ">\n<!ELEMENT x EMPTY>\n<!ELEMENT y EMPTY>\n"));
        // The root a is empty, so it is valid just when its model accepts nothing at all: (x*, y?)
        // gives no error, (x, y?) gives exactly one for the missing x.
        EXPECT_EQ(c.acceptsEmpty ? 0 : 1, reports_.errors);
        EXPECT_EQ(0, reports_.fatalErrors);
    }
}

TEST_F(DtdParserTest, StopRequestEndsTheParseFromInside) {
    // The repeated attribute draws a warning while the DTD is read; the stop is asked for from then on.
    std::string path = Write("slow.dtd", "<!ELEMENT a EMPTY>\n<!ATTLIST a x CDATA #IMPLIED>\n"
                                         "<!ATTLIST a x CDATA #IMPLIED>\n<!ENTITY % e \"\">\n%e;%e;%e;\n");
    int pollsAfterWarning = 0;
    // Before the warning the && stops short and nothing is counted. The first poll after it raises
    // the counter to 1 and answers true; a count of 1 at the end shows that the parser did not ask
    // again once told to stop.
    auto stop = [&] { return reports_.warned && ++pollsAfterWarning > 0; };
    EXPECT_THROW(ParseDtd(path, {}, stop), XmlParseStopped);
    EXPECT_EQ(1, pollsAfterWarning);
}

TEST_F(DtdParserTest, StoredTextModeReadsEveryEntityFromTheCallersTexts) {
    // A file that an entity names by path or URL; its declaration must never reach the grammar.
    std::string sentinel = Write("sentinel.ent", "<!ELEMENT fromfile EMPTY>\n");
    // ORDER refers to four outside texts, each in another form: a stored name, a web address, a
    // file URL and a bare path.
    std::map<std::string, std::string> texts = {
        {"ORDER", "<!ENTITY % part SYSTEM \"PART\">\n%part;\n"
                  "<!ENTITY % web SYSTEM \"http://127.0.0.1:9/x.dtd\">\n%web;\n"
                  "<!ENTITY % disk SYSTEM \"file://" +
                      sentinel +
                      "\">\n%disk;\n"
                      "<!ENTITY % bare SYSTEM \"" +
                      sentinel + "\">\n%bare;\n<!ELEMENT a (b)>\n"},
        {"PART", "<!ELEMENT b EMPTY>\n"}};
    std::vector<std::string> asked;
    DtdParserConfig config;
    config.dtdPath = "ORDER";
    // Records each name asked for. A name missing from texts yields an empty text, which lets the
    // parse go on; only nullopt, used further down, means that the text cannot be read.
    config.storedText = [&](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        auto found = texts.find(name);
        return found == texts.end() ? std::string() : found->second;
    };
    DtdParser parser(config);
    parser.parser().setErrorHandler(&reports_);
    parser.Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"whatever.dtd\">\n<a><b/></a>", "wrapper");
    EXPECT_EQ(0, reports_.fatalErrors);
    // The first name is config.dtdPath and not the document's whatever.dtd. The others arrive in
    // the order of their use, exactly as the DTD writes them.
    EXPECT_EQ(asked, (std::vector<std::string>{"ORDER", "PART", "http://127.0.0.1:9/x.dtd",
                                               "file://" + sentinel, sentinel}));
    auto* grammar = static_cast<xercesc::DTDGrammar*>(parser.validator().getGrammar());
    ASSERT_NE(grammar, nullptr);
    EXPECT_NE(grammar->getElemDecl(0, nullptr, u"b", 0), nullptr);
    EXPECT_EQ(grammar->getElemDecl(0, nullptr, u"fromfile", 0), nullptr);

    // A text that cannot be read ends the parse; the parser never opens the id itself.
    config.storedText = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    DtdParser unreadable(config);
    // The DOCTYPE names a file that exists and can be read, so a parser that fell back on opening
    // it would not throw.
    EXPECT_THROW(unreadable.Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"" + sentinel + "\">\n<a/>",
                                  "wrapper"),
                 XmlParseRefused);
}

TEST_F(DtdParserTest, OnlyRegularFilesAreRead) {
    std::string fifo = folder_ + "pipe.ent";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    // Opening a pipe without a writer would block the parse for ever.
    std::string path = Write("pipe.dtd", "<!ENTITY % p SYSTEM \"pipe.ent\">\n%p;\n<!ELEMENT a EMPTY>\n");
    auto start = std::chrono::steady_clock::now();
    ParseDtd(path);
    // Refusing the pipe is reported as a fatal error to the handler; no exception leaves ParseDtd.
    EXPECT_EQ(1, reports_.fatalErrors);
    EXPECT_LT(std::chrono::steady_clock::now() - start, testenv::TimeLimit(std::chrono::seconds(5)));
}

} // namespace
