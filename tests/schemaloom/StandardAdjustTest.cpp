/*
 * Converts an earlier DTD, then a changed one with the first result named as previous, and checks
 * the adjustment that ConvertDTD runs at the end of the second conversion. PrepareAdjust fills an
 * AdjustRun with both folders and the settings; a test may then alter files or settings before it
 * calls ConvertDTD. The results are judged by the status lines from the start of the adjustment
 * and by the log and adjusted standard on disk. The last test asks CStandardAdjust for its paths
 * directly, without any conversion.
 */
#include "schemaloom/StandardAdjust.h"
#include "schemaloom/ConversionNames.h"
#include "schemaloom/ConvertDTD.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <regex>

namespace {

using loomtest::ReadCrlfFile;
using loomtest::ReadFile;
using Lines = std::vector<std::string>;

// The earlier DTD converted in a folder of its own; then the changed DTD set up in a second folder with
// the first conversion's standard and dictionary named as the previous ones.
struct AdjustRun {
    // Both folders end with a slash, so file names are appended to them directly.
    std::string previousFolder;
    std::string folder;
    // One id serves both conversions, since they share the root element and the standard name; the
    // old and new files differ only by folder.
    std::string standardId;
    // Holds the second conversion's lines only. The settings are given its address, so the run is
    // filled in place by reference and must outlive the conversion.
    loomtest::StatusRecorder status;
    ConversionSettings settings;
};

// The DTDs are named by their paths below tests/data/schemaloom.
void PrepareAdjust(AdjustRun& run, const std::string& oldDtdData, const std::string& newDtdData,
                   const std::string& root, const std::string& standardName) {
    const std::string oldDtd = std::filesystem::path(oldDtdData).filename();
    const std::string newDtd = std::filesystem::path(newDtdData).filename();
    run.previousFolder = testenv::MakeTempDir("previous") + "/";
    std::filesystem::copy_file(loomtest::DataPath(oldDtdData), run.previousFolder + oldDtd);
    // A recorder of its own keeps the first conversion's lines out of the run's status.
    loomtest::StatusRecorder previousStatus;
    ConversionSettings previous =
        loomtest::MakeSettings(&previousStatus, oldDtd, run.previousFolder + oldDtd, root);
    previous.standardName = standardName;
    ConvertDTD(previous);
    // Without a completed first conversion there would be no previous standard and dictionary to
    // adjust against.
    ASSERT_EQ("Processing Completed", previousStatus.lines.back());

    run.folder = testenv::MakeTempDir("adjusted") + "/";
    std::filesystem::copy_file(loomtest::DataPath(newDtdData), run.folder + newDtd);
    run.settings = loomtest::MakeSettings(&run.status, newDtd, run.folder + newDtd, root);
    run.settings.standardName = standardName;
    // Taken from the earlier settings because it must name files that the first conversion has
    // already written.
    run.standardId = StandardIdFor(previous).str();
    run.settings.previousStandardFileName = run.standardId + ".EIF";
    run.settings.previousStandardPath = run.previousFolder + run.standardId + ".EIF";
    run.settings.previousDictionaryFileName = run.standardId + ".DIC";
    run.settings.previousDictionaryPath = run.previousFolder + run.standardId + ".DIC";
}

// The status lines of the adjustment, from "Standard Adjust Started" up to the conversion's last line.
Lines AdjustLines(const Lines& status) {
    for (size_t i = 0; i < status.size(); ++i)
        if (status[i] == "Standard Adjust Started")
            return Lines(status.begin() + static_cast<std::ptrdiff_t>(i), status.end());
    // An adjustment that never started gives an empty list, which RunsOnlyWithBothPreviousFiles
    // relies on.
    return {};
}

// The order matters: the previous pair is read before the new pair, and the adjusted file is
// created last. With folder "/t/" and id "PO", the new files are "/t/PO.EIF" and "/t/PO.DIC", and
// the adjusted one is "/t/PO_ADJ.EIF".
Lines SuccessfulAdjustLines(const AdjustRun& run) {
    const std::string newBase = run.folder + run.standardId;
    return {"Standard Adjust Started",
            "Creating Log File " + run.folder + "stdadjust.log",
            "Reading standard file " + run.previousFolder + run.standardId + ".EIF",
            "Reading dictionary file " + run.previousFolder + run.standardId + ".DIC",
            "Reading standard file " + newBase + ".EIF",
            "Reading dictionary file " + newBase + ".DIC",
            "Creating the new adjusted standard file " + newBase + "_ADJ.EIF",
            "Standard Adjust Ended",
            "Processing Completed"};
}

TEST(StandardAdjustTest, WritesTheExactAdjustedStandardAndLog) {
    struct Case {
        const char* oldDtd;
        const char* newDtd;
        const char* root;
        const char* standardName;
        const char* expectedStandard; // below tests/data/schemaloom
        const char* expectedLog;
    };
    const Case cases[] = {
        // nothing changed: the adjusted file is the new one, the log names nothing
        {"po.dtd", "po.dtd", "po", "PO", "po.expected.EIF", "adjust/unchanged.expected.log"},
        // six segments inserted into a gap of four numbers, one inserted into a gap, one removed; an
        // attribute removed from an element used twice, one inserted; the id made from the root element
        {"adjust/order-old.dtd", "adjust/order-new.dtd", "order-list", "", "adjust/order.expected.EIF",
         "adjust/order.expected.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedLog);
        AdjustRun run;
        PrepareAdjust(run, c.oldDtd, c.newDtd, c.root, c.standardName);
        ConvertDTD(run.settings);
        // Checked before the files, so that a failed adjustment shows its own messages beside the
        // differing texts.
        EXPECT_EQ(SuccessfulAdjustLines(run), AdjustLines(run.status.lines));
        const std::string adjusted = ReadCrlfFile(run.folder + run.standardId + "_ADJ.EIF");
        const std::string log = ReadCrlfFile(run.folder + "stdadjust.log");
        EXPECT_EQ(ReadFile(loomtest::DataPath(c.expectedStandard)), adjusted);
        EXPECT_EQ(ReadFile(loomtest::DataPath(c.expectedLog)), log);
    }
}

// Each case spoils one file at a different stage. The messages must stop at that stage, yet the
// conversion still ends with "Processing Completed".
TEST(StandardAdjustTest, FailuresEndTheAdjustmentButNotTheConversion) {
    struct Case {
        const char* what;
        // Spoils one file of the run; returns the path the messages name.
        std::function<std::string(AdjustRun&)> spoil;
        // Three more marks are filled in: "%p" is the previous standard, "%d" the previous
        // dictionary and "%n" the new files' path without its extension.
        Lines messages; // after "Creating Log File ..." ("%s" is the spoiled path)
        // True only where the failure comes after the comparison has been logged.
        bool logWritten;
    };
    const std::vector<Case> cases = {
        {"log not creatable",
         [](AdjustRun& run) {
             // A folder under the log's name cannot be opened for writing, whatever rights the
             // test runs with.
             std::filesystem::create_directory(run.folder + "stdadjust.log");
             return run.folder + "stdadjust.log";
         },
         {"Cannot open the Log File\n"},
         false},
        {"previous standard gone",
         [](AdjustRun& run) {
             std::filesystem::remove(run.settings.previousStandardPath.str());
             return run.settings.previousStandardPath.str();
         },
         {"Reading standard file %s", "Cannot open %s\n"},
         false},
        {"previous dictionary not a dictionary",
         [](AdjustRun& run) {
             // The file still opens, so the message is "Cannot read" and not "Cannot open". The
             // standard is read first, hence its line in the expected messages.
             loomtest::WriteFile(run.settings.previousDictionaryPath.str(), "not a dictionary\r\n");
             return run.settings.previousDictionaryPath.str();
         },
         {"Reading standard file %p", "Reading dictionary file %s", "Cannot read File %s\n"},
         false},
        {"adjusted standard not writable",
         [](AdjustRun& run) {
             // The id comes from the root "order-list": without the hyphen and in upper case it is
             // "ORDERLIST", of which eight letters stay.
             std::filesystem::create_directory(run.folder + "ORDERLIS_ADJ.EIF");
             return run.folder + "ORDERLIS_ADJ.EIF";
         },
         {"Reading standard file %p", "Reading dictionary file %d", "Reading standard file %n.EIF",
          "Reading dictionary file %n.DIC", "Creating the new adjusted standard file %s",
          "Cannot open file %s\n", "Something went wrong while creating the updated file"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdjustRun run;
        PrepareAdjust(run, "adjust/order-old.dtd", "adjust/order-new.dtd", "order-list", "");
        // Must come after PrepareAdjust, which creates the files and paths to spoil, and before
        // the conversion that uses them.
        const std::string spoiled = c.spoil(run);
        ConvertDTD(run.settings);
        Lines expected = {"Standard Adjust Started", "Creating Log File " + run.folder + "stdadjust.log"};
        // Taken by value because the marks are replaced in it. For instance "Reading standard file
        // %n.EIF" becomes the run's folder followed by "ORDERLIS.EIF".
        for (std::string message : c.messages) {
            message = std::regex_replace(message, std::regex("%s"), spoiled);
            message = std::regex_replace(message, std::regex("%p"), run.settings.previousStandardPath.str());
            message =
                std::regex_replace(message, std::regex("%d"), run.settings.previousDictionaryPath.str());
            message = std::regex_replace(message, std::regex("%n"), run.folder + "ORDERLIS");
            expected.push_back(message);
        }
        expected.push_back("Processing Completed");
        EXPECT_EQ(expected, AdjustLines(run.status.lines));
        if (c.logWritten) {
            // The same log as in the successful run: failing to create the adjusted file takes
            // nothing from it.
            EXPECT_EQ(ReadFile(loomtest::DataPath("adjust/order.expected.log")),
                      ReadCrlfFile(run.folder + "stdadjust.log"));
        } else if (std::filesystem::is_regular_file(run.folder + "stdadjust.log")) {
            // A log that was opened before the failure may remain, but it must be empty. Where a
            // folder holds the log's name there is nothing to read, and the check is passed over.
            EXPECT_EQ("", ReadFile(run.folder + "stdadjust.log"));
        }
    }
}

TEST(StandardAdjustTest, RunsOnlyWithBothPreviousFiles) {
    AdjustRun run;
    PrepareAdjust(run, "adjust/order-old.dtd", "adjust/order-new.dtd", "order-list", "");
    // Only the dictionary is taken away. The previous standard stays named and present, which
    // shows that one of the pair is not enough.
    run.settings.previousDictionaryFileName = "";
    run.settings.previousDictionaryPath = "";
    ConvertDTD(run.settings);
    EXPECT_EQ(Lines{}, AdjustLines(run.status.lines));
    EXPECT_EQ("Processing Completed", run.status.lines.back());
    // The log must not even be created when the adjustment does not start.
    EXPECT_FALSE(loomtest::FileExists(run.folder + "stdadjust.log"));
}

TEST(StandardAdjustTest, PathsAreNamedByTheDTDFolderAndTheStandardId) {
    struct Case {
        const char* dtdPath;
        const char* root;
        const char* standardName;
        const char* folder;
        const char* standardId;
    };
    // The folder is the part of the DTD path up to and including the last slash, so a bare
    // "order.dtd" gives an empty folder and relative paths. A given standard name goes before the
    // root element: "ord1" gives "ORD1", while an empty one leaves "order-list" to give
    // "ORDERLIS".
    const Case cases[] = {
        {"/data/dtd/order.dtd", "order-list", "", "/data/dtd/", "ORDERLIS"},
        {"/data/dtd/order.dtd", "order-list", "ord1", "/data/dtd/", "ORD1"},
        {"order.dtd", "po", "", "", "PO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtdPath);
        ConversionSettings settings = loomtest::MakeSettings(nullptr, "order.dtd", c.dtdPath, c.root);
        settings.standardName = c.standardName;
        settings.previousStandardPath = "/old/OLD.EIF";
        settings.previousDictionaryPath = "/old/OLD.DIC";
        CStandardAdjust adjust(settings);
        // SetPaths works the paths out from the settings, so it comes before the getters. None of
        // the files named here need exist.
        ASSERT_EQ(0, adjust.SetPaths());
        const std::string base = std::string(c.folder) + c.standardId;
        EXPECT_EQ(std::string(c.folder) + "stdadjust.log", adjust.logPath());
        EXPECT_EQ(base + "_ADJ.EIF", adjust.adjustedStandardPath());
        EXPECT_EQ(base + ".EIF", adjust.newStandardPath());
        EXPECT_EQ(base + ".DIC", adjust.newDictionaryPath());
        // The previous paths pass through unchanged; neither the DTD's folder nor the new id
        // touches them.
        EXPECT_EQ("/old/OLD.EIF", adjust.previousStandardPath());
        EXPECT_EQ("/old/OLD.DIC", adjust.previousDictionaryPath());
    }
}

} // namespace
