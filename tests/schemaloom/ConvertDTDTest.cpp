/*
 * Runs whole conversions of small DTDs in temporary folders and checks what is left behind: the
 * status lines, the export file, its dictionary and the trace. Successful runs are compared with
 * expected files or searched for telling lines. Failures are provoked by broken or missing DTDs,
 * by directories placed at output names, by interrupts and by exceeded limits. The status recorder
 * given as the dialog collects the lines in order, so a test can tell how far a run came before it
 * ended.
 */
#include "schemaloom/ConvertDTD.h"
#include "resources/schemaloom/SchemaLoomStrings.h"
#include "schemaloom/Trace.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

using loomtest::Conversion;
using loomtest::ReadCrlfFile;
using loomtest::ReadFile;

using Lines = std::vector<std::string>;

using loomtest::ExpectTraceClosed;

// Each case starts in its own folder and compares the complete list of status lines as well as
// both files, so an additional or reordered message fails the test just as a changed byte does.
TEST(ConvertDTDTest, WritesTheExactExportAndDictionaryFiles) {
    struct Case {
        const char* dtd;
        const char* root;
        const char* standardId;
        const char* expected; // tests/data/schemaloom/<expected>.expected.EIF and .DIC
        Lines warnings;
    };
    const Case cases[] = {
        // sequences, "+" and "*" loops, a choice group, ANY, mixed content, attributes, an element in two
        // places
        {"po.dtd", "po", "PO", "po", {}},
        // an element nested in itself
        {"recursion.dtd",
         "a",
         "A",
         "recursion",
         {"Warning : Element \"a\" declared as a descendant of itself in the DTD file",
          "The nested instance of element \"a\" is ignored"}},
        // an element with choice and sequence groups reached twice reuses the group ids
        {"reuse.dtd", "r", "R", "reuse", {}},
        // choice groups inside a sequence, "+" inside a choice, a choice without a group, attributes
        {"choices.dtd", "c", "C", "choices", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtd);
        Conversion run;
        loomtest::Convert(run, c.dtd, c.root);
        std::string base = run.folder + c.standardId;
        Lines expectedStatus = {"Parsing DTD file " + run.folder + c.dtd,
                                "Creating EI file " + base + ".EIF"};
        // Warnings belong between the two "Creating" lines, because they are shown after the
        // export file is announced and before the dictionary is.
        expectedStatus.insert(expectedStatus.end(), c.warnings.begin(), c.warnings.end());
        expectedStatus.push_back("Creating XML Dictionary file " + base + ".DIC");
        expectedStatus.push_back("Processing Completed");
        EXPECT_EQ(expectedStatus, run.status.lines);
        // The output goes through ReadCrlfFile and the expected data through ReadFile, so the
        // expected files must hold the text in the form ReadCrlfFile returns it.
        EXPECT_EQ(ReadFile(loomtest::DataPath(std::string(c.expected) + ".expected.EIF")),
                  ReadCrlfFile(base + ".EIF"));
        EXPECT_EQ(ReadFile(loomtest::DataPath(std::string(c.expected) + ".expected.DIC")),
                  ReadCrlfFile(base + ".DIC"));
    }
}

TEST(ConvertDTDTest, TraceHoldsTheRunAndIsClosed) {
    Conversion run;
    loomtest::Convert(run, "po.dtd", "po");
    std::string trace = ReadCrlfFile(run.folder + "xmltrc");
    EXPECT_EQ(0u, trace.find("---- Starting Trace at "));
    // The parser is given a small document in memory whose DOCTYPE names the DTD by its full path.
    // Messages located in XMLBuffer refer to this text, not to the DTD file.
    EXPECT_NE(std::string::npos,
              trace.find("Parsing XML buffer:\n<?xml version=\"1.0\"?>\n<!DOCTYPE po SYSTEM \"" + run.folder +
                         "po.dtd\">\n<po/>\n"));
    // The empty wrapper root breaks the root's content model: traced, not shown.
    EXPECT_NE(std::string::npos,
              trace.find("Ignoring validation error in File: XMLBuffer, line 3, column 6\nMsg: "));
    EXPECT_NE(std::string::npos,
              trace.find("Completed writing the XML Dictionary file " + run.folder + "PO.DIC\n"));
    // The last occurrence must start exactly one message length before the end, which proves that
    // nothing is traced after the outcome.
    EXPECT_EQ(trace.size() - std::string("Logging message: Processing Completed\n").size(),
              trace.rfind("Logging message: Processing Completed\n"));
    ExpectTraceClosed(run.folder + "xmltrc");
    // Once the conversion is over, ShowMessage must no longer reach its dialog. The recorder
    // belongs to the caller and may be gone by then, so a dialog still registered could be a
    // dangling pointer.
    size_t shown = run.status.lines.size();
    ShowMessage("a message between conversions");
    EXPECT_EQ(shown, run.status.lines.size());
}

TEST(ConvertDTDTest, MalformedDTDFailsWithTheParserMessages) {
    Conversion run;
    loomtest::Convert(run, "malformed.dtd", "a");
    const std::string dtd = run.folder + "malformed.dtd";
    // The error is located in the DTD file itself, and the line "Creating EI file" is absent:
    // parsing has to succeed before any output is started.
    EXPECT_EQ(
        (Lines{"Parsing DTD file " + dtd, "Fatal error parsing the DTD - File: " + dtd + ", line 3, column 1",
               "Message text: unterminated element declaration 'b'",
               "The XML parser failed to parse the DTD file", "Processing Failed"}),
        run.status.lines);
    EXPECT_FALSE(loomtest::FileExists(run.folder + "A.EIF"));
    EXPECT_FALSE(loomtest::FileExists(run.folder + "A.DIC"));
    ExpectTraceClosed(run.folder + "xmltrc");
}

TEST(ConvertDTDTest, MissingDTDFailsWithTheParserMessages) {
    Conversion run;
    run.folder = testenv::MakeTempDir("missing") + "/";
    run.settings.dialog = &run.status;
    run.settings.dtdPath = run.folder + "gone.dtd";
    run.settings.rootElementName = "a";
    ConvertDTD(run.settings);
    ASSERT_EQ(5u, run.status.lines.size());
    EXPECT_EQ(0u, run.status.lines[1].find("Fatal error parsing the DTD - File: XMLBuffer, line 2, column "));
    EXPECT_EQ("Message text: unable to open DTD document '" + run.folder + "gone.dtd'", run.status.lines[2]);
    EXPECT_EQ("The XML parser failed to parse the DTD file", run.status.lines[3]);
    EXPECT_EQ("Processing Failed", run.status.lines[4]);
    EXPECT_FALSE(loomtest::FileExists(run.folder + "A.EIF"));
    ExpectTraceClosed(run.folder + "xmltrc");
}

TEST(ConvertDTDTest, ExportFileThatCannotBeCreatedFailsWithoutDictionary) {
    Conversion run;
    loomtest::PrepareConversion(run, "po.dtd", "po");
    // A directory at the output name makes opening the file for writing fail even for root, whom
    // file permissions would not stop. The tests for the trace and the dictionary use the same
    // means.
    std::filesystem::create_directory(run.folder + "PO.EIF");
    ConvertDTD(run.settings);
    EXPECT_EQ(
        (Lines{"Parsing DTD file " + run.folder + "po.dtd", "Creating EI file " + run.folder + "PO.EIF",
               "Error initializing EI file " + run.folder + "PO.EIF : Is a directory", "Processing Failed"}),
        run.status.lines);
    EXPECT_FALSE(loomtest::FileExists(run.folder + "PO.DIC"));
}

TEST(ConvertDTDTest, RunGoesOnWithoutATraceFile) {
    Conversion run;
    loomtest::PrepareConversion(run, "po.dtd", "po");
    // Unlike the export file and the dictionary, the trace is optional: failing to open it must
    // not change the outcome.
    std::filesystem::create_directory(run.folder + "xmltrc");
    ConvertDTD(run.settings);
    EXPECT_EQ("Processing Completed", run.status.lines.back());
    EXPECT_TRUE(loomtest::FileExists(run.folder + "PO.DIC"));
}

TEST(ConvertDTDTest, DictionaryThatCannotBeWrittenFailsTheRun) {
    Conversion run;
    loomtest::PrepareConversion(run, "po.dtd", "po");
    // The dictionary is created after the export file, so this failure comes when the export has
    // already been announced, and the run has to take that file back.
    std::filesystem::create_directory(run.folder + "PO.DIC");
    ConvertDTD(run.settings);
    ASSERT_GE(run.status.lines.size(), 2u);
    EXPECT_EQ("Error creating the XML Dictionary file", run.status.lines[run.status.lines.size() - 2]);
    EXPECT_EQ("Processing Failed", run.status.lines.back());
    // An export file without its dictionary is not kept either.
    EXPECT_FALSE(loomtest::FileExists(run.folder + "PO.EIF"));
}

// The names of the folder's entries, with the bytes of the files a conversion writes (the trace aside).
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // DTDs and the trace count by name only, with empty contents, as the trace differs from
        // run to run. Every other entry is compared byte by byte, and since all names are kept, a
        // leftover temporary file shows up as an extra key.
        contents[name] =
            name.find(".dtd") != std::string::npos || name == "xmltrc" ? "" : ReadFile(entry.path().string());
    }
    return contents;
}

// A DTD whose root holds a group of that many empty members, each a segment usage of its own.
std::string RootGroupDTD(int members) {
    // The first member is written here and the loop adds the others, so the group is never empty:
    // 1 gives (m), and 3 gives (m, m, m).
    std::string dtd = "<!ELEMENT r (m";
    for (int i = 1; i < members; ++i)
        dtd += ", m";
    return dtd + ")>\n<!ELEMENT m EMPTY>\n";
}

// A run that fails leaves what an earlier run wrote into the folder as it was, the export file and its
// dictionary alike, with nothing of its own beside them; and it adjusts nothing.
TEST(ConvertDTDTest, AFailedRunLeavesTheEarlierRunsFilesAsTheyWere) {
    struct Case {
        const char* what;
        std::string secondDTD;
        const char* interruptAt; // a status line that a Ctrl-C follows, or none
        Lines lastLines;
    };
    // Usage n takes position 20 + 5 * (n - 1). The root's loop start is the first usage, so member
    // 6,397 is usage 6,398 and would land on 32005. The second case has only 20 members and fails
    // by the interrupt alone, at a point where the export has been written but the dictionary has
    // not been finished.
    const Case cases[] = {
        {"past the highest position",
         RootGroupDTD(6397),
         nullptr,
         {"Error : Element \"m\" would take position 32005 in the transaction, past the highest position "
          "32000 a standard holds",
          "Standard Adjust is not run: the conversion failed", "Processing Failed"}},
        {"interrupted once the export file is written",
         RootGroupDTD(20),
         "Creating XML Dictionary file",
         {"A fatal exception occurred: Signal received", "Processing Failed"}},
    };
    InstallSchemaLoomStrings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = testenv::MakeTempDir("twice") + "/";
        loomtest::WriteFile(folder + "small.dtd", RootGroupDTD(10));
        // Written before the first run, so that big.dtd is already in the snapshot taken below and
        // does not count as a difference afterwards.
        loomtest::WriteFile(folder + "big.dtd", c.secondDTD);
        loomtest::StatusRecorder firstStatus;
        ConversionSettings first =
            loomtest::MakeSettings(&firstStatus, "small.dtd", folder + "small.dtd", "r");
        // Both runs use the name BIGX and so aim at the same two files. Under different names the
        // second run could not damage the first one's output and the test would prove nothing.
        first.standardName = "BIGX";
        ConvertDTD(first);
        ASSERT_EQ("Processing Completed", firstStatus.lines.back());
        const auto before = FolderContents(folder);
        ASSERT_EQ(1u, before.count("BIGX.EIF"));
        ASSERT_EQ(1u, before.count("BIGX.DIC"));

        // Without an interrupt line, the text given matches no status line, so the same class
        // merely records.
        loomtest::InterruptingStatus status(c.interruptAt ? c.interruptAt : "no such line");
        ConversionSettings second = loomtest::MakeSettings(&status, "big.dtd", folder + "big.dtd", "r");
        second.standardName = "BIGX";
        // An earlier standard named for adjusting: nothing of this run may be adjusted to it.
        second.previousStandardPath = folder + "BIGX.EIF";
        second.previousDictionaryPath = folder + "BIGX.DIC";
        ConvertDTD(second);
        ASSERT_GE(status.lines.size(), c.lastLines.size());
        // Only the tail is compared, as the lines before it differ between the cases. The size
        // check above keeps the start iterator inside the vector.
        EXPECT_EQ(c.lastLines,
                  Lines(status.lines.end() - std::ptrdiff_t(c.lastLines.size()), status.lines.end()));
        EXPECT_EQ(before, FolderContents(folder));
    }
}

TEST(ConvertDTDTest, InterruptEndsTheRunAsAFailureWithTheTraceClosed) {
    Conversion run;
    loomtest::PrepareConversion(run, "po.dtd", "po");
    // Interrupted when the export file is announced.
    loomtest::InterruptingStatus status("Creating EI file");
    // Replaces the dialog set by PrepareConversion, so this has to come after that call. The lines
    // then arrive in the local status, and run.status stays empty.
    run.settings.dialog = &status;
    ConvertDTD(run.settings);
    ASSERT_GE(status.lines.size(), 2u);
    EXPECT_EQ("A fatal exception occurred: Signal received", status.lines[status.lines.size() - 2]);
    EXPECT_EQ("Processing Failed", status.lines.back());
    std::string trace = ReadCrlfFile(run.folder + "xmltrc");
    // Signal 2 is SIGINT, the signal of Ctrl-C. Its message must be the very end of the trace, so
    // even the "Processing Failed" shown in the dialog is not traced after it.
    EXPECT_EQ(trace.size() - std::string("Signal 2 received - exiting...\n").size(),
              trace.rfind("Signal 2 received - exiting...\n"));
    EXPECT_FALSE(loomtest::FileExists(run.folder + "PO.DIC"));
    ExpectTraceClosed(run.folder + "xmltrc");
}

TEST(ConvertDTDTest, DTDPathWithoutFolderWritesIntoTheCurrentFolder) {
    std::string folder = testenv::MakeTempDir("cwd");
    std::filesystem::copy_file(loomtest::DataPath("po.dtd"), folder + "/po.dtd");
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    loomtest::StatusRecorder status;
    // With no slash in the path the output folder is the empty string, which leaves the output
    // names relative to the current folder.
    ConversionSettings settings = loomtest::MakeSettings(&status, "po.dtd", "po.dtd", "po");
    ConvertDTD(settings);
    // The current folder belongs to the whole process, so it is put back before the checks;
    // otherwise later tests would run in this one's folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ("Processing Completed", status.lines.back());
    for (const char* name : {"xmltrc", "PO.EIF", "PO.DIC"})
        EXPECT_TRUE(loomtest::FileExists(folder + "/" + name)) << name;
}

TEST(ConvertDTDTest, NamesAndPartnerValuesFromTheDialogReachBothFiles) {
    std::string folder = testenv::MakeTempDir("names") + "/";
    std::filesystem::copy_file(loomtest::DataPath("recursion.dtd"), folder + "recursion.dtd");
    loomtest::StatusRecorder status;
    // The names are given in lower case and come out as the ids ORDERS and ORDTRX, also in the
    // export's file name, while the root element a keeps its case. The first value left empty
    // after RECV$2 appears in the dictionary header as NULL.
    RunConversion(&status, "recursion.dtd", folder + "recursion.dtd", "recursion", "a", "orders", "ordtrx",
                  "SENDER/1", "ZZ", "RECV$2", "", "", "", "", "");
    EXPECT_EQ("Processing Completed", status.lines.back());
    std::string eif = ReadCrlfFile(folder + "ORDERS.EIF");
    EXPECT_NE(std::string::npos,
              eif.find("1Y2 STDID(ORDERS) STDTRID(ORDTRX) STDDESC(Transaction for XML document ORDTRX)\n"));
    EXPECT_EQ(0u,
              ReadCrlfFile(folder + "ORDERS.DIC")
                  .find("HEADER\n------\na\nrecursion.dtd\nORDERS\nORDTRX\nSENDER/1\nZZ\nRECV$2\nNULL\n"));
}

TEST(ConvertDTDTest, ChoiceGroupsAreNumberedOnAcrossTheRun) {
    // 20 elements of 75 repeated choices each: 1,500 groups of four segment usages, 6,042 usages in all,
    // close to the most a transaction's positions hold (the 10,000th group's id is made as MakeLoopGroupId
    // makes it).
    std::string dtd = "<!ELEMENT r (";
    for (int e = 1; e <= 20; ++e)
        dtd += (e > 1 ? ", e" : "e") + std::to_string(e);
    dtd += ")>\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n";
    // A group takes four usages: its start, a, b and its end. That makes 1,500 * 4 = 6,000, plus a
    // start and an end for each of the 20 elements and for the root, 6,042 in all. The last
    // position is 20 + 5 * 6,041 = 30225, below the limit of 32000.
    for (int e = 1; e <= 20; ++e) {
        dtd += "<!ELEMENT e" + std::to_string(e) + " (";
        for (int g = 1; g <= 75; ++g)
            dtd += std::string(g > 1 ? ", " : "") + "(a | b)*";
        dtd += ")>\n";
    }
    std::string folder = testenv::MakeTempDir("groups") + "/";
    loomtest::WriteFile(folder + "groups.dtd", dtd);
    loomtest::StatusRecorder status;
    ConversionSettings settings = loomtest::MakeSettings(&status, "groups.dtd", folder + "groups.dtd", "r");
    ConvertDTD(settings);
    ASSERT_EQ("Processing Completed", status.lines.back());
    std::string eif = ReadCrlfFile(folder + "R.EIF");
    EXPECT_NE(std::string::npos, eif.find("SEGID($CH0001) STDDESC(Starting segment for loop  $CH0001)\n"));
    EXPECT_NE(std::string::npos, eif.find("SEGID($CH1500) STDDESC(Starting segment for loop  $CH1500)\n"));
    EXPECT_NE(std::string::npos, eif.find("SEGID($CH1500$) STDDESC(End segment for loop  $CH1500)\n"));
    // Numbering that began again in each element would end at $CH0075, and a number used up
    // without a group would push the last id past $CH1500.
    EXPECT_EQ(std::string::npos, eif.find("$CH1501"));
}

TEST(ConvertDTDTest, NestingTooDeepForTheWalkFailsCleanly) {
    // The root e0 is level 1, so e2000 is level 2001 and the first one past the limit. At one loop
    // start per level the positions only reach about 10000 by then, so the nesting limit is what
    // ends the run, not the highest position.
    const int levels = 2001;
    std::string dtd;
    for (int e = 0; e < levels; ++e)
        dtd += "<!ELEMENT e" + std::to_string(e) + " (e" + std::to_string(e + 1) + "?)>\n";
    dtd += "<!ELEMENT e" + std::to_string(levels) + " EMPTY>\n";
    std::string folder = testenv::MakeTempDir("deep") + "/";
    loomtest::WriteFile(folder + "deep.dtd", dtd);
    loomtest::StatusRecorder status;
    ConversionSettings settings = loomtest::MakeSettings(&status, "deep.dtd", folder + "deep.dtd", "e0");
    ConvertDTD(settings);
    ASSERT_GE(status.lines.size(), 2u);
    EXPECT_EQ("Error : Element \"e2000\" is nested more than 2000 levels deep",
              status.lines[status.lines.size() - 2]);
    EXPECT_EQ("Processing Failed", status.lines.back());
    EXPECT_FALSE(loomtest::FileExists(folder + "E0.DIC"));
}

} // namespace
