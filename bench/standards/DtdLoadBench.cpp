// Loading the tree of a stored DTD of 2,000 declarations (CDTDElementDetail::Load) on SQLite and on the
// PostgreSQL server of the pg tests, split into its parts: the text assembled from its rows, the parse with
// the shared hardened parser, and the build of the tree (the whole load less the other two), against a plain
// validating parse of the same text.
//   bench_dtd_load
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/xml/DtdParser.h"
#include "platform/xml/XmlPlatform.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "standards/DTDElementDetail.h"
#include "standards/DTDEntityResolver.h"
#include "standards/DtdTextRows.h"
#include "standards/XmlDtdKinds.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>

namespace {

// Stores one generated DTD, then repeatedly times its full load beside separate runs of the load's
// parts and a plain parse. Each database is filled through its own ODBC connection before the
// logical system opens and reads the header row that every round uses. The build of the tree is
// not timed itself but found by subtraction, so the parts must go on doing the same work as Load
// for the split to mean anything. Both parsers get the same stub document and the same DTD text
// from memory.
constexpr int kDeclarations = 2000;
constexpr int kRounds = 5;
// The root element is not declared in the generated DTD, so validating this stub reports errors;
// the parses below therefore need a handler that tolerates them. The system name BIGDTD is the
// name the DTD is stored under.
const std::string kStub = "<?xml version=\"1.0\"?>\n<!DOCTYPE dummybogusnode SYSTEM \"BIGDTD\">\n<dummybogusnode/>\n";

// A tree of sequences, choices, repeats, mixed content and attributes, every element reachable from e1.
std::string DtdText() {
    std::ostringstream text;
    for (int i = 1; i <= kDeclarations; ++i) {
        // Elements are numbered like a binary heap: e1 names e2 and e3, e2 names e4 and e5. At i =
        // 999, b is 1999 and still fits; at i = 1000 it is 2001, so e1000 to e2000 become leaves
        // of text and x.
        const int a = 2 * i, b = 2 * i + 1;
        if (b <= kDeclarations)
            text << "<!ELEMENT e" << i << " (e" << a << ", (e" << b << " | x)*, e" << a << "?)>\n";
        else
            text << "<!ELEMENT e" << i << " (#PCDATA | x)*>\n";
        text << "<!ATTLIST e" << i << " id ID #IMPLIED kind CDATA \"k\">\n";
    }
    text << "<!ELEMENT x EMPTY>\n";
    return text.str();
}

// The baseline: the same text as the document's DTD, parsed by a plain validating parser.
class TextResolver : public xercesc::EntityResolver {
public:
    // Keeps only a reference, so the text must outlive the resolver.
    explicit TextResolver(const std::string& text) : text_(text) {}
    // Answers every external entity with the DTD text, whatever its name. The parser takes
    // ownership of the returned source and deletes it, hence the new; the source reads the text's
    // own buffer without copying it.
    xercesc::InputSource* resolveEntity(const XMLCh*, const XMLCh*) override {
        return new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text_.data()), text_.size(),
                                              u"DTDData");
    }

private:
    const std::string& text_;
};

double PlainParse(const std::string& text) {
    const auto start = BenchClock::now();
    xercesc::SAXParser parser;
    parser.setValidationScheme(xercesc::SAXParser::Val_Always);
    TextResolver resolver(text);
    // HandlerBase ignores warnings and validation errors, such as the undeclared root, but throws
    // on fatal ones, so a DTD that is not well formed does not pass unnoticed.
    xercesc::HandlerBase quiet;
    parser.setEntityResolver(&resolver);
    parser.setErrorHandler(&quiet);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(kStub.data()), kStub.size(), u"XMLData");
    parser.parse(source);
    // The elapsed time is taken before the locals are destroyed, so creating the parser is counted
    // and tearing it down is not.
    return SecondsSince(start);
}

double HardenedParse(const std::string& text) {
    const auto start = BenchClock::now();
    DtdParserConfig config;
    config.dtdPath = "BIGDTD";
    // Hands back the text for any name asked, without touching the database. It returns a copy,
    // and that copy is part of the measured time.
    config.storedText = [&text](const std::string&) -> std::optional<std::string> { return text; };
    DtdParser parser(config);
    xercesc::HandlerBase quiet;
    parser.parser().setErrorHandler(&quiet);
    parser.Parse(kStub, "XMLData");
    return SecondsSince(start);
}

// Writes the dictionary, the header with root element e1, and the text rows in one transaction.
// SEQNO counts from 1 over the whole text, and each line is split with its newline included,
// because Measure expects the assembled text to equal the original exactly.
void Store(CDatabase& db, const std::string& prefix, const std::string& text) {
    db.BeginTrans();
    OdbcStatement(db, "INSERT INTO " + prefix + "EDIXMLDICT (DICT, DESCRIPT) VALUES ('XD', '')").Execute();
    OdbcStatement(db, "INSERT INTO " + prefix +
                          "EDIDTDHDR (DICT, NAME, ROOTELEM) VALUES ('XD', 'BIGDTD', 'e1')")
        .Execute();
    OdbcStatement insert(db, "INSERT INTO " + prefix +
                                 "EDIDTD (NAME, DICT, SEQNO, DATA, CONT) VALUES ('BIGDTD', 'XD', ?, ?, ?)");
    long rows = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find('\n', begin);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        for (const auto& part : dtdtext::SplitLine(std::string_view(text).substr(begin, next - begin)))
            insert.Execute({std::to_string(++rows), std::string(part.data), part.continued ? "1" : ""});
        begin = next;
    }
    db.CommitTrans();
}

// Loads the stored DTD kRounds times; the object and its rows go before the system disconnects.
void Measure(const char* driver, CEDILogicalDB& system, const std::string& text) {
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    const std::string dictionary = "XD", name = "BIGDTD";
    CEDIObRow* header = nullptr;
    // The conditions run in order and stop at the first failure: the manager is bound to the
    // system, the keys are set up, the DTD is selected by dictionary and name, and its header row
    // is read. The rounds below all depend on that row.
    if (!manager.Init(&system, dtdkind::kDtd, nullptr) || !manager.InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager.AddSelection({&dictionary, &name}) || !manager.LoadFirst(FALSE) ||
        !manager.GetObject()->ReadFirstRow(header, FALSE, FALSE) || !header) {
        std::fprintf(stderr, "the DTD cannot be read\n");
        return;
    }
    double load = 0, assembly = 0, parse = 0, plain = 0;
    int elements = 0;
    bool ok = true;
    for (int round = 0; round < kRounds; ++round) {
        auto start = BenchClock::now();
        {
            CDTDEntityResolver resolver(header);
            // A difference in a single byte, or no text at all, marks the run as failed. Once ok
            // is false, later rounds skip this step and the load, so the printed means no longer
            // describe real work.
            ok = ok && resolver.TextOf(name).value_or("") == text;
        }
        // The inner block has ended, so destroying the resolver and comparing the texts are both
        // in the assembly time.
        assembly += SecondsSince(start);
        parse += HardenedParse(text);
        plain += PlainParse(text);
        start = BenchClock::now();
        CDTDElementDetail detail;
        detail.InitLabels(nullptr, dictionary, name, 0);
        ok = ok && detail.Load(header);
        load += SecondsSince(start);
        // Keeps the last round's count only. The report expects exactly one child under the root
        // and prints FAILED otherwise, which catches a load that returns success with an empty
        // tree.
        elements = detail.GetRootElement() ? detail.GetRootElement()->GetChildCount() : 0;
    }
    std::printf("%s, DTD of %d declarations (%zu bytes), mean of %d rounds%s\n", driver, kDeclarations,
                text.size(), kRounds, ok && elements == 1 ? "" : " (FAILED)");
    // Build is the remainder of separately timed runs, so noise goes into it and can even push it
    // below zero. With totals of 0.50, 0.05 and 0.30 s over 5 rounds, the line shows 0.1000 =
    // 0.0100 + 0.0600 + 0.0300.
    std::printf("  Load: %.4f s = text assembly %.4f s + parse %.4f s + build %.4f s\n", load / kRounds,
                assembly / kRounds, parse / kRounds, (load - assembly - parse) / kRounds);
    std::printf("  plain validating parse of the same text: %.4f s\n", plain / kRounds);
    // The ratios divide totals, not means, since the number of rounds cancels out.
    std::printf("  ratio Load / plain parse: %.2f; hardened parse / plain parse: %.2f\n", load / plain,
                parse / plain);
}

void Run(const char* driver, const BenchTarget& target, const std::string& text) {
    CDatabase db;
    db.OpenEx(target.connect);
    // The rows are committed before the logical system opens and looks for them.
    Store(db, target.qualifier.empty() ? "" : target.qualifier + ".", text);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    Measure(driver, system, text);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-dtdload");
    if (!bench.IsReady())
        return 1;
    ComposeClientParts();
    // Xerces has to be initialised before any of its parsers or input sources is created, so this
    // precedes both runs.
    InitializeXmlPlatform();
    CancelEveryBox boxes;
    const std::string text = DtdText();
    Run("SQLite", SqliteTarget(bench.Path(), "DTDLOAD"), text);
    RunOnPostgres(bench.Path(), "PGDTDLOAD", [&](const BenchTarget& target) { Run("PostgreSQL", target, text); });
    return 0;
}
