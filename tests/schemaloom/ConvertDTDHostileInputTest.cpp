// Conversions of DTDs that come from outside and try to reach the network, expand without end, hold huge
// groups, hide behind odd file names or plant links where the converter writes.
#include "resources/schemaloom/SchemaLoomStrings.h"
#include "schemaloom/ConvertDTD.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimeLimit.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using loomtest::ReadCrlfFile;
using loomtest::ReadFile;
using loomtest::WriteFile;
using Lines = std::vector<std::string>;

// A listening socket on the loopback interface: a connection attempt waits in its queue, where the test
// sees it without accepting it.
class LoopbackListener {
public:
    LoopbackListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(fd_, 16) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no loopback listener";
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { ::close(fd_); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    bool ConnectionArrived() const {
        pollfd waiting{fd_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Converts the DTD text in a new folder under the file name given, with the converter's strings installed
// as the program installs them.
struct TextConversion {
    std::string folder;
    std::string path;
    loomtest::StatusRecorder status;
    ConversionSettings settings;
};
void ConvertText(TextConversion& run, const std::string& dtd, const std::string& root,
                 const std::string& fileName = "hostile.dtd") {
    run.folder = testenv::MakeTempDir("hostile") + "/";
    run.path = run.folder + fileName;
    WriteFile(run.path, dtd);
    run.settings = loomtest::MakeSettings(&run.status, fileName, run.path, root);
    InstallSchemaLoomStrings();
    ConvertDTD(run.settings);
}

bool Shown(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(ConvertDTDHostileInputTest, NoSpellingOfAUrlOpensAConnection) {
    struct Case {
        const char* spelling;
        const char* declarations; // URL stands for the listener's address
    };
    const Case cases[] = {
        {"leading blank", "<!ENTITY % ext SYSTEM \" http://URL/x.ent\">\n%ext;\n"},
        {"leading TAB", "<!ENTITY % ext SYSTEM \"\thttp://URL/x.ent\">\n%ext;\n"},
        {"leading CR", "<!ENTITY % ext SYSTEM \"\rhttp://URL/x.ent\">\n%ext;\n"},
        {"leading LF", "<!ENTITY % ext SYSTEM \"\nhttp://URL/x.ent\">\n%ext;\n"},
        {"upper case", "<!ENTITY % ext SYSTEM \"HTTP://URL/x.ent\">\n%ext;\n"},
        {"entity-built",
         "<!ENTITY % decl '<!ENTITY &#37; ext SYSTEM \"http://URL/x.ent\">'>\n%decl;\n%ext;\n"},
        {"ftp", "<!ENTITY % ext SYSTEM \"ftp://URL/x.ent\">\n%ext;\n"},
        {"network path", "<!ENTITY % ext SYSTEM \"//URL/x.ent\">\n%ext;\n"},
        {"file URL with a host", "<!ENTITY % ext SYSTEM \"file://URL/x.ent\">\n%ext;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling);
        LoopbackListener listener;
        TextConversion run;
        ConvertText(run, Replaced(c.declarations, "URL", listener.Address()) + "<!ELEMENT a EMPTY>\n", "a");
        EXPECT_FALSE(listener.ConnectionArrived());
        EXPECT_TRUE(Shown(run.status.lines, "The XML parser failed to parse the DTD file"));
        EXPECT_EQ("Processing Failed", run.status.lines.back());
    }
}

// Parameter entities whose values name each other: level n stands for 10^n expansions of the first one.
// The references are written as character references, so they are expanded when used, not declared.
std::string ExpandWhenReferenced(int levels) {
    std::string dtd = "<!ENTITY % a0 \"\">\n";
    for (int level = 1; level <= levels; ++level) {
        dtd += "<!ENTITY % a" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy)
            dtd += "&#37;a" + std::to_string(level - 1) + ";";
        dtd += "\">\n";
    }
    return dtd + "%a" + std::to_string(levels) + ";\n";
}

TEST(ConvertDTDHostileInputTest, ExpansionBombFailsFast) {
    TextConversion run;
    auto start = std::chrono::steady_clock::now();
    ConvertText(run, ExpandWhenReferenced(9) + "<!ELEMENT a EMPTY>\n", "a");
    // Unbounded, the 10^9 expansions would take hours.
    EXPECT_LT(SecondsSince(start), 10.0 * testenv::kTimeScale);
    EXPECT_EQ((Lines{"Parsing DTD file " + run.path, "A parser exception occurred while parsing the DTD",
                     "Message text: The DTD expands its entities more than 100000 times",
                     "The XML parser failed to parse the DTD file", "Processing Failed"}),
              run.status.lines);
}

TEST(ConvertDTDHostileInputTest, InterruptEndsARunningParse) {
    // The repeated attribute draws a warning while the DTD is read; the expansions after it would keep the
    // parser busy up to their bound.
    std::string dtd = "<!ELEMENT a EMPTY>\n<!ATTLIST a x CDATA #IMPLIED>\n<!ATTLIST a x CDATA #IMPLIED>\n" +
                      ExpandWhenReferenced(9);
    std::string folder = testenv::MakeTempDir("interrupt") + "/";
    WriteFile(folder + "slow.dtd", dtd);
    loomtest::InterruptingStatus status("Warning parsing the DTD");
    ConversionSettings settings = loomtest::MakeSettings(&status, "slow.dtd", folder + "slow.dtd", "a");
    ConvertDTD(settings);
    ASSERT_GE(status.lines.size(), 3u);
    EXPECT_EQ(0u, status.lines[1].find("Warning parsing the DTD - File: " + folder + "slow.dtd, line 3"));
    EXPECT_EQ("A fatal exception occurred: Signal received", status.lines[status.lines.size() - 2]);
    EXPECT_EQ("Processing Failed", status.lines.back());
    EXPECT_FALSE(Shown(status.lines, "The XML parser failed to parse the DTD file"));
    std::string trace = ReadCrlfFile(folder + "xmltrc");
    EXPECT_EQ(trace.size() - std::string("Signal 2 received - exiting...\n").size(),
              trace.rfind("Signal 2 received - exiting...\n"));
    loomtest::ExpectTraceClosed(folder + "xmltrc");
}

// Elements e0 ... e(levels - 1), each holding the next one twice: the last one is reached 2^(levels - 1)
// times.
std::string Diamond(int levels) {
    std::string dtd;
    for (int level = 0; level + 1 < levels; ++level) {
        const std::string next = "e" + std::to_string(level + 1);
        dtd += "<!ELEMENT e" + std::to_string(level) + " (" + next + ", " + next + ")>\n";
    }
    return dtd + "<!ELEMENT e" + std::to_string(levels - 1) + " EMPTY>\n";
}

// A group of that many m.
std::string Group(const char* separator, int members) {
    std::string group = "(m";
    for (int i = 1; i < members; ++i)
        group += std::string(separator) + "m";
    return group + ")";
}

// The element r holding a group of that many m.
std::string RootGroup(const char* separator, int members) {
    return "<!ELEMENT r " + Group(separator, members) + ">\n<!ELEMENT m EMPTY>\n";
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// The line that stops a conversion at the segment usage of the element past the highest position.
std::string PastHighestPosition(const std::string& element) {
    return "Error : Element \"" + element +
           "\" would take position 32005 in the transaction, past the highest position 32000 a standard "
           "holds";
}

// Segment usages take positions 20, 25, ... over the whole file; the client imports positions up to 32000,
// so the 6,397th usage is the last one a standard holds.
TEST(ConvertDTDHostileInputTest, SegmentUsagesStopAtTheHighestPosition) {
    struct Case {
        const char* what;
        std::string dtd;
        const char* root;
        const char* standardId;
        size_t usages;       // the segment usages written; 0 when the conversion fails
        const char* element; // the element named when it fails
    };
    const Case cases[] = {
        // 511 elements with content open and close their loop, 512 empty ones
        {"diamond of 10 levels", Diamond(10), "e0", "E0", 1534, nullptr},
        // the root's loop, 6,395 members and the root's end segment at 32000
        {"group at the highest position", RootGroup(", ", 6395), "r", "R", 6397, nullptr},
        // the root's end segment one past it
        {"choice one past it", RootGroup(" | ", 6396), "r", "R", 0, "r"},
        {"member one past it", RootGroup(", ", 6397), "r", "R", 0, "m"},
        // 2^30 usages: unbounded, the walk would write tens of gigabytes
        {"diamond of 30 levels", Diamond(30), "e0", "E0", 0, "e29"},
        {"group of 100,000 below the root",
         "<!ELEMENT r (g)>\n<!ELEMENT g " + Group(", ", 100000) + ">\n<!ELEMENT m EMPTY>\n", "r", "R", 0,
         "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextConversion run;
        const auto start = std::chrono::steady_clock::now();
        ConvertText(run, c.dtd, c.root);
        const double seconds = SecondsSince(start);
        std::cout << c.what << ": " << seconds << " s\n";
        const std::string base = run.folder + c.standardId;
        if (c.usages != 0) {
            ASSERT_EQ("Processing Completed", run.status.lines.back());
            const std::string eif = ReadCrlfFile(base + ".EIF");
            EXPECT_EQ(c.usages, Occurrences(eif, "\n1Y3 "));
            const std::string highest = "POSNO(" + std::to_string(20 + 5 * (c.usages - 1)) + ")";
            EXPECT_NE(std::string::npos, eif.find(highest)) << highest;
            EXPECT_TRUE(loomtest::FileExists(base + ".DIC"));
            continue;
        }
        EXPECT_EQ((Lines{"Parsing DTD file " + run.path, "Creating EI file " + base + ".EIF",
                         PastHighestPosition(c.element), "Processing Failed"}),
                  run.status.lines);
        // Nothing a client could import as a standard, nor a dictionary for it.
        EXPECT_FALSE(loomtest::FileExists(base + ".EIF"));
        EXPECT_FALSE(loomtest::FileExists(base + ".DIC"));
        EXPECT_NE(
            std::string::npos,
            ReadCrlfFile(run.folder + "xmltrc").find("Logging message: " + PastHighestPosition(c.element)));
        loomtest::ExpectTraceClosed(run.folder + "xmltrc");
        EXPECT_LT(seconds, 5.0 * testenv::kTimeScale);
    }
}

TEST(ConvertDTDHostileInputTest, RootsOfHugeGroupsEndCleanly) {
    // The empty root of the parsed stub is still checked against the root's model, without compiling the
    // model (a group of 50,000 members ran the parser out of stack there).
    for (int members : {50000, 200000}) {
        for (const char* separator : {", ", " | "}) {
            SCOPED_TRACE(std::to_string(members) + " members separated by '" + separator + "'");
            TextConversion run;
            ConvertText(run, RootGroup(separator, members), "r");
            EXPECT_EQ((Lines{"Parsing DTD file " + run.path, "Creating EI file " + run.folder + "R.EIF",
                             PastHighestPosition("m"), "Processing Failed"}),
                      run.status.lines);
            EXPECT_NE(std::string::npos, ReadCrlfFile(run.folder + "xmltrc")
                                             .find("Ignoring validation error in File: XMLBuffer, line 3"));
        }
    }
}

// A figure of /proc/self/status in megabytes: VmRSS what the process holds now, VmHWM its peak.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

struct Peak {
    double megabytes; // the process's peak while the work ran (since it started where it cannot be reset)
    double growth;    // how far that peak lies above what the process held before
};
Peak PeakMemory(const std::function<void()>& work) {
    std::ofstream("/proc/self/clear_refs") << "5"; // resets the peak to what is held now
    const double before = StatusMegabytes("VmRSS");
    work();
    const double peak = StatusMegabytes("VmHWM");
    return Peak{peak, peak - before};
}

TEST(ConvertDTDHostileInputTest, CostlyModelsStayWithinTheirBounds) {
    std::string ambiguous = "<!ELEMENT r ((a|b)*, a";
    for (int i = 0; i < 25; ++i)
        ambiguous += ", (a|b)";
    ambiguous += ")>\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n";
    std::string enumeration = "<!ELEMENT r EMPTY>\n<!ATTLIST r x (v0";
    for (int i = 1; i < 100000; ++i)
        enumeration += "|v" + std::to_string(i);
    enumeration += ") #IMPLIED>\n";
    struct Case {
        const char* what;
        std::string dtd;
        const char* shown; // a line the conversion shows
        const char* outcome;
    };
    const Case cases[] = {
        // Its automaton has 2^26 states: building it took 31 s and 1.5 GB before the memory bound ended it.
        {"ambiguous model", ambiguous, "Creating XML Dictionary file ", "Processing Completed"},
        // The parser checks such a list in time growing with the square of its length: 10 s.
        {"enumeration of 100,000 values", enumeration,
         "Message text: The attribute x of element r lists more than 10000 values", "Processing Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextConversion run;
        const auto start = std::chrono::steady_clock::now();
        const Peak peak = PeakMemory([&] { ConvertText(run, c.dtd, "r"); });
        const double seconds = SecondsSince(start);
        std::cout << c.what << ": " << seconds << " s, peak memory " << peak.megabytes << " MB, "
                  << peak.growth << " MB above the start\n";
        EXPECT_EQ(c.outcome, run.status.lines.back());
        EXPECT_TRUE(std::any_of(run.status.lines.begin(), run.status.lines.end(),
                                [&](const std::string& line) { return line.rfind(c.shown, 0) == 0; }));
        EXPECT_LT(seconds, 5.0 * testenv::kTimeScale);
        EXPECT_LT(peak.growth, 256.0);
    }
}

TEST(ConvertDTDHostileInputTest, OddNamesConvertTheRightFile) {
    struct Case {
        const char* folder;
        const char* file;
        const char* decoyFolder; // beside the folder; its DTD of the same name must not be read
    };
    const Case cases[] = {
        {"pct%20dir", "order%20v2.dtd", "pct dir"},
        {"pct dir", "order v2.dtd", "pct%20dir"},
        {"quotes \" and '", "both \" and '.dtd", "quotes %22 and '"},
        {"\xC3\xBCn\xC3\xAF", "\xC3\xA9t\xC3\xA9.dtd", "un"},
        {"hash#and%25", "a#b%25.dtd", "hash#and%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string top = testenv::MakeTempDir("names") + "/";
        std::string folder = top + c.folder + "/";
        std::string decoy = top + c.decoyFolder + "/";
        std::filesystem::create_directory(folder);
        std::filesystem::create_directory(decoy);
        // The DTD's elements come from an entity file beside it, so that the folder's name counts twice.
        WriteFile(folder + c.file,
                  "<!ENTITY % part SYSTEM \"part.ent\">\n%part;\n<!ELEMENT right (target)>\n");
        WriteFile(folder + "part.ent", "<!ELEMENT target EMPTY>\n");
        WriteFile(decoy + c.file, "<!ELEMENT right (decoy)>\n<!ELEMENT decoy EMPTY>\n");
        loomtest::StatusRecorder status;
        ConversionSettings settings = loomtest::MakeSettings(&status, c.file, folder + c.file, "right");
        ConvertDTD(settings);
        ASSERT_EQ("Processing Completed", status.lines.back());
        std::string eif = ReadCrlfFile(folder + "RIGHT.EIF");
        EXPECT_NE(std::string::npos, eif.find("SEGID(TARGET)"));
        EXPECT_EQ(std::string::npos, eif.find("DECOY"));
    }
}

TEST(ConvertDTDHostileInputTest, LinksAndPipesAtOutputNamesAreRefused) {
    struct Case {
        const char* output;
        const char* shown; // the line that tells of the refusal (none for the trace); %e the system's reason
        const char* outcome;
    };
    const Case cases[] = {
        {"xmltrc", nullptr, "Processing Completed"},
        {"PO.EIF", "Error initializing EI file %s : %e", "Processing Failed"},
        {"PO.DIC", "Error creating the XML Dictionary file", "Processing Failed"},
        {"stdadjust.log", "Cannot open the Log File\n", "Processing Completed"},
        {"PO_ADJ.EIF", "Cannot open file %s\n", "Processing Completed"},
    };
    // An earlier conversion gives Standard Adjust its previous files, so that every output is written.
    std::string previous = testenv::MakeTempDir("previous") + "/";
    std::filesystem::copy_file(loomtest::DataPath("po.dtd"), previous + "po.dtd");
    loomtest::StatusRecorder previousStatus;
    ConversionSettings first = loomtest::MakeSettings(&previousStatus, "po.dtd", previous + "po.dtd", "po");
    ConvertDTD(first);
    ASSERT_EQ("Processing Completed", previousStatus.lines.back());

    for (const bool pipe : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pipe ? "pipe at " : "link at ") + c.output);
            std::string folder = testenv::MakeTempDir("planted") + "/";
            std::string victim = testenv::MakeTempDir("victim") + "/precious";
            WriteFile(victim, "precious\n");
            // A pipe that no one reads would block its writer for ever.
            if (pipe)
                ASSERT_EQ(0, ::mkfifo((folder + c.output).c_str(), 0600));
            else
                std::filesystem::create_symlink(victim, folder + c.output);
            std::filesystem::copy_file(loomtest::DataPath("po.dtd"), folder + "po.dtd");
            loomtest::StatusRecorder status;
            ConversionSettings settings = loomtest::MakeSettings(&status, "po.dtd", folder + "po.dtd", "po");
            settings.previousStandardPath = previous + "PO.EIF";
            settings.previousDictionaryPath = previous + "PO.DIC";
            const auto start = std::chrono::steady_clock::now();
            ConvertDTD(settings);
            EXPECT_LT(SecondsSince(start), 5.0 * testenv::kTimeScale);
            EXPECT_EQ("precious\n", ReadFile(victim));
            EXPECT_EQ(pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink,
                      std::filesystem::symlink_status(folder + c.output).type());
            if (c.shown) {
                std::string shown = Replaced(Replaced(c.shown, "%s", folder + c.output), "%e",
                                             pipe ? "File exists" : "Too many levels of symbolic links");
                EXPECT_TRUE(Shown(status.lines, shown)) << shown;
            }
            if (!pipe) {
                const std::string refusal =
                    folder + c.output +
                    " is a symbolic link; files are not written through links.  Choose another file.";
                EXPECT_TRUE(Shown(status.lines, refusal)) << refusal;
            }
            EXPECT_EQ(c.outcome, status.lines.back());
        }
    }
}

} // namespace
