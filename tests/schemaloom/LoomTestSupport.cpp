/*
 * Gives the converter tests their file access, settings and complete runs in a new folder.
 * PrepareConversion copies a DTD there and points the settings at the copy and at the run's
 * recorder; Convert does the same and then starts the conversion. A test that must change the
 * settings first calls PrepareConversion and starts the conversion itself.
 */
#include "tests/schemaloom/LoomTestSupport.h"

#include "schemaloom/ConvertDTD.h"
#include "schemaloom/StagedOutputs.h"
#include "schemaloom/Trace.h"
#include "schemaloom/XMLDictionary.h"
#include "tests/support/TestEnvironment.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace loomtest {

void InterruptingStatus::AddStatusLine(const std::string& text) {
    StatusRecorder::AddStatusLine(text);
    // rfind with start 0 can match only at the beginning, so this is a prefix test. The line is
    // recorded before the signal, and raise returns only after a handler has run.
    if (text.rfind(trigger_, 0) == 0)
        std::raise(SIGINT);
}

void ExpectTraceClosed(const std::string& tracePath) {
    std::string before = ReadFile(tracePath);
    LogMessage("a line after the conversion");
    EXPECT_EQ(before, ReadFile(tracePath));
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text can be read back at
    // once.
    std::ofstream(path, std::ios::binary) << text;
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string DataPath(const std::string& name) {
    return std::string(VL_TEST_DATA) + "/schemaloom/" + name;
}

std::string ReadCrlfFile(const std::string& path) {
    std::string text = ReadFile(path);
    std::string lf;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << path << ": a line ends without CR at byte " << i;
        }
        if (text[i] != '\r')
            lf += text[i];
    }
    // Two runs differ in the stamp, so twelve fixed letters replace its twelve digits and the
    // length stays.
    return std::regex_replace(lf, std::regex("^(0C1XMLDTD  )[0-9]{12}"), "$1YYMMDDHHMMSS");
}

int WriteDictionary(const XMLDictionary& dictionary, const std::string& path) {
    StagedOutputs outputs;
    const int result = dictionary.Write(path.c_str(), outputs);
    // A failed write is not committed; its code goes back to the caller.
    if (result == 0) {
        EXPECT_TRUE(outputs.Commit()) << path;
    }
    return result;
}

ConversionSettings MakeSettings(ConversionDialog* dialog, const std::string& dtdFileName,
                                const std::string& dtdPath, const std::string& rootElement) {
    ConversionSettings settings;
    settings.dialog = dialog;
    settings.dtdFileName = dtdFileName;
    settings.dtdPath = dtdPath;
    settings.rootElementName = rootElement;
    return settings;
}

void PrepareConversion(Conversion& run, const std::string& dtdName, const std::string& rootElement) {
    run.folder = testenv::MakeTempDir("conversion") + "/";
    std::filesystem::copy_file(DataPath(dtdName), run.folder + dtdName);
    // The settings keep a pointer to run.status, so run must stay where it is while they are in
    // use.
    run.settings = MakeSettings(&run.status, dtdName, run.folder + dtdName, rootElement);
}

void Convert(Conversion& run, const std::string& dtdName, const std::string& rootElement) {
    PrepareConversion(run, dtdName, rootElement);
    ConvertDTD(run.settings);
}

} // namespace loomtest
