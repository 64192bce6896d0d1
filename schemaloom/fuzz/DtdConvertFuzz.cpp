// Feeds arbitrary bytes to a whole conversion: the first line names the root element, the rest is the DTD,
// written to a file in a scratch folder where the conversion also writes its own files. Checks that the
// run ends with its final line; the sanitizers check the rest.
#include "schemaloom/ConvertDTD.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {
class FinalLine : public ConversionDialog {
public:
    void AddStatusLine(const std::string& text) override { last = text; }
    std::string last;
};

// The conversion's signal handlers stay installed after it; the sanitizers' own are put back.
constexpr int kSignals[] = {SIGINT, SIGILL, SIGFPE, SIGSEGV, SIGTERM};
struct sigaction g_saved[sizeof kSignals / sizeof kSignals[0]];

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/schemaloom_fuzz.XXXXXX";
        if (!mkdtemp(name))
            std::abort();
        // An export file grows with every place an element is reached; a bounded file size makes a huge
        // one fail its writes (reported as such) instead of filling the disk.
        rlimit size{16 << 20, 16 << 20};
        setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_IGN);
        for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
            sigaction(kSignals[i], nullptr, &g_saved[i]);
        return std::string(name) + "/";
    }();
    return folder;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = ScratchFolder();
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t lineEnd = input.find('\n');
    std::string root = input.substr(0, std::min<size_t>(lineEnd, 64));
    std::string dtd = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
    // The dialog takes only name characters for the root element.
    auto nameCharacter = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == ':' || c == '_' || c >= 0x80;
    };
    if (root.empty() || !std::all_of(root.begin(), root.end(), nameCharacter))
        return 0;
    {
        FILE* file = std::fopen((folder + "fuzz.dtd").c_str(), "wb");
        Check(file != nullptr);
        std::fwrite(dtd.data(), 1, dtd.size(), file);
        std::fclose(file);
    }

    FinalLine status;
    ConversionSettings settings;
    settings.dialog = &status;
    settings.dtdFileName = "fuzz.dtd";
    settings.dtdPath = folder + "fuzz.dtd";
    settings.rootElementName = root;
    ConvertDTD(settings);
    Check(status.last == "Processing Completed" || status.last == "Processing Failed");

    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        sigaction(kSignals[i], &g_saved[i], nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    return 0;
}
