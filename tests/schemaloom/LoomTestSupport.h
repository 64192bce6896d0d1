// Helpers of the converter tests: a status window that records its lines, file reading, and a
// conversion run in a scratch folder.
#pragma once

#include "schemaloom/ConversionSettings.h"

class XMLDictionary;

#include <string>
#include <vector>

namespace loomtest {

class StatusRecorder : public ConversionDialog {
public:
    void AddStatusLine(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

// Raises SIGINT, as a user's Ctrl-C would, when a status line starting with the trigger shows.
class InterruptingStatus : public StatusRecorder {
public:
    explicit InterruptingStatus(std::string trigger) : trigger_(std::move(trigger)) {}
    void AddStatusLine(const std::string& text) override;

private:
    std::string trigger_;
};

// The trace is closed when a line logged after the conversion does not reach it.
void ExpectTraceClosed(const std::string& tracePath);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
std::string DataPath(const std::string& name);

// The file with every CR LF turned into LF and the time stamp of an export header masked; fails the
// test when a line ends without CR.
std::string ReadCrlfFile(const std::string& path);

// Writes the dictionary file as a conversion does and puts it in place; the result of the write.
int WriteDictionary(const XMLDictionary& dictionary, const std::string& path);

ConversionSettings MakeSettings(ConversionDialog* dialog, const std::string& dtdFileName,
                                const std::string& dtdPath, const std::string& rootElement);

// Copies a DTD of tests/data/schemaloom into a new folder and converts it there.
struct Conversion {
    std::string folder;
    StatusRecorder status;
    ConversionSettings settings;
};
void PrepareConversion(Conversion& run, const std::string& dtdName, const std::string& rootElement);
void Convert(Conversion& run, const std::string& dtdName, const std::string& rootElement);

} // namespace loomtest
