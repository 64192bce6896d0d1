// csdump: prints one stored control string of a system field by field, for checking what the generators
// wrote against layouts worked out by hand.
#include "core/EDILogicalDB.h"
#include "tools/csdump/ControlStringDump.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
// Printed to stderr when the number of positional arguments is not four; the options may stand
// anywhere among them.
constexpr const char* kUsage =
    "usage: csdump [--qualifier QUALIFIER] [--platform PLATFORM] DATASOURCE TABLE MAPID CSTYPE\n"
    "  prints the control string of MAPID and CSTYPE stored in TABLE (EDIMAPCSTDET, EDIADFCSTDET,\n"
    "  EDIENVCSTDET or EDICSTX) of the system on the data source DATASOURCE, decoded for PLATFORM\n"
    "  (default: the system's platform); a data transformation control string (\"VLCTRLSTR\") is decoded\n"
    "  by the platform code its own header starts with\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string qualifier;
    std::string platform;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // An option takes the next argument as its value, and a repeated option keeps the last
        // one. As the final argument it has no value and is counted as positional.
        if ((arg == "--qualifier" || arg == "--platform") && k + 1 < argc)
            (arg == "--qualifier" ? qualifier : platform) = argv[++k];
        else
            args.push_back(arg);
    }
    if (args.size() != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    CEDILogicalDB system;
    // An empty option is passed as no value, the same as one not given. The definition has to be
    // set before connecting, and the chain stops at the first failure.
    if (!system.SetDefinition(args[0], args[0], qualifier.empty() ? std::nullopt : std::optional(qualifier),
                              platform.empty() ? std::nullopt : std::optional(platform)) ||
        !system.Connect(nullptr)) {
        std::fprintf(stderr, "csdump: cannot connect to \"%s\"\n", args[0].c_str());
        return 1;
    }
    std::vector<StoredControlStringRow> rows;
    std::string text;
    std::string error;
    // The platform is asked of the system, not taken from the option, so the default applies when
    // none was given.
    if (!ReadControlStringRows(system, args[1], args[2], args[3], rows, error) ||
        !DumpControlString(args[3], rows, system.GetPlatform(), text, error)) {
        // What was decoded before the failure still goes to stdout, which shows how far the string
        // could be read; the reason goes to stderr.
        std::fputs(text.c_str(), stdout);
        std::fprintf(stderr, "csdump: %s\n", error.c_str());
        return 1;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}
