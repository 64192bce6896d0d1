// Converts generated DTDs of 400 and 2,500 elements and compares the time with the XML parser reading the
// same DTD alone, which every conversion has to do first. Each figure is the processor time of the best of
// several runs, so that other work on the machine does not distort the ratio.
//   schemaloom_bench [RUNS]
#include "schemaloom/ConvertDTD.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>

namespace {

// The larger DTD's segment usages reach position 29,175, near the highest one a standard holds (32000).
constexpr int kSizes[] = {400, 2500};

// A tree: element i holds elements 3i+1 to 3i+3 in a sequence with a repeated choice, and every inner
// element also holds the shared element "common"; each element has attributes. The walk thus meets
// loops, groups and an element reached many times, as in real DTDs.
std::string GenerateDTD(int elements) {
    std::string dtd = "<!ELEMENT common (#PCDATA)>\n<!ATTLIST common code CDATA #REQUIRED>\n";
    for (int i = 0; i < elements; ++i) {
        std::string name = "element" + std::to_string(i);
        int first = 3 * i + 1;
        if (first + 2 < elements) {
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

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename Run> double BestMilliseconds(int runs, Run run) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        double start = ThreadMilliseconds();
        run();
        best = std::min(best, ThreadMilliseconds() - start);
    }
    return best;
}

double TimeParseOnly(const std::string& path, int runs) {
    xercesc::XMLPlatformUtils::Initialize();
    std::string wrapper = "<?xml version=\"1.0\"?>\n<!DOCTYPE element0 SYSTEM \"" + path + "\">\n<element0/>";
    return BestMilliseconds(runs, [&] {
        xercesc::SAXParser parser(new xercesc::DTDValidator());
        parser.setValidationScheme(xercesc::SAXParser::Val_Always);
        xercesc::HandlerBase quiet;
        parser.setErrorHandler(&quiet);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(wrapper.data()), wrapper.size(),
                                          "XMLBuffer", false);
        parser.parse(source);
    });
}

double TimeConversion(const std::string& folder, const std::string& path, int runs) {
    ConversionSettings settings;
    settings.dtdFileName = "bench.dtd";
    settings.dtdPath = path;
    settings.rootElementName = "element0";
    double best = BestMilliseconds(runs, [&] { ConvertDTD(settings); });
    if (!std::ifstream(folder + "ELEMENT0.DIC")) {
        std::fprintf(stderr, "the conversion wrote no dictionary; see %sxmltrc\n", folder.c_str());
        std::exit(1);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    for (int elements : kSizes) {
        char folderTemplate[] = "/tmp/schemaloom-bench.XXXXXX";
        if (!mkdtemp(folderTemplate)) {
            std::perror("mkdtemp");
            return 1;
        }
        std::string folder = std::string(folderTemplate) + "/";
        std::string path = folder + "bench.dtd";
        std::ofstream(path) << GenerateDTD(elements);

        double parse = TimeParseOnly(path, runs);
        double conversion = TimeConversion(folder, path, runs);
        std::filesystem::remove_all(folder);
        std::printf("DTD of %d elements, best of %d runs\n", elements, runs);
        std::printf("  XML parser alone   %8.2f ms\n", parse);
        std::printf("  whole conversion   %8.2f ms\n", conversion);
        std::printf("  ratio              %8.2f\n", conversion / parse);
    }
    return 0;
}
