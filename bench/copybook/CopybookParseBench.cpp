// Parse speed of libcpyparse on a 10,000-line copybook, in lines per second, against reading the same
// file line by line with no parsing at all.
//   copybook_bench [REPEATS]
#include "copybook/CopybookParser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
constexpr int kLines = 10000;

// Records of mixed entries: groups, display, binary and packed fields, conditions, tables, SYNC items,
// redefinitions and comment lines, 100 lines per record.
std::string WriteCopybook() {
    char path[] = "/tmp/copybook_bench.XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        std::exit(1);
    FILE* file = fdopen(fd, "w");
    int line = 0;
    // Sequence number, indicator, program text to column 72, identification area.
    auto emit = [&](const std::string& text, char indicator = ' ') {
        std::fprintf(file, "%06d%c%-65s%-8s\n", ++line * 10 % 1000000, indicator, text.c_str(), "BENCH");
    };
    for (int record = 0; line < kLines; ++record) {
        const std::string r = "R" + std::to_string(record);
        emit("01 " + r + "-RECORD.");
        emit("RECORD " + std::to_string(record), '*');
        for (int group = 0; group < 7 && line < kLines; ++group) {
            const std::string g = r + "-G" + std::to_string(group);
            emit("    05 " + g + ".");
            emit("        10 " + g + "-CODE PIC X(4).");
            emit("            88 " + g + "-NEW VALUE 'NEW '.");
            emit("            88 " + g + "-OLD VALUE 'OLD '.");
            emit("        10 " + g + "-AMOUNT PIC S9(7)V99 COMP-3.");
            emit("        10 " + g + "-COUNT PIC S9(4) COMP SYNC.");
            emit("        10 " + g + "-PRICE PIC ZZ,ZZ9.99.");
            emit("        10 " + g + "-ALT REDEFINES " + g + "-PRICE PIC X(9).");
            emit("        10 " + g + "-ITEM PIC X(10) OCCURS 5 TIMES.");
            emit("        10 " + g + "-QTY PIC 9(5) VALUE ZERO.");
            emit("        10 FILLER PIC X(3).");
            emit("        10 " + g + "-DATE.");
            emit("            15 " + g + "-YEAR PIC 9(4).");
            emit("            15 " + g + "-MONTH PIC 99.");
        }
    }
    std::fclose(file);
    return path;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <typename Run> double BestSeconds(int repeats, Run run) {
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}
} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string path = WriteCopybook();

    size_t items = 0;
    int status = 0;
    const double parse = BestSeconds(repeats, [&] {
        CCopybookParser parser;
        status = parser.Parse(path.c_str());
        items = parser.GetItems()->size();
    });
    const double read = BestSeconds(repeats, [&] {
        FILE* file = std::fopen(path.c_str(), "r");
        char buffer[128];
        while (std::fgets(buffer, sizeof buffer, file)) {
        }
        std::fclose(file);
    });
    std::remove(path.c_str());

    std::printf("copybook: %d lines, status %d, %zu items\n", kLines, status, items);
    std::printf("parse:            %12.0f lines/s\n", kLines / parse);
    std::printf("plain line read:  %12.0f lines/s\n", kLines / read);
    std::printf("parse takes %.1f times as long as reading the lines\n", parse / read);
    return status == 0 ? 0 : 1;
}
