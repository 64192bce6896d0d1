// Converts a generated DTD of a few hundred elements and compares the time with the XML parser reading
// the same DTD alone, which every conversion has to do first.
#include "schemaloom/ConvertDTD.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>

namespace {

constexpr int kElements = 400;
constexpr int kRuns = 20;

// A tree: element i holds elements 3i+1 to 3i+3 in a sequence with a repeated choice, and every inner
// element also holds the shared element "common"; each element has attributes. The walk thus meets
// loops, groups and an element reached many times, as in real DTDs.
std::string GenerateDTD() {
    std::string dtd = "<!ELEMENT common (#PCDATA)>\n<!ATTLIST common code CDATA #REQUIRED>\n";
    for (int i = 0; i < kElements; ++i) {
        std::string name = "element" + std::to_string(i);
        int first = 3 * i + 1;
        if (first + 2 < kElements) {
            auto child = [](int n) { return "element" + std::to_string(n); };
            dtd += "<!ELEMENT " + name + " (" + child(first) + ", (" + child(first + 1) + " | " +
                   child(first + 2) + ")*, common?)>\n";
        } else {
            dtd += "<!ELEMENT " + name + " (#PCDATA)>\n";
        }
        dtd += "<!ATTLIST " + name + " id ID #IMPLIED kind CDATA #REQUIRED note CDATA #IMPLIED>\n";
    }
    return dtd;
}

double MillisecondsPerRun(const std::chrono::steady_clock::duration& total) {
    return std::chrono::duration<double, std::milli>(total).count() / kRuns;
}

double TimeParseOnly(const std::string& path) {
    xercesc::XMLPlatformUtils::Initialize();
    std::string wrapper = "<?xml version=\"1.0\"?>\n<!DOCTYPE element0 SYSTEM \"" + path + "\">\n<element0/>";
    auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) {
        xercesc::SAXParser parser(new xercesc::DTDValidator());
        parser.setValidationScheme(xercesc::SAXParser::Val_Always);
        xercesc::HandlerBase quiet;
        parser.setErrorHandler(&quiet);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(wrapper.data()), wrapper.size(),
                                          "XMLBuffer", false);
        parser.parse(source);
    }
    return MillisecondsPerRun(std::chrono::steady_clock::now() - start);
}

double TimeConversion(const std::string& folder, const std::string& path) {
    ConversionSettings settings;
    settings.dtdFileName = "bench.dtd";
    settings.dtdPath = path;
    settings.rootElementName = "element0";
    auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run)
        ConvertDTD(settings);
    auto total = std::chrono::steady_clock::now() - start;
    std::ifstream last(folder + "ELEMENT0.DIC");
    if (!last) {
        std::fprintf(stderr, "the conversion wrote no dictionary; see %sxmltrc\n", folder.c_str());
        std::exit(1);
    }
    return MillisecondsPerRun(total);
}

} // namespace

int main() {
    char folderTemplate[] = "/tmp/schemaloom-bench.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    std::string folder = std::string(folderTemplate) + "/";
    std::string path = folder + "bench.dtd";
    std::ofstream(path) << GenerateDTD();

    double parse = TimeParseOnly(path);
    double conversion = TimeConversion(folder, path);
    std::printf("DTD of %d elements, %d runs each (files in %s)\n", kElements, kRuns, folder.c_str());
    std::printf("XML parser alone   %8.2f ms per run\n", parse);
    std::printf("whole conversion   %8.2f ms per run\n", conversion);
    std::printf("ratio              %8.2f\n", conversion / parse);
    return 0;
}
