// Parse speed of libcpyparse. A 10,000-line copybook of mixed entries is timed against reading the same
// file line by line with no parsing at all; one record of 100,000 fields, half of them SYNC, against the
// same record without SYNC; and one record of 100,000 OCCURS fields against the same record without
// OCCURS. The last ratios stay flat as the record grows when slack and wrappers cost a constant per field;
// slack items and wrappers are items of their own, so records that need them cost more per field.
//   copybook_bench [REPEATS]
#include "copybook/CopybookParser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

namespace {
constexpr int kMixedLines = 10000;
constexpr int kWideFields = 100000;

// Emits one line: its program text and the indicator column (' ', or '*' for a comment).
using Emit = std::function<void(const std::string& text, char indicator)>;
using Entries = std::function<void(const Emit&)>;

// Writes a copybook in fixed format (sequence number, indicator, program text to column 72,
// identification area) from the lines the entries emit; returns its path.
std::string WriteCopybook(const Entries& write) {
    char path[] = "/tmp/copybook_bench.XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        std::exit(1);
    FILE* file = fdopen(fd, "w");
    int line = 0;
    write([&](const std::string& text, char indicator) {
        std::fprintf(file, "%06d%c%-65s%-8s\n", ++line * 10 % 1000000, indicator, text.c_str(), "BENCH");
    });
    std::fclose(file);
    return path;
}

// Records of mixed entries: groups, display, binary and packed fields, conditions, tables, SYNC items,
// redefinitions and comment lines, 100 lines per record.
void MixedEntries(const Emit& emit) {
    int line = 0;
    auto count = [&](const std::string& text, char indicator = ' ') {
        emit(text, indicator);
        ++line;
    };
    for (int record = 0; line < kMixedLines; ++record) {
        const std::string r = "R" + std::to_string(record);
        count("01 " + r + "-RECORD.");
        count("RECORD " + std::to_string(record), '*');
        for (int group = 0; group < 7 && line < kMixedLines; ++group) {
            const std::string g = r + "-G" + std::to_string(group);
            count("    05 " + g + ".");
            count("        10 " + g + "-CODE PIC X(4).");
            count("            88 " + g + "-NEW VALUE 'NEW '.");
            count("            88 " + g + "-OLD VALUE 'OLD '.");
            count("        10 " + g + "-AMOUNT PIC S9(7)V99 COMP-3.");
            count("        10 " + g + "-COUNT PIC S9(4) COMP SYNC.");
            count("        10 " + g + "-PRICE PIC ZZ,ZZ9.99.");
            count("        10 " + g + "-ALT REDEFINES " + g + "-PRICE PIC X(9).");
            count("        10 " + g + "-ITEM PIC X(10) OCCURS 5 TIMES.");
            count("        10 " + g + "-QTY PIC 9(5) VALUE ZERO.");
            count("        10 FILLER PIC X(3).");
            count("        10 " + g + "-DATE.");
            count("            15 " + g + "-YEAR PIC 9(4).");
            count("            15 " + g + "-MONTH PIC 99.");
        }
    }
}

// One record of fields that alternate between a character field of the given picture and a binary
// halfword with the given clause: with X(2) every halfword is aligned already, with X(3) each SYNC halfword
// needs one byte of slack (a slack item of its own).
Entries WideRecord(const std::string& picture, const std::string& clause) {
    return [picture, clause](const Emit& emit) {
        emit("01 WIDE-RECORD.", ' ');
        for (int field = 0; field < kWideFields; field += 2) {
            emit("    05 C" + std::to_string(field) + " PIC " + picture + ".", ' ');
            emit("    05 H" + std::to_string(field + 1) + " PIC S9(4) COMP" + clause + ".", ' ');
        }
    };
}

// One record of two-character fields, each occurring three times when the clause says so.
Entries TableRecord(const std::string& clause) {
    return [clause](const Emit& emit) {
        emit("01 TABLE-RECORD.", ' ');
        for (int field = 0; field < kWideFields; ++field)
            emit("    05 T" + std::to_string(field) + " PIC X(2)" + clause + ".", ' ');
    };
}

template <typename Run> double BestSeconds(int repeats, Run run) {
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

struct ParseResult {
    double seconds = 0;
    int status = 0;
    size_t items = 0;
};

ParseResult TimeParse(const std::string& path, int repeats) {
    ParseResult result;
    result.seconds = BestSeconds(repeats, [&] {
        CCopybookParser parser;
        result.status = parser.Parse(path.c_str());
        result.items = parser.GetItems()->size();
    });
    return result;
}

// Times two copybooks and prints both figures and their ratio; false when a parse failed.
bool Compare(const char* title, const char* name, const std::string& path, const char* baselineName,
             const std::string& baselinePath, int repeats) {
    const ParseResult measured = TimeParse(path, repeats);
    const ParseResult baseline = TimeParse(baselinePath, repeats);
    std::remove(path.c_str());
    std::remove(baselinePath.c_str());
    std::printf("%s\n", title);
    std::printf("  %-22s %10.3f s  (status %d, %zu items)\n", name, measured.seconds, measured.status,
                measured.items);
    std::printf("  %-22s %10.3f s  (status %d, %zu items)\n", baselineName, baseline.seconds, baseline.status,
                baseline.items);
    std::printf("  ratio                  %10.2f\n", measured.seconds / baseline.seconds);
    return measured.status == 0 && baseline.status == 0;
}
} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const std::string mixed = WriteCopybook(MixedEntries);
    const ParseResult parse = TimeParse(mixed, repeats);
    const double read = BestSeconds(repeats, [&] {
        FILE* file = std::fopen(mixed.c_str(), "r");
        char buffer[128];
        while (std::fgets(buffer, sizeof buffer, file)) {
        }
        std::fclose(file);
    });
    std::remove(mixed.c_str());
    std::printf("copybook of %d mixed lines (status %d, %zu items)\n", kMixedLines, parse.status,
                parse.items);
    std::printf("  parse                  %10.0f lines/s\n", kMixedLines / parse.seconds);
    std::printf("  plain line read        %10.0f lines/s\n", kMixedLines / read);
    std::printf("  ratio                  %10.2f\n", parse.seconds / read);

    bool ok = parse.status == 0;
    ok = Compare("one record of 100,000 fields, 50,000 of them SYNC and aligned already", "SYNC",
                 WriteCopybook(WideRecord("X(2)", " SYNC")), "no SYNC", WriteCopybook(WideRecord("X(2)", "")),
                 repeats) &&
         ok;
    ok = Compare("one record of 100,000 fields, 50,000 of them SYNC and each needing slack", "SYNC",
                 WriteCopybook(WideRecord("X(3)", " SYNC")), "no SYNC", WriteCopybook(WideRecord("X(3)", "")),
                 repeats) &&
         ok;
    ok = Compare("one record of 100,000 fields, each OCCURS 3", "OCCURS",
                 WriteCopybook(TableRecord(" OCCURS 3")), "no OCCURS", WriteCopybook(TableRecord("")),
                 repeats) &&
         ok;
    return ok ? 0 : 1;
}
